/*
 * Times the evaluation of tips against one draw at four levels: Tipps_Auswerten over precomputed
 * masks; a bare popcount tally it is measured against; a click on cmd_Ziehung of a real main
 * window over a stored list; and the building of a hit-list message. Every case takes its tips
 * from tipTexts, whose fixed seed gives each run the same tips, and its draw from the constant
 * Draw. The click case moves the working directory into a temporary folder and restores it once
 * window and store are gone.
 */
#include "bench_support.h"
#include "draw/evaluation.h"
#include "draw/hit_list_text.h"
#include "settings/settings_store.h"
#include "tips/tip_mask.h"
#include "tips/tip_text.h"
#include "ui/app_state.h"
#include "ui/archive_panel.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/prompt.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <random>

namespace {

// Well-formed tips, about as many hits as real play: drawn from 1 … 49 at random.
QStringList tipTexts(int count) {
    // The fixed seed gives the same tips in every run. BM_TippsAuswerten and BM_LimitBitmask
    // therefore see the same input for the same count.
    std::mt19937 rng(4711);
    std::uniform_int_distribution<int> number(1, 49);
    std::uniform_int_distribution<int> superzahl(0, 9);
    QStringList tips;
    tips.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::vector<int> n;
        // Repeats are rejected, so each tip holds six distinct numbers.
        while (n.size() < 6) {
            const int v = number(rng);
            if (std::find(n.begin(), n.end(), v) == n.end())
                n.push_back(v);
        }
        // Sorted and zero-padded. For example 3, 5, 10, 14, 25, 49 with Superzahl 7 gives "03  05
        // 10  14  25  49  - 7".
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

// Returns Ok for every message, so no notice raised during the click case waits for a user.
class OkPrompt : public Prompt {
public:
    Message::Button show(const Message&) override { return Message::Button::Ok; }
};

} // namespace

// The masks are made when a tip enters the lists, as the main window's lists keep them.
static void BM_TippsAuswerten(benchmark::State& state) {
    const QStringList tips = tipTexts(int(state.range(0)));
    // Masks are built once, outside the timed loop, so only the evaluation is measured.
    std::vector<std::uint64_t> masks;
    for (const QString& tip : tips)
        masks.push_back(TipMask::of(tip));
    const Ziehungszahlen z = Ziehungszahlen::fromFields(Draw);
    for (auto _ : state) {
        Auswertungsergebnis result = Tipps_Auswerten(tips, masks, z);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TippsAuswerten)->Arg(30000)->Unit(benchmark::kMillisecond);

namespace {

// The bare minimum of an evaluation: one mask and one Superzahl per tip, hits by popcount,
// tallied by hits and Superzahl without any result list.
struct PlainTip {
    std::uint64_t mask;
    char16_t superzahl;
};
using Tally = std::array<int, 14>;

// Each tip counts in slot hits × 2 + (Superzahl matches). Hits run 0 to 6, so slots run 0 to 13,
// hence 14. For example, 3 hits with a matching Superzahl count in slot 7.
[[gnu::always_inline]] inline void countPlain(const std::vector<PlainTip>& tips, std::uint64_t draw, char16_t superzahl,
                                              Tally& tally) {
    for (const PlainTip& tip : tips)
        ++tally[size_t(std::popcount(tip.mask & draw) * 2 + (tip.superzahl == superzahl))];
}

// always_inline puts countPlain's loop into each wrapper. That loop is compiled under the
// wrapper's target, so here std::popcount may use the popcnt instruction.
__attribute__((target("popcnt"))) void countPlainWithPopcnt(const std::vector<PlainTip>& tips, std::uint64_t draw,
                                                            char16_t superzahl, Tally& tally) {
    countPlain(tips, draw, superzahl, tally);
}

void countPlainWithoutPopcnt(const std::vector<PlainTip>& tips, std::uint64_t draw, char16_t superzahl, Tally& tally) {
    countPlain(tips, draw, superzahl, tally);
}

} // namespace

// The limit BM_TippsAuswerten is measured against: the same tips and draw, the same choice of popcount.
static void BM_LimitBitmask(benchmark::State& state) {
    std::vector<PlainTip> tips;
    for (const QString& tip : tipTexts(int(state.range(0))))
        tips.push_back({TipMask::of(tip), tip.at(TipText::SuperzahlOffset).unicode()});
    std::uint64_t draw = 0;
    // Only the six drawn numbers set bits. Draw[6] stays out of the mask, and Draw[7]'s first
    // character is the Superzahl.
    for (int i = 0; i < 6; ++i)
        draw |= std::uint64_t(1) << Draw[size_t(i)].toInt();
    const char16_t superzahl = Draw[7].at(0).unicode();
    // The variant is chosen once, outside the loop, so the timed part is only the tally.
    const auto count = Auswertung_HardwarePopcount() ? countPlainWithPopcnt : countPlainWithoutPopcnt;
    for (auto _ : state) {
        // The tally is reset every round so that counts don't accumulate across iterations.
        Tally tally{};
        count(tips, draw, superzahl, tally);
        benchmark::DoNotOptimize(tally);
    }
}
BENCHMARK(BM_LimitBitmask)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_AuswertenClick(benchmark::State& state) {
    QTemporaryDir dir;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        // The inner scope destroys window and store before the old working directory is restored
        // and the temporary folder goes away.
        SettingsStore store;
        store.open(dir.filePath(QStringLiteral("bench.sqlite")));
        {
            // All writes share one transaction and are committed before the window is built, so
            // the window starts on the complete list.
            SettingsStore::Transaction t(store);
            const QStringList tips = tipTexts(int(state.range(0)));
            for (int i = 0; i < tips.size(); ++i)
                store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(i), tips[i]);
            t.commit();
        }
        OkPrompt prompt;
        MainWindow window(store, prompt, Platform::qt(nullptr));
        // Only the draw fields are filled. They stay set across rounds, so every click evaluates
        // the same draw.
        for (int i = 0; i < DrawFields::Count; ++i)
            BenchSupport::field(window, DrawFields::First + i)->setText(Draw[i]);
        for (auto _ : state) {
            BenchSupport::control<QPushButton>(window, QStringLiteral("cmd_Ziehung"))->click();
            benchmark::DoNotOptimize(window.state().trefferlisten().counts);
        }
    }
    QDir::setCurrent(oldCwd);
}
BENCHMARK(BM_AuswertenClick)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_TrefferlisteText(benchmark::State& state) {
    const QStringList tips = tipTexts(int(state.range(0)));
    // Every tip is entered as a hit, so the message is built from a list as long as the tip count.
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
