/*
 * Checks the printout layout: the line list with sizes and colours for a tip list, the page header
 * text, the page order for a print dialog's ranges, copies and collation, and the question asked
 * before printing. Expected line lists are built from the fixed head, the lines for the tips and
 * the fixed foot.
 */
#include "exchange/print_layout.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QString Web = "https://example.org";
constexpr quint32 Black = 0, Red = 255, Blue = 0xFF0000;

// The five fixed head lines, the fourth naming the count n that is passed to lines().
QList<PrintLine> head(int n) {
    return {{" ", 16, Black},
            {" Liste meiner Tipp´s in 6 aus 49", 16, Red},
            {" ", 16, Blue},
            {QStringLiteral(" %1 Tipp´s insgesamt ").arg(n), 10, Blue},
            {" ", 10, Black}};
}
// Two size-5 lines close every printout; the second is the text given as Web, after a blank.
const QList<PrintLine> Foot = {{" ", 5, Black}, {" https://example.org", 5, Black}};

TEST(PrintLayout, EmptyListSaysSo) {
    const QList<PrintLine> expected = head(0) + QList<PrintLine>{{" es sind keine Tips vorhanden!", 10, Black}} + Foot;
    EXPECT_EQ(PrintLayout::lines({}, 0, Web), expected);
}

TEST(PrintLayout, TwoTipsToALineTheLastOneOpenWhenTheCountIsOdd) {
    const QStringList tips = {"03  11  17  28  40  49  - 5", "05  07  12  23  31  49  - 4",
                              "10  20  30  40  41  42  - 1"};
    // After the head come a size-8 caption and a blank, then one size-10 line per two tips joined
    // by six blanks, each line carrying its four cells. With three tips, tip 4 keeps its label
    // with an empty cell.
    const QList<PrintLine> expected =
        head(3) +
        QList<PrintLine>{
            {" 6 Zahlen mit Superzahl", 8, Black},
            {" ", 8, Black},
            {" Tipp 1: 03  11  17  28  40  49  - 5      Tipp 2: 05  07  12  23  31  49  - 4",
             10,
             Black,
             {"Tipp 1:", "03  11  17  28  40  49  - 5", "Tipp 2:", "05  07  12  23  31  49  - 4"}},
            {" Tipp 3: 10  20  30  40  41  42  - 1      Tipp 4: ",
             10,
             Black,
             {"Tipp 3:", "10  20  30  40  41  42  - 1", "Tipp 4:", ""}},
        } +
        Foot;
    EXPECT_EQ(PrintLayout::lines(tips, 3, Web), expected);
}

TEST(PrintLayout, NumbersArePositionsInTheShownOrder) {
    const QStringList descending = {"40", "30", "20", "10"};
    const auto lines = PrintLayout::lines(descending, 4, Web);
    ASSERT_EQ(lines.size(), 5 + 2 + 2 + 2);
    EXPECT_EQ(lines.at(7).text, " Tipp 1: 40      Tipp 2: 30");
    EXPECT_EQ(lines.at(8).text, " Tipp 3: 20      Tipp 4: 10");
}

TEST(PrintLayout, HeaderNamesProgramDateAndPage) {
    // Day and month are zero-padded, and the parts are joined with en dashes.
    EXPECT_EQ(PrintLayout::headerLine("Quotenblick", QDate(2026, 12, 5), 2, 3),
              "Quotenblick – 05.12.2026 – Seite 2 von 3");
    EXPECT_EQ(PrintLayout::headerLine("Quotenblick", QDate(2027, 1, 9), 1, 1),
              "Quotenblick – 09.01.2027 – Seite 1 von 1");
}

// What the print dialog asked for: a page range, copies made by the program, collated or not.
TEST(PrintLayout, PageOrderFollowsRangeCopiesAndCollation) {
    using Ranges = QList<QPair<int, int>>;
    // Ranges are clipped to the page count, so {4, 9} of 5 pages prints 4 and 5. No ranges means
    // all pages; collated copies repeat the whole run, and uncollated ones repeat each page.
    const struct {
        const char* name;
        int pages;
        Ranges ranges;
        int copies;
        bool collate;
        QList<int> expected;
    } cases[] = {
        {"all pages once", 3, {}, 1, true, {1, 2, 3}},
        {"a range", 5, {{2, 4}}, 1, true, {2, 3, 4}},
        {"two ranges", 5, {{1, 1}, {4, 9}}, 1, true, {1, 4, 5}},
        {"a range beyond the printout", 3, {{4, 6}}, 1, true, {}},
        {"collated copies", 2, {}, 2, true, {1, 2, 1, 2}},
        {"uncollated copies", 2, {}, 3, false, {1, 1, 1, 2, 2, 2}},
        {"a range in copies", 4, {{3, 4}}, 2, true, {3, 4, 3, 4}},
        {"no copies count as one", 2, {}, 0, false, {1, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintLayout::pageOrder(c.pages, c.ranges, c.copies, c.collate), c.expected) << c.name;
}

TEST(PrintLayout, QuestionDefaultsToYes) {
    EXPECT_EQ(PrintLayout::question(), Message::question("Liste der Tipp´s jetzt Drucken?", "Drucken",
                                                         Message::Icon::Question, Message::Button::Yes));
}

} // namespace
