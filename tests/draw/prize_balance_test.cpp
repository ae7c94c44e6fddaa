/*
 * Tests Gewinnbilanz::berechnen, which multiplies each of the nine prize-class counts by its quote
 * in cents. It sums those winnings, takes the product of the last two arguments as the stake, and
 * gives the balance as winnings minus stake. Each product, sum and difference stops at the qint64
 * limits instead of wrapping.
 */
#include "draw/prize_balance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PrizeBalance, WinningsStakeAndBalance) {
    // Counts and quotes of one class row each: 2 × 12,30 € in class 8 and 1 × 5,00 € in class 9.
    const std::array<int, 9> anzahl{0, 0, 0, 0, 0, 0, 0, 2, 1};
    const std::array<qint64, 9> quoten{0, 0, 0, 0, 0, 0, 0, 1230, 500};
    // 2×1230 gives 2460 and 1×500 gives 500, so the winnings are 2960; the stake is 20×120 = 2400,
    // leaving a balance of 560.
    const Gewinnbilanz b = Gewinnbilanz::berechnen(anzahl, quoten, 20, 120);
    EXPECT_EQ(b.gewinne, (std::array<qint64, 9>{0, 0, 0, 0, 0, 0, 0, 2460, 500}));
    EXPECT_EQ(b.gewinnGesamt, 2960);
    EXPECT_EQ(b.einsatz, 2400);
    EXPECT_EQ(b.bilanz, 560);

    // A stake of 30×120 = 3600 exceeds the winnings of 2960, so the balance is negative: -640.
    const Gewinnbilanz loss = Gewinnbilanz::berechnen(anzahl, quoten, 30, 120);
    EXPECT_EQ(loss.einsatz, 3600);
    EXPECT_EQ(loss.bilanz, -640);
}

TEST(PrizeBalance, QuoteWithoutWinnersAndWinnersWithoutQuoteGiveNothing) {
    // A count with a zero quote, or a quote with a zero count, wins nothing, and a zero factor
    // gives a zero stake.
    const Gewinnbilanz b =
        Gewinnbilanz::berechnen({0, 3, 0, 0, 0, 0, 0, 0, 0}, {100000000, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 120);
    EXPECT_EQ(b, Gewinnbilanz{});
}

TEST(PrizeBalance, SumsBeyondSixtyFourBitsStopAtTheLimit) {
    constexpr qint64 Max = std::numeric_limits<qint64>::max();
    std::array<qint64, 9> quoten{};
    quoten.fill(Max / 2 + 1);
    // 2×(Max/2+1) already exceeds Max, as do the class sums and Max×2 for the stake, so each stops
    // at Max and Max-Max leaves 0.
    const Gewinnbilanz b = Gewinnbilanz::berechnen({1, 1, 1, 0, 0, 0, 0, 0, 2}, quoten, Max, 2);
    EXPECT_EQ(b.gewinne[8], Max);
    EXPECT_EQ(b.gewinnGesamt, Max);
    EXPECT_EQ(b.einsatz, Max);
    EXPECT_EQ(b.bilanz, 0);
    // No winnings against a stake of Max gives 0-Max, which is min+1 and fits without clamping.
    EXPECT_EQ(Gewinnbilanz::berechnen({}, {}, Max, 2).bilanz, std::numeric_limits<qint64>::min() + 1);
}

} // namespace
