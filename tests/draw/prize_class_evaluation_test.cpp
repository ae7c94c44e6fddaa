// Today's nine prize classes as the evaluation sorts tips into them, beside the eight hit classes.
#include "../data/real_draws.h"
#include "draw/evaluation.h"
#include "printers.h"
#include "tips/tip_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

Ziehungszahlen draw(const QString& superzahl, const QString& zusatzzahl = "05") {
    return Ziehungszahlen{{"03", "11", "17", "28", "40", "49"}, zusatzzahl, superzahl};
}

struct KlasseCase {
    const char* name;
    QString tip;
    QString superzahl; // of the draw
    int klasse;        // 1 … 9, 0 for none
};

class TippGewinnklasse : public ::testing::TestWithParam<KlasseCase> {};

// The literal comparison and the evaluation of a whole list must agree on every case.
TEST_P(TippGewinnklasse, SortsIntoTodaysClass) {
    const KlasseCase& c = GetParam();
    const Ziehungszahlen z = draw(c.superzahl);
    EXPECT_EQ(Tipp_Gewinnklasse(c.tip, z), c.klasse);

    const Auswertungsergebnis a = Tipps_Auswerten({"01  02  04  06  07  08  - 9", c.tip}, z);
    for (int k = 1; k <= Gewinnklasse::Count; ++k) {
        const bool in = c.klasse == k;
        EXPECT_EQ(a.klassenCounts[k - 1], in ? 1 : 0) << "class " << k;
        EXPECT_EQ(a.klassenliste(k - 1), (in ? Trefferliste{{1, c.tip}} : Trefferliste{})) << "class " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TippGewinnklasse,
    ::testing::Values(KlasseCase{"sixWithSuperzahl", "03  11  17  28  40  49  - 5", "5", 1},
                      KlasseCase{"sixOtherSuperzahl", "03  11  17  28  40  49  - 4", "5", 2},
                      KlasseCase{"sixEmptySuperzahlField", "03  11  17  28  40  49  - 5", "", 2},
                      // The eight classes count this as "6er mit Superzahl"; an empty field matches nothing here.
                      KlasseCase{"sixWithoutSuperzahlEmptyField", "03  11  17  28  40  49  - ", "", 2},
                      KlasseCase{"fiveWithSuperzahl", "03  11  17  28  40  44  - 5", "5", 3},
                      KlasseCase{"five", "03  11  17  28  40  44  - 4", "5", 4},
                      KlasseCase{"fiveZusatzzahlAmongTheNumbersIsNoSixth", "03  05  11  17  28  40  - 0", "5", 4},
                      KlasseCase{"fourWithSuperzahl", "01  03  11  17  28  44  - 5", "5", 5},
                      KlasseCase{"four", "01  03  11  17  28  44  - 0", "5", 6},
                      KlasseCase{"fourWithZusatzzahl", "03  05  11  17  28  44  - 0", "5", 6},
                      KlasseCase{"threeWithSuperzahl", "03  11  17  22  33  44  - 5", "5", 7},
                      KlasseCase{"three", "03  11  17  22  33  44  - 1", "5", 8},
                      KlasseCase{"threeWithZusatzzahl", "03  05  11  17  22  33  - 1", "5", 8},
                      KlasseCase{"twoWithSuperzahl", "03  05  11  22  33  44  - 5", "5", 9},
                      KlasseCase{"twoWithoutSuperzahl", "03  05  11  22  33  44  - 4", "5", 0},
                      KlasseCase{"twoWithZusatzzahlIsStillTwo", "03  05  11  22  33  44  - 1", "5", 0},
                      KlasseCase{"twoEmptySuperzahlField", "03  11  22  33  44  45  - 5", "", 0},
                      KlasseCase{"twoSuperzahlZero", "03  11  22  33  44  45  - 0", "0", 9},
                      KlasseCase{"twoSuperzahlZeroAgainstEmptyField", "03  11  22  33  44  45  - 0", "", 0},
                      KlasseCase{"threeTipSuperzahlZeroFieldFive", "03  11  17  22  33  44  - 0", "5", 8},
                      KlasseCase{"oneWithSuperzahl", "03  12  22  33  44  45  - 5", "5", 0},
                      KlasseCase{"noneWithSuperzahl", "01  02  04  06  07  08  - 5", "5", 0},
                      KlasseCase{"unsortedCountsTheSame", "49  40  28  17  11  03  - 5", "5", 1},
                      // Texts that are no well-formed tip: compared piece by piece, never a crash.
                      KlasseCase{"emptyText", "", "", 0},
                      KlasseCase{"truncatedInsideSixthNumber", "03  11  17  28  40  4", "5", 4},
                      KlasseCase{"longerTextSuperzahlAt27", "03  11  17  28  40  49  - 55", "5", 1},
                      KlasseCase{"twoCharacterSuperzahlFieldMatchesNothing", "03  11  17  28  40  49  - 5", "55", 2},
                      KlasseCase{"repeatedNumberCountsEachTime", "03  03  03  28  01  02  - 5", "5", 5},
                      KlasseCase{"numbersAboveMaskRange", "03  11  17  70  88  99  - 5", "5", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// A draw without Zusatzzahl (an empty field) puts no tip into a class "mit Zusatzzahl", not even a
// text too short to have all six numbers, whose missing pieces are empty as well.
TEST(DrawWithoutZusatzzahl, NoTipMeetsAClassWithZusatzzahl) {
    const Ziehungszahlen z = draw("5", "");
    EXPECT_EQ(Tipp_Einstufen(QStringLiteral("03  11  17"), z), 0);
    EXPECT_EQ(Tipp_Einstufen(QStringLiteral("03  11  17  28"), z), 2);
    EXPECT_EQ(Tipp_Einstufen(QStringLiteral("03  11  17  28  40"), z), 4);
    EXPECT_EQ(Tipp_Einstufen(QStringLiteral("03  05  11  17  22  33  - 1"), z), 0);

    const Auswertungsergebnis a = Tipps_Auswerten(
        {"03  11  17", "03  05  11  17  22  33  - 1", "03  05  11  17  28  44  - 0", "03  05  11  17  28  40  - 5"}, z);
    EXPECT_EQ(a.counts, (std::array<int, 8>{2, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(a.klassenCounts, (std::array<int, 9>{0, 0, 1, 0, 0, 1, 0, 2, 0}));
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct RandomTip {
    std::array<int, 6> numbers{};
    int superzahl = 0;
    QString text;
};

std::vector<RandomTip> randomTips(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> pool(49);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<RandomTip> tips;
    for (int i = 0; i < count; ++i) {
        RandomTip t;
        std::shuffle(pool.begin(), pool.end(), random);
        std::copy_n(pool.begin(), 6, t.numbers.begin());
        std::sort(t.numbers.begin(), t.numbers.end());
        t.superzahl = int(random() % 10);
        QString numbers[6];
        for (int n = 0; n < 6; ++n)
            numbers[n] = twoDigits(t.numbers[n]);
        t.text = TipText::build(numbers, QString::number(t.superzahl));
        tips.push_back(t);
    }
    // A tip standing twice is counted twice.
    tips.push_back(tips.front());
    return tips;
}

// The classes written out as the official table has them, independently of the program's rule.
int officialClass(int richtige, bool superzahl) {
    switch (richtige) {
    case 6:
        return superzahl ? 1 : 2;
    case 5:
        return superzahl ? 3 : 4;
    case 4:
        return superzahl ? 5 : 6;
    case 3:
        return superzahl ? 7 : 8;
    case 2:
        return superzahl ? 9 : 0;
    default:
        return 0;
    }
}

RandomTip tipOf(std::array<int, 6> numbers, int superzahl) {
    RandomTip t;
    std::sort(numbers.begin(), numbers.end());
    t.numbers = numbers;
    t.superzahl = superzahl;
    QString texts[6];
    for (int n = 0; n < 6; ++n)
        texts[n] = twoDigits(numbers[n]);
    t.text = TipText::build(texts, QString::number(superzahl));
    return t;
}

// Every published draw against thousands of random tips: the counts and lists of the evaluation
// equal a recount on plain numbers. Draws before today's rules are evaluated without a Superzahl.
TEST(PrizeClassCounts, EqualALiteralRecountOverRealDraws) {
    const std::vector<RealDraw> draws = realDraws();
    ASSERT_GT(draws.size(), 4000u);
    const std::vector<RandomTip> random = randomTips(3000, 20130504);
    QStringList randomTexts;
    for (const RandomTip& t : random)
        randomTexts.append(t.text);

    std::array<qint64, Gewinnklasse::Count> overall{};
    for (const RealDraw& d : draws) {
        const bool today = d.date >= QDate(2013, 5, 4);
        Ziehungszahlen z;
        for (int i = 0; i < 6; ++i)
            z.zahlen[i] = twoDigits(d.numbers[i]);
        z.superzahl = today ? QString::number(d.superzahl) : QString();

        // Behind the random tips, the draw itself with its Superzahl and another one, so the
        // rare top classes come up too.
        std::vector<RandomTip> tips = random;
        QStringList texts = randomTexts;
        std::array<int, 6> five = d.numbers;
        five[0] = 1;
        while (std::count(d.numbers.begin(), d.numbers.end(), five[0]))
            ++five[0];
        for (const RandomTip& t :
             {tipOf(d.numbers, d.superzahl), tipOf(d.numbers, (d.superzahl + 1) % 10), tipOf(five, d.superzahl)}) {
            tips.push_back(t);
            texts.append(t.text);
        }

        std::array<int, Gewinnklasse::Count> counts{};
        std::array<Trefferliste, Gewinnklasse::Count> lists;
        for (size_t i = 0; i < tips.size(); ++i) {
            int richtige = 0;
            for (int n : tips[i].numbers)
                richtige += int(std::count(d.numbers.begin(), d.numbers.end(), n));
            const int klasse = officialClass(richtige, today && tips[i].superzahl == d.superzahl);
            if (klasse > 0) {
                ++counts[klasse - 1];
                lists[klasse - 1].push_back(Treffer{int(i), tips[i].text});
            }
        }
        const Auswertungsergebnis a = Tipps_Auswerten(texts, z);
        ASSERT_EQ(a.klassenCounts, counts) << d.date.toString(Qt::ISODate).toStdString();
        for (int k = 0; k < Gewinnklasse::Count; ++k)
            ASSERT_EQ(a.klassenliste(k), lists[k]) << d.date.toString(Qt::ISODate).toStdString() << " class " << k + 1;
        for (int k = 0; k < Gewinnklasse::Count; ++k)
            overall[k] += counts[k];
    }
    // The run reached every class, so none of them was compared only as empty.
    for (int k = 0; k < Gewinnklasse::Count; ++k)
        EXPECT_GT(overall[k], 0) << "class " << k + 1;
}

} // namespace
