/*
 * Draws a random tip by scaling each value of the caller's generator into a range. A number
 * already drawn is drawn again.
 */
#include "tips/random_tip.h"

#include <algorithm>
#include <cmath>

namespace {

int scaled(double r, int range) {
    // Negative values and NaN count as 0.
    if (!(r >= 0.0)) // also NaN
        r = 0.0;
    // Clamps r ≥ 1. Example: r = 1.0 with range 49 gives 48, which is number 49.
    return std::min(range - 1, int(std::floor(r * range)));
}

} // namespace

RandomTip drawRandomTip(const std::function<double()>& random) {
    // A generator stuck on one value would otherwise keep the window busy for ever.
    constexpr int MaxTries = 10000;
    RandomTip tip;
    for (int k = 0; k < 6; ++k) {
        const auto taken = [&](int n) {
            return std::find(tip.numbers.begin(), tip.numbers.begin() + k, n) != tip.numbers.begin() + k;
        };
        int n = scaled(random(), 49) + 1;
        for (int tries = 1; taken(n); ++tries) {
            if (tries >= MaxTries) {
                // After MaxTries draws, steps upward to the next free number, wrapping 49 to 1.
                while (taken(n))
                    n = n % 49 + 1;
                break;
            }
            n = scaled(random(), 49) + 1;
        }
        tip.numbers[k] = n;
    }
    // Example: r = 0.37 gives Superzahl 3.
    tip.superzahl = scaled(random(), 10);
    return tip;
}
