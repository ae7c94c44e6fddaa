/*
 * Times adding a generated system of combinations to a list already holding 26,000 stored tips.
 * After each round the added keys are removed and the lists reread, untimed, so every round starts
 * from the same store and lists.
 */
#include "bench_support.h"

#include "app/capacity_limit.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/add_tips.h"
#include "tips/system_tip.h"
#include "tips/tip_lists.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// "Aufnehmen" of a full system of range(0) numbers into a list of 26,000 tips: the checks, the
// store's transaction and commit, and both lists brought into order.
static void BM_SystemtippAufnehmen(benchmark::State& state) {
    constexpr int Listed = 26000;
    QTemporaryDir dir;
    SettingsStore store;
    store.open(dir.filePath("bench.sqlite"));
    BenchSupport::storeTips(store, Listed);
    TipLists lists;
    lists.Tips_Lesen(store, false);
    MaxGrenzeTipps capacity;
    capacity.setGrenze(30000);
    std::vector<int> numbers;
    for (int n = 0; n < int(state.range(0)); ++n)
        numbers.push_back(3 + 3 * n);
    const QStringList system = SystemTip::combinations(numbers, 5);
    const auto yes = [](const Message&) { return Message::Button::Yes; };
    for (auto _ : state) {
        const AddTips::Outcome outcome = AddTips::Tips_Aufnehmen(store, lists, capacity, system, false, yes);
        benchmark::DoNotOptimize(outcome.added);
        state.PauseTiming();
        {
            SettingsStore::Transaction transaction(store);
            // Keys Listed to Listed + system size − 1 are removed in one transaction, since the
            // timed add places the new tips after the stored ones.
            for (int i = Listed; i < Listed + int(system.size()); ++i)
                store.remove(Keys::Tip, Keys::tip(i));
            transaction.commit();
        }
        lists.Tips_Lesen(store, false);
        state.ResumeTiming();
    }
    state.counters["tips"] = double(system.size());
}
BENCHMARK(BM_SystemtippAufnehmen)->Arg(14)->Unit(benchmark::kMillisecond);
