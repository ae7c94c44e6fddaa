/*
 * Tests the checks and storage of the eight draw fields: six numbers, the Zusatzzahl at index 6
 * and the Superzahl at index 7. DrawFields::Ziehung_Pruefen pads one-digit entries to two digits,
 * going left to right, and stops padding at the first empty field. It reports a missing number
 * before a doubled one, and returns the padded fields together with at most one message.
 * Ziehung_Merken writes the fields to a SettingsStore and drops the stored quotes only when the
 * draw differs from the one already stored. Ziehungszahlen::fromFields splits the eight fields
 * into numbers, Zusatzzahl and Superzahl.
 */
#include "draw/draw_fields.h"
#include "printers.h"
#include "settings/keys.h"
#include "settings/settings_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Texts = DrawFields::Texts;

// The two messages are compared in full: text, title and icon. Missing is an information message,
// while Doubled uses the exclamation icon.
const Message Missing = Message::info("Es fehlen noch Zahlen bei der Ziehung.", QStringLiteral("Unvollständig"),
                                      Message::Icon::Information);
const Message Doubled = Message::info("Eine Zahl ist doppelt.", QStringLiteral("Fehler"), Message::Icon::Exclamation);

// One table row: the fields typed in, the fields expected after the check, and the expected
// message, or none if the draw is accepted.
struct PruefenCase {
    const char* name;
    Texts input;
    Texts after;
    std::optional<Message> message;
};

class ZiehungPruefen : public ::testing::TestWithParam<PruefenCase> {};

TEST_P(ZiehungPruefen, PadsAndRefuses) {
    const PruefenCase& c = GetParam();
    const DrawFields::Check check = DrawFields::Ziehung_Pruefen(c.input);
    EXPECT_EQ(check.fields, c.after);
    EXPECT_EQ(check.message, c.message);
    // ok() must be true exactly when no message is expected, so a check can never both pass and
    // complain.
    EXPECT_EQ(check.ok(), !c.message);
}

// Rules these rows pin down: there is no range check ("99" passes) and the Superzahl is never
// padded, required or compared. In the doubled row, "5" is first padded to "05" and then collides
// with field 4's "05", so duplicates are looked for after padding. When a field is missing,
// padding stops there and a double in front of it is not reported.
INSTANTIATE_TEST_SUITE_P(Cases, ZiehungPruefen,
                         ::testing::Values(PruefenCase{"padsOneDigitNumbersAndAcceptsEmptySuperzahl",
                                                       {"3", "11", "17", "28", "40", "49", "5", ""},
                                                       {"03", "11", "17", "28", "40", "49", "05", ""},
                                                       std::nullopt},
                                           PruefenCase{"superzahlIsNeitherPaddedNorCompared",
                                                       {"03", "11", "17", "28", "40", "49", "05", "3"},
                                                       {"03", "11", "17", "28", "40", "49", "05", "3"},
                                                       std::nullopt},
                                           PruefenCase{"zeroBecomesDoubleZeroAndPasses",
                                                       {"0", "11", "17", "28", "40", "49", "05", "1"},
                                                       {"00", "11", "17", "28", "40", "49", "05", "1"},
                                                       std::nullopt},
                                           PruefenCase{"noRangeCheck",
                                                       {"50", "99", "17", "28", "40", "49", "05", "1"},
                                                       {"50", "99", "17", "28", "40", "49", "05", "1"},
                                                       std::nullopt},
                                           PruefenCase{"missingZusatzzahlKeepsPaddingOfFieldsBefore",
                                                       {"3", "11", "7", "28", "4", "49", "", "5"},
                                                       {"03", "11", "07", "28", "04", "49", "", "5"},
                                                       Missing},
                                           PruefenCase{"missingFirstFieldPadsNothing",
                                                       {"", "1", "2", "3", "4", "5", "6", "7"},
                                                       {"", "1", "2", "3", "4", "5", "6", "7"},
                                                       Missing},
                                           PruefenCase{"missingMiddleFieldStopsPaddingThere",
                                                       {"1", "2", "", "4", "5", "6", "7", ""},
                                                       {"01", "02", "", "4", "5", "6", "7", ""},
                                                       Missing},
                                           PruefenCase{"doubledOnceLeadingZeroAdded",
                                                       {"01", "5", "17", "28", "05", "49", "6", ""},
                                                       {"01", "05", "17", "28", "05", "49", "06", ""},
                                                       Doubled},
                                           PruefenCase{"zusatzzahlEqualToADrawnNumber",
                                                       {"03", "11", "17", "28", "40", "49", "17", "5"},
                                                       {"03", "11", "17", "28", "40", "49", "17", "5"},
                                                       Doubled},
                                           PruefenCase{"missingBeatsDoubled",
                                                       {"03", "03", "17", "28", "40", "49", "", "5"},
                                                       {"03", "03", "17", "28", "40", "49", "", "5"},
                                                       Missing}),
                         [](const auto& info) { return std::string(info.param.name); });

// Today's rules: the Zusatzzahl field is left out of the check and emptied.
TEST(ZiehungPruefenOhneZusatzzahl, NeitherRequiresNorComparesTheZusatzzahl) {
    // Rows for the mode that ignores the Zusatzzahl, selected by passing true as the second
    // argument.
    struct Case {
        Texts input;
        Texts after;
        std::optional<Message> message;
    };
    // With the flag on, field 6 comes back empty even if it held "17", which would otherwise be a
    // double. Field 5's "3" is still padded to "03" and then found equal to field 0.
    const Case cases[] = {
        {{"3", "11", "17", "28", "40", "49", "", "5"}, {"03", "11", "17", "28", "40", "49", "", "5"}, std::nullopt},
        {{"3", "11", "17", "28", "40", "49", "", ""}, {"03", "11", "17", "28", "40", "49", "", ""}, std::nullopt},
        // A Zusatzzahl left in the field plays no part, not even as a double.
        {{"03", "11", "17", "28", "40", "49", "17", "5"}, {"03", "11", "17", "28", "40", "49", "", "5"}, std::nullopt},
        {{"03", "11", "", "28", "40", "49", "", "5"}, {"03", "11", "", "28", "40", "49", "", "5"}, Missing},
        {{"03", "11", "17", "28", "40", "3", "", "5"}, {"03", "11", "17", "28", "40", "03", "", "5"}, Doubled},
    };
    for (const Case& c : cases) {
        const DrawFields::Check check = DrawFields::Ziehung_Pruefen(c.input, true);
        EXPECT_EQ(check.fields, c.after);
        EXPECT_EQ(check.message, c.message);
    }
    // Off, as before: the empty Zusatzzahl is missing.
    EXPECT_EQ(DrawFields::Ziehung_Pruefen(cases[0].input, false).message, Missing);
}

// Every field is written, including an empty Superzahl.
TEST(ZiehungMerken, WritesTheEightFieldsUnderZahl0To7) {
    QTemporaryDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok);
    // A stale "9" under zahl(7) shows that the empty Superzahl overwrites it instead of being
    // skipped.
    store.write(Keys::Ziehung, Keys::zahl(7), "9");
    DrawFields::Ziehung_Merken(store, {"03", "11", "17", "28", "40", "49", "05", ""});
    const QStringList expected{"03", "11", "17", "28", "40", "49", "05", ""};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(store.contains(Keys::Ziehung, Keys::zahl(i))) << i;
        // The default "missing" would only come back if the key were absent, so this checks both
        // presence and value.
        EXPECT_EQ(store.read(Keys::Ziehung, Keys::zahl(i), "missing"), expected[i]) << i;
    }
}

// Stored quotes belong to the remembered draw: rewriting identical fields keeps them, and a change
// in the Superzahl alone removes them.
TEST(ZiehungMerken, QuotesGoWhenAnotherDrawIsRemembered) {
    QTemporaryDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok);
    const DrawFields::Texts draw{"03", "05", "10", "14", "25", "49", "", "3"};
    DrawFields::Ziehung_Merken(store, draw);
    // The quotes are written after the first Merken, so they belong to that draw.
    store.write(Keys::Ziehung, Keys::quote(1), "1000000");
    store.write(Keys::Ziehung, Keys::quote(9), "600");

    // The same draw evaluated again keeps its quotes.
    DrawFields::Ziehung_Merken(store, draw);
    EXPECT_EQ(store.read(Keys::Ziehung, Keys::quote(1)), "1000000");
    EXPECT_EQ(store.read(Keys::Ziehung, Keys::quote(9)), "600");

    // Another Superzahl is another draw.
    DrawFields::Texts next = draw;
    next[7] = "4";
    DrawFields::Ziehung_Merken(store, next);
    EXPECT_FALSE(store.contains(Keys::Ziehung, Keys::quote(1)));
    EXPECT_FALSE(store.contains(Keys::Ziehung, Keys::quote(9)));
    EXPECT_EQ(store.read(Keys::Ziehung, Keys::zahl(7)), "4");
}

TEST(Ziehungszahlen, TakesNumbersZusatzzahlAndSuperzahlFromTheirFields) {
    // Fields 0–5 become the numbers, field 6 the Zusatzzahl and field 7 the Superzahl, each taken
    // as the text in its field.
    const Ziehungszahlen z = Ziehungszahlen::fromFields({"01", "02", "03", "04", "05", "06", "07", "8"});
    EXPECT_EQ(z.zahlen, (std::array<QString, 6>{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(z.zusatzzahl, "07");
    EXPECT_EQ(z.superzahl, "8");
}

} // namespace
