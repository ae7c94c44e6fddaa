#include "exchange/print_layout.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QString Web = "https://example.org";
constexpr quint32 Black = 0, Red = 255, Blue = 0xFF0000;

QList<PrintLine> head(int n) {
    return {{" ", 16, Black},
            {" Liste meiner Tipp´s in 6 aus 49", 16, Red},
            {" ", 16, Blue},
            {QStringLiteral(" %1 Tipp´s insgesamt ").arg(n), 10, Blue},
            {" ", 10, Black}};
}
const QList<PrintLine> Foot = {{" ", 5, Black}, {" https://example.org", 5, Black}};

TEST(PrintLayout, EmptyListSaysSo) {
    const QList<PrintLine> expected = head(0) + QList<PrintLine>{{" es sind keine Tips vorhanden!", 10, Black}} + Foot;
    EXPECT_EQ(PrintLayout::lines({}, 0, Web), expected);
}

TEST(PrintLayout, TwoTipsToALineTheLastOneOpenWhenTheCountIsOdd) {
    const QStringList tips = {"03  11  17  28  40  49  - 5", "05  07  12  23  31  49  - 4",
                              "10  20  30  40  41  42  - 1"};
    const QList<PrintLine> expected =
        head(3) +
        QList<PrintLine>{
            {" 6 Zahlen mit Superzahl", 8, Black},
            {" ", 8, Black},
            {" Tipp 1: 03  11  17  28  40  49  - 5      Tipp 2: 05  07  12  23  31  49  - 4", 10, Black},
            {" Tipp 3: 10  20  30  40  41  42  - 1      Tipp 4: ", 10, Black},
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

TEST(PrintLayout, QuestionDefaultsToYes) {
    EXPECT_EQ(PrintLayout::question(), Message::question("Liste der Tipp´s jetzt Drucken?", "Drucken",
                                                         Message::Icon::Question, Message::Button::Yes));
}

} // namespace
