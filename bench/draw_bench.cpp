#include "draw/evaluation.h"
#include "draw/hit_list_text.h"
#include "settings/settings_store.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/prompt.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Well-formed tips, about as many hits as real play: drawn from 1 … 49 at random.
QStringList tipTexts(int count) {
    std::mt19937 rng(4711);
    std::uniform_int_distribution<int> number(1, 49);
    std::uniform_int_distribution<int> superzahl(0, 9);
    QStringList tips;
    tips.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::vector<int> n;
        while (n.size() < 6) {
            const int v = number(rng);
            if (std::find(n.begin(), n.end(), v) == n.end())
                n.push_back(v);
        }
        std::sort(n.begin(), n.end());
        QString text;
        for (int k = 0; k < 6; ++k)
            text +=
                QStringLiteral("%1").arg(n[k], 2, 10, QLatin1Char('0')) + (k < 5 ? QStringLiteral("  ") : QString());
        tips.append(text + QStringLiteral("  - ") + QString::number(superzahl(rng)));
    }
    return tips;
}

// The draw of 22 July 2026 with a Zusatzzahl added.
const DrawFields::Texts Draw{"03", "05", "10", "14", "25", "49", "07", "3"};

class OkPrompt : public Prompt {
public:
    Message::Button show(const Message&) override { return Message::Button::Ok; }
};

} // namespace

static void BM_TippsAuswerten(benchmark::State& state) {
    const QStringList tips = tipTexts(int(state.range(0)));
    const Ziehungszahlen z = Ziehungszahlen::fromFields(Draw);
    for (auto _ : state) {
        Auswertungsergebnis result = Tipps_Auswerten(tips, z);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TippsAuswerten)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_AuswertenClick(benchmark::State& state) {
    QTemporaryDir dir;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        SettingsStore store;
        store.open(dir.filePath(QStringLiteral("bench.sqlite")));
        {
            SettingsStore::Transaction t(store);
            const QStringList tips = tipTexts(int(state.range(0)));
            for (int i = 0; i < tips.size(); ++i)
                store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(i), tips[i]);
            t.commit();
        }
        OkPrompt prompt;
        MainWindow window(store, prompt, Platform::qt(nullptr));
        for (int i = 0; i < DrawFields::Count; ++i)
            window.txt_TipEingabe[DrawFields::First + i]->setText(Draw[i]);
        for (auto _ : state) {
            window.cmd_Ziehung_Click();
            benchmark::DoNotOptimize(window.trefferlisten().counts);
        }
    }
    QDir::setCurrent(oldCwd);
}
BENCHMARK(BM_AuswertenClick)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_TrefferlisteText(benchmark::State& state) {
    const QStringList tips = tipTexts(int(state.range(0)));
    Trefferliste list;
    for (int i = 0; i < tips.size(); ++i)
        list.push_back(Treffer{i, tips[i]});
    const QString counter = QString::number(tips.size());
    for (auto _ : state) {
        Message message = HitListText::Trefferliste_Zeigen(0, counter, list);
        benchmark::DoNotOptimize(message);
    }
}
BENCHMARK(BM_TrefferlisteText)->Arg(30000)->Unit(benchmark::kMillisecond);
