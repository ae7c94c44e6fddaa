#include "bench_support.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"
#include "ui/main_window.h"
#include "ui/prompt.h"

#include <QCheckBox>
#include <QDir>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_TipsLesen(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath("bench.sqlite"));
    BenchSupport::storeTips(store, int(state.range(0)));
    TipLists lists;
    for (auto _ : state) {
        lists.Tips_Lesen(store, false);
        benchmark::DoNotOptimize(lists.count());
    }
}
BENCHMARK(BM_TipsLesen)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_Reorder(benchmark::State& state) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SettingsStore store;
    store.open(dir.filePath("bench.sqlite"));
    BenchSupport::storeTips(store, int(state.range(0)));
    BenchSupport::YesPrompt prompt;
    MainWindow window(store, prompt, Platform::qt(nullptr));
    for (auto _ : state) {
        window.Check_Tauschen->setChecked(true);
        window.Check_Tauschen->setChecked(false);
    }
}
BENCHMARK(BM_Reorder)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_Startup(benchmark::State& state) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SettingsStore store;
    store.open(dir.filePath("bench.sqlite"));
    BenchSupport::storeTips(store, int(state.range(0)));
    BenchSupport::YesPrompt prompt;
    for (auto _ : state) {
        MainWindow window(store, prompt, Platform::qt(nullptr));
        benchmark::DoNotOptimize(window.tipLists().count());
    }
}
BENCHMARK(BM_Startup)->Arg(30000)->Unit(benchmark::kMillisecond);
