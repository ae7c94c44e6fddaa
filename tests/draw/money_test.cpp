/*
 * Tests Geld, which turns cents into German euro text and back. format uses dots for thousands, a
 * comma before two decimals and a trailing " €". parse accepts only the typed forms listed and
 * gives nullopt for anything else, leaving the value to the caller. The last test checks that each
 * formatted value parses back to the same cents.
 */
#include "draw/money.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Money, GermanForm) {
    // Negative amounts keep their sign in front, and even the smallest qint64 is written in full.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0,00 €"},
        {5, "0,05 €"},
        {120, "1,20 €"},
        {99999, "999,99 €"},
        {100000, "1.000,00 €"},
        {123456, "1.234,56 €"},
        {100000000, "1.000.000,00 €"},
        {Geld::MaxCents, "999.999.999,99 €"},
        {-360, "-3,60 €"},
        {-123456, "-1.234,56 €"},
        {std::numeric_limits<qint64>::min(), "-92.233.720.368.547.758,08 €"},
    };
    for (const auto& [cents, text] : cases)
        EXPECT_EQ(Geld::format(cents), QString::fromUtf8(text)) << cents;
}

TEST(Money, ReadsTypedAmounts) {
    // Accepted: one or two decimals after a comma, dots only as groups of three before it,
    // surrounding spaces, and a trailing € with or without a space. Rejected: signs, a lone comma
    // edge, dot decimals, other currency words, non-ASCII digits and anything above MaxCents.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"1,20", 120},
        {"1,2", 120},
        {"12", 1200},
        {"0", 0},
        {"0,00", 0},
        {"0,05", 5},
        {"1.234,56", 123456},
        {"1234,56", 123456},
        {"1.234.567", 123456700},
        {"1.234,56 €", 123456},
        {"  7,00€ ", 700},
        {"000012,00", 1200},
        {"999.999.999,99", Geld::MaxCents},
        // Refused: nothing changes.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"€", std::nullopt},
        {"abc", std::nullopt},
        {"-1,00", std::nullopt},
        {"+1,00", std::nullopt},
        {"1.23", std::nullopt},
        {"1234.56", std::nullopt},
        {"12.34,5", std::nullopt},
        {"1.2345", std::nullopt},
        {"12,345", std::nullopt},
        {",50", std::nullopt},
        {"1,", std::nullopt},
        {"1 234", std::nullopt},
        {"12 EUR", std::nullopt},
        {"€ 5", std::nullopt},
        {"1e3", std::nullopt},
        {"١٢", std::nullopt},
        {"1.000.000.000", std::nullopt},
        {"1000000000,00", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(Geld::parse(QString::fromUtf8(text)), cents) << text;
}

TEST(Money, WhatIsShownReadsBack) {
    // Includes MaxCents, the largest amount that both prints and parses.
    for (qint64 cents : {qint64(0), qint64(7), qint64(120), qint64(123456), qint64(100000000), Geld::MaxCents})
        EXPECT_EQ(Geld::parse(Geld::format(cents)), cents);
}

} // namespace
