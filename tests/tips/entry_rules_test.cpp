/*
 * Pins down the rules of tip entry as plain calls with literal inputs, so no widget or store is
 * involved. It covers which released key refuses a value, moves focus or evaluates a draw, and
 * which typed characters pass at all. It checks how ticket marks stop at six, and how six field
 * texts are padded, ordered, range-checked and joined into one tip text. It fixes the order in
 * which adding and editing refuse a tip and which message each refusal carries. Random tips take
 * an injected generator, so a scripted sequence of values gives one known tip.
 */
#include "tips/add_tip.h"
#include "tips/edit_tip.h"
#include "tips/entry_keys.h"
#include "tips/random_tip.h"
#include "tips/ticket_marks.h"
#include "tips/tip_numbers.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

// Readable failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using Action = EntryKeys::KeyUp::Action;
using TipNumbers::Fields;

namespace {

// One row of the key table: the field index, its text at release, the released key code and the
// decision expected from EntryKeys::keyUp.
struct KeyCase {
    int field;
    const char* text;
    int key;
    EntryKeys::KeyUp expected;
};

class KeyUpRules : public testing::TestWithParam<KeyCase> {};

// The streamed context names the failing row, because a parameterised failure otherwise shows only
// its index.
TEST_P(KeyUpRules, DecideWhatAReleasedKeyDoes) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(EntryKeys::keyUp(c.field, QString::fromLatin1(c.text), c.key), c.expected)
        << "field " << c.field << " text '" << c.text << "' key " << c.key;
}

constexpr int Enter = EntryKeys::Enter;
// The key code of digit 5, derived as the offset from Digit0; the table relies on the digit codes
// following each other.
constexpr int Five = EntryKeys::Digit0 + 5;
constexpr int KeypadZero = EntryKeys::KeypadDigit0;

// Field indexes 0–5 are the tip fields and 7–14 the draw fields. For example, field 2 holding "49"
// with Enter moves focus to field 3, while "50" in the same field is refused with TooHigh on
// Digit0, Enter or Backspace. A default-constructed KeyUp means nothing happens.
INSTANTIATE_TEST_SUITE_P(
    Fields, KeyUpRules,
    testing::Values(
        // A value above 49 is refused as soon as the completing key is released, in any field.
        KeyCase{2, "50", EntryKeys::Digit0, {Action::TooHigh, 2}}, KeyCase{9, "99", Five, {Action::TooHigh, 9}},
        KeyCase{2, "50", Enter, {Action::TooHigh, 2}}, KeyCase{2, "50", EntryKeys::Backspace, {Action::TooHigh, 2}},
        KeyCase{2, "49", Enter, {Action::FocusField, 3}},
        // Keypad digits and other keys start no check.
        KeyCase{2, "50", KeypadZero, {}}, KeyCase{2, "50", 65, {}},
        // Zero with Enter, in tip and draw fields; a zero without Enter waits.
        KeyCase{0, "0", Enter, {Action::Zero, 0}}, KeyCase{4, "00", Enter, {Action::Zero, 4}},
        KeyCase{8, "0", Enter, {Action::Zero, 8}}, KeyCase{0, "0", EntryKeys::Digit0, {}},
        // Enter walks 0 → … → 5 → Superzahl list and 7 → … → 14.
        KeyCase{0, "07", Enter, {Action::FocusField, 1}}, KeyCase{5, "12", Enter, {Action::FocusSuperzahl, -1}},
        KeyCase{7, "3", Enter, {Action::FocusField, 8}}, KeyCase{13, "3", Enter, {Action::FocusField, 14}},
        // Enter in an empty field does nothing, except in the draw's Superzahl field.
        KeyCase{3, "", Enter, {}}, KeyCase{14, "", Enter, {Action::EvaluateDraw, -1}},
        KeyCase{14, "0", Enter, {Action::EvaluateDraw, -1}}, KeyCase{14, "7", Five, {}}));

// Both '²' and '٣' count as digits to Unicode, and both must still be refused, along with letters,
// signs and separators.
TEST(KeyPressFilter, LetsOnlyDigitsBackspaceAndEnterThrough) {
    for (QChar c : QStringLiteral("0123456789\b\r"))
        EXPECT_TRUE(EntryKeys::passesKeyPress(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ -+.,²٣"))
        EXPECT_FALSE(EntryKeys::passesKeyPress(c)) << int(c.unicode());
}

// A click takes a zero-based index, so index 0 marks "01" and index 48 marks "49". numbers() reads
// the marks ascending and zero-padded, whatever order they were clicked in.
TEST(TicketMarks, MarksAtMostSixAndReadsThemAscending) {
    TicketMarks marks;
    for (int index : {48, 0, 6, 12, 19, 32})
        ASSERT_TRUE(marks.click(index));
    EXPECT_TRUE(marks.complete());
    EXPECT_EQ(marks.numbers(), QStringList({"01", "07", "13", "20", "33", "49"}));

    // With six marked, an unmarked number is refused and the count stays at six.
    EXPECT_FALSE(marks.click(1)) << "a seventh mark is refused";
    EXPECT_FALSE(marks.isMarked(1));
    EXPECT_EQ(marks.count(), 6);

    // Unmarking index 6 ("07") frees a place, so index 1 ("02") can then be marked and is read out
    // in order.
    EXPECT_TRUE(marks.click(6)) << "a marked number unmarks even at six";
    EXPECT_FALSE(marks.complete());
    EXPECT_TRUE(marks.click(1));
    EXPECT_EQ(marks.numbers(), QStringList({"01", "02", "13", "20", "33", "49"}));
    EXPECT_EQ(TicketMarks::tooManyMessage().text, QStringLiteral("Es dürfen nicht mehr als 6 Zahlen markiert sein"));
}

// Ordering is by text, which is numeric order only because each number is two digits: "02" < "03"
// < "11". In the tip text, numbers are joined by two spaces and the Superzahl follows after "  -
// ".
TEST(TipNumbers, OrderByTextWithTheUpperSentinel) {
    EXPECT_EQ(TipNumbers::ordered({"40", "03", "28", "11", "17", "02"}), Fields({"02", "03", "11", "17", "28", "40"}));
    EXPECT_EQ(TipNumbers::ordered({"49", "01", "48", "02", "47", "03"}), Fields({"01", "02", "03", "47", "48", "49"}));
    EXPECT_EQ(TipNumbers::tipText({"03", "11", "17", "28", "40", "49"}, "5"),
              QStringLiteral("03  11  17  28  40  49  - 5"));
}

// The scan stops at the first bad field, whatever the fault. In the second tip, "50" at index 1 is
// reported before "00" at index 2. In the third, "00" at index 2 is reported before "99" at index
// 4.
TEST(TipNumbers, RangeFaultNamesTheFirstBadField) {
    EXPECT_FALSE(TipNumbers::rangeFault({"01", "02", "03", "04", "05", "49"}));
    const auto high = TipNumbers::rangeFault({"01", "50", "00", "04", "05", "06"});
    ASSERT_TRUE(high);
    EXPECT_EQ(high->field, 1);
    EXPECT_EQ(high->message, TipNumbers::tooHighMessage());
    const auto zero = TipNumbers::rangeFault({"01", "02", "00", "04", "99", "06"});
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->field, 2);
    EXPECT_EQ(zero->message.text, QStringLiteral("Null, ist kein gültiger Tip."));
    // Zero and too-high faults differ in icon as well as text: Exclamation for zero, Critical for
    // above 49.
    EXPECT_EQ(zero->message.icon, Message::Icon::Exclamation);
    EXPECT_EQ(high->message.icon, Message::Icon::Critical);
}

// ---------------------------------------------------------------- adding

AddTip::Input numberInput(Fields fields, QString superzahl = QStringLiteral("4")) {
    // Builds a non-ticket input with the Superzahl "4" unless one is given; listFull stays at its
    // default.
    AddTip::Input input;
    input.fields = std::move(fields);
    input.superzahl = std::move(superzahl);
    return input;
}

// Padding happens in place ("7" becomes "07"), while the tip text is built from the ordered copy,
// giving "05  07  12  23  31  49  - 4".
TEST(AddTipChecks, BuildTheOrderedTipText) {
    const auto result = AddTip::check(numberInput({"7", "23", "5", "49", "12", "31"}));
    EXPECT_EQ(result.refusedBy, AddTip::Check::None);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(result.tipText, QStringLiteral("05  07  12  23  31  49  - 4"));
    EXPECT_EQ(result.fields, Fields({"07", "23", "05", "49", "12", "31"})) << "fields keep their places, padded";
}

// The checks run in the order capacity, Superzahl, completeness, range, doubled, and only the
// first failure is reported. Each row breaks that check alone.
TEST(AddTipChecks, RefuseInOrderAndStopAtTheFirst) {
    struct Case {
        const char* name;
        AddTip::Input input;
        AddTip::Check check;
        Message message;
        Fields fieldsAfter;
    };
    // A full list with no Superzahl and no numbers must still be refused for capacity, which shows
    // capacity is checked first.
    AddTip::Input full = numberInput({"", "", "", "", "", ""}, "");
    full.listFull = true;
    // The expected fields show how far padding went. It is untouched when the refusal comes before
    // the fields are read, and stops at the first empty field, so the trailing "6" stays unpadded.
    // "7" and "07" pad to the same text and count as doubled.
    const Case cases[] = {
        {"full list before everything", full, AddTip::Check::Capacity, AddTip::fullMessage(), full.fields},
        {"no Superzahl before the fields",
         numberInput({"7", "", "", "", "", ""}, ""),
         AddTip::Check::Superzahl,
         AddTip::superzahlMessage(),
         {"7", "", "", "", "", ""}},
        {"empty field 4",
         numberInput({"1", "2", "3", "4", "", "6"}),
         AddTip::Check::Completeness,
         AddTip::incompleteMessage(),
         {"01", "02", "03", "04", "", "6"}},
        {"50 typed on the keypad",
         numberInput({"1", "50", "3", "4", "5", "6"}),
         AddTip::Check::Range,
         TipNumbers::tooHighMessage(),
         {"01", "50", "03", "04", "05", "06"}},
        {"a zero without Enter",
         numberInput({"1", "2", "0", "4", "5", "6"}),
         AddTip::Check::Range,
         TipNumbers::zeroMessage(),
         {"01", "02", "00", "04", "05", "06"}},
        {"7 and 07",
         numberInput({"7", "07", "3", "4", "5", "6"}),
         AddTip::Check::Doubled,
         TipNumbers::doubledMessage(),
         {"07", "07", "03", "04", "05", "06"}},
    };
    // No refusal may leave a tip text behind, and each must carry exactly its check's message.
    for (const Case& c : cases) {
        const auto result = AddTip::check(c.input);
        EXPECT_EQ(result.refusedBy, c.check) << c.name;
        ASSERT_TRUE(result.message) << c.name;
        EXPECT_EQ(*result.message, c.message) << c.name;
        EXPECT_EQ(result.fields, c.fieldsAfter) << c.name;
        EXPECT_TRUE(result.tipText.isEmpty()) << c.name;
    }
    // faultyField is the zero-based index of the bad field, here 2 for the "0".
    EXPECT_EQ(AddTip::check(numberInput({"1", "2", "0", "4", "5", "6"})).faultyField, 2);
}

// The message texts are fixed word for word, including the "\r" line break. The duplicate question
// asks Yes/No with No as the default, so confirming without choosing skips the duplicate.
TEST(AddTipChecks, MessagesReadAsThePlayerKnowsThem) {
    EXPECT_EQ(AddTip::fullMessage().text, QStringLiteral("Liste ist voll, kann keine weiteren Tips aufnehmen."));
    EXPECT_EQ(AddTip::fullMessage().title, QStringLiteral("Sorry"));
    EXPECT_EQ(AddTip::superzahlMessage().title, std::nullopt);
    EXPECT_EQ(AddTip::incompleteMessage().title, QStringLiteral("Unvollständig"));
    const Message duplicate = AddTip::duplicateQuestion();
    EXPECT_EQ(duplicate.text, QStringLiteral("Dieser Tipp ist bereits in der Liste drin.\rDrotzdem einfügen?"));
    EXPECT_EQ(duplicate.buttons, Message::Buttons::YesNo);
    EXPECT_EQ(duplicate.defaultButton, Message::Button::No);
}

// In ticket mode the six numbers come from the marks, and the number fields are ignored even
// though one holds "99". Superzahl "0" is accepted.
TEST(AddTipChecks, TicketTakesTheMarkedNumbersAndRefusesFewerThanSix) {
    AddTip::Input input;
    input.ticketMode = true;
    input.superzahl = QStringLiteral("0");
    input.marked = QStringList({"02", "09", "16", "23", "30", "37"});
    input.fields = {"99", "", "", "", "", ""}; // the hidden fields play no part
    const auto result = AddTip::check(input);
    EXPECT_TRUE(result.collected);
    EXPECT_EQ(result.tipText, QStringLiteral("02  09  16  23  30  37  - 0"));

    // With five marks, the marks are still collected but the tip is refused as incomplete.
    input.marked.removeLast();
    const auto partial = AddTip::check(input);
    EXPECT_EQ(partial.refusedBy, AddTip::Check::Completeness);
    EXPECT_TRUE(partial.collected);

    // The Superzahl check comes before collecting, so without a Superzahl the marks are never
    // read.
    input.superzahl.clear();
    EXPECT_FALSE(AddTip::check(input).collected) << "no Superzahl stops before the marks are read";
}

// ---------------------------------------------------------------- editing

TEST(EditTipChecks, SplitTheOldTipByPosition) {
    // The old tip text is split by character position into six number texts and the Superzahl
    // after "- ".
    const auto parts = EditTip::split(QStringLiteral("03  11  17  28  40  49  - 5"));
    EXPECT_EQ(parts.numbers, Fields({"03", "11", "17", "28", "40", "49"}));
    EXPECT_EQ(parts.superzahl, QStringLiteral("5"));
}

// Saving pads and orders like adding: "3" and "2" become "03" and "02" and move to the front.
TEST(EditTipChecks, SaveOrdersTheChangedTip) {
    const auto result = EditTip::save({"40", "3", "28", "11", "17", "2"}, QStringLiteral("5"));
    EXPECT_FALSE(result.message);
    EXPECT_EQ(result.tipText, QStringLiteral("02  03  11  17  28  40  - 5"));
}

// An empty number field and an empty Superzahl both give the same incompleteness message. Range
// faults report their zero-based field, here 5 for "55".
TEST(EditTipChecks, SaveRefusesIncompleteOutOfRangeAndDoubled) {
    const auto empty = EditTip::save({"1", "2", "", "4", "5", "6"}, QStringLiteral("5"));
    EXPECT_EQ(empty.message, EditTip::incompleteMessage());
    EXPECT_EQ(empty.message->text, QStringLiteral("Ihr geänderter Tipp, hat noch ein oder mehere leere Felder."));
    EXPECT_EQ(EditTip::save({"1", "2", "3", "4", "5", "6"}, QString()).message, EditTip::incompleteMessage());

    const auto high = EditTip::save({"1", "2", "3", "4", "5", "55"}, QStringLiteral("5"));
    EXPECT_EQ(high.message, TipNumbers::tooHighMessage());
    EXPECT_EQ(high.faultyField, 5);
    EXPECT_EQ(EditTip::save({"00", "2", "3", "4", "5", "6"}, QStringLiteral("5")).message, TipNumbers::zeroMessage());

    // A doubled tip keeps its padded fields for display but yields no tip text.
    const auto doubled = EditTip::save({"7", "07", "3", "4", "5", "6"}, QStringLiteral("5"));
    EXPECT_EQ(doubled.message, TipNumbers::doubledMessage());
    EXPECT_EQ(doubled.fields, Fields({"07", "07", "03", "04", "05", "06"}));
    EXPECT_TRUE(doubled.tipText.isEmpty());
}

// ---------------------------------------------------------------- random tip

std::function<double()> scripted(std::deque<double> values, double fallback = 0.5) {
    // The queue sits behind a shared_ptr so every copy of the returned function consumes the same
    // sequence. Once it is used up, each call returns the fallback.
    auto queue = std::make_shared<std::deque<double>>(std::move(values));
    return [queue, fallback] {
        if (queue->empty())
            return fallback;
        const double v = queue->front();
        queue->pop_front();
        return v;
    };
}

// The expected values agree with floor(v·49)+1 for numbers and floor(v·10) for the Superzahl. For
// example, 0.3·49 = 14.7 gives 15 and 0.95·10 = 9.5 gives 9. A value equal to one already drawn is
// dropped and the next one is taken.
TEST(RandomTipDraw, ScalesValuesAndDrawsARepeatedNumberAgain) {
    // 0.0 → 1, 0.0 again → redrawn, 0.999 → 49, 0.5 → 25, 0.5 again → redrawn, 0.1 → 5, 0.2 → 10, 0.3 → 15; Superzahl
    // 0.95 → 9
    const RandomTip tip = drawRandomTip(scripted({0.0, 0.0, 0.999, 0.5, 0.5, 0.1, 0.2, 0.3, 0.95}));
    EXPECT_EQ(tip.numbers, (std::array<int, 6>{1, 49, 25, 5, 10, 15}));
    EXPECT_EQ(tip.superzahl, 9);
}

// A generator stuck at 1.0 lies outside [0, 1), yet the draw must still end with six distinct
// numbers within 1–49 and Superzahl 9.
TEST(RandomTipDraw, AStuckGeneratorStillEndsWithSixDifferentNumbers) {
    const RandomTip tip = drawRandomTip([] { return 1.0; }); // out of range and never changing
    const std::set<int> numbers(tip.numbers.begin(), tip.numbers.end());
    EXPECT_EQ(numbers.size(), 6u);
    EXPECT_GE(*numbers.begin(), 1);
    EXPECT_LE(*numbers.rbegin(), 49);
    EXPECT_EQ(tip.superzahl, 9);
}

// The lambda is a linear congruential generator. It keeps 24 bits of the state and divides by
// 2^24, so each value lies in [0, 1). Its 400 draws give 2400 numbers, enough to expect all 49
// numbers and ten distinct Superzahlen.
TEST(RandomTipDraw, EveryNumberAndSuperzahlOccurs) {
    unsigned x = 12345;
    const auto lcg = [&x] {
        x = x * 1103515245u + 12345u;
        return double((x >> 8) & 0xFFFFFF) / double(1 << 24);
    };
    std::set<int> numbers, superzahlen;
    for (int i = 0; i < 400; ++i) {
        const RandomTip tip = drawRandomTip(lcg);
        numbers.insert(tip.numbers.begin(), tip.numbers.end());
        superzahlen.insert(tip.superzahl);
        EXPECT_EQ(std::set<int>(tip.numbers.begin(), tip.numbers.end()).size(), 6u);
    }
    EXPECT_EQ(numbers.size(), 49u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 49);
    EXPECT_EQ(superzahlen.size(), 10u);
}

} // namespace
