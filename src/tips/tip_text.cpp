/*
 * Reads the parts of a tip text at fixed offsets and builds tip texts with two spaces between
 * numbers and "  - " before the Superzahl.
 */
#include "tips/tip_text.h"

namespace TipText {

QString numbersPart(const QString& tip) {
    // Offsets 0 to 21 reach the second digit of the last number, which starts at offset 20.
    return tip.left(22);
}

QString superzahlPart(const QString& tip) {
    return tip.mid(SuperzahlOffset, 1);
}

QString numberAt(const QString& tip, int i) {
    return tip.mid(numberOffset(i), 2);
}

QString build(const QString (&numbers)[6], const QString& superzahl) {
    QString text;
    text.reserve(Length);
    for (int i = 0; i < NumberCount; ++i) {
        if (i > 0)
            text += QStringLiteral("  ");
        text += numbers[i];
    }
    // Six two-digit numbers give 12 characters plus 10 for the spaces; these 4 make 26, and the
    // Superzahl makes the full Length of 27.
    text += QStringLiteral("  - ");
    text += superzahl;
    return text;
}

} // namespace TipText
