/*
 * Checks how start-up, the main window and shutdown behave when the settings store cannot be
 * written. The cases are a store held by another process, a read-only folder, a higher
 * user_version, a table of another layout and a disk that is full. Each test first writes a store
 * whose values differ from the defaults with fill. It then closes or reopens the store, changes
 * the file or holds it in a child process through StoreFaults::holdInChild until release, and only
 * then opens it with openStoreAtStart or creates the window. shown() captures everything the
 * window displays and storedValues() dumps the stored rows. Comparing both before and after an
 * action proves that a refused write leaves window and store alike. Boxes are recorded by
 * TestWindow's prompt or by the BusyPrompt and ModalPrompt defined here.
 */
#include "app/german_date.h"
#include "app/shutdown_save.h"
#include "archive/file_permissions.h"
#include "settings/keys.h"
#include "settings/store_fault_support.h"
#include "ui/prize_classes_model.h"
#include "ui/store_opening.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <functional>

namespace {
// The store keeps Tip0 = B and Tip1 = A, yet the tip list shows A first, so the checks cover the
// window's own order.
const QString A = QStringLiteral("01  02  03  04  05  06  - 0");
const QString B = QStringLiteral("10  20  30  40  41  42  - 1");
// The draw that fill stores. A restart after a refused evaluation must show these values again.
const QString Draw[] = {"03", "11", "17", "28", "40", "49", "07", "5"};

// What the window shows of everything the store keeps.
QStringList shown(MainWindow& w) {
    // The order is fixed, since whole lists are compared. The prize table and stake are included
    // only while the Gewinnklassen window exists, so the tests open it through its menu action
    // before taking a snapshot.
    QStringList state;
    for (int i = 8; i <= 15; ++i)
        state << ui(w).Label_Auswerter[i]->text();
    for (int i = 7; i <= 14; ++i)
        state << ui(w).txt_TipEingabe[i]->text();
    for (const QAction* a : ui(w).Max_Anzahl)
        state << (a->isChecked() ? "x" : "-");
    for (const QAction* a : ui(w).TippEingabe)
        state << (a->isChecked() ? "x" : "-");
    for (const QAction* a : ui(w).Menue_Sort)
        state << (a->isChecked() ? "x" : "-");
    state << (ui(w).Check_Tauschen->isChecked() ? "getauscht" : "nicht getauscht");
    for (const char* name : {"Warnung", "Ohne_Zusatzzahl"})
        state << (w.findChild<QAction*>(name)->isChecked() ? "x" : "-");
    if (const QWidget* classes = w.findChild<QWidget*>("Gewinnklassen")) {
        const QAbstractItemModel* table = classes->findChild<QTableView*>("Tabelle_Gewinnklassen")->model();
        for (int row = 0; row < table->rowCount(); ++row)
            state << table->index(row, PrizeClassesModel::Quote).data().toString();
        state << classes->findChild<QLineEdit*>("txt_EinsatzProTipp")->text();
    }
    state << ui(w).GeTipt[0]->palette().color(QPalette::Window).name()
          << ui(w).GeTipt[60]->palette().color(QPalette::Window).name();
    state << QString::number(w.state().capacity().Grenze());
    state << listTexts(ui(w).Liste_Tips) << listTexts(ui(w).Liste_Tips2);
    return state;
}

// A store with tips, totals, a draw and options that differ from the defaults.
void fill(SettingsStore& store) {
    store.write(Keys::Tip, "Tip0", B);
    store.write(Keys::Tip, "Tip1", A);
    // trefferZaehler(i) gets 10·i and shows in Label_Auswerter[7 + i], so Label_Auswerter[8] reads
    // "10".
    for (int i = 1; i <= 8; ++i)
        store.write(Keys::Ziehung, Keys::trefferZaehler(i), QString::number(10 * i));
    for (int i = 0; i < 8; ++i)
        store.write(Keys::Ziehung, Keys::zahl(i), Draw[i]);
    // "2" checks the third Max_Anzahl action, which gives a Grenze of 5000.
    store.write(Keys::Tolls, Keys::MaxGrenze, "2");
    store.write(Keys::Ziehung, Keys::TippArt, "1");
    store.write(Keys::Ziehung, Keys::Sort, "0");
    store.write(Keys::Tolls, Keys::Sort, "0");
    store.write(Keys::Ziehung, Keys::Color0, "255");
    store.write(Keys::Ziehung, Keys::Datum, GermanDate::isoDate(QDate(2026, 11, 28)));
    store.write(Keys::Ziehung, Keys::Super6, "654321");
    store.write(Keys::Ziehung, Keys::Spiel77, "7654321");
}

QStringList storedValues(const QString& path) {
    // One "section/key=value" string per row in insertion order. Tolls Date and Time are left out,
    // because each start stores them anew.
    return StoreFaults::query(path, "SELECT section || '/' || key || '=' || value FROM entries"
                                    " WHERE NOT (section = 'Tolls' AND key IN ('Date', 'Time')) ORDER BY rowid");
}

// The boxes of one user action; the event loop then runs as it does after every handler.
void expectNothingSavedBox(const QList<Message>& boxes, const QString& reason, bool lockHint) {
    // Runs the posted events that follow a handler before the boxes are checked.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.size(), 1);
    const QString text = boxes.first().text;
    QVERIFY2(text.contains("nichts gespeichert"), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // The hint about another program must appear exactly when the store was locked.
    QCOMPARE(text.contains("anderes Programm"), lockHint);
    // The box must not carry the raw wording of the database error.
    QVERIFY2(!text.contains("database") && !text.contains("locked") && !text.contains("full"), qPrintable(text));
}

// Answers the busy question; the first time it also lets the other program end.
class BusyPrompt : public Prompt {
public:
    // Called on the first box only. Tests use it to release the child holding the store, so that
    // the retry this prompt answers can succeed.
    std::function<void()> onFirstQuestion;
    Message::Button answer = Message::Button::Yes;
    QList<Message> shown;
    bool waitCursorDuringQuestion = false;

    Message::Button show(const Message& message) override {
        shown.append(message);
        // Records whether a wait cursor was set while any box was open.
        waitCursorDuringQuestion |= QApplication::overrideCursor() != nullptr;
        if (shown.size() == 1 && onFirstQuestion)
            onFirstQuestion();
        // A box with only Ok gets Ok. Every question gets the configured answer, Yes by default.
        return message.buttons == Message::Buttons::Ok ? Message::Button::Ok : answer;
    }
};

// Runs the event loop while a box is open, as a modal message box does.
class ModalPrompt : public Prompt {
public:
    QList<Message> shown;
    Message::Button show(const Message& message) override {
        shown.append(message);
        // A nested event loop, so events posted while starting are delivered while the box is
        // open.
        QCoreApplication::processEvents();
        return Message::Button::Ok;
    }
};

QStringList keptAside(const QString& dir) {
    // The names in the folder that contain "defekt", which is where a store of another layout is
    // moved.
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).filter("defekt");
}
} // namespace

class StoreFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void heldAtStartIsAskedAboutAndNothingIsLost();
    void heldAtStartEndedByBeenden();
    void readOnlyFolderShowsEverythingAndRefusesChanges();
    void newerStoreIsShownAndOnlyRead();
    void foreignStoreIsKeptAsideAtStart();
    void heldDuringAChangeKeepsWindowAndStoreAlike_data();
    void heldDuringAChangeKeepsWindowAndStoreAlike();
    void drawOfAnEvaluationNotStoredIsReported();
    void fullStoreRefusesAnOptionWithoutTheLockHint();
    void refusedShutdownAsksAndStoresNothingInPart();
    void shutdownTriedAgainOnceTheStoreIsFreeStoresEverything();
    void shutdownQuestionBoxAnswersByItsThreeButtons();
    void heldWhileStartingIsReportedOnceThroughAModalBox();
    void quoteConfirmedUnchangedInAReadOnlyStoreAsksNothing();
};

void StoreFaultsTest::heldAtStartIsAskedAboutAndNothingIsLost() {
    TestWindow t;
    fill(t.store());
    const QStringList before = storedValues(t.storePath());
    t.store().close();

    // The child holds the store, so the first open finds it busy.
    const pid_t child = StoreFaults::holdInChild(t.storePath(), 30, true);
    QVERIFY(child > 0);
    BusyPrompt prompt;
    // On the question the child releases the store and Yes retries, so the open succeeds after one
    // question.
    prompt.onFirstQuestion = [child] { StoreFaults::release(child); };
    t.store().setBusyTimeout(200);
    QVERIFY(openStoreAtStart(t.store(), prompt, t.storePath()));

    QCOMPARE(prompt.shown.size(), 1);
    const Message& question = prompt.shown.first();
    QVERIFY2(question.text.contains("wird gerade von einem anderen Programm benutzt."), qPrintable(question.text));
    QVERIFY(question.text.contains(t.storePath()));
    QCOMPARE(question.yesCaption, QStringLiteral("Wiederholen"));
    QCOMPARE(question.noCaption, QStringLiteral("Beenden"));
    QCOMPARE(question.defaultButton, Message::Button::Yes);
    // No wait cursor may hide the question, and none is left afterwards.
    QVERIFY(!prompt.waitCursorDuringQuestion);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(keptAside(t.dirPath()), QStringList());

    MainWindow& w = t.create();
    QCOMPARE(listTexts(ui(w).Liste_Tips), (QStringList{A, B}));
    QCOMPARE(ui(w).Label_Auswerter[8]->text(), QStringLiteral("10"));
    QVERIFY(ui(w).Max_Anzahl[2]->isChecked());
    MainWindow& again = t.restart();
    QCOMPARE(listTexts(ui(again).Liste_Tips), (QStringList{A, B}));
    // Retrying and restarting change no stored value.
    QCOMPARE(storedValues(t.storePath()), before);
}

void StoreFaultsTest::heldAtStartEndedByBeenden() {
    TestWindow t;
    fill(t.store());
    const QStringList before = storedValues(t.storePath());
    t.store().close();
    const pid_t child = StoreFaults::holdInChild(t.storePath(), 30, true);
    QVERIFY(child > 0);
    BusyPrompt prompt;
    // "No" answers the question with "Beenden", so the open fails and the store is left untouched.
    prompt.answer = Message::Button::No;
    t.store().setBusyTimeout(200);
    QVERIFY(!openStoreAtStart(t.store(), prompt, t.storePath()));
    QCOMPARE(prompt.shown.size(), 1);
    StoreFaults::release(child);
    QCOMPARE(keptAside(t.dirPath()), QStringList());
    QCOMPARE(storedValues(t.storePath()), before);
}

void StoreFaultsTest::readOnlyFolderShowsEverythingAndRefusesChanges() {
    TestWindow t;
    fill(t.store());
    const QStringList before = storedValues(t.storePath());
    t.store().close();
    const QString folder = t.dirPath();
    // Only read and execute remain for the owner, so no file can be created or written in the
    // folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced enforced;
        // Where permissions do not restrict writes, write access is restored before the test is
        // skipped.
        if (!PermissionsEnforced::bites(folder)) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions do not apply here");
        }
        t.prompt().answerOk();
        QVERIFY(openStoreAtStart(t.store(), t.prompt(), t.storePath()));
        // The store still opens, read-only, so everything can be shown.
        QVERIFY(t.store().isReadOnly());
        MainWindow& w = t.create();
        // Told once: the notice at opening and nothing else while starting.
        const QList<Message> notice = t.prompt().take();
        QCOMPARE(notice.size(), 1);
        QVERIFY2(notice.first().text.contains("Änderungen können aber nicht gespeichert werden"),
                 qPrintable(notice.first().text));
        const QStringList window = shown(w);
        QCOMPARE(listTexts(ui(w).Liste_Tips), (QStringList{A, B}));
        QCOMPARE(w.state().capacity().Grenze(), 5000);

        t.prompt().answerOk();
        // Each change is refused with its own box naming the read-only reason, without the lock
        // hint, and the window shows the stored state again.
        ui(w).Max_Anzahl[0]->trigger();
        expectNothingSavedBox(t.prompt().take(), "schreibgeschützt", false);
        t.prompt().answerOk();
        ui(w).Check_Tauschen->click();
        expectNothingSavedBox(t.prompt().take(), "schreibgeschützt", false);
        t.prompt().answerOk();
        ui(w).cmd_Reset->click();
        expectNothingSavedBox(t.prompt().take(), "schreibgeschützt", false);
        QCOMPARE(shown(w), window);
        t.prompt().answerOk(); // the shutdown cannot store either
        w.cmd_Ende_Click();
        expectNothingSavedBox(t.prompt().take(), "schreibgeschützt", false);
        t.destroy();
        t.store().close();
    }
    // Write access is restored before the checks that read and reopen the store.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(storedValues(t.storePath()), before);
    QVERIFY(t.store().open(t.storePath()).ok);
    QCOMPARE(listTexts(ui(t.create()).Liste_Tips), (QStringList{A, B}));
}

void StoreFaultsTest::newerStoreIsShownAndOnlyRead() {
    TestWindow t;
    fill(t.store());
    t.store().close();
    // A user_version above what the program knows makes it open the store read-only.
    QVERIFY(StoreFaults::exec(t.storePath(), "PRAGMA user_version = 7"));
    const QStringList before = storedValues(t.storePath());
    t.prompt().answerOk();
    QVERIFY(openStoreAtStart(t.store(), t.prompt(), t.storePath()));
    MainWindow& w = t.create();
    const QList<Message> notice = t.prompt().take();
    QCOMPARE(notice.size(), 1);
    QVERIFY2(notice.first().text.contains("neueren Version"), qPrintable(notice.first().text));
    QCOMPARE(listTexts(ui(w).Liste_Tips), (QStringList{A, B}));
    t.prompt().answerOk();
    ui(w).TippEingabe[0]->trigger();
    expectNothingSavedBox(t.prompt().take(), "neueren Version", false);
    // The input mode stored by fill stays checked and the display it implies stays as before.
    QVERIFY(ui(w).TippEingabe[1]->isChecked());
    QVERIFY(!ui(w).GeTipt[0]->isHidden());
    t.prompt().answerOk();
    t.destroy();
    t.store().close();
    QCOMPARE(storedValues(t.storePath()), before);
    // Reading never lowers the version mark.
    QCOMPARE(StoreFaults::query(t.storePath(), "PRAGMA user_version"), QStringList{"7"});
}

void StoreFaultsTest::foreignStoreIsKeptAsideAtStart() {
    TestWindow t;
    t.store().close();
    QFile::remove(t.storePath());
    // An entries table whose columns differ from the store's own.
    QVERIFY(StoreFaults::exec(t.storePath(), "CREATE TABLE entries (id INTEGER PRIMARY KEY, title TEXT);"
                                             "INSERT INTO entries(title) VALUES ('fremd')"));
    t.prompt().answerOk();
    QVERIFY(openStoreAtStart(t.store(), t.prompt(), t.storePath()));
    const QList<Message> boxes = t.prompt().take();
    QCOMPARE(boxes.size(), 1);
    const QStringList aside = keptAside(t.dirPath());
    QCOMPARE(aside.size(), 1);
    // The box names the file the old store was moved to, and that file still holds its row.
    QVERIFY2(boxes.first().text.contains(aside.first()), qPrintable(boxes.first().text));
    QCOMPARE(StoreFaults::query(QDir(t.dirPath()).filePath(aside.first()), "SELECT title FROM entries"),
             QStringList{"fremd"});
    MainWindow& w = t.create();
    // A new, empty store replaces it: no tips, and the next change is stored without a box.
    QVERIFY(listTexts(ui(w).Liste_Tips).isEmpty());
    ui(w).Max_Anzahl[0]->trigger();
    QVERIFY(t.prompt().take().isEmpty());
    QCOMPARE(t.store().read(Keys::Tolls, Keys::MaxGrenze), QStringLiteral("0"));
}

using Change = std::function<void(TestWindow&, MainWindow&)>;
// Registers the function type so a QTest column can hold it.
Q_DECLARE_METATYPE(Change)

void StoreFaultsTest::heldDuringAChangeKeepsWindowAndStoreAlike_data() {
    // Each row is one user action that writes to the store.
    QTest::addColumn<Change>("change");
    QTest::newRow("Zähler zurücksetzen") << Change([](TestWindow&, MainWindow& w) { ui(w).cmd_Reset->click(); });
    QTest::newRow("Ziehung leeren") << Change([](TestWindow&, MainWindow& w) { ui(w).cmd_neu->click(); });
    QTest::newRow("Grenze") << Change([](TestWindow&, MainWindow& w) { ui(w).Max_Anzahl[0]->trigger(); });
    QTest::newRow("Farbe") << Change([](TestWindow& t, MainWindow& w) {
        // The colour that the test platform's colour choice returns, chosen before the action is
        // triggered.
        t.fake().chosenColor = QColor(1, 2, 3);
        ui(w).ColorTipp[1]->trigger();
    });
    QTest::newRow("Eingabeart") << Change([](TestWindow&, MainWindow& w) { ui(w).TippEingabe[0]->trigger(); });
    QTest::newRow("Reihenfolge tauschen") << Change([](TestWindow&, MainWindow& w) { ui(w).Check_Tauschen->click(); });
    QTest::newRow("Interne Folge") << Change([](TestWindow&, MainWindow& w) { ui(w).Menue_Sort[1]->trigger(); });
    QTest::newRow("Wochentag-Warnung") << Change(
        [](TestWindow&, MainWindow& w) { w.findChild<QAction*>("Warnung")->trigger(); });
    QTest::newRow("ohne Zusatzzahl") << Change(
        [](TestWindow&, MainWindow& w) { w.findChild<QAction*>("Ohne_Zusatzzahl")->trigger(); });
    QTest::newRow("Quote") << Change([](TestWindow&, MainWindow& w) {
        QAbstractItemModel* table =
            w.findChild<QWidget*>("Gewinnklassen")->findChild<QTableView*>("Tabelle_Gewinnklassen")->model();
        // The quote is entered in German number format. The events run afterwards, because the
        // write follows the edit.
        QVERIFY(table->setData(table->index(2, PrizeClassesModel::Quote), QStringLiteral("1.234,56")));
        QCoreApplication::processEvents();
    });
    QTest::newRow("Einsatz") << Change([](TestWindow&, MainWindow& w) {
        auto* field = w.findChild<QWidget*>("Gewinnklassen")->findChild<QLineEdit*>("txt_EinsatzProTipp");
        field->setText(QStringLiteral("2,50"));
        // setText alone does not emit editingFinished, which is what triggers storing the stake.
        emit field->editingFinished();
    });
}

void StoreFaultsTest::heldDuringAChangeKeepsWindowAndStoreAlike() {
    QFETCH(Change, change);
    TestWindow t;
    fill(t.store());
    t.store().setBusyTimeout(200);
    // Reopened with a short busy timeout, so a held store fails quickly.
    QVERIFY(t.store().open(t.storePath()).ok);
    MainWindow& w = t.create();
    w.findChild<QAction*>("Gewinnklassen_Menü")->trigger();
    const QStringList before = shown(w);
    const QStringList stored = storedValues(t.storePath());

    const pid_t child = StoreFaults::holdInChild(t.storePath(), 30, false);
    QVERIFY(child > 0);
    t.prompt().answerOk();
    change(t, w);
    StoreFaults::release(child);
    // Released before the box is checked, so the events run in that check do not meet the lock.
    expectNothingSavedBox(t.prompt().take(), "gesperrt", true);
    // The refused change is undone in the window, and the store keeps every row.
    QCOMPARE(shown(w), before);
    QCOMPARE(storedValues(t.storePath()), stored);

    MainWindow& again = t.restart();
    again.findChild<QAction*>("Gewinnklassen_Menü")->trigger();
    // After a restart nothing differs and no box is shown.
    QCOMPARE(shown(again), before);
    QVERIFY(t.prompt().shown().isEmpty());
}

void StoreFaultsTest::drawOfAnEvaluationNotStoredIsReported() {
    TestWindow t;
    fill(t.store());
    t.store().setBusyTimeout(200);
    QVERIFY(t.store().open(t.storePath()).ok);
    MainWindow& w = t.create();
    const QString newDraw[] = {"01", "02", "03", "04", "05", "06", "07", "8"};
    for (int i = 0; i < 8; ++i)
        ui(w).txt_TipEingabe[7 + i]->setText(newDraw[i]);
    const pid_t child = StoreFaults::holdInChild(t.storePath(), 30, false);
    QVERIFY(child > 0);
    // One Ok for the box about the unstored draw and one for "Auswertung fertig.".
    t.prompt().answerOk();
    t.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    StoreFaults::release(child);
    QList<Message> boxes = t.prompt().take();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("Auswertung fertig."));
    boxes.removeLast();
    expectNothingSavedBox(boxes, "gesperrt", true);
    // The evaluation runs and shows its result even though its draw was not stored.
    QCOMPARE(ui(w).Label_Auswerter[0]->text(), QStringLiteral("0"));
    MainWindow& again = t.restart();
    // The restart shows the draw stored by fill, not the one evaluated.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(ui(again).txt_TipEingabe[7 + i]->text(), Draw[i]);
}

void StoreFaultsTest::fullStoreRefusesAnOptionWithoutTheLockHint() {
    // cap lives for the whole test, so its limit holds for every write below.
    const StoreFaults::CapPages cap(12);
    TestWindow t;
    fill(t.store());
    // Start-up stores Tolls Date and Time. With both keys present, those writes replace existing
    // rows in the full store, so create shows no box.
    t.store().write(Keys::Tolls, Keys::Date, "01.Dez.2026");
    t.store().write(Keys::Tolls, Keys::Time, "12:00");
    QVERIFY(t.store().open(t.storePath()).ok);
    // Fill the store to its last byte: no new key fits any more.
    for (const int size : {400, 40, 4}) {
        for (int i = 0; t.store().write("Füllung", QStringLiteral("%1-%2").arg(size).arg(i), QString(size, 'x')); ++i) {
        }
    }
    MainWindow& w = t.create();
    QVERIFY(t.prompt().shown().isEmpty());
    const QStringList before = shown(w);
    t.fake().chosenColor = QColor(1, 2, 3);
    t.prompt().answerOk();
    ui(w).ColorTipp[1]->trigger();
    expectNothingSavedBox(t.prompt().take(), "Datenträger ist voll", false);
    QCOMPARE(shown(w), before);
    // Color1 was never stored, so the read returns its default "-".
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Color1, "-"), QStringLiteral("-"));
}

// The question at "Ende" when the disk is full: "Abbrechen" keeps the window and the session's
// totals, the close box asks as the button does, "Ohne Speichern beenden" ends with nothing stored.
void StoreFaultsTest::refusedShutdownAsksAndStoresNothingInPart() {
    const StoreFaults::CapPages cap(200);
    TestWindow t;
    fill(t.store());
    MainWindow& w = t.create();
    w.show();
    // The last shutdown write fills the disk: nothing of the shutdown may be stored then.
    QVERIFY(StoreFaults::exec(t.storePath(), "CREATE TRIGGER fill_up BEFORE INSERT ON entries WHEN new.key = 'Spiel77'"
                                             " BEGIN INSERT INTO entries VALUES ('x', 'y', zeroblob(2000000)); END"));
    for (int i = 8; i <= 15; ++i)
        ui(w).Label_Auswerter[i]->setText(QString::number(100 + i));
    ui(w).txt_Super6->setText("123456");
    ui(w).txt_Spiel77->setText("1234567");
    const QStringList stored = storedValues(t.storePath());

    // Cancel keeps the window open and its totals, such as 108, and stores none of the shutdown.
    t.prompt().answer(Message::Button::Cancel);
    QVERIFY(!w.close());
    QList<Message> boxes = t.prompt().take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().buttons, Message::Buttons::YesNoCancel);
    QCOMPARE(boxes.first().noCaption, QStringLiteral("Ohne Speichern beenden"));
    QVERIFY2(boxes.first().text.contains("Datenträger ist voll"), qPrintable(boxes.first().text));
    QVERIFY(w.isVisible());
    QCOMPARE(ui(w).Label_Auswerter[8]->text(), QStringLiteral("108"));
    QCOMPARE(storedValues(t.storePath()), stored);

    // "No" ends without storing, so a new window shows the values from fill: 10 and 654321.
    t.prompt().answerNo();
    w.cmd_Ende_Click();
    QCOMPARE(t.prompt().take().size(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(storedValues(t.storePath()), stored);
    t.destroy();
    MainWindow& again = t.create();
    QCOMPARE(ui(again).Label_Auswerter[8]->text(), QStringLiteral("10"));
    QCOMPARE(ui(again).txt_Super6->text(), QStringLiteral("654321"));
}

void StoreFaultsTest::shutdownTriedAgainOnceTheStoreIsFreeStoresEverything() {
    TestWindow t;
    fill(t.store());
    t.store().setBusyTimeout(200);
    QVERIFY(t.store().open(t.storePath()).ok);
    BusyPrompt prompt;
    {
        // A window on the stack with BusyPrompt, so the block's end destroys it before the store
        // is read.
        MainWindow w(t.store(), prompt, t.platform());
        w.show();
        for (int i = 8; i <= 15; ++i)
            ui(w).Label_Auswerter[i]->setText(QString::number(100 + i));
        ui(w).txt_Spiel77->setText("1234567");
        const pid_t child = StoreFaults::holdInChild(t.storePath(), 30, false);
        QVERIFY(child > 0);
        // The first question releases the store, and Yes retries the whole shutdown.
        prompt.onFirstQuestion = [child] { StoreFaults::release(child); };
        prompt.answer = Message::Button::Yes;
        w.cmd_Ende_Click();
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY2(prompt.shown.first().text.contains("gesperrt"), qPrintable(prompt.shown.first().text));
        QCOMPARE(prompt.shown.first().yesCaption, QStringLiteral("Wiederholen"));
        QVERIFY(!w.isVisible());
    }
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(t.store().read(Keys::Ziehung, Keys::trefferZaehler(i)), QString::number(100 + 7 + i));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Spiel77), QStringLiteral("1234567"));
}

// The real box of the question: three buttons with their captions, "Wiederholen" the default and
// Escape the same as "Abbrechen".
void StoreFaultsTest::shutdownQuestionBoxAnswersByItsThreeButtons() {
    QWidget parent;
    QtPrompt prompt(&parent);
    const Message question = ShutdownSave::failedQuestion(QStringLiteral("Der Datenträger ist voll."), false);
    const struct {
        QString press; // a caption, or empty for Escape
        Message::Button answer;
    } cases[] = {{"Wiederholen", Message::Button::Yes},
                 {"Ohne Speichern beenden", Message::Button::No},
                 {"Abbrechen", Message::Button::Cancel},
                 {QString(), Message::Button::Cancel}};
    for (const auto& c : cases) {
        QStringList captions;
        QString defaultCaption;
        // Runs once show() has opened the real box. It records the captions and the default
        // button, then presses the caption given or Escape.
        QTimer::singleShot(0, &parent, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                captions.append(button->text());
            defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (c.press.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == c.press)
                    button->click();
            }
        });
        QCOMPARE(prompt.show(question), c.answer);
        // Sorted, since the button order depends on the platform style.
        captions.sort();
        QCOMPARE(captions, QStringList({"Abbrechen", "Ohne Speichern beenden", "Wiederholen"}));
        QCOMPARE(defaultCaption, QStringLiteral("Wiederholen"));
    }
}

void StoreFaultsTest::heldWhileStartingIsReportedOnceThroughAModalBox() {
    TestWindow t;
    fill(t.store());
    t.store().setBusyTimeout(200);
    QVERIFY(t.store().open(t.storePath()).ok);
    const pid_t child = StoreFaults::holdInChild(t.storePath(), 30, false);
    QVERIFY(child > 0);
    ModalPrompt prompt;
    {
        // Start-up stores the time and the date of this start: both fail, one box tells it.
        MainWindow w(t.store(), prompt, t.platform());
        StoreFaults::release(child);
        QCoreApplication::processEvents();
        // The nested event loop of ModalPrompt still yields a single box.
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY2(prompt.shown.first().text.contains("gesperrt"), qPrintable(prompt.shown.first().text));
        QCOMPARE(listTexts(ui(w).Liste_Tips), (QStringList{A, B}));
        prompt.shown.clear();
        ui(w).Max_Anzahl[0]->trigger();
        // After that start, a change while the store is free shows no box.
        QVERIFY(prompt.shown.isEmpty());
    }
    // Read after the window is destroyed: the change was stored.
    QCOMPARE(t.store().read(Keys::Tolls, Keys::MaxGrenze), QStringLiteral("0"));
}

void StoreFaultsTest::quoteConfirmedUnchangedInAReadOnlyStoreAsksNothing() {
    TestWindow t;
    fill(t.store());
    // Quote 3 is stored as 333870 and shown in row 2 as "3.338,70 €".
    t.store().write(Keys::Ziehung, Keys::quote(3), "333870");
    t.store().close();
    // The higher user_version makes this store read-only.
    QVERIFY(StoreFaults::exec(t.storePath(), "PRAGMA user_version = 7"));
    t.prompt().answerOk();
    QVERIFY(openStoreAtStart(t.store(), t.prompt(), t.storePath()));
    MainWindow& w = t.create();
    t.prompt().take();
    w.findChild<QAction*>("Gewinnklassen_Menü")->trigger();
    QAbstractItemModel* table =
        w.findChild<QWidget*>("Gewinnklassen")->findChild<QTableView*>("Tabelle_Gewinnklassen")->model();
    // A cell left after a click into it, or Enter on the unchanged text: the table confirms what it shows.
    for (const int row : {2, 4}) {
        const QModelIndex quote = table->index(row, PrizeClassesModel::Quote);
        // Setting the shown value again, as the table does when a cell is left unchanged, must not
        // count as a change.
        table->setData(quote, quote.data(Qt::EditRole));
        QCoreApplication::processEvents();
    }
    QCOMPARE(t.prompt().shown(), QList<Message>());
    QCOMPARE(table->index(2, PrizeClassesModel::Quote).data().toString(), QStringLiteral("3.338,70 €"));
    // A changed quote is still refused with the reason.
    t.prompt().answerOk();
    // A real change is still refused with the read-only reason, and the cell shows the stored
    // quote again.
    table->setData(table->index(2, PrizeClassesModel::Quote), QStringLiteral("1,00"));
    QCoreApplication::processEvents();
    expectNothingSavedBox(t.prompt().take(), "neueren Version", false);
    QCOMPARE(table->index(2, PrizeClassesModel::Quote).data().toString(), QStringLiteral("3.338,70 €"));
}

QTEST_MAIN(StoreFaultsTest)
#include "store_faults_test.moc"
