#pragma once

#include <QString>

#include <optional>

// Amounts of money in euro cents, shown and typed in German form: "1.234,56 €".
namespace Geld {

// The largest amount a user may type: 999.999.999,99 €. Counts of up to 30,000 tips times such
// an amount, summed over nine classes, stay far inside 64 bits.
constexpr qint64 MaxCents = 99'999'999'999;

// "1.234,56 €", "0,00 €", "-3,60 €".
QString format(qint64 cents);

// Reads a typed amount: whole euros with or without "." between groups of three digits, optionally
// "," and one or two cent digits, optionally followed by "€"; blanks at either end are ignored.
// "12", "12,5", "1.234,56", "1234,56 €". Nothing for any other text, a negative amount or one
// above MaxCents.
std::optional<qint64> parse(const QString& text);

} // namespace Geld
