/*
 * Tests for Counters::Uebernahme, which adds a column of current counts, given as text, to a
 * column of running totals, position by position. It returns the new totals as text. The tests
 * show that totals go past 16 and 32 bits, stop at the largest 64-bit signed value, and read
 * unreadable text as zero.
 */
#include "draw/counters.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace {

using Counters::Column;

TEST(Uebernahme, AddsTheCurrentCountsOncePerClick) {
    const Column current{"4", "1", "0", "0", "0", "0", "0", "0"};
    // Each call adds the current column once more: 10+4 gives 14, and a second click on 14 gives
    // 18.
    const Column once = Counters::Uebernahme(current, {"10", "2", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(once, (Column{"14", "3", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Counters::Uebernahme(current, once), (Column{"18", "4", "0", "0", "0", "0", "0", "0"}));
}

// A syndicate collects hundreds of "3er" per draw: totals must not stop or wrap at 16 bits.
TEST(Uebernahme, TotalsGrowBeyondSixteenBits) {
    const Column current{"900", "0", "0", "0", "0", "0", "0", "0"};
    // 32767 is the 16-bit limit; 32767+900 must come out as 33667, not a wrapped or clamped value.
    const Column totals{"32767", "0", "0", "0", "0", "0", "0", "2147483647"};
    const Column sums = Counters::Uebernahme(current, totals);
    EXPECT_EQ(sums[0], "33667");
    EXPECT_EQ(sums[7], "2147483647");
    // 2147483647+1 gives 2147483648, so the totals are not held in 32 bits either.
    EXPECT_EQ(Counters::Uebernahme({"1", "", "", "", "", "", "", ""}, {"2147483647", "", "", "", "", "", "", ""})[0],
              "2147483648");
}

TEST(Uebernahme, StopsAtTheLargestTotalInsteadOfWrapping) {
    // 9223372036854775806+5 would pass the largest qint64, so the sum stays at
    // 9223372036854775807.
    const Column sums = Counters::Uebernahme({"5", "0", "0", "0", "0", "0", "0", "0"},
                                             {"9223372036854775806", "", "", "", "", "", "", ""});
    EXPECT_EQ(sums[0], "9223372036854775807");
}

TEST(Uebernahme, UnreadableTextCountsAsZero) {
    const Column sums =
        Counters::Uebernahme({"3", "x", "", "2", "0", "0", "0", "0"}, {"abc", "4", "", " 7 ", "", "", "", ""});
    // "x", "abc" and "" count as 0, while " 7 " is read as 7: 2+7 gives 9 and 3+0 gives 3.
    EXPECT_EQ(sums, (Column{"3", "4", "0", "9", "0", "0", "0", "0"}));
}

} // namespace
