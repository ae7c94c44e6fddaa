#include "../tests/data/real_draws.h"
#include "bench_support.h"

#include "archive/archive_record.h"
#include "archive/load_save.h"
#include "archive/ole_date.h"
#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/archive_panel.h"
#include "ui/main_window.h"
#include "ui/prompt.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A temporary working directory holding a lotto.sav of `count` records: the published draws,
// repeated with later dates once they run out, every date a different one.
class ArchiveDirectory {
public:
    explicit ArchiveDirectory(int count) {
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const std::vector<RealDraw> draws = realDraws();
        QByteArray bytes(qsizetype(count) * ArchiveRecord::Size, '\0');
        for (int i = 0; i < count; ++i) {
            ArchiveRecord record;
            if (!draws.empty()) {
                const RealDraw& d = draws[size_t(i) % draws.size()];
                for (int k = 0; k < 6; ++k)
                    record.Zahlen[k] = qint16(d.numbers[k]);
                record.Zahlen[7] = qint16(d.superzahl);
            }
            record.Datum = OleDate::fromDate(QDate(1955, 10, 9).addDays(qint64(i) * 4));
            record.Super6 = 123456;
            record.Spiel77 = 1234567;
            record.encode(bytes.data() + qsizetype(i) * ArchiveRecord::Size);
        }
        QFile file(QStringLiteral("lotto.sav"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    ~ArchiveDirectory() { QDir::setCurrent(m_oldCwd); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

} // namespace

static void BM_ZahlenStatistik(benchmark::State& state) {
    const ArchiveDirectory archive(int(state.range(0)));
    for (auto _ : state) {
        const NumberStatistics statistics = LoadSave::Zahlen_Statistik();
        benchmark::DoNotOptimize(statistics.places());
    }
}
BENCHMARK(BM_ZahlenStatistik)->Arg(32767)->Unit(benchmark::kMillisecond);

// The listing as the main window runs it: file read, lines formatted, list model filled, view updated.
static void BM_ArchivAuflisten(benchmark::State& state) {
    const ArchiveDirectory archive(int(state.range(0)));
    SettingsStore store;
    store.open(QDir(archive.path()).filePath(QStringLiteral("store.sqlite")));
    BenchSupport::YesPrompt prompt;
    MainWindow window(store, prompt, Platform::qt(nullptr));
    BenchSupport::control<QPushButton>(window, QStringLiteral("cmd_More"))->click();
    window.show();
    QCoreApplication::processEvents();
    auto* panel = BenchSupport::control<ArchivePanel>(window, QStringLiteral("Frame3"));
    for (auto _ : state) {
        panel->Frame_Archiv_Aktualisieren();
        benchmark::ClobberMemory();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ArchivAuflisten)->Arg(32767)->Unit(benchmark::kMillisecond);

// A new date after a scan of every record: the archive holds one record less than the argument,
// so the new one lands as the last record it may hold; the file is cut back between runs.
static void BM_ZiehungSpeichern(benchmark::State& state) {
    const int count = int(state.range(0));
    const ArchiveDirectory archive(count - 1);
    LoadSave::DrawTexts draw;
    draw.zahlen = {"03", "11", "17", "28", "40", "49", "05", "3"};
    draw.super6 = QStringLiteral("123456");
    draw.spiel77 = QStringLiteral("1234567");
    const QDate newDate(9999, 12, 31);
    const auto ask = [](const Message&) { return Message::Button::Yes; };
    for (auto _ : state) {
        const LoadSave::SaveOutcome outcome = LoadSave::Ziehung_Speichern(newDate, draw, ask);
        benchmark::DoNotOptimize(outcome.written);
        state.PauseTiming();
        if (!outcome.written)
            state.SkipWithError("the new date was not appended");
        QFile::resize(QStringLiteral("lotto.sav"), qint64(count - 1) * ArchiveRecord::Size);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZiehungSpeichern)->Arg(32767)->Unit(benchmark::kMillisecond);
