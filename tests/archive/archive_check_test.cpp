#include "archive/archive_check.h"
#include "archive/archive_file.h"
#include "archive/draw_import.h"
#include "archive/ole_date.h"

#include "archive_fixture_support.h"
#include "record_bytes.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

using RecordBytes::ole;

const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");

// The published draws read straight from the JSON file; no Superzahl where the entry has none.
std::vector<ArchivPruefung::Draw> publishedDraws() {
    QFile file(RealJson);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<ArchivPruefung::Draw> draws;
    for (const QJsonValue& value :
         QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toArray()) {
        const QJsonObject entry = value.toObject();
        ArchivPruefung::Draw draw;
        draw.date = QDate::fromString(entry.value(QStringLiteral("date")).toString(), QStringLiteral("dd.MM.yyyy"));
        const QJsonArray numbers = entry.value(QStringLiteral("Lottozahl")).toArray();
        for (int i = 0; i < 6; ++i)
            draw.zahlen[i] = qint16(numbers.at(i).toInt());
        draw.superzahl =
            entry.contains(QStringLiteral("Superzahl")) ? entry.value(QStringLiteral("Superzahl")).toInt() : -1;
        draws.push_back(draw);
    }
    return draws;
}

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Well-formed tips and texts that are not: repeated numbers, a missing Superzahl, letters,
// numbers outside 1 … 49, short texts, a drawn number of one digit written without its zero.
QStringList someTips(int count) {
    QRandomGenerator random(4711);
    QStringList tips;
    for (int i = 0; i < count; ++i) {
        QList<int> numbers;
        while (numbers.size() < 6) {
            const int n = int(random.bounded(1, 50));
            if (!numbers.contains(n))
                numbers.append(n);
        }
        std::sort(numbers.begin(), numbers.end());
        QString tip;
        for (int n : numbers)
            tip += two(n) + QStringLiteral("  ");
        tip += QStringLiteral("- ") + QString::number(random.bounded(10));
        tips.append(tip);
    }
    const QStringList odd = {"03  03  12  13  16  41  - 7",
                             "03  12  13  16  23  41  - ",
                             "03  12  1x  16  23  41  - 1",
                             "00  50  63  64  99  41  - 2",
                             "3   12  13  16  23  41  - 0",
                             "03  12",
                             "",
                             "12  12  12  12  12  12  - 5",
                             "-3  12  13  16  23  41  - 9",
                             "03  12  13  16  23  41  - 77"};
    for (int i = 0; i < odd.size(); ++i)
        tips[i * 3] = odd[i];
    tips.append(QStringLiteral("03  12  13  16  23  41  - 3")); // the first draw exactly
    tips.append(QStringLiteral("03  05  10  14  25  49  - 3")); // the last draw with its Superzahl
    return tips;
}

// The class of one pair, comparing texts as the evaluation does: each two-character piece of the
// tip against the two-digit text of each drawn number, the 27th character against the Superzahl.
int literalClass(const QString& tip, const ArchivPruefung::Draw& draw) {
    int richtige = 0;
    for (int p = 0; p < 6; ++p) {
        const QString piece = tip.mid(4 * p, 2);
        for (qint16 n : draw.zahlen)
            richtige += piece == (n >= 0 && n <= 9 ? two(n) : QString::number(n));
    }
    const bool superzahl = draw.superzahl >= 0 && tip.mid(26, 1) == QString::number(draw.superzahl);
    return richtige > 6 ? Gewinnklasse::Keine : Gewinnklasse::einstufen(richtige, superzahl);
}

ArchivPruefung::Result literalResult(const QStringList& tips, const std::vector<ArchivPruefung::Draw>& draws) {
    ArchivPruefung::Result result;
    result.tips.resize(size_t(tips.size()));
    std::vector<ArchivPruefung::Hit> best;
    // Draw by draw, so that equal classes stay in order of date, then of tip.
    for (size_t d = 0; d < draws.size(); ++d) {
        for (int t = 0; t < tips.size(); ++t) {
            const int k = literalClass(tips[t], draws[d]);
            ++result.counts[size_t(k)];
            if (k == Gewinnklasse::Keine)
                continue;
            ArchivPruefung::TipSummary& s = result.tips[size_t(t)];
            ++s.hits;
            s.best = s.best == Gewinnklasse::Keine ? k : std::min(s.best, k);
            if (k <= 6)
                best.push_back({int(d), t, k});
        }
    }
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.klasse < b.klasse; });
    result.best = best;
    return result;
}

TEST(ArchivPruefung, EqualsALiteralClassificationOfEveryPair) {
    const std::vector<ArchivPruefung::Draw> draws = publishedDraws();
    ASSERT_EQ(draws.size(), 5031u);
    const QStringList tips = someTips(300);
    const ArchivPruefung::Result expected = literalResult(tips, draws);
    // Sanity of the fixture: it reaches the rare classes.
    EXPECT_GT(expected.counts[1], 0);
    EXPECT_GT(expected.counts[2], 0);
    EXPECT_GT(expected.counts[5], 0);
    for (const int threads : {1, 2, 3}) {
        ArchivPruefung::Control control;
        const ArchivPruefung::Result result = ArchivPruefung::pruefen(tips, draws, &control, threads);
        EXPECT_FALSE(result.cancelled);
        EXPECT_EQ(result.counts, expected.counts) << threads;
        EXPECT_EQ(result.tips, expected.tips) << threads;
        EXPECT_EQ(result.best, expected.best) << threads;
        EXPECT_EQ(control.done.load(), tips.size());
    }
}

// Stored draws repeat a number or hold values no draw has: such pairs still count literally.
TEST(ArchivPruefung, OddStoredDrawsAreComparedLiterally) {
    std::vector<ArchivPruefung::Draw> draws(4);
    draws[0].zahlen = {3, 3, 12, 13, 16, 41};
    draws[1].zahlen = {0, 50, 63, 64, -3, 100};
    draws[2].zahlen = {12, 12, 12, 12, 12, 12};
    draws[3].zahlen = {1, 2, 3, 4, 5, 6};
    draws[3].superzahl = 5;
    const QStringList tips = someTips(60);
    const ArchivPruefung::Result result = ArchivPruefung::pruefen(tips, draws, nullptr, 2);
    const ArchivPruefung::Result expected = literalResult(tips, draws);
    EXPECT_EQ(result.counts, expected.counts);
    EXPECT_EQ(result.tips, expected.tips);
    EXPECT_EQ(result.best, expected.best);
}

TEST(ArchivPruefung, ACancelledCheckReportsNothing) {
    ArchivPruefung::Control control;
    control.cancel = true;
    const ArchivPruefung::Result result = ArchivPruefung::pruefen(someTips(2000), publishedDraws(), &control, 2);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.best.empty());
    EXPECT_EQ(result.counts, (std::array<qint64, 10>{}));
}

TEST(ArchivPruefung, HitsAsCsvInTheGivenOrder) {
    ArchivPruefung::Result result;
    result.best = {{0, 1, 3}, {1, 0, 5}};
    std::vector<ArchivPruefung::Draw> draws(2);
    draws[0].date = QDate(2026, 12, 2);
    draws[1].date = QDate(2026, 12, 5);
    const QStringList tips = {"01  02  03  04  05  06  - 1", "07  08  09  10  11  12  - 2"};
    EXPECT_EQ(ArchivPruefung::hitsCsv(result, draws, tips, {1, 0}),
              "Datum;Tipp Nr;Tipp;Klasse\r\n05.12.2026;1;01  02  03  04  05  06  - 1;5\r\n"
              "02.12.2026;2;07  08  09  10  11  12  - 2;3\r\n");
}

// The stored archive keeps 0 where a draw had no Superzahl; the check knows them by their date.
TEST_F(ArchiveTest, StoredDrawsOfARangeInDateOrder) {
    ASSERT_EQ(DrawImport::Ziehungen_Importieren(RealJson, ask()).status, DrawImport::Outcome::Status::Written);
    std::vector<ArchiveRecord> records = *ArchiveFile().readAll();
    const std::vector<ArchivPruefung::Draw> published = publishedDraws();
    std::vector<ArchivPruefung::Draw> all = ArchivPruefung::drawsOf(records, QDate(1955, 1, 1), QDate(2026, 12, 31));
    ASSERT_EQ(all.size(), published.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].date, published[i].date);
        EXPECT_EQ(all[i].zahlen, published[i].zahlen);
        EXPECT_EQ(all[i].superzahl, published[i].superzahl) << i;
    }

    // Out of order, a record of no date, the range's ends included, a Superzahl out of range.
    ArchiveRecord late = records.back();
    ArchiveRecord early = records.front();
    ArchiveRecord broken = records[3000];
    broken.Datum = std::nan("");
    ArchiveRecord odd = records[4000];
    odd.Zahlen[7] = 12;
    const std::vector<ArchivPruefung::Draw> range =
        ArchivPruefung::drawsOf({late, broken, odd, early}, QDate(1955, 10, 9), *OleDate::toDate(odd.Datum));
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0].date, QDate(1955, 10, 9));
    EXPECT_EQ(range[1].superzahl, -1);
}

} // namespace
