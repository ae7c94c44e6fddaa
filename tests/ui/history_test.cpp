/*
 * Exercises the draw archive through the user interface: where its menu entries stand, importing
 * the stored JSON draw file from the main menu and from the statistics window, exporting the
 * archive as CSV, and the window that checks tips against the archive. File dialogs are answered
 * by setting openFileAnswer or saveFileAnswer on the fake before an action is triggered, and
 * expected messages by calling answerOk before the step that shows them. Tests that need an
 * archive import the data file directly with DrawImport before the main window is created. The
 * check window's tables are then compared with ArchivPruefung::pruefen run on the same tips and
 * draws.
 */
#include "ui/archive_check_window.h"
#include "ui/statistics_window.h"
#include "ui/test_window_support.h"

#include "archive/archive_check.h"
#include "archive/archive_file.h"
#include "archive/draw_import.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Resolved against the directory of this source file, so the data file is found whatever the
// test's working directory is.
const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");

// Pads to two digits with zeros: 3 becomes "03", 49 stays "49".
QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Well-formed, different tips, not in sorted order.
QStringList someTips(int count) {
    // The fixed seed gives the same tips on every run. Each tip takes six distinct numbers from 1
    // to 49, sorted and zero-padded, then a digit 0 to 9: {3,5,10,14,25,49} with 3 gives "03  05
    // 10  14  25  49  - 3". Repeated tips are dropped, so the loop runs until count distinct tips
    // exist.
    QRandomGenerator random(815);
    QStringList tips;
    while (tips.size() < count) {
        QList<int> numbers;
        while (numbers.size() < 6) {
            const int n = int(random.bounded(1, 50));
            if (!numbers.contains(n))
                numbers.append(n);
        }
        std::sort(numbers.begin(), numbers.end());
        QString tip;
        for (int n : numbers)
            tip += two(n) + QStringLiteral("  ");
        tip += QStringLiteral("- ") + QString::number(random.bounded(10));
        if (!tips.contains(tip))
            tips.append(tip);
    }
    return tips;
}

// The action directly below `action` in the menu, or nullptr when it is absent or last; two calls
// in a row skip one entry.
QAction* actionAfter(QMenu* menu, QAction* action) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(action);
    return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
}

// Splits on CRLF, so a file ending in CRLF leaves an empty last element; that is why the checks
// expect the data rows plus two. A file that cannot be opened gives an empty list.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

// Returns nullptr when no window named Archivpruefung exists after the trigger, or when it never
// gets exposed.
ArchiveCheckWindow* openCheck(MainWindow& w) {
    w.findChild<QAction*>(QStringLiteral("Archiv_Pruefen"))->trigger();
    auto* window = w.findChild<ArchiveCheckWindow*>(QStringLiteral("Archivpruefung"));
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// Display text of one cell, in the order the possibly sorted view shows it.
QString cell(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntriesStandWhereTheUserLooks();
    void importFromTheMainMenu();
    void importFromTheStatisticsWindow();
    void exportWritesTheArchiveAsCsv();
    void checkWindowShowsTheCheckOfTheShownList();
    void checkWindowRefusesAnEmptyRangeOrList();
    void cancellingOrClosingStopsTheCheck();
};

void HistoryTest::menuEntriesStandWhereTheUserLooks() {
    TestWindow t;
    MainWindow& w = t.create();
    auto* import = w.findChild<QAction*>(QStringLiteral("Ziehungen_Importieren"));
    auto* export_ = w.findChild<QAction*>(QStringLiteral("Ziehungen_Exportieren"));
    auto* check = w.findChild<QAction*>(QStringLiteral("Archiv_Pruefen"));
    QVERIFY(import && export_ && check);
    QCOMPARE(visibleCaption(import->text()), QStringLiteral("Ziehungen importieren…"));
    QCOMPARE(visibleCaption(export_->text()), QStringLiteral("Ziehungen exportieren…"));
    QCOMPARE(visibleCaption(check->text()), QStringLiteral("Tipps gegen das Archiv prüfen…"));
    // The import stands directly under Zahlen_Im in the first menu, and exactly one entry
    // separates the update from the export.
    QCOMPARE(actionAfter(ui(w).Menue[0], ui(w).Zahlen_Im), import);
    // This week's draws and their source stand right under the import.
    QAction* update = actionAfter(ui(w).Menue[0], import);
    QCOMPARE(update->objectName(), QStringLiteral("Ziehungen_Aktualisieren"));
    QCOMPARE(actionAfter(ui(w).Menue[0], actionAfter(ui(w).Menue[0], update)), export_);
    QVERIFY(ui(w).Menue_sonstiges->actions().contains(check));
}

void HistoryTest::importFromTheMainMenu() {
    TestWindow t;
    MainWindow& w = t.create();
    // A cancelled file dialog does nothing.
    w.findChild<QAction*>(QStringLiteral("Ziehungen_Importieren"))->trigger();
    // No openFileAnswer is set yet, so the dialog counts as cancelled and no message appears.
    QVERIFY(t.prompt().shown().isEmpty());

    t.fake().openFileAnswer = RealJson;
    t.prompt().answerOk();
    w.findChild<QAction*>(QStringLiteral("Ziehungen_Importieren"))->trigger();
    QCOMPARE(t.fake().openRequests.last().title, QStringLiteral("Ziehungen importieren"));
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 1);
    // The summary message, the archive frame title and the last list entry all report 5031 draws,
    // and the archive file's size is 5031 times 40 bytes.
    QCOMPARE(shown[0].text,
             QStringLiteral("Fertig. 5031 Ziehungen übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft."));
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (5031 Datensätze)"));
    QCOMPARE(listTexts(ui(w).alle_Ziehungen).last(), QStringLiteral("22. Juli 2026"));
    QCOMPARE(QFile(ArchiveFile::path()).size(), 5031 * 40);
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void HistoryTest::importFromTheStatisticsWindow() {
    TestWindow t;
    MainWindow& w = t.create();
    // Command1 opens the statistics window named Durchschnitt. Before any import it reports that
    // no draw was found; importing through its own menu then updates both it and the main window's
    // archive title.
    QTest::mouseClick(ui(w).Command1, Qt::LeftButton);
    auto* s = w.findChild<StatisticsWindow*>(QStringLiteral("Durchschnitt"));
    QVERIFY(s);
    QCOMPARE(s->txt_Ziehungen->text(), QStringLiteral(" es konnte keine Ziehung gefunden werden"));
    auto* import = s->findChild<QAction*>(QStringLiteral("cmd_Importieren"));
    QVERIFY(import);
    QCOMPARE(visibleCaption(import->text()), QStringLiteral("Ziehungen importieren…"));
    QVERIFY(s->Menue->actions().contains(import));

    t.fake().openFileAnswer = RealJson;
    t.prompt().answerOk();
    import->trigger();
    QCOMPARE(t.prompt().take().size(), 1);
    QCOMPARE(s->txt_Ziehungen->text(), QStringLiteral(" 5031 Ziehungen wurden gefunden und ausgewertet"));
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (5031 Datensätze)"));
}

void HistoryTest::exportWritesTheArchiveAsCsv() {
    TestWindow t;
    // Importing before the window is created means the window starts with the full archive; the
    // callback answers any message with Ok.
    QVERIFY(DrawImport::Ziehungen_Importieren(RealJson, [](const Message&) { return Message::Button::Ok; }).status ==
            DrawImport::Outcome::Status::Written);
    MainWindow& w = t.create();
    t.fake().saveFileAnswer = t.dirPath() + QStringLiteral("/ziehungen.csv");
    w.findChild<QAction*>(QStringLiteral("Ziehungen_Exportieren"))->trigger();
    // The dialog proposes Ziehungen.csv while the chosen path is lowercase; a successful export
    // shows no message.
    QCOMPARE(t.fake().saveRequests.last().proposedName, QStringLiteral("Ziehungen.csv"));
    QVERIFY(t.prompt().shown().isEmpty());
    const QStringList lines = fileLines(t.fake().saveFileAnswer);
    // Header, 5031 data rows and the empty element after the final CRLF, so lines[5031] is the
    // last draw.
    QCOMPARE(lines.size(), 5031 + 2);
    QCOMPARE(lines[0], QStringLiteral("Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77"));
    QCOMPARE(lines[5031], QStringLiteral("22.07.2026;3;5;10;14;25;49;0;3;000000;0000000"));

    // Into a folder that does not exist: a message, no file.
    t.fake().saveFileAnswer = t.dirPath() + QStringLiteral("/fehlt/ziehungen.csv");
    t.prompt().answerOk();
    w.findChild<QAction*>(QStringLiteral("Ziehungen_Exportieren"))->trigger();
    const QList<Message> shown = t.prompt().take();
    // Exactly one message, with a Critical icon and the action's title.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, Message::Icon::Critical);
    QCOMPARE(shown[0].title, QStringLiteral("Ziehungen exportieren"));
}

void HistoryTest::checkWindowShowsTheCheckOfTheShownList() {
    TestWindow t;
    QVERIFY(DrawImport::Ziehungen_Importieren(RealJson, [](const Message&) { return Message::Button::Ok; }).status ==
            DrawImport::Outcome::Status::Written);
    // 300 random tips plus two that match the first and the last draw, so classes 1 and 2 each get
    // exactly one hit.
    QStringList tips = someTips(300);
    tips.append(QStringLiteral("03  12  13  16  23  41  - 0")); // the first draw: six right, no Superzahl then
    tips.append(QStringLiteral("03  05  10  14  25  49  - 3")); // the last draw with its Superzahl
    t.storeTips(tips);
    MainWindow& w = t.create();
    ArchiveCheckWindow* c = openCheck(w);
    QVERIFY(c);
    // The check window is not modal and leaves the main window usable.
    QVERIFY(!c->isModal());
    QVERIFY(w.isEnabled());
    QCOMPARE(c->windowTitle(), QStringLiteral("Tipps gegen das Archiv prüfen"));
    auto* von = c->findChild<QDateEdit*>(QStringLiteral("dat_Von"));
    auto* bis = c->findChild<QDateEdit*>(QStringLiteral("dat_Bis"));
    // The range starts at the first stored draw and ends at the last.
    QCOMPARE(von->date(), QDate(1955, 10, 9));
    QCOMPARE(bis->date(), QDate(2026, 7, 22));

    auto* pruefen = c->findChild<QPushButton*>(QStringLiteral("cmd_Pruefen"));
    QCOMPARE(pruefen->text(), QStringLiteral("&Prüfen"));
    QTest::mouseClick(pruefen, Qt::LeftButton);
    // After the click the check runs while the event loop keeps going; the test waits up to 30
    // seconds for it to end, then expects a result and a full progress bar.
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 30000);
    QVERIFY(c->pruefung());
    auto* progress = c->findChild<QProgressBar*>(QStringLiteral("Fortschritt"));
    QCOMPARE(progress->value(), progress->maximum());

    // The figures are those of the core over the shown list in its order.
    QStringList shownTips;
    // The reference result is computed from the tips in the order the shown list holds them, over
    // the full range, so every figure the window shows can be compared with it.
    for (int row = 0; row < ui(w).tipPanel->shownList()->model()->rowCount(); ++row)
        shownTips.append(ui(w).tipPanel->shownList()->model()->index(row, 0).data().toString());
    QCOMPARE(c->pruefung()->tips, shownTips);
    const auto draws = ArchivPruefung::drawsOf(*ArchiveFile().readAll(), QDate(1955, 10, 9), QDate(2026, 7, 22));
    const ArchivPruefung::Result expected = ArchivPruefung::pruefen(shownTips, draws, nullptr, 1);

    auto* classes = c->findChild<QTableView*>(QStringLiteral("Tabelle_Klassen"));
    QCOMPARE(classes->model()->rowCount(), 9);
    // Class k sits in row k-1 with its number, condition and count; counts is indexed by class, so
    // element 0 is not compared.
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(cell(classes, k - 1, 0), QString::number(k));
        QCOMPARE(cell(classes, k - 1, 1), Gewinnklasse::bedingung(k));
        QCOMPARE(cell(classes, k - 1, 2), QString::number(expected.counts[size_t(k)]));
    }
    // Class 1: the last draw with its Superzahl; class 2: the first draw, which had no Superzahl.
    QCOMPARE(cell(classes, 0, 2), QStringLiteral("1"));
    QCOMPARE(cell(classes, 1, 2), QStringLiteral("1"));
    auto* hits = c->findChild<QTableView*>(QStringLiteral("Tabelle_Treffer"));
    // One hit row per entry of expected.best, listed by class until the user sorts.
    QCOMPARE(hits->model()->rowCount(), int(expected.best.size()));
    QCOMPARE(hits->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datum"));
    // Class 1 first: 22.07.2026 with the tip of that draw.
    QCOMPARE(cell(hits, 0, 0), QStringLiteral("22.07.2026"));
    QCOMPARE(cell(hits, 0, 2), QStringLiteral("03  05  10  14  25  49  - 3"));
    QCOMPARE(cell(hits, 0, 3), QStringLiteral("1"));
    QCOMPARE(cell(hits, 1, 0), QStringLiteral("09.10.1955"));
    QCOMPARE(cell(hits, 1, 3), QStringLiteral("2"));

    // Sorting by date puts 1955 first; the source stays as it was.
    hits->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Ascending by date puts the first draw on top; the next row is only required not to be
    // earlier.
    QCOMPARE(cell(hits, 0, 0), QStringLiteral("09.10.1955"));
    QVERIFY(QDate::fromString(cell(hits, 1, 0), QStringLiteral("dd.MM.yyyy")) >= QDate(1955, 10, 9));

    auto* perTip = c->findChild<QTableView*>(QStringLiteral("Tabelle_Tipps"));
    QCOMPARE(perTip->model()->rowCount(), shownTips.size());
    // Per-tip rows keep the shown order; a best class of 0 appears as an en dash, followed by the
    // hit count.
    for (int row = 0; row < shownTips.size(); ++row) {
        QCOMPARE(cell(perTip, row, 1), shownTips[row]);
        const ArchivPruefung::TipSummary& s = expected.tips[size_t(row)];
        QCOMPARE(cell(perTip, row, 2), s.best ? QString::number(s.best) : QStringLiteral("–"));
        QCOMPARE(cell(perTip, row, 3), QString::number(s.hits));
    }
    // Sorting ascending by best class brings the class 1 tip to the top.
    perTip->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    QCOMPARE(cell(perTip, 0, 2), QStringLiteral("1"));

    // "Als CSV speichern…" writes the hits in the order shown.
    t.fake().saveFileAnswer = t.dirPath() + QStringLiteral("/treffer.csv");
    QTest::mouseClick(c->findChild<QPushButton*>(QStringLiteral("cmd_CsvSpeichern")), Qt::LeftButton);
    const QStringList lines = fileLines(t.fake().saveFileAnswer);
    QCOMPARE(lines.size(), int(expected.best.size()) + 2);
    QCOMPARE(lines[0], QStringLiteral("Datum;Tipp Nr;Tipp;Klasse"));
    QVERIFY(lines[1].startsWith(QStringLiteral("09.10.1955;")));

    // Only when QUOTENBLICK_SCREENSHOT names a file: the sort indicator is cleared, 200 ms let the
    // view repaint, and a grab of the check window is saved there.
    if (!qEnvironmentVariableIsEmpty("QUOTENBLICK_SCREENSHOT")) {
        hits->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        QTest::qWait(200);
        c->grab().save(qEnvironmentVariable("QUOTENBLICK_SCREENSHOT"));
    }

    // A shorter range checks fewer draws; the window can run again.
    von->setDate(QDate(2026, 1, 1));
    // A later start date and a second click rerun the check; the draw count and class counts must
    // equal the core's result over the shorter range.
    QTest::mouseClick(pruefen, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 30000);
    const auto recent = ArchivPruefung::drawsOf(*ArchiveFile().readAll(), QDate(2026, 1, 1), QDate(2026, 7, 22));
    QCOMPARE(c->pruefung()->draws.size(), recent.size());
    const ArchivPruefung::Result recentExpected = ArchivPruefung::pruefen(shownTips, recent, nullptr, 1);
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(cell(classes, k - 1, 2), QString::number(recentExpected.counts[size_t(k)]));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void HistoryTest::checkWindowRefusesAnEmptyRangeOrList() {
    TestWindow t;
    QVERIFY(DrawImport::Ziehungen_Importieren(RealJson, [](const Message&) { return Message::Button::Ok; }).status ==
            DrawImport::Outcome::Status::Written);
    MainWindow& w = t.create();
    ArchiveCheckWindow* c = openCheck(w);
    QVERIFY(c);
    auto* pruefen = c->findChild<QPushButton*>(QStringLiteral("cmd_Pruefen"));
    t.prompt().answerOk();
    // With no tips the click shows a message and the check never starts.
    QTest::mouseClick(pruefen, Qt::LeftButton);
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Es sind keine Tipps zum Prüfen vorhanden."));
    QVERIFY(!c->isRunning());

    // One tip and a range after the last stored draw: the message names the range, and again
    // nothing runs.
    c->setTips({QStringLiteral("01  02  03  04  05  06  - 1")});
    c->findChild<QDateEdit*>(QStringLiteral("dat_Von"))->setDate(QDate(2026, 7, 23));
    c->findChild<QDateEdit*>(QStringLiteral("dat_Bis"))->setDate(QDate(2026, 12, 31));
    t.prompt().answerOk();
    QTest::mouseClick(pruefen, Qt::LeftButton);
    QCOMPARE(t.prompt().take().value(0).text,
             QStringLiteral("Im Archiv ist von 23.07.2026 bis 31.12.2026 keine Ziehung gespeichert."));
    QVERIFY(!c->isRunning());
}

void HistoryTest::cancellingOrClosingStopsTheCheck() {
    TestWindow t;
    QVERIFY(DrawImport::Ziehungen_Importieren(RealJson, [](const Message&) { return Message::Button::Ok; }).status ==
            DrawImport::Outcome::Status::Written);
    MainWindow& w = t.create();
    QPointer<ArchiveCheckWindow> c = openCheck(w);
    QVERIFY(c);
    // 20000 tips keep the check running long enough to be cancelled; while it runs only Abbrechen
    // is enabled.
    c->setTips(someTips(20000));
    auto* pruefen = c->findChild<QPushButton*>(QStringLiteral("cmd_Pruefen"));
    auto* abbrechen = c->findChild<QPushButton*>(QStringLiteral("cmd_Abbrechen"));
    QVERIFY(!abbrechen->isEnabled());
    QTest::mouseClick(pruefen, Qt::LeftButton);
    QVERIFY(c->isRunning());
    QVERIFY(!pruefen->isEnabled());
    QVERIFY(abbrechen->isEnabled());
    // After cancelling there is no result, the hits table is empty, the status text says so and
    // Prüfen is enabled again.
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 10000);
    QCOMPARE(c->findChild<QLabel*>(QStringLiteral("txt_Status"))->text(),
             QStringLiteral("Die Prüfung wurde abgebrochen."));
    QVERIFY(!c->pruefung());
    QVERIFY(pruefen->isEnabled());
    QCOMPARE(c->findChild<QTableView*>(QStringLiteral("Tabelle_Treffer"))->model()->rowCount(), 0);

    // Escape cancels as well.
    QTest::mouseClick(pruefen, Qt::LeftButton);
    QVERIFY(c->isRunning());
    // Escape stops a running check but keeps the window open.
    QTest::keyClick(c, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 10000);
    QVERIFY(!c->pruefung());
    QVERIFY(c->isVisible());

    // Closing while the check runs ends it; the window goes away.
    QTest::mouseClick(pruefen, Qt::LeftButton);
    QVERIFY(c->isRunning());
    // Closing during a run ends the check and deletes the window, which the QPointer shows by
    // becoming null; no message appears.
    c->close();
    QTRY_VERIFY(c.isNull());
    QVERIFY(t.prompt().shown().isEmpty());
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
