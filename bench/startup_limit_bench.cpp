// The reference BM_Startup/30000 is judged against: the same stored tips, read by a bare SQLite
// scan into plain bytes — no text conversion, no lists, no window. Start-up is judged as the ratio
// of the two, which holds on any machine.
#include "bench_support.h"

#include "settings/settings_store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <vector>

static void BM_LimitStartup(benchmark::State& state) {
    const int count = int(state.range(0));
    // Stored and left open as BM_Startup's fixture does, so both read the same file in the same state.
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath(QStringLiteral("bench.sqlite")));
    BenchSupport::storeTips(store, count);

    sqlite3* db = nullptr;
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_open_v2(store.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT key, value FROM entries NOT INDEXED WHERE section = 'Tip' ORDER BY rowid", -1,
                           &scan, nullptr) != SQLITE_OK) {
        state.SkipWithError("store not readable");
        sqlite3_close(db);
        return;
    }

    // Every key and value end to end; ends[i] is where field i stops.
    std::vector<char> bytes;
    std::vector<std::uint32_t> ends;
    for (auto _ : state) {
        bytes.clear();
        ends.clear();
        while (sqlite3_step(scan) == SQLITE_ROW) {
            for (int column = 0; column < 2; ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(scan, column));
                bytes.insert(bytes.end(), text, text + sqlite3_column_bytes(scan, column));
                ends.push_back(std::uint32_t(bytes.size()));
            }
        }
        sqlite3_reset(scan);
        if (ends.size() != size_t(2 * count))
            state.SkipWithError("not every tip read");
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(ends.data());
    }
    sqlite3_finalize(scan);
    sqlite3_close(db);
}
BENCHMARK(BM_LimitStartup)->Arg(30000)->Unit(benchmark::kMillisecond);
