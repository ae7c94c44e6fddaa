/*
 * Tests HitListText, which turns a hit list into message text. Each hit becomes a line "Tipp Nr
 * NNNN : tip", with a 1-based position padded to at least four digits. Lines end with carriage
 * returns, and all of it stands under a class heading followed by a blank line.
 * Trefferliste_Zeigen shows a "no hits" message instead when the counter text is "0".
 */
#include "draw/hit_list_text.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace {

const QString A = "03  11  17  22  33  44  - 1";
const QString B = "03  05  11  17  22  33  - 1";

TEST(TrefferlisteZeigen, ListsTipsWithOneBasedPositionsUnderTheHeading) {
    // Positions 2 and 14 are shown as 0003 and 0015, because the display is 1-based.
    const Message m = HitListText::Trefferliste_Zeigen(0, "2", {{2, A}, {14, B}});
    EXPECT_EQ(m, Message::info("Auflistung der 3er\r\rTipp Nr 0003 : " + A + "\rTipp Nr 0015 : " + B + "\r",
                               QStringLiteral("Trefferliste"), Message::Icon::Information));
}

TEST(TrefferlisteZeigen, ZeroCounterReportsNothingToShowEvenWithAList) {
    const Message sorry =
        Message::info("Sorry, keine Treffer gefunden.", QStringLiteral("Zahlen zeigen"), Message::Icon::Information);
    // The counter text decides this, not the list: a non-empty list is still ignored when the
    // counter is "0".
    EXPECT_EQ(HitListText::Trefferliste_Zeigen(3, "0", {{0, A}}), sorry);
    EXPECT_EQ(HitListText::Trefferliste_Zeigen(7, "0", {}), sorry);
}

TEST(TrefferlisteText, PositionsHaveAtLeastFourDigits) {
    // 9999 becomes "10000" and 29999 becomes "30000": longer positions are widened, not cut.
    const QString text = HitListText::lines({{0, A}, {9, A}, {99, A}, {999, A}, {9999, A}, {29999, A}});
    const QStringList lines = text.split('\r');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.last(), ""); // the text ends with a carriage return
    const QStringList numbers{"0001", "0010", "0100", "1000", "10000", "30000"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i], "Tipp Nr " + numbers[i] + " : " + A);
    EXPECT_FALSE(text.contains('\n'));
}

// heading(k) follows the hit-class order, from 3er (0) to 6er mit Superzahl (7).
TEST(TrefferlisteText, HeadingsOfAllClasses) {
    const QStringList expected{"3er", "3er mit Zusatzzahl", "4er", "4er mit Zusatzzahl",
                               "5er", "5er mit Zusatzzahl", "6er", "6er mit Superzahl"};
    for (int k = 0; k < Trefferklasse::Count; ++k)
        EXPECT_EQ(HitListText::heading(k), "Auflistung der " + expected[k]);
}

} // namespace
