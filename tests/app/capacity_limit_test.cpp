/*
 * Checks the capacity rules of MaxGrenzeTipps. It covers when lowering the limit is refused and
 * the exact refusal text, which changes of the stored entry ask for confirmation, the wording and
 * buttons of that question, and when the list counts as full.
 */
#include "app/capacity_limit.h"

#include <gtest/gtest.h>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

TEST(CapacityLimit, RefusesAnEntryTheTipsDoNotFitIn) {
    // A count equal to the new limit is accepted; one tip more is refused.
    EXPECT_FALSE(MaxGrenzeTipps::countRefusal(0, 100)) << "equality is allowed";
    const auto refusal = MaxGrenzeTipps::countRefusal(0, 101);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, QStringLiteral("Grenze kann nicht gesetzt werden, löschen Sie zuvor ein Teil ihrer "
                                            "Lottotipps um auf max 100 Einträge zu kommen."));
    EXPECT_EQ(refusal->title, std::nullopt);
    EXPECT_EQ(refusal->icon, Message::Icon::None);
    // The limit in the refusal text is written with a dot between thousands.
    EXPECT_TRUE(MaxGrenzeTipps::countRefusal(1, 1001)->text.endsWith(QStringLiteral("max 1.000 Einträge zu kommen.")));
    EXPECT_TRUE(MaxGrenzeTipps::countRefusal(2, 5001)->text.contains(QStringLiteral("max 5.000 Einträge")));
    EXPECT_TRUE(MaxGrenzeTipps::countRefusal(3, 10001)->text.contains(QStringLiteral("max 10.000 Einträge")));
    // Even 30000 tips fit the largest entry, so nothing is refused there.
    EXPECT_FALSE(MaxGrenzeTipps::countRefusal(4, 30000));
}

TEST(CapacityLimit, AsksOnlyWhenRaisingToFiveThousandOrMore) {
    // The fields are the entry chosen, the entry as stored, and whether a confirmation is
    // expected.
    struct Case {
        int index;
        const char* stored;
        bool asks;
    };
    // Only a raise to entry 2 or above asks. Keeping the same entry or lowering it never asks, and
    // neither does a raise that ends at entry 1.
    const Case cases[] = {
        {4, "1", true},
        {2, "1", true},
        {3, "2", true},
        {2, "2", false},
        {4, "4", false},
        {1, "0", false},
        {0, "4", false},
        {1, "4", false},
        // Missing or damaged: start-up runs with entry 1, so raising from it asks.
        {4, "", true},
        {2, "abc", true},
        {3, "7", true},
        {1, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaxGrenzeTipps::needsConfirmation(c.index, QString::fromLatin1(c.stored)), c.asks)
            << c.index << " stored '" << c.stored << "'";
}

TEST(CapacityLimit, ConfirmationNamesTheEntry) {
    // The entry's caption is inserted into the question as given.
    const Message m = MaxGrenzeTipps::confirmation(QStringLiteral("30.000 Einträge"));
    // The exact text is compared, including the carriage return before the last sentence.
    EXPECT_EQ(m.text, QStringLiteral("Achtung, wollen Sie wirklich 30.000 Einträge Verwalten? Bei dieser Einstellung "
                                     "kann es zu Problemen mit Ihrem System kommen! Die Einstellung erfolgt auf eigene "
                                     "Gefahr.\rSind Sie sich siche?"));
    EXPECT_EQ(m.title, QStringLiteral("Achtung"));
    EXPECT_EQ(m.icon, Message::Icon::Critical);
    // The question offers Yes and No, with No as the default, so a plain Enter keeps the old
    // limit.
    EXPECT_EQ(m.buttons, Message::Buttons::YesNo);
    EXPECT_EQ(m.defaultButton, Message::Button::No);
}

TEST(CapacityLimit, FullAtTheLimitAndAlwaysWithoutOne) {
    MaxGrenzeTipps limit;
    // A limit that was never set makes even an empty list count as full.
    EXPECT_TRUE(limit.isFull(0));
    limit.setGrenze(100);
    EXPECT_FALSE(limit.isFull(99));
    EXPECT_TRUE(limit.isFull(100));
}

} // namespace
