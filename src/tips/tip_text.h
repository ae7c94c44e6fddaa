#pragma once

#include <QString>

// The one text form of a tip: "03  11  17  28  40  49  - 5" (27 characters).
// Numbers stand at characters 1, 5, 9, 13, 17, 21 (1-based), the Superzahl at 27.
namespace TipText {

constexpr int Length = 27;
constexpr int NumberCount = 6;

// 0-based offset of number i (0..5) in a tip text.
constexpr int numberOffset(int i) {
    return 4 * i;
}
constexpr int SuperzahlOffset = 26;

// Characters 1 to 22: the six numbers as a whole.
QString numbersPart(const QString& tip);
// Character 27 (empty when the text is shorter).
QString superzahlPart(const QString& tip);
// Two characters of number i as they stand (shorter when the text is).
QString numberAt(const QString& tip, int i);
// Joins six number texts and a Superzahl the way tip texts are built.
QString build(const QString (&numbers)[6], const QString& superzahl);

} // namespace TipText
