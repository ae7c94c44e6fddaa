/*
 * Tests ClipboardDraw::parse, which turns clipboard text into the eight field texts of a draw or
 * returns a Message to show instead. The parameterized table covers digit-only pastes: fifteen
 * digits split into six two-digit numbers, a two-digit Zusatzzahl and a one-digit Superzahl, with
 * a small set of blank and line-break characters allowed between them. The remaining tests cover
 * the thirteen-digit form that is only allowed without a Zusatzzahl, draws copied from web pages
 * with keywords, and an empty clipboard.
 */
#include "draw/clipboard_draw.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Texts = DrawFields::Texts;

// These are the texts that "031117284049055" splits into: pairs of digits for the first seven
// fields and one digit for the Superzahl.
const Texts Fields{"03", "11", "17", "28", "40", "49", "05", "5"};

// A refusal quotes the text exactly as read after a "\r" and uses the critical icon, unlike the
// empty-clipboard message.
Message unusable(const QString& text) {
    return Message::info("Der Inhalt der Zwischenablage kann nicht verwendet werden.\rgelesen: " + text, std::nullopt,
                         Message::Icon::Critical);
}

struct PasteCase {
    const char* name;
    QString text;
    std::variant<Texts, Message> expected;
};

class ClipboardDrawParse : public ::testing::TestWithParam<PasteCase> {};

TEST_P(ClipboardDrawParse, FillsFieldsOrRefuses) {
    const PasteCase& c = GetParam();
    const auto result = ClipboardDraw::parse(c.text);
    if (const auto* fields = std::get_if<Texts>(&c.expected)) {
        ASSERT_TRUE(std::holds_alternative<Texts>(result));
        EXPECT_EQ(std::get<Texts>(result), *fields);
    } else {
        ASSERT_TRUE(std::holds_alternative<Message>(result));
        EXPECT_EQ(std::get<Message>(result), std::get<Message>(c.expected));
    }
}

// The case name becomes the test name, so each name must be unique and consist of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardDrawParse,
    ::testing::Values(
        PasteCase{"blanks", "03 11 17 28 40 49 05 5", Fields}, PasteCase{"noSeparators", "031117284049055", Fields},
        PasteCase{"tabs", "03\t11\t17\t28\t40\t49\t05\t5", Fields},
        PasteCase{"blanksAnywhere", "  0 31117 \t 284049 055 ", Fields},
        PasteCase{"notCheckedHere", "01 02 03 04 05 06 07 5", Texts{"01", "02", "03", "04", "05", "06", "07", "5"}},
        PasteCase{"outOfRangeAndDoubledPass", "00 50 50 99 12 13 14 0",
                  Texts{"00", "50", "50", "99", "12", "13", "14", "0"}},
        PasteCase{"trailingLineBreak", "03 11 17 28 40 49 05 5\n", Fields},
        PasteCase{"trailingCrLf", "031117284049055\r\n", Fields},
        PasteCase{"lineBreaksBetween", "\r\n03 11 17\n28 40 49\r05 5\r\n", Fields},
        PasteCase{"noBreakSpaces", u"03\u00a011\u00a017\u00a028\u00a040\u00a049\u00a005\u00a05"_s, Fields},
        PasteCase{"narrowAndFigureSpaces", u"03\u202f11\u202f17\u200728\u200740 49\t05\u00a05\n"_s, Fields},
        PasteCase{"onlyBlanks", u" \t\r\n\u00a0\u202f\u2007"_s, unusable(u" \t\r\n\u00a0\u202f\u2007"_s)},
        PasteCase{"otherUnicodeSpace", u"03\u200311 17 28 40 49 05 5"_s, unusable(u"03\u200311 17 28 40 49 05 5"_s)},
        PasteCase{"zeroWidthSpace", u"03\u200b11 17 28 40 49 05 5"_s, unusable(u"03\u200b11 17 28 40 49 05 5"_s)},
        PasteCase{"twoDrawsOnTwoLines", "03 11 17 28 40 49 05 5\n03 11 17 28 40 49 05 5\n",
                  unusable("03 11 17 28 40 49 05 5\n03 11 17 28 40 49 05 5\n")},
        PasteCase{"fourteenDigitsAndALineBreak", "03 11 17 28 40 49 05\n", unusable("03 11 17 28 40 49 05\n")},
        PasteCase{"fourteenDigits", "03 11 17 28 40 49 05", unusable("03 11 17 28 40 49 05")},
        PasteCase{"sixteenDigits", "03 11 17 28 40 49 05 55", unusable("03 11 17 28 40 49 05 55")},
        PasteCase{"sign", "+3111728404905 5", unusable("+3111728404905 5")},
        PasteCase{"decimalSeparator", "03,11,17284049055", unusable("03,11,17284049055")},
        PasteCase{"letters", "O3 11 17 28 40 49 05 5", unusable("O3 11 17 28 40 49 05 5")},
        PasteCase{"nonAsciiDigit", "٠3 11 17 28 40 49 05 5", unusable("٠3 11 17 28 40 49 05 5")}),
    [](const auto& info) { return std::string(info.param.name); });

// Today's draws are published as six numbers and the Superzahl: taken only for a draw without Zusatzzahl.
TEST(ClipboardDrawParse, ThirteenDigitsOnlyForADrawWithoutZusatzzahl) {
    // The Zusatzzahl text is empty when the draw has none.
    const Texts today{"03", "05", "10", "14", "25", "49", "", "3"};
    // Thirteen digits are accepted only with the option on. Fifteen digits still work with it on,
    // while twelve digits, fourteen digits or a letter are refused.
    const struct {
        QString text;
        bool ohneZusatzzahl;
        std::optional<Texts> expected;
    } cases[] = {
        {"03 05 10 14 25 49 3", true, today},         {"03\u00a005 10 14 25 49  3\r\n", true, today},
        {"03 05 10 14 25 49 3", false, std::nullopt}, {"03 11 17 28 40 49 05 5", true, Fields},
        {"03 05 10 14 25 49", true, std::nullopt},    {"03 05 10 14 25 49 33", true, std::nullopt},
        {"03 05 10 14 25 49 x", true, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = ClipboardDraw::parse(c.text, c.ohneZusatzzahl);
        if (c.expected) {
            ASSERT_TRUE(std::holds_alternative<Texts>(result)) << c.text.toStdString();
            EXPECT_EQ(std::get<Texts>(result), *c.expected) << c.text.toStdString();
        } else {
            ASSERT_TRUE(std::holds_alternative<Message>(result)) << c.text.toStdString();
            EXPECT_EQ(std::get<Message>(result), unusable(c.text));
        }
    }
}

// A draw copied from a web page: the six numbers, the Superzahl and the Zusatzzahl named by their
// words, any other words and separators between them. Anything that does not give exactly such a
// draw is refused as before; the option for draws without Zusatzzahl changes nothing here.
TEST(ClipboardDrawParse, WebTextsGiveExactlyTheDrawOrAreRefused) {
    // Single-digit numbers come back padded to two digits, so "Zusatzzahl 5" gives "05", while the
    // Superzahl stays one digit.
    const Texts today{"03", "05", "10", "14", "25", "49", "", "3"};
    const Texts withZusatzzahl{"03", "11", "17", "28", "40", "49", "05", "5"};
    // Refused cases include a missing or seventh number, 0, 50, a leading zero as in 014,
    // Superzahl 10, a keyword with no value or with a word in between, two Superzahl keywords,
    // "SZ3" written together, a date or Spiel 77 figure, and non-ASCII digits.
    const struct {
        QString text;
        std::optional<Texts> expected;
    } cases[] = {
        {"3, 5, 10, 14, 25, 49 Superzahl 3", today},
        {"Gewinnzahlen: 3 - 5 - 10 - 14 - 25 - 49, Superzahl: 3", today},
        {"03 05 10 14 25 49 | SZ 3", today},
        {"3,5,10,14,25,49 superzahl 3", today},
        {"Lottozahlen vom Mittwoch\r\n3\t5\t10\t14\t25\t49\r\nSUPERZAHL\r\n3\r\n", today},
        {u"Winning numbers: 3 · 5 · 10 · 14 · 25 · 49 (Superzahl\u00a03)"_s, today},
        {"SZ: 3; Zahlen: 3/5/10/14/25/49", today},
        {"3 11 17 28 40 49 Zusatzzahl 5 Superzahl 5", withZusatzzahl},
        {u"3, 11, 17, 28, 40, 49 – ZZ: 05 – SZ: 5"_s, withZusatzzahl},
        {"3, 5, 10, 14, 25, 49", std::nullopt},
        {"3, 5, 10, 14, 25 Superzahl 3", std::nullopt},
        {"3, 5, 10, 14, 25, 49, 7 Superzahl 3", std::nullopt},
        {"3, 5, 10, 14, 25, 50 Superzahl 3", std::nullopt},
        {"0, 5, 10, 14, 25, 49 Superzahl 3", std::nullopt},
        {"3, 5, 10, 014, 25, 49 Superzahl 3", std::nullopt},
        {"3, 5, 10, 14, 25, 49 Superzahl 10", std::nullopt},
        {"3, 5, 10, 14, 25, 49 Superzahl", std::nullopt},
        {"3, 5, 10, 14, 25, 49 Superzahl ist 3", std::nullopt},
        {"3, 5, 10, 14, 25, 49 Superzahl 3 SZ 4", std::nullopt},
        {"3, 5, 10, 14, 25, 49 SZ3", std::nullopt},
        {"3, 5, 10, 14, 25, 49 Zusatzzahl 0 Superzahl 3", std::nullopt},
        {"3, 5, 10, 14, 25, 49 ZZ 50 SZ 3", std::nullopt},
        {"Ziehung vom 22.07.2026: 3 5 10 14 25 49 SZ 3", std::nullopt},
        {"3 5 10 14 25 49 Superzahl 3 Spiel 77: 1234567", std::nullopt},
        {u"3 5 10 14 25 \u0664\u0669 Superzahl 3"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each text is parsed with the option both off and on, and the result must not change.
        for (const bool ohneZusatzzahl : {false, true}) {
            const auto result = ClipboardDraw::parse(c.text, ohneZusatzzahl);
            if (c.expected) {
                ASSERT_TRUE(std::holds_alternative<Texts>(result)) << c.text.toStdString();
                EXPECT_EQ(std::get<Texts>(result), *c.expected) << c.text.toStdString();
            } else {
                ASSERT_TRUE(std::holds_alternative<Message>(result)) << c.text.toStdString();
                EXPECT_EQ(std::get<Message>(result), unusable(c.text));
            }
        }
    }
}

// With no text at all, parse returns an information message instead of the critical refusal.
TEST(ClipboardDrawParse, NoTextOnTheClipboard) {
    const Message none = Message::info("Es befindet sich kein Lottotipp in der Zwischenablage.", std::nullopt,
                                       Message::Icon::Information);
    const auto result = ClipboardDraw::parse(std::nullopt);
    ASSERT_TRUE(std::holds_alternative<Message>(result));
    EXPECT_EQ(std::get<Message>(result), none);
}

} // namespace
