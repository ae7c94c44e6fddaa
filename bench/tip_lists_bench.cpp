#include "settings/settings_store.h"
#include "tips/tip_lists.h"
#include "ui/main_window.h"
#include "ui/prompt.h"

#include <QCheckBox>
#include <QDir>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QString tipText(int i) {
    // Deterministic, well-formed, mostly distinct tips.
    int n[6];
    unsigned x = 2654435761u * unsigned(i + 1);
    int count = 0;
    bool used[50] = {};
    while (count < 6) {
        x = x * 1103515245u + 12345u;
        const int v = int((x >> 16) % 49) + 1;
        if (!used[v]) {
            used[v] = true;
            n[count++] = v;
        }
    }
    std::sort(n, n + 6);
    QString text;
    for (int k = 0; k < 6; ++k)
        text += QStringLiteral("%1").arg(n[k], 2, 10, QLatin1Char('0')) + (k < 5 ? "  " : "");
    return text + QStringLiteral("  - ") + QString::number(x % 10);
}
} // namespace

static void BM_TipsLesen(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath("bench.sqlite"));
    {
        SettingsStore::Transaction t(store);
        for (int i = 0; i < state.range(0); ++i)
            store.write("Tip", QStringLiteral("Tip%1").arg(i), tipText(i));
        t.commit();
    }
    TipLists lists;
    for (auto _ : state) {
        lists.Tips_Lesen(store, false);
        benchmark::DoNotOptimize(lists.count());
    }
}
BENCHMARK(BM_TipsLesen)->Arg(30000)->Unit(benchmark::kMillisecond);

namespace {

class SilentPrompt : public Prompt {
public:
    Message::Button show(const Message& message) override {
        return message.buttons == Message::Buttons::YesNo ? Message::Button::Yes : Message::Button::Ok;
    }
};

void fillStore(SettingsStore& store, int count) {
    SettingsStore::Transaction t(store);
    for (int i = 0; i < count; ++i)
        store.write("Tip", QStringLiteral("Tip%1").arg(i), tipText(i));
    t.commit();
}

} // namespace

static void BM_Reorder(benchmark::State& state) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SettingsStore store;
    store.open(dir.filePath("bench.sqlite"));
    fillStore(store, int(state.range(0)));
    SilentPrompt prompt;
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
    fillStore(store, int(state.range(0)));
    SilentPrompt prompt;
    for (auto _ : state) {
        MainWindow window(store, prompt, Platform::qt(nullptr));
        benchmark::DoNotOptimize(window.tipLists().count());
    }
}
BENCHMARK(BM_Startup)->Arg(30000)->Unit(benchmark::kMillisecond);
