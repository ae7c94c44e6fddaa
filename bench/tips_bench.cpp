// Adding, deleting and editing one tip in a full list, through a real main window.
#include "bench_support.h"

#include "draw/draw_fields.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/delete_tips.h"
#include "tips/tip_lists.h"
#include "ui/app_state.h"
#include "ui/archive_panel.h"
#include "ui/edit_tip_dialog.h"
#include "ui/main_window.h"
#include "ui/prompt.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Dialogs cancelled, a fixed clock, chance in the middle.
Platform quietPlatform() {
    Platform p;
    p.chooseColor = [](const QColor&) { return std::optional<QColor>(); };
    p.openFileName = [](const FileDialogRequest&) { return QString(); };
    p.saveFileName = [](const FileDialogRequest&) { return QString(); };
    p.openUrl = [](const QUrl&) { return false; };
    p.now = [] { return QDateTime(QDate(2026, 12, 5), QTime(19, 42, 7)); };
    p.random = [] { return 0.5; };
    p.beep = [] {};
    return p;
}

// A main window over `tips` stored tips, limit 30,000, number fields shown.
class Fixture {
public:
    explicit Fixture(int tips) {
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        m_store.open(m_dir.filePath(QStringLiteral("bench.sqlite")));
        BenchSupport::storeTips(m_store, tips);
        m_store.write(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("4"));
        m_store.write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
        m_window = std::make_unique<MainWindow>(m_store, m_prompt, quietPlatform());
    }
    ~Fixture() {
        m_window.reset();
        m_store.close();
        QDir::setCurrent(m_oldCwd);
    }

    MainWindow& window() { return *m_window; }
    SettingsStore& store() { return m_store; }

    // Selects the middle entry of the shown list and returns its text.
    QString selectMiddle() {
        QListView* list = BenchSupport::control<TipPanel>(*m_window, QStringLiteral("Frame2"))->shownList();
        const QModelIndex index = list->model()->index(list->model()->rowCount() / 2, 0);
        list->setCurrentIndex(index);
        return index.data().toString();
    }

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    SettingsStore m_store;
    BenchSupport::YesPrompt m_prompt;
    std::unique_ptr<MainWindow> m_window;
};

// The lowest-indexed key holding `text`: the one deleting and editing take.
QString lowestKeyHolding(SettingsStore& store, const QString& text) {
    int lowest = -1;
    for (const auto& entry : store.entries(Keys::Tip)) {
        const int index = entry.first.mid(3).toInt();
        if (entry.second == text && (lowest < 0 || index < lowest))
            lowest = index;
    }
    return lowest < 0 ? QString() : Keys::tip(lowest);
}

} // namespace

namespace {

// Adds one tip to a full list per round, and takes it out again untimed. With `evaluated`, an
// untimed evaluation comes first, so that the window holds its result while the tip is added.
void addOneTip(benchmark::State& state, bool evaluated) {
    Fixture fixture(int(state.range(0)));
    MainWindow& w = fixture.window();
    if (evaluated) {
        const char* const draw[] = {"03", "05", "10", "14", "25", "49", "07", "3"};
        for (int i = 0; i < DrawFields::Count; ++i)
            BenchSupport::field(w, DrawFields::First + i)->setText(QString::fromLatin1(draw[i]));
    }
    const char* const numbers[] = {"7", "23", "5", "49", "12", "31"};
    for (auto _ : state) {
        if (evaluated) {
            state.PauseTiming();
            BenchSupport::control<QPushButton>(w, QStringLiteral("cmd_Ziehung"))->click();
            if (!BenchSupport::control<QPushButton>(w, QStringLiteral("cmd_Zeigen(0)"))->isEnabled())
                state.SkipWithError("no evaluation");
            state.ResumeTiming();
        }
        for (int i = 0; i < 6; ++i)
            BenchSupport::field(w, i)->setText(QString::fromLatin1(numbers[i]));
        BenchSupport::control<QComboBox>(w, QStringLiteral("txt_TipEingabeS"))->setCurrentIndex(5);
        BenchSupport::control<QPushButton>(w, QStringLiteral("cmd_Aufnehmen"))->click();

        state.PauseTiming();
        // The new tip took the first free key, the one after the stored ones; deleting it through
        // the tip lists takes it out of the store and both lists again.
        TipLists& lists = w.state().tipLists();
        const QString key = Keys::tip(int(state.range(0)));
        const QString added = fixture.store().read(Keys::Tip, key);
        if (lists.count() != state.range(0) + 1 || added.isEmpty())
            state.SkipWithError("tip not added");
        if (!lists.remove(fixture.store(), added, DeleteTips::MaxTipIndex, w.state().tauschen()) ||
            fixture.store().contains(Keys::Tip, key))
            state.SkipWithError("added tip not taken out");
        w.state().countTips();
        QCoreApplication::processEvents(); // as in BM_DeleteTip
        state.ResumeTiming();
    }
}

} // namespace

static void BM_AddTip(benchmark::State& state) {
    addOneTip(state, false);
}
BENCHMARK(BM_AddTip)->Arg(29999)->Unit(benchmark::kMillisecond);

// The first tip added after an evaluation.
static void BM_AddTipAfterEvaluation(benchmark::State& state) {
    addOneTip(state, true);
}
BENCHMARK(BM_AddTipAfterEvaluation)->Arg(29999)->Unit(benchmark::kMillisecond);

// Deleting and editing: the timed change is undone untimed by its opposite through the tip lists
// (the tip added back, the edit edited back), which leaves the store and both lists as a full
// reload would, at a fraction of its cost.

static void BM_DeleteTip(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    MainWindow& w = fixture.window();
    TipLists& lists = w.state().tipLists();
    for (auto _ : state) {
        state.PauseTiming();
        const QString tip = fixture.selectMiddle();
        state.ResumeTiming();

        BenchSupport::control<QAction>(w, QStringLiteral("Tool_Löschen"))->trigger();

        state.PauseTiming();
        // The deleted tip's key is the only free one, so adding the tip back stores it there again.
        const QString freed = Keys::tip(lists.firstFreeIndex());
        if (lists.count() != state.range(0) - 1 || fixture.store().contains(Keys::Tip, freed))
            state.SkipWithError("tip not deleted");
        if (!lists.add(fixture.store(), tip, w.state().tauschen()) || fixture.store().read(Keys::Tip, freed) != tip)
            state.SkipWithError("tip not added back");
        w.state().countTips();
        // The window settles as it would before a user's next click. Without this the delete timed
        // half of what it takes from a settled window, or after the full reload it used to follow.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteTip)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_EditTip(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    MainWindow& w = fixture.window();
    TipLists& lists = w.state().tipLists();
    QString tip;
    QString key;
    for (auto _ : state) {
        state.PauseTiming();
        // The undone edit leaves the same tip in the middle under the same key: look it up once.
        const QString selected = fixture.selectMiddle();
        if (selected != tip) {
            tip = selected;
            key = lowestKeyHolding(fixture.store(), tip);
        }
        BenchSupport::control<QAction>(w, QStringLiteral("Tool_Ändern"))->trigger();
        auto* dialog = w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
        if (!dialog) {
            state.SkipWithError("no edit window");
            break;
        }
        const bool lastIs49 = dialog->txt_TipEingabe[5]->text() == QLatin1String("49");
        dialog->txt_TipEingabe[5]->setText(lastIs49 ? QStringLiteral("48") : QStringLiteral("49"));
        state.ResumeTiming();

        dialog->cmd_Save->click();

        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The changed tip took the freed key; editing it back puts the old text there again.
        const QString changed = fixture.store().read(Keys::Tip, key);
        if (changed == tip || lists.count() != state.range(0))
            state.SkipWithError("tip not replaced");
        if (!lists.replace(fixture.store(), changed, tip, DeleteTips::MaxTipIndex, w.state().tauschen()) ||
            fixture.store().read(Keys::Tip, key) != tip)
            state.SkipWithError("edit not undone");
        QCoreApplication::processEvents(); // as in BM_DeleteTip
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditTip)->Arg(30000)->Unit(benchmark::kMillisecond);
