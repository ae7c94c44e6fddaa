/*
 * Times merging the full published draw list into a lotto.sav that is ten draws short. A shortened
 * copy of the JSON seeds the archive once. Before each timed round the saved bytes are written
 * back untimed, so every round starts from the same file.
 */
#include "../tests/data/real_draws.h"

#include "archive/draw_update.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The served archive of range(0) draws, already in memory, merged into a lotto.sav that holds all
// but the last ten of them: the weekly update.
static void BM_ZiehungenAktualisieren(benchmark::State& state) {
    QFile file(realDrawsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the published draws are missing");
        return;
    }
    const QByteArray body = file.readAll();
    QJsonObject root = QJsonDocument::fromJson(body).object();
    QJsonArray data = root.value(QStringLiteral("data")).toArray();
    const qsizetype served = data.size();
    // Dropping the last ten entries leaves the seed archive short by exactly those draws, which
    // the full body then has to add.
    for (int i = 0; i < 10; ++i)
        data.removeLast();
    root.insert(QStringLiteral("data"), data);
    const QByteArray older = QJsonDocument(root).toJson(QJsonDocument::Compact);

    QTemporaryDir dir;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Every question during the merge is answered No.
    const auto no = [](const Message&) { return Message::Button::No; };
    DrawUpdate::Ziehungen_Aktualisieren(older, QStringLiteral("bench"), no);
    QFile archive(QStringLiteral("lotto.sav"));
    archive.open(QIODevice::ReadOnly);
    // The seeded archive is kept in memory and written back before each round.
    const QByteArray before = archive.readAll();
    archive.close();

    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile reset(QStringLiteral("lotto.sav"));
        reset.open(QIODevice::WriteOnly | QIODevice::Truncate);
        reset.write(before);
        reset.close();
        state.ResumeTiming();
        const DrawUpdate::Result result = DrawUpdate::Ziehungen_Aktualisieren(body, QStringLiteral("bench"), no);
        added = result.added;
        benchmark::DoNotOptimize(added);
    }
    // "served" is the entry count of the full JSON; "new" is how many draws the last round added.
    state.counters["served"] = double(served);
    state.counters["new"] = added;
    QDir::setCurrent(oldCwd);
}
BENCHMARK(BM_ZiehungenAktualisieren)->Arg(5031)->Unit(benchmark::kMillisecond);
