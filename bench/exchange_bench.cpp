/*
 * Times reading a tip file into the store and lists, both into an empty store and appended into
 * one with gaps in its keys. It also times writing the stored tips out to a file. Every tip text
 * comes from benchTip. Each import round first empties or refills the store and lists untimed, so
 * every round starts alike.
 */
#include "app/capacity_limit.h"
#include "exchange/datei_tools.h"
#include "exchange/tip_file.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString benchTip(int i) {
    // Each number cycles within its own band: 1–7, 8–16, 17–21, 22–32, 33–40, 41–49. The bands
    // don't overlap, so the six numbers are always distinct and ascending. For example, i = 0
    // gives "01  08  17  22  33  41  - 0".
    return QStringLiteral("%1  %2  %3  %4  %5  %6  - %7")
        .arg(1 + i % 7, 2, 10, QLatin1Char('0'))
        .arg(8 + i % 9, 2, 10, QLatin1Char('0'))
        .arg(17 + i % 5, 2, 10, QLatin1Char('0'))
        .arg(22 + i % 11, 2, 10, QLatin1Char('0'))
        .arg(33 + i % 8, 2, 10, QLatin1Char('0'))
        .arg(41 + i % 9, 2, 10, QLatin1Char('0'))
        .arg(i % 10);
}

QString writeTipFile(const QTemporaryDir& dir, int records) {
    QByteArray data;
    for (int i = 0; i < records; ++i)
        data += TipFile::encodeRecord(benchTip(i));
    const QString path = dir.filePath(QStringLiteral("bench.lotto"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(data);
    return path;
}

// `count` tips under keys with a gap at every third index, so appending has gaps to fill.
void storeTipsWithGaps(SettingsStore& store, int count) {
    // Tips from the previous round are cleared first, so the only gaps are the ones this loop
    // leaves.
    store.remove(QStringLiteral("Tip"));
    SettingsStore::Transaction transaction(store);
    // key runs ahead of i and skips 1, 4, 7, …. For example, count 4 fills keys 0, 2, 3, 5.
    for (int i = 0, key = 0; i < count; ++key) {
        if (key % 3 == 1)
            continue;
        store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(key), benchTip(i++));
    }
    transaction.commit();
}

} // namespace

static void BM_ImportTipFile(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath(QStringLiteral("bench.sqlite")));
    const QString file = writeTipFile(dir, int(state.range(0)));
    MaxGrenzeTipps capacity;
    capacity.setGrenze(30000);
    TipLists lists;
    for (auto _ : state) {
        state.PauseTiming();
        store.remove(QStringLiteral("Tip"));
        lists.clear();
        state.ResumeTiming();
        // The cases differ in this fourth argument (0 here, 1 in BM_ImportTipFileAppend) and in
        // how the store is prepared.
        const auto result = DateiTools::Tips_Importieren(store, lists, file, 0, capacity, false);
        benchmark::DoNotOptimize(result.loaded);
    }
}
BENCHMARK(BM_ImportTipFile)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_ImportTipFileAppend(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath(QStringLiteral("bench.sqlite")));
    const QString file = writeTipFile(dir, count);
    MaxGrenzeTipps capacity;
    capacity.setGrenze(30000);
    TipLists lists;
    for (auto _ : state) {
        state.PauseTiming();
        storeTipsWithGaps(store, count);
        // The lists are reread from the gapped store so that they match it before the timed
        // import.
        lists.Tips_Lesen(store, false);
        state.ResumeTiming();
        const auto result = DateiTools::Tips_Importieren(store, lists, file, 1, capacity, false);
        benchmark::DoNotOptimize(result.loaded);
    }
}
BENCHMARK(BM_ImportTipFileAppend)->Arg(15000)->Unit(benchmark::kMillisecond);

static void BM_ExportTipFile(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath(QStringLiteral("bench.sqlite")));
    {
        SettingsStore::Transaction transaction(store);
        for (int i = 0; i < state.range(0); ++i)
            store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(i), benchTip(i));
        transaction.commit();
    }
    const QString file = dir.filePath(QStringLiteral("export.lotto"));
    for (auto _ : state) {
        const auto result = DateiTools::Tips_Exportieren(store, file);
        benchmark::DoNotOptimize(result.written);
    }
}
BENCHMARK(BM_ExportTipFile)->Arg(30000)->Unit(benchmark::kMillisecond);
