#pragma once

#include <QString>

#include <array>

// The two columns of hit counters: "aktuell" (Label_Auswerter 0 … 7) and "gesamt" (8 … 15).
// Counts are decimal texts; totals are 64-bit, so a syndicate's totals never wrap.
namespace Counters {

using Column = std::array<QString, 8>;

// A counter text as a number; a text that does not read as a whole number counts as 0.
qint64 value(const QString& text);

// The carry-over: each total plus its current count, as decimal text.
Column Uebernahme(const Column& current, const Column& totals);

} // namespace Counters
