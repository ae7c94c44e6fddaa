/*
 * Computes a draw's winnings per class, their total, the stake and the balance from counts, quotes
 * and tips. Every product, sum and difference is clamped to the 64-bit range instead of wrapping.
 */
#include "draw/prize_balance.h"

#include <limits>

namespace {

constexpr qint64 Highest = std::numeric_limits<qint64>::max();
constexpr qint64 Lowest = std::numeric_limits<qint64>::min();

// On overflow the result takes the sign of the true product: one negative factor gives Lowest,
// otherwise Highest.
qint64 times(qint64 a, qint64 b) {
    qint64 r = 0;
    if (qMulOverflow(a, b, &r))
        return (a < 0) != (b < 0) ? Lowest : Highest;
    return r;
}

qint64 plus(qint64 a, qint64 b) {
    qint64 r = 0;
    // Only operands of the same sign can overflow, so the sign of b tells which end to clamp to.
    if (qAddOverflow(a, b, &r))
        return b < 0 ? Lowest : Highest;
    return r;
}

} // namespace

Gewinnbilanz Gewinnbilanz::berechnen(const std::array<int, Gewinnklasse::Count>& anzahl,
                                     const std::array<qint64, Gewinnklasse::Count>& quoten, qint64 tipps,
                                     qint64 einsatzProTipp) {
    Gewinnbilanz b;
    for (int k = 0; k < Gewinnklasse::Count; ++k) {
        b.gewinne[k] = times(anzahl[k], quoten[k]);
        b.gewinnGesamt = plus(b.gewinnGesamt, b.gewinne[k]);
    }
    b.einsatz = times(tipps, einsatzProTipp);
    qint64 bilanz = 0;
    // An overflowing difference clamps by the sign of the stake, since subtracting a negative
    // stake can only overflow upward.
    b.bilanz = qSubOverflow(b.gewinnGesamt, b.einsatz, &bilanz) ? (b.einsatz < 0 ? Highest : Lowest) : bilanz;
    return b;
}
