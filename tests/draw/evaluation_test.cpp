/*
 * Tests the sorting of tip texts against a draw. Tipp_Einstufen gives one of eight hit classes (0
 * = 3er … 7 = 6er mit Superzahl) or none. Tipp_Gewinnklasse gives a prize class from 1 to 9, or 0
 * for none. Tipps_Auswerten evaluates a whole list at once, keeping per-class counts, list
 * positions and copies of the texts, for both kinds of class. A seeded Generator builds
 * well-formed and malformed tips and draws, so that the list evaluation can be checked against the
 * single-tip functions over many random rounds.
 */
#include "draw/evaluation.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A fixed draw 03 11 17 28 40 49 with Zusatzzahl "05", whose Superzahl each case can change.
Ziehungszahlen draw(const QString& superzahl = "5") {
    return Ziehungszahlen{{"03", "11", "17", "28", "40", "49"}, "05", superzahl};
}

// klasse is the expected hit class from 0 to 7, or nullopt when the tip wins nothing.
struct EinstufenCase {
    const char* name;
    QString tip;
    QString superzahl; // of the draw
    std::optional<int> klasse;
};

class TippEinstufen : public ::testing::TestWithParam<EinstufenCase> {};

// Tipps_Auswerten must agree with Tipp_Einstufen on every case, so both are checked here.
TEST_P(TippEinstufen, SortsIntoItsClass) {
    const EinstufenCase& c = GetParam();
    const Ziehungszahlen z = draw(c.superzahl);
    // A one-tip list must hold that tip at position 0 in exactly its class, and nowhere else.
    EXPECT_EQ(Tipp_Einstufen(c.tip, z), c.klasse);

    const Auswertungsergebnis a = Tipps_Auswerten({c.tip}, z);
    for (int k = 0; k < Trefferklasse::Count; ++k) {
        const bool in = c.klasse == k;
        EXPECT_EQ(a.counts[k], in ? 1 : 0) << "class " << k;
        EXPECT_EQ(a.liste(k), (in ? Trefferliste{{0, c.tip}} : Trefferliste{})) << "class " << k;
    }
}

// Tips are compared as text, piece by piece at fixed places: "- " and other separators do not
// count, " 3" does not match "03", and non-ASCII digits or numbers above 49 match nothing. A
// repeated tip number scores each time it appears. A Superzahl never lifts a five, and a tip with
// no Superzahl character matches an empty Superzahl field, giving class 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, TippEinstufen,
    ::testing::Values(EinstufenCase{"sixWithSuperzahl", "03  11  17  28  40  49  - 5", "5", 7},
                      EinstufenCase{"sixOtherSuperzahl", "03  11  17  28  40  49  - 5", "4", 6},
                      EinstufenCase{"sixEmptySuperzahlField", "03  11  17  28  40  49  - 5", "", 6},
                      EinstufenCase{"threeWithZusatzzahl", "03  05  11  17  22  33  - 1", "5", 1},
                      EinstufenCase{"threeWithoutZusatzzahl", "03  11  17  22  33  44  - 1", "5", 0},
                      EinstufenCase{"twoHitsNotLiftedByZusatzOrSuper", "03  05  11  22  33  44  - 5", "5",
                                    std::nullopt},
                      EinstufenCase{"fiveWithSuperzahlStaysFive", "03  11  17  28  40  44  - 5", "5", 4},
                      EinstufenCase{"fiveWithZusatzzahl", "03  05  11  17  28  40  - 0", "5", 5},
                      EinstufenCase{"fourWithoutZusatzzahl", "01  03  11  17  28  44  - 0", "5", 2},
                      EinstufenCase{"fourWithZusatzzahl", "03  05  11  17  28  44  - 0", "5", 3},
                      EinstufenCase{"noHits", "01  02  04  06  07  08  - 5", "5", std::nullopt},
                      // Malformed texts: compared piece by piece, never a crash.
                      EinstufenCase{"emptyText", "", "5", std::nullopt},
                      EinstufenCase{"emptyTextEmptySuperzahl", "", "", std::nullopt},
                      EinstufenCase{"truncatedInsideSixthNumber", "03  11  17  28  40  4", "5", 4},
                      EinstufenCase{"withoutSuperzahlMatchesEmptySuperzahlField", "03  11  17  28  40  49  - ", "", 7},
                      EinstufenCase{"withoutSuperzahlOtherwiseSix", "03  11  17  28  40  49", "5", 6},
                      EinstufenCase{"onlyNumberPositionsCount", "03xx11xx17xx28xx40xx49xx- 5", "5", 7},
                      EinstufenCase{"blankPaddedNumberNoHit", " 3  11  17  28  40  49  - 5", "5", 4},
                      EinstufenCase{"repeatedNumberCountsEachTime", "03  03  03  28  01  02  - 5", "5", 2},
                      EinstufenCase{"sixTimesTheSameNumberIsSixHits", "03  03  03  03  03  03  - 5", "5", 7},
                      EinstufenCase{"longerTextSuperzahlAt27", "03  11  17  28  40  49  - 55", "5", 7},
                      EinstufenCase{"unsortedCountsTheSame", "49  40  28  17  11  03  - 2", "5", 6},
                      EinstufenCase{"numbersAboveMaskRange", "03  11  17  70  88  99  - 5", "5", 0},
                      EinstufenCase{"nonAsciiDigits", "03  11  17  ٢٨  40  49  - 5", "5", 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TippsAuswerten, KeepsListPositionsAndCountsDuplicates) {
    const QString six = "03  11  17  28  40  49  - 5";
    const QString three = "03  11  17  22  33  44  - 1";
    const QString none = "01  02  04  06  07  08  - 5";
    // Duplicates are counted once per occurrence, and positions are 0-based indexes into the list.
    const Auswertungsergebnis a = Tipps_Auswerten({six, six, none, three, none, three}, draw());
    // Index 7 is the 6er mit Superzahl (draw Superzahl "5") and index 0 the 3er, so "none" appears
    // in no count.
    EXPECT_EQ(a.counts, (std::array<int, 8>{2, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(a.liste(7), (Trefferliste{{0, six}, {1, six}}));
    EXPECT_EQ(a.liste(0), (Trefferliste{{3, three}, {5, three}}));
    EXPECT_TRUE(a.liste(1).empty());
}

// The lists give the texts as they were evaluated, even after the evaluated list has changed.
TEST(TippsAuswerten, ListsKeepTheEvaluatedTexts) {
    const QString six = "03  11  17  28  40  49  - 5";
    const QString three = "03  11  17  22  33  44  - 5";
    QStringList tips{six, "01  02  04  06  07  08  - 5", three};
    const Auswertungsergebnis a = Tipps_Auswerten(tips, draw());
    // The texts are changed after the evaluation; the lists must still show the texts as they were
    // evaluated.
    tips[0] = "changed";
    tips.removeLast();
    EXPECT_EQ(a.liste(7), (Trefferliste{{0, six}}));
    EXPECT_EQ(a.liste(0), (Trefferliste{{2, three}}));
    // klassenliste is indexed from 0: index 0 is prize class 1 (six with Superzahl) and index 6 is
    // prize class 7 (three with Superzahl "5").
    EXPECT_EQ(a.klassenliste(0), (Trefferliste{{0, six}}));
    EXPECT_EQ(a.klassenliste(6), (Trefferliste{{2, three}}));
}

// Two results are equal when their counts, their positions and the texts there are.
TEST(TippsAuswerten, EqualResultsHaveEqualListsAndCounts) {
    const QString three = "03  11  17  22  33  44  - 1";
    const Auswertungsergebnis a = Tipps_Auswerten({three, "01  02  04  06  07  08  - 5"}, draw());
    Auswertungsergebnis b = a;
    // Position 1 is in no class, so its text does not take part in equality.
    b.tips[1] = "in no class";
    EXPECT_EQ(b, a);
    b.tips[0] = "03  11  17  22  33  45  - 1";
    EXPECT_NE(b, a);
    b = a;
    // positions is kept per hit class; claiming tip 1 for class 0 must make the results differ.
    b.positions[0] = {1};
    EXPECT_NE(b, a);
    b = a;
    b.klassenPositions[7] = {1};
    EXPECT_NE(b, a);
    b = a;
    b.counts[0] = 2;
    EXPECT_NE(b, a);
    b = a;
    // Index 7 is prize class 8, where the "- 1" three stands because its Superzahl does not match.
    b.klassenCounts[7] = 0;
    EXPECT_NE(b, a);
}

TEST(TippsAuswerten, EmptyListGivesNothing) {
    // An empty list must equal a default-built result: every count is zero and every list is
    // empty.
    EXPECT_EQ(Tipps_Auswerten({}, draw()), Auswertungsergebnis{});
}

// The fast form against the literal comparison, over well-formed and malformed tips and draws.
class Generator {
public:
    // A fixed seed makes every run produce the same tips and draws.
    explicit Generator(unsigned seed)
        : m_rng(seed) {}

    // Both ends are inclusive, so uniform(0, 5) can pick any of six slots.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }

    // Zero-padded to two digits; values above 99 keep all their digits, which drawText uses to
    // build three-character fields.
    QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

    // Six numbers, drawn mostly from `likely` so that every class comes up often.
    QString tip(const std::array<int, 6>& likely) {
        std::vector<int> numbers;
        while (numbers.size() < 6) {
            // Half of the picks come from the drawn numbers, so that high classes come up; repeats
            // are skipped until six distinct numbers remain.
            const int v = chance(50) ? likely[uniform(0, 5)] : uniform(1, 49);
            if (std::find(numbers.begin(), numbers.end(), v) == numbers.end())
                numbers.push_back(v);
        }
        std::sort(numbers.begin(), numbers.end());
        QString text;
        for (int i = 0; i < 6; ++i)
            text += two(numbers[i]) + (i < 5 ? "  " : "");
        // The result has the well-formed layout: sorted two-digit numbers separated by two spaces,
        // then "  - " and a one-digit Superzahl.
        return text + "  - " + QString::number(uniform(0, 9));
    }

    // Applies exactly one of seven damages, chosen evenly, so that the fast evaluation must handle
    // texts that break the fixed layout.
    QString malformed(QString text) {
        // The characters used for damage are digits, a space, a dash, a letter, a non-ASCII
        // character and a NUL.
        static const QList<QChar> odd{u'0', u'5', u'9', u' ', u'-', u'a', QChar(0x0663), QChar(0), u'6', u'4'};
        switch (uniform(0, 6)) {
        case 0: // a character replaced
            if (!text.isEmpty())
                text[uniform(0, int(text.size()) - 1)] = odd[uniform(0, int(odd.size()) - 1)];
            break;
        case 1: // cut short
            text.truncate(uniform(0, int(text.size())));
            break;
        case 2: // extended
            text += QString(uniform(1, 5), odd[uniform(0, int(odd.size()) - 1)]);
            break;
        case 3: // a number repeated
            // Copies the first number over one of the slots 1–5, which start every fourth
            // character.
            text.replace(4 * uniform(1, 5), 2, text.mid(0, 2));
            break;
        case 4: // a number out of range, around the 64-bit boundary or up to 99
            text.replace(4 * uniform(0, 5), 2, two(chance(50) ? uniform(60, 67) : uniform(0, 99)));
            break;
        case 5: // shifted by one
            text.prepend(QLatin1Char(' '));
            break;
        default: // Superzahl missing
            text.chop(1);
            break;
        }
        return text;
    }

    // About 13 times in 20 a proper two-digit field; otherwise empty, one character, 50–99, 60–67,
    // "00", three characters or a letter and a digit.
    QString drawText(int v) {
        switch (uniform(0, 19)) {
        case 0:
            return QString();
        case 1:
            return QString::number(v % 10); // one character
        case 2:
            return two(uniform(50, 99));
        case 3:
            return two(uniform(60, 67));
        case 4:
            return "00";
        case 5:
            return "1" + two(v); // three characters
        case 6:
            return "a" + QString::number(v % 10);
        default:
            return two(v);
        }
    }

    // Also writes the plain drawn values into numbers, which tip() then uses as its likely picks.
    Ziehungszahlen ziehung(std::array<int, 6>& numbers) {
        Ziehungszahlen z;
        for (int i = 0; i < 6; ++i) {
            numbers[i] = uniform(1, 49);
            // Now and then a number twice, as a draw that skipped the checks may hold.
            if (i > 0 && chance(5))
                numbers[i] = numbers[i - 1];
            // Four draw fields in five are well-formed; the rest go through drawText.
            z.zahlen[i] = chance(80) ? two(numbers[i]) : drawText(numbers[i]);
        }
        // Half the time the Zusatzzahl is one of the drawn numbers, so draws that would fail the
        // field checks are covered too.
        const int zusatz = chance(50) ? numbers[uniform(0, 5)] : uniform(1, 49);
        z.zusatzzahl = chance(85) ? two(zusatz) : drawText(zusatz);
        // "µ" (U+00B5) is no ASCII character, but its code with the top bit set is that of "5".
        const int s = uniform(0, 13);
        z.superzahl = s < 10 ? QString::number(s) : s == 10 ? QString() : s == 11 ? "55" : s == 12 ? "x" : "µ";
        return z;
    }

private:
    // The only state: every random choice draws from this engine in call order.
    std::mt19937 m_rng;
};

// Every count and every list of an evaluation, with its texts.
struct Listen {
    std::array<int, Trefferklasse::Count> counts{};
    std::array<Trefferliste, Trefferklasse::Count> lists;
    std::array<int, Gewinnklasse::Count> klassenCounts{};
    std::array<Trefferliste, Gewinnklasse::Count> klassenLists;
    bool operator==(const Listen&) const = default;
};

// Lets gtest print a Listen when the comparison fails.
void PrintTo(const Listen& l, std::ostream* os) {
    *os << ::testing::PrintToString(l.counts) << ' ' << ::testing::PrintToString(l.lists) << ' '
        << ::testing::PrintToString(l.klassenCounts) << ' ' << ::testing::PrintToString(l.klassenLists);
}

// Reads the lists only through liste and klassenliste, the same accessors the program uses.
Listen listenOf(const Auswertungsergebnis& a) {
    Listen l;
    l.counts = a.counts;
    l.klassenCounts = a.klassenCounts;
    for (int k = 0; k < Trefferklasse::Count; ++k)
        l.lists[k] = a.liste(k);
    for (int k = 0; k < Gewinnklasse::Count; ++k)
        l.klassenLists[k] = a.klassenliste(k);
    return l;
}

TEST(TippsAuswerten, EqualsTheLiteralComparisonForEveryText) {
    // 400 rounds of 250 tips each, about 30% of them malformed.
    Generator gen(20260722);
    std::array<int, Trefferklasse::Count> seen{};
    std::array<int, Gewinnklasse::Count> seenKlassen{};
    for (int round = 0; round < 400; ++round) {
        std::array<int, 6> numbers{};
        const Ziehungszahlen z = gen.ziehung(numbers);
        QStringList tips;
        for (int i = 0; i < 250; ++i) {
            const QString tip = gen.tip(numbers);
            tips.append(gen.chance(30) ? gen.malformed(tip) : tip);
        }

        Listen literal;
        for (int i = 0; i < tips.size(); ++i) {
            // The literal reference: each tip is sorted on its own, in list order, so the
            // positions come out ascending.
            if (const auto k = Tipp_Einstufen(tips[i], z)) {
                ++literal.counts[*k];
                literal.lists[*k].push_back({i, tips[i]});
            }
            // Prize classes are 1-based with 0 for none, hence the g - 1 index.
            if (const int g = Tipp_Gewinnklasse(tips[i], z)) {
                ++literal.klassenCounts[g - 1];
                literal.klassenLists[g - 1].push_back({i, tips[i]});
            }
        }
        const Listen fast = listenOf(Tipps_Auswerten(tips, z));
        // ASSERT stops at the first round that differs, and the message names that round.
        ASSERT_EQ(fast, literal) << "round " << round;
        for (int k = 0; k < Trefferklasse::Count; ++k)
            seen[k] += literal.counts[k];
        for (int k = 0; k < Gewinnklasse::Count; ++k)
            seenKlassen[k] += literal.klassenCounts[k];
    }
    // Every class must have come up, or the comparison proves little.
    for (int k = 0; k < Trefferklasse::Count; ++k)
        EXPECT_GT(seen[k], 20) << "class " << k;
    for (int k = 0; k < Gewinnklasse::Count; ++k)
        EXPECT_GT(seenKlassen[k], 20) << "prize class " << k + 1;
}

} // namespace
