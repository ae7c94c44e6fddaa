#pragma once

#include <QString>

// Today's prize classes of Lotto 6 aus 49 (since 4 May 2013), 1 (best) to 9. "Richtige" counts a
// tip's numbers among the six drawn numbers; the Zusatzzahl plays no part.
namespace Gewinnklasse {
constexpr int Count = 9;
constexpr int Keine = 0;

// The class of a tip with `richtige` (0 … 6) of the six drawn numbers, `superzahl` when its
// Superzahl equals the draw's; Keine when it meets none.
constexpr int einstufen(int richtige, bool superzahl) {
    if (richtige >= 3 && richtige <= 6)
        return (6 - richtige) * 2 + (superzahl ? 1 : 2);
    return richtige == 2 && superzahl ? 9 : Keine;
}

// "6 Richtige + Superzahl" … "2 Richtige + Superzahl" for classes 1 … 9.
QString bedingung(int klasse);
} // namespace Gewinnklasse
