/*
 * Checks that Gewinnklasse::einstufen turns hits and a Superzahl match into prize classes 1 to 9,
 * with 0 for no prize, and that bedingung names the condition of each class.
 */
#include "draw/prize_classes.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int richtige;
    bool superzahl;
    int klasse;
};

TEST(PrizeClasses, ClassByHitsAndSuperzahl) {
    // From 6 down to 3 hits, a Superzahl match gives the odd class and no match the next even one.
    // 2 hits win only with the Superzahl, and counts outside the range give 0.
    const Case cases[] = {
        {6, true, 1},  {6, false, 2}, {5, true, 3},  {5, false, 4}, {4, true, 5},
        {4, false, 6}, {3, true, 7},  {3, false, 8}, {2, true, 9},  {2, false, 0},
        {1, true, 0},  {0, true, 0},  {0, false, 0}, {7, true, 0},  {-1, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gewinnklasse::einstufen(c.richtige, c.superzahl), c.klasse)
            << c.richtige << " Richtige, Superzahl " << c.superzahl;
}

TEST(PrizeClasses, ConditionTexts) {
    EXPECT_EQ(Gewinnklasse::bedingung(1), "6 Richtige + Superzahl");
    EXPECT_EQ(Gewinnklasse::bedingung(2), "6 Richtige");
    EXPECT_EQ(Gewinnklasse::bedingung(7), "3 Richtige + Superzahl");
    EXPECT_EQ(Gewinnklasse::bedingung(8), "3 Richtige");
    EXPECT_EQ(Gewinnklasse::bedingung(9), "2 Richtige + Superzahl");
    EXPECT_EQ(Gewinnklasse::bedingung(0), "");
    EXPECT_EQ(Gewinnklasse::bedingung(10), "");
}

} // namespace
