/*
 * Times three things: reading stored tips into TipLists, toggling Check_Tauschen on a main window,
 * and building a main window over a stored list. StoredTips prepares a store of the given size in
 * a temporary folder, which also becomes the working directory. The window cases build on that
 * store.
 */
#include "bench_support.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"
#include "ui/app_state.h"
#include "ui/archive_panel.h"
#include "ui/main_window.h"
#include "ui/prompt.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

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

namespace {

// A store of `count` tips in a fresh working folder, as a main window would start on.
struct StoredTips {
    // The working directory moves into the temporary folder before the store is filled, so a
    // window built later starts there.
    explicit StoredTips(int count) {
        QDir::setCurrent(dir.path());
        store.open(dir.filePath("bench.sqlite"));
        BenchSupport::storeTips(store, count);
    }
    QTemporaryDir dir;
    SettingsStore store;
    BenchSupport::YesPrompt prompt;
};

} // namespace

static void BM_Reorder(benchmark::State& state) {
    StoredTips tips(int(state.range(0)));
    MainWindow window(tips.store, tips.prompt, Platform::qt(nullptr));
    for (auto _ : state) {
        // Checked then unchecked every round, so each round starts and ends in the same order.
        BenchSupport::control<QCheckBox>(window, QStringLiteral("Check_Tauschen"))->setChecked(true);
        BenchSupport::control<QCheckBox>(window, QStringLiteral("Check_Tauschen"))->setChecked(false);
    }
}
BENCHMARK(BM_Reorder)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_Startup(benchmark::State& state) {
    StoredTips tips(int(state.range(0)));
    for (auto _ : state) {
        // A window is built and destroyed every round. Arg(0) times the same over an empty store,
        // the base the 30,000 case is set against.
        MainWindow window(tips.store, tips.prompt, Platform::qt(nullptr));
        benchmark::DoNotOptimize(window.state().tipLists().count());
    }
}
BENCHMARK(BM_Startup)->Arg(0)->Arg(30000)->Unit(benchmark::kMillisecond);
