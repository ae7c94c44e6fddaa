/*
 * Words the condition of a prize class, matching einstufen.
 */
#include "draw/prize_classes.h"

QString Gewinnklasse::bedingung(int klasse) {
    if (klasse < 1 || klasse > Count)
        return {};
    // Class 3 gives 6 − 1 = 5 Richtige with Superzahl, and class 8 gives 3 without it.
    const int richtige = klasse == 9 ? 2 : 6 - (klasse - 1) / 2;
    const bool superzahl = klasse == 9 || klasse % 2 == 1;
    return QString::number(richtige) + QStringLiteral(" Richtige") +
           (superzahl ? QStringLiteral(" + Superzahl") : QString());
}
