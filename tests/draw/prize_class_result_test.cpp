/*
 * Checks Gewinnklassenstand: aus() sorts the results of Tipps_Auswerten into nine class counters
 * with the tip positions of each class, ziehungText() writes the draw for people, and liste()
 * turns one class into the message the hit lists use.
 */
#include "draw/prize_class_result.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace {

TEST(PrizeClassResult, TakesTheNineClassesOfTheEvaluation) {
    const QString six = "03  11  17  28  40  49  - 5";
    const QString three = "03  11  17  22  33  44  - 1";
    const Ziehungszahlen z{{"03", "11", "17", "28", "40", "49"}, "", "5"};
    // Tip "three" hits 03, 11 and 17 with Superzahl 1 instead of 5, so it is class 8 at index 7,
    // twice. "six" is class 1 at index 0, and the 01 02 … tip has no hits and wins nothing.
    const Gewinnklassenstand s =
        Gewinnklassenstand::aus(Tipps_Auswerten({three, "01  02  04  06  07  08  - 5", six, three}, z), 4, z);
    EXPECT_EQ(s.anzahl, (std::array<int, 9>{1, 0, 0, 0, 0, 0, 0, 2, 0}));
    // Class 8 holds tips 0 and 3, the two copies of "three".
    EXPECT_EQ(Trefferliste_Aus(s.texte, s.positionen[7]), (Trefferliste{{0, three}, {3, three}}));
    EXPECT_EQ(s.tipps, 4);
    // Leading zeros are dropped, and an empty Zusatzzahl leaves no part in the text.
    EXPECT_EQ(s.ziehung, "3 · 11 · 17 · 28 · 40 · 49, Superzahl 5");
}

TEST(PrizeClassResult, DrawInWords) {
    EXPECT_EQ(Gewinnklassenstand::ziehungText({{"03", "11", "17", "28", "40", "49"}, "05", "0"}),
              "3 · 11 · 17 · 28 · 40 · 49, Zusatzzahl 5, Superzahl 0");
    EXPECT_EQ(Gewinnklassenstand::ziehungText({{"03", "11", "17", "28", "40", "49"}, "", ""}),
              "3 · 11 · 17 · 28 · 40 · 49");
}

TEST(PrizeClassResult, ListsAClassLikeTheHitLists) {
    Gewinnklassenstand s;
    s.anzahl[2] = 2;
    s.texte = QStringList(1000, "01  02  04  06  07  08  - 9");
    s.texte[2] = "03  11  17  28  40  44  - 5";
    s.texte[999] = "03  11  17  28  49  45  - 5";
    s.positionen[2] = {2, 999};
    // Class 3 reads index 2 of the counters and the positions; positions 2 and 999 show as
    // four-digit numbers counted from 1.
    EXPECT_EQ(s.liste(3), Message::info("Auflistung der Gewinnklasse 3 (5 Richtige + Superzahl)\r\r"
                                        "Tipp Nr 0003 : 03  11  17  28  40  44  - 5\r"
                                        "Tipp Nr 1000 : 03  11  17  28  49  45  - 5\r",
                                        QStringLiteral("Trefferliste"), Message::Icon::Information));
    const Message none =
        Message::info("Sorry, keine Treffer gefunden.", QStringLiteral("Zahlen zeigen"), Message::Icon::Information);
    // Class 1 has a count of 0; 0 and 10 lie outside 1 to 9.
    EXPECT_EQ(s.liste(1), none);
    EXPECT_EQ(s.liste(0), none);
    EXPECT_EQ(s.liste(10), none);
}

} // namespace
