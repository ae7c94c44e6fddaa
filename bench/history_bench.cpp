/*
 * Times ArchivPruefung::pruefen checking every tip against every published draw. Beside it runs a
 * single-threaded mask-and-table reference that counts prize classes only. A third case times
 * importing the published JSON into an empty archive. Tips come from BenchSupport::tipText and
 * draws from realDraws, both converted once outside the timed loops. The import case moves the
 * working directory into a temporary folder and removes lotto.sav untimed before each round.
 */
#include "../tests/data/real_draws.h"
#include "bench_support.h"

#include "archive/archive_check.h"
#include "archive/draw_import.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <bit>

namespace {

constexpr int Tips = 30000;

std::vector<ArchivPruefung::Draw> checkDraws() {
    std::vector<ArchivPruefung::Draw> draws;
    for (const RealDraw& real : realDraws()) {
        ArchivPruefung::Draw draw;
        draw.date = real.date;
        for (int i = 0; i < 6; ++i)
            draw.zahlen[i] = qint16(real.numbers[i]);
        // Draws before ArchivPruefung::ErsteSuperzahl get -1, which equals no tip's Superzahl,
        // since tipText ends in a digit 0 to 9.
        draw.superzahl = real.date >= ArchivPruefung::ErsteSuperzahl ? real.superzahl : -1;
        draws.push_back(draw);
    }
    return draws;
}

QStringList checkTips() {
    QStringList tips;
    for (int i = 0; i < Tips; ++i)
        tips.append(BenchSupport::tipText(i));
    return tips;
}

// 30,000 tips against the 5,031 published draws on every core, with the hit lists and per-tip figures.
void BM_ArchivPruefung(benchmark::State& state) {
    const QStringList tips = checkTips();
    const std::vector<ArchivPruefung::Draw> draws = checkDraws();
    for (auto _ : state) {
        const ArchivPruefung::Result result = ArchivPruefung::pruefen(tips, draws);
        benchmark::DoNotOptimize(result.best.data());
    }
    // The counter gives the pairs checked per round, tips times draws.
    state.counters["Paare"] = double(tips.size()) * double(draws.size());
}

// The reference: the same pairs as plain 64-bit masks, popcount and a class table in one thread,
// counting classes only.
void BM_LimitArchiv(benchmark::State& state) {
    const QStringList texts = checkTips();
    const std::vector<ArchivPruefung::Draw> draws = checkDraws();
    std::vector<quint64> tipMasks;
    std::vector<int> tipSuper;
    for (const QString& tip : texts) {
        quint64 mask = 0;
        for (int i = 0; i < 6; ++i)
            mask |= quint64(1) << tip.mid(4 * i, 2).toInt();
        tipMasks.push_back(mask);
        tipSuper.push_back(tip.mid(26, 1).toInt());
    }
    std::vector<quint64> drawMasks;
    std::vector<int> drawSuper;
    for (const ArchivPruefung::Draw& draw : draws) {
        quint64 mask = 0;
        // A draw mask sets one bit per drawn number. drawSuper keeps -1 where a draw has no
        // Superzahl.
        for (qint16 n : draw.zahlen)
            mask |= quint64(1) << n;
        drawMasks.push_back(mask);
        drawSuper.push_back(draw.superzahl);
    }
    // The class for each hit count 0 to 6 and each Superzahl match is computed once, so the inner
    // loop is one lookup per pair.
    quint8 table[7][2];
    for (int r = 0; r <= 6; ++r)
        for (int s = 0; s < 2; ++s)
            table[r][s] = quint8(Gewinnklasse::einstufen(r, s == 1));
    for (auto _ : state) {
        std::array<qint64, 10> counts{};
        // Every tip meets every draw in one thread; no result lists are kept, only class counts.
        for (size_t t = 0; t < tipMasks.size(); ++t) {
            const quint64 mask = tipMasks[t];
            const int s = tipSuper[t];
            for (size_t d = 0; d < drawMasks.size(); ++d)
                ++counts[table[std::popcount(mask & drawMasks[d])][drawSuper[d] == s]];
        }
        benchmark::DoNotOptimize(counts.data());
    }
}

// The published JSON file into an empty archive: reading, checking, writing lotto.sav.
void BM_ZiehungenImportieren(benchmark::State& state) {
    // The data path is resolved from this source file's folder, not from the working directory the
    // case then changes.
    const QString json = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                         QStringLiteral("/../tests/data/lotto-draws-1955-2026.json");
    QTemporaryDir dir;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto ok = [](const Message&) { return Message::Button::Ok; };
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QStringLiteral("lotto.sav"));
        state.ResumeTiming();
        const DrawImport::Outcome outcome = DrawImport::Ziehungen_Importieren(json, ok);
        // range(0) is the draw count the import must take; any other count marks the run as an
        // error.
        if (outcome.taken != int(state.range(0)))
            state.SkipWithError("not every draw was taken");
    }
    QDir::setCurrent(oldCwd);
}

} // namespace

// These cases take no Arg, so the name carries both sizes. UseRealTime times wall clock, which
// fits work spread over several threads.
BENCHMARK(BM_ArchivPruefung)->Name("BM_ArchivPruefung/30000x5031")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LimitArchiv)->Name("BM_LimitArchiv/30000x5031")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZiehungenImportieren)->Arg(5031)->Unit(benchmark::kMillisecond);
