#pragma once

#include "draw/prize_classes.h"

#include <QtGlobal>

#include <array>

// Winnings and stake of one draw by today's classes, all amounts in euro cents.
struct Gewinnbilanz {
    std::array<qint64, Gewinnklasse::Count> gewinne{}; // Anzahl × Quote per class (index k − 1)
    qint64 gewinnGesamt = 0;
    qint64 einsatz = 0; // tips × stake per tip
    qint64 bilanz = 0;  // gewinnGesamt − einsatz

    // Sums that would leave 64 bits stop at the largest value instead of wrapping.
    static Gewinnbilanz berechnen(const std::array<int, Gewinnklasse::Count>& anzahl,
                                  const std::array<qint64, Gewinnklasse::Count>& quoten, qint64 tipps,
                                  qint64 einsatzProTipp);
    bool operator==(const Gewinnbilanz&) const = default;
};
