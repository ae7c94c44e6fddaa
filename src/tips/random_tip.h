#pragma once

#include <array>
#include <functional>

// Six different numbers from 1 to 49 in the order drawn, and a Superzahl from 0 to 9.
struct RandomTip {
    std::array<int, 6> numbers{};
    int superzahl = 0;
};

// `random` yields values in [0, 1). A number is the whole part of r × 49 + 1, the Superzahl that
// of r × 10; a number already drawn is drawn again.
RandomTip drawRandomTip(const std::function<double()>& random);
