// Changes of the tip lists through the real main window: a change reaches the lists only once the
// store holds it, and the user sees where an edited or deleted tip went.
#include "exchange/tip_file_fixtures.h"
#include "settings/keys.h"
#include "ui/edit_tip_dialog.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sqlite3.h>

namespace {

// A and B are in the tip text form: six two-digit numbers two spaces apart, then " - " and the
// Superzahl. A sorts before B by its first number.
const QString A = QStringLiteral("03  11  17  28  40  49  - 5");
const QString B = QStringLiteral("05  07  12  23  31  49  - 4");

// A second connection that holds the store's write lock, as another program would.
class StoreLock {
public:
    // Opens a separate sqlite connection to the store's file and starts an exclusive transaction,
    // so the window's own writes are refused while it lasts. held() reports whether that
    // transaction began.
    explicit StoreLock(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        m_held = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() { release(); }
    bool held() const { return m_held; }
    // Rolls back and closes at most once: m_db is cleared, so the destructor's call after an
    // explicit release does nothing.
    void release() {
        if (m_db) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};

// The store's tip values in the order entries() yields them, with the keys dropped.
QStringList storeValues(SettingsStore& store) {
    QStringList values;
    for (const auto& entry : store.entries(Keys::Tip))
        values.append(entry.second);
    return values;
}

// Seven texts: the six number fields of the entry, then the Superzahl box, in the order typeTip
// fills them.
QStringList entryTexts(MainWindow& w) {
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        texts.append(ui(w).txt_TipEingabe[i]->text());
    texts.append(ui(w).txt_TipEingabeS->currentText());
    return texts;
}

// findText gives -1 for a Superzahl the box lacks, and index -1 leaves the box with no choice.
void typeTip(MainWindow& w, const QStringList& numbers, const QString& superzahl) {
    for (int i = 0; i < 6; ++i)
        ui(w).txt_TipEingabe[i]->setText(numbers.at(i));
    ui(w).txt_TipEingabeS->setCurrentIndex(ui(w).txt_TipEingabeS->findText(superzahl));
}

// A text not in the list gives row -1, an invalid index, which clears the current item instead of
// picking one.
void select(QListView* list, const QString& text) {
    list->setCurrentIndex(list->model()->index(int(listTexts(list).indexOf(text)), 0));
}

// The shown list's selected row, or -1.
int selectedRow(MainWindow& w) {
    // Only a row that is both current and selected counts; a current index left without a
    // selection yields -1.
    QListView* list = ui(w).tipPanel->shownList();
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

bool inView(QListView* list, int row) {
    // True only when the row's whole rectangle lies inside the viewport, so a row that is partly
    // scrolled off fails.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    return list->viewport()->rect().contains(rect);
}

} // namespace

class TipChangesTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh window with its own temporary store. TippArt is written here because
    // the store must be filled before create().
    void init() {
        t = std::make_unique<TestWindow>();
        t->store().write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
    }
    void cleanup() { t.reset(); }

    // Each change is tried while StoreLock holds the store. Each must show a message and leave
    // both lists and the count as they were loaded. After release and restart the store still
    // holds only A and B.
    void refusedChangesLeaveListsAndEntryAsTheStoreIs() {
        t->storeTips({A, B});
        MainWindow& w = t->create();
        const QStringList sorted = listTexts(ui(w).Liste_Tips);
        const QStringList internal = listTexts(ui(w).Liste_Tips2);
        const QString file = QDir(t->dirPath()).filePath(QStringLiteral("t.lotto"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Fixture::bytes(Fixture::RecordC));
        out.close();

        StoreLock lock(t->storePath());
        QVERIFY(lock.held());
        // The check after one refused action: a message was shown, both lists equal the ones read
        // at start, and the status panel still counts two tips. The action name tags a failing
        // check.
        const auto unchanged = [&](const char* action) {
            QVERIFY2(!t->prompt().take().isEmpty(), action);
            QCOMPARE(listTexts(ui(w).Liste_Tips), sorted);
            QCOMPARE(listTexts(ui(w).Liste_Tips2), internal);
            QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 2"));
            QCoreApplication::processEvents(); // the next action may report again
        };

        typeTip(w, {"07", "23", "05", "49", "12", "31"}, "3");
        ui(w).cmd_Aufnehmen->click();
        unchanged("Aufnehmen");
        // A failed check inside the lambda returns only from the lambda, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        // The refused tip stays in the entry as typed, unsorted.
        QCOMPARE(entryTexts(w), QStringList({"07", "23", "05", "49", "12", "31", "3"}));

        ui(w).cmd_Loeschen1->click();
        QGuiApplication::clipboard()->setText(QStringLiteral("17 03 49 28 11 41 5"));
        // The pasted numbers land in the entry in clipboard order, even though the store refused
        // the tip.
        ui(w).cmd_Paste->click();
        unchanged("Einfügen");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(entryTexts(w), QStringList({"17", "03", "49", "28", "11", "41", "5"}));

        select(ui(w).tipPanel->shownList(), A);
        // Yes confirms the delete question; the refusal must still leave A in both lists.
        t->prompt().answerYes();
        ui(w).Tool_Loeschen->trigger();
        unchanged("Löschen");
        if (QTest::currentTestFailed())
            return;

        // Menue_Clean asks before emptying the list; Yes lets it try, and the store must refuse.
        t->prompt().answerYes();
        ui(w).Menue_Clean->trigger();
        unchanged("alle löschen");
        if (QTest::currentTestFailed())
            return;

        select(ui(w).tipPanel->shownList(), A);
        ui(w).Tool_Aendern->trigger();
        // The edit dialog is found by its object name; its six number fields get a new tip ending
        // in 09.
        auto* dialog = w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
        QVERIFY(dialog);
        for (int i = 0; i < 6; ++i)
            dialog->txt_TipEingabe[i]->setText(QStringList({"01", "02", "03", "04", "05", "09"}).at(i));
        dialog->cmd_Save->click();
        unchanged("Tipp ändern");
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(dialog->isVisible(), "the change the store refused stays in its window");
        QCOMPARE(dialog->txt_TipEingabe[5]->text(), QStringLiteral("09"));
        dialog->cmd_Ende->click();

        t->prompt().answerNo(); // not emptied first
        // The fake open dialog answers with the file written from the fixture record.
        t->fake().openFileAnswer = file;
        ui(w).Zahlen_Im->trigger();
        unchanged("Zahlen importieren");
        if (QTest::currentTestFailed())
            return;

        // The lock is released before the restart so the second start can read the store. The
        // rebuilt window then shows only what really reached the file.
        lock.release();
        MainWindow& again = t->restart();
        QCOMPARE(storeValues(t->store()), QStringList({A, B}));
        QCOMPARE(listTexts(ui(again).Liste_Tips), sorted);
        QCOMPARE(listTexts(ui(again).Liste_Tips2), internal);
    }

    void editedTipIsSelectedAndScrolledIntoView_data() {
        // The rows cover the sorted view with and without swapping, and the list in order of
        // input.
        QTest::addColumn<bool>("sortedShown");
        QTest::addColumn<bool>("getauscht");
        QTest::newRow("Sortiert") << true << false;
        QTest::newRow("Sortiert, getauscht") << true << true;
        QTest::newRow("Reihenfolge der Eingabe") << false << false;
    }
    void editedTipIsSelectedAndScrolledIntoView() {
        QFETCH(bool, sortedShown);
        QFETCH(bool, getauscht);
        QStringList tips;
        // 200 tips whose first number cycles through 01–19 and whose Superzahl cycles through 0–9.
        // Both repeat together every 190 tips, so tips 0–9 each occur twice; for example, tip 0
        // and tip 190 are both "01  20  21  22  23  24  - 0".
        for (int i = 0; i < 200; ++i)
            tips.append(
                QStringLiteral("%1  20  21  22  23  24  - %2").arg(i % 19 + 1, 2, 10, QLatin1Char('0')).arg(i % 10));
        t->storeTips(tips);
        MainWindow& w = t->create();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ui(w).Check_Tauschen->setChecked(getauscht);
        // Menue_Sort[0] shows the sorted list and Menue_Sort[1] the order of input.
        ui(w).Menue_Sort[sortedShown ? 0 : 1]->trigger();
        QListView* list = ui(w).tipPanel->shownList();

        // The first entry of the shown list becomes one that sorts far away from it.
        const QString old = listTexts(list).first();
        // Row 0 is edited. In the order of input that is tip 0, which has a duplicate, so one copy
        // of it must remain.
        list->setCurrentIndex(list->model()->index(0, 0));
        ui(w).Tool_Aendern->trigger();
        auto* dialog = w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
        QVERIFY(dialog);
        const QString changed =
            getauscht ? QStringLiteral("01  02  03  04  05  06  - 0") : QStringLiteral("44  45  46  47  48  49  - 9");
        // left(22) is the six numbers with their separators (six two-character numbers plus five
        // two-space gaps), split into six fields; right(1) is the Superzahl digit.
        const QStringList numbers = changed.left(22).split(QStringLiteral("  "));
        for (int i = 0; i < 6; ++i)
            dialog->txt_TipEingabe[i]->setText(numbers.at(i));
        dialog->txt_TipEingabeS->setCurrentIndex(dialog->txt_TipEingabeS->findText(changed.right(1)));
        dialog->cmd_Save->click();

        // Last in either sorted order, and appended to the order of input.
        QCOMPARE(selectedRow(w), 199);
        QCOMPARE(ui(w).tipPanel->selectedTipText(), changed);
        // QTRY_VERIFY keeps retrying, because the scroll into view may only happen once the event
        // loop runs.
        QTRY_VERIFY(inView(list, 199));
        // Exactly one occurrence of the old text goes: a duplicated tip drops from two copies to
        // one, and a unique one disappears.
        QCOMPARE(listTexts(list).count(old), tips.count(old) - 1);
        QCOMPARE(storeValues(t->store()).count(changed), 1);
    }

    void deletingSelectsTheEntryNowAtItsPlace() {
        // Four tips; deleting row 1 of the shown list leaves three rows.
        t->storeTips(
            {A, B, QStringLiteral("01  02  03  04  05  06  - 0"), QStringLiteral("10  20  30  40  41  42  - 1")});
        MainWindow& w = t->create();
        QListView* list = ui(w).tipPanel->shownList();
        const QStringList before = listTexts(list);

        list->setCurrentIndex(list->model()->index(1, 0));
        t->prompt().answerYes();
        ui(w).Tool_Loeschen->trigger();
        QCOMPARE(listTexts(list), QStringList({before[0], before[2], before[3]}));
        // The row that moved up into the deleted row's place is selected: row 1, which now holds
        // before[2].
        QCOMPARE(selectedRow(w), 1);
        QCOMPARE(ui(w).tipPanel->selectedTipText(), before[2]);

        // The last entry gone: the new last one.
        list->setCurrentIndex(list->model()->index(2, 0));
        t->prompt().answerYes();
        ui(w).Tool_Loeschen->trigger();
        // With the last row (before[3]) deleted, no row is left at index 2, so the new last row,
        // index 1, is selected.
        QCOMPARE(selectedRow(w), 1);
        QCOMPARE(ui(w).tipPanel->selectedTipText(), before[2]);
        QVERIFY(!ui(w).cmd_Loeschen->isEnabled());
        QCOMPARE(storeValues(t->store()).size(), 2);
    }

    // Another running copy changed the tips: the window shows them once it becomes active again,
    // with the same tip selected and the entry as the user left it.
    void anotherCopysChangeIsShownWhenTheWindowBecomesActive() {
        t->storeTips({A, B});
        MainWindow& w = t->create();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        select(ui(w).tipPanel->shownList(), B);
        typeTip(w, {"07", "23", "05", "49", "12", "31"}, "3");
        const QString C = QStringLiteral("01  02  03  04  05  06  - 0");
        {
            // A second store on the same file plays the other copy, and the block closes it before
            // the window looks again. Removing Tip0 (A) and adding Tip2 (C) leaves Tip1 = B and
            // Tip2 = C.
            SettingsStore other;
            QVERIFY(other.open(t->storePath()).ok);
            other.remove(Keys::Tip, QStringLiteral("Tip0"));
            other.write(Keys::Tip, QStringLiteral("Tip2"), C);
        }
        // Sending ActivationChange directly triggers the reload without waiting on the window
        // system.
        QEvent activated(QEvent::ActivationChange);
        QApplication::sendEvent(&w, &activated);

        // Sorted, C ("01…") comes before B ("05…"). In the order of input, B under Tip1 precedes C
        // under Tip2.
        QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({C, B}));
        QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({B, C}));
        QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 2"));
        QCOMPARE(ui(w).tipPanel->selectedTipText(), B);
        QCOMPARE(entryTexts(w), QStringList({"07", "23", "05", "49", "12", "31", "3"}));
    }

private:
    // Built in init() and destroyed in cleanup(), so no window or store carries over from one test
    // to the next.
    std::unique_ptr<TestWindow> t;
};

QTEST_MAIN(TipChangesTest)
#include "tip_changes_test.moc"
