/*
 * Tests NumberStatistics in two ways: small hand-built archives passed straight to
 * NumberStatistics::of, and the published draws written as an archive file and read back through
 * LoadSave::Zahlen_Statistik. Each check covers the count of every number from 1 to 49, the six
 * ranked places and their "n (kx)" texts, the status text, the isTop flags and the Superzahl
 * counts. The real-archive fixture writes its bytes with RecordBytes rather than the program's
 * codec. The expected counts and ranking are then worked out again from the same draws by a
 * separate route.
 */
#include "archive/load_save.h"
#include "archive/number_statistics.h"

#include "archive_fixture_support.h"
#include "data/real_draws.h"
#include "record_bytes.h"

#include <algorithm>
#include <map>

namespace {

// A draw of `date`; without one it dates from 1899, long before the first Superzahl.
ArchiveRecord draw(std::array<qint16, 8> zahlen, const QDate& date = QDate(1899, 12, 30)) {
    // Only Zahlen and Datum are set, so every other field keeps its default; the default date
    // gives Datum 0.
    ArchiveRecord record;
    record.Zahlen = zahlen;
    record.Datum = RecordBytes::ole(date);
    return record;
}

// Any date on or after 07.12.1991 would do, so draws dated Today have their Superzahl counted.
const QDate Today(2026, 12, 5);

// Slots without a number read "?", as the empty-archive case shows, so the list always has Places
// entries.
QStringList places(const NumberStatistics& statistics) {
    QStringList texts;
    for (int k = 0; k < NumberStatistics::Places; ++k)
        texts.append(statistics.placeText(k));
    return texts;
}

// Worked example from the second case: index 6 (8) counts like a drawn number, while index 7 (3)
// only reaches superzahlCount. count(3) is 1 because 3 is also among the first six.
TEST(NumberStatistics, CountsWhatWasDrawnAndRanksTheSixMostFrequent) {
    const struct {
        const char* name;
        std::vector<ArchiveRecord> records;
        std::map<int, int> counts; // numbers not named count 0
        QStringList places;
        QString status;
        std::map<int, int> superzahlen; // digits not named count 0
        // In the third case only the draw of 07.12.1991 counts, although the draw of 04.12.1991
        // also has Superzahl 0. The fourth case gives 0 because 10 and -1 are out of range, yet
        // all 4 draws still appear in the status text.
        int superzahlDraws;
    } cases[] = {
        {"empty archive", {}, {}, {"?", "?", "?", "?", "?", "?"}, " es konnte keine Ziehung gefunden werden", {}, 0},
        {"the Superzahl counts in its own row only, the Zusatzzahl like a drawn number",
         {draw({3, 7, 12, 19, 33, 45, 8, 3}, Today)},
         {{3, 1}, {7, 1}, {8, 1}, {12, 1}, {19, 1}, {33, 1}, {45, 1}},
         {"3 (1x)", "7 (1x)", "8 (1x)", "12 (1x)", "19 (1x)", "33 (1x)"},
         " eine Ziehungen wurden gefunden und ausgewertet",
         {{3, 1}},
         1},
        {"Superzahl 0 is a Superzahl from 07.12.1991 on, none before; ties go to the smaller number",
         {draw({3, 7, 12, 19, 33, 45, 8, 0}, QDate(1991, 12, 7)), draw({1, 2, 4, 5, 6, 9, 10, 0}, QDate(1991, 12, 4)),
          draw({1, 2, 4, 5, 6, 9, 10, 9}, QDate(1991, 11, 30))},
         {{1, 2},
          {2, 2},
          {4, 2},
          {5, 2},
          {6, 2},
          {9, 2},
          {10, 2},
          {3, 1},
          {7, 1},
          {8, 1},
          {12, 1},
          {19, 1},
          {33, 1},
          {45, 1}},
         {"1 (2x)", "2 (2x)", "4 (2x)", "5 (2x)", "6 (2x)", "9 (2x)"},
         " 3 Ziehungen wurden gefunden und ausgewertet",
         {{0, 1}},
         1},
        {"fewer than six numbers; 0, 50, negatives and a Superzahl beyond 9 ignored",
         {draw({5, 5, 5, 0, 50, -1, 5, 0}), draw({7, 7, 0, 0, -32768, 32767, 5, 5}),
          draw({0, 0, 0, 0, 0, 0, 0, 10}, Today), draw({0, 0, 0, 0, 0, 0, 0, -1}, Today)},
         {{5, 5}, {7, 2}},
         {"5 (5x)", "7 (2x)", "?", "?", "?", "?"},
         " 4 Ziehungen wurden gefunden und ausgewertet",
         {},
         0},
        {"a more frequent larger number ranks first",
         {draw({49, 1, 2, 3, 4, 5, 6, 0}), draw({49, 48, 2, 3, 4, 5, 6, 0})},
         {{49, 2}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {48, 1}},
         {"2 (2x)", "3 (2x)", "4 (2x)", "5 (2x)", "6 (2x)", "49 (2x)"},
         " 2 Ziehungen wurden gefunden und ausgewertet",
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NumberStatistics statistics = NumberStatistics::of(c.records);
        for (int n = 1; n <= 49; ++n) {
            const auto expected = c.counts.find(n);
            EXPECT_EQ(statistics.count(n), expected == c.counts.end() ? 0 : expected->second) << n;
        }
        EXPECT_EQ(places(statistics), c.places);
        EXPECT_EQ(statistics.statusText(), c.status);
        // The " (" suffix keeps 4 from matching "49 (2x)", so isTop must be true exactly for the
        // numbers shown in a place.
        for (int n = 1; n <= 49; ++n) {
            const bool placed = std::any_of(c.places.begin(), c.places.end(), [n](const QString& place) {
                return place.startsWith(QString::number(n) + " (");
            });
            EXPECT_EQ(statistics.isTop(n), placed) << n;
        }
        // Digits run from 0 to Superzahlen-1; any digit missing from the map must count 0.
        for (int d = 0; d < NumberStatistics::Superzahlen; ++d) {
            const auto expected = c.superzahlen.find(d);
            EXPECT_EQ(statistics.superzahlCount(d), expected == c.superzahlen.end() ? 0 : expected->second) << d;
        }
        EXPECT_EQ(statistics.superzahlDraws(), c.superzahlDraws);
    }
}

class RealArchiveTest : public ArchiveTest {
protected:
    // The Zusatzzahl is written as 0 because the data carries none. The Superzahl comes from the
    // data, where it is 0 before it existed.
    void SetUp() override {
        ArchiveTest::SetUp();
        m_draws = realDraws();
        // realDraws returns an empty list when the JSON file cannot be opened, so a missing data
        // file stops the test here.
        ASSERT_EQ(m_draws.size(), 5031u);
        QByteArray bytes;
        for (const RealDraw& d : m_draws) {
            const auto& n = d.numbers;
            bytes +=
                RecordBytes::record({n[0], n[1], n[2], n[3], n[4], n[5], 0, d.superzahl}, RecordBytes::ole(d.date));
        }
        writeArchive(bytes);
    }
    std::vector<RealDraw> m_draws;
};

TEST_F(RealArchiveTest, CountsThePublishedDraws) {
    std::array<int, 50> expected{};
    std::array<int, 10> superzahlen{};
    int withSuperzahl = 0;
    for (const RealDraw& d : m_draws) {
        for (const int n : d.numbers)
            ++expected[n];
        // This is the same cut-off the third table case pins down: earlier draws add nothing to
        // the Superzahl counts.
        if (d.date >= QDate(1991, 12, 7)) {
            ++superzahlen[d.superzahl];
            ++withSuperzahl;
        }
    }
    // The ranking by another route: most frequent first, the smaller number first among equals.
    std::vector<int> order;
    for (int n = 1; n <= 49; ++n)
        order.push_back(n);
    // The input starts ascending and stable_sort keeps that order among equal counts, giving the
    // smaller-number-first tie rule.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return expected[a] > expected[b]; });

    // Reads the archive file the fixture wrote, so the codec and the statistics are tested
    // together.
    const NumberStatistics statistics = LoadSave::Zahlen_Statistik();
    EXPECT_EQ(statistics.drawCount(), 5031);
    EXPECT_EQ(statistics.statusText(), " 5031 Ziehungen wurden gefunden und ausgewertet");
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(statistics.count(n), expected[n]) << n;
    const std::vector<int> topSix(order.begin(), order.begin() + 6);
    // Pins the ranking to fixed numbers, so an altered data file fails here instead of passing
    // against itself.
    EXPECT_EQ(topSix, (std::vector<int>{6, 49, 26, 11, 32, 33}));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(statistics.places()[k].number, order[k]) << k;
        EXPECT_EQ(statistics.placeText(k),
                  QString::number(order[k]) + " (" + QString::number(expected[order[k]]) + "x)");
    }
    // 3,145 draws from 07.12.1991 to 22.07.2026 carry a Superzahl in the published file.
    EXPECT_EQ(withSuperzahl, 3145);
    EXPECT_EQ(statistics.superzahlDraws(), withSuperzahl);
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(statistics.superzahlCount(d), superzahlen[d]) << d;
}

// Listing lines use German month names. Loading the last date returns field texts, and the
// Zusatzzahl reads "0" because the fixture wrote 0.
TEST_F(RealArchiveTest, ListsAndLoadsThePublishedDraws) {
    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    EXPECT_EQ(listing.count, 5031);
    EXPECT_EQ(listing.lines.first(), "09. Oktober 1955");
    EXPECT_EQ(listing.lines.last(), "22. Juli 2026");
    EXPECT_EQ(listing.dates.last(), QDate(2026, 7, 22));

    const auto loaded = LoadSave::Ziehung_Laden(QDate(2026, 7, 22), ask());
    ASSERT_TRUE(loaded.found);
    const std::array<QString, 8> expected = {"3", "5", "10", "14", "25", "49", "0", "3"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(loaded.zahlen[i], expected[i]) << i;
}

} // namespace
