// The weekly task through the real main window: the windows that show tips follow every change of
// the list, tip files never double the list silently, today's draw typed without the option, and
// the archive list opening at the newest draw.
#include "app/conversion.h"
#include "archive/draw_import.h"
#include "draw/draw_fields.h"
#include "exchange/datei_tools.h"
#include "exchange/tip_file.h"
#include "exchange/tip_file_fixtures.h"
#include "settings/keys.h"
#include "ui/archive_check_window.h"
#include "ui/edit_tip_dialog.h"
#include "ui/prize_classes_window.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// Found next to the source file through __FILE__, independent of the working directory.
const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");

// Against the draw 03 11 17 28 40 49 with Superzahl 5, T3 matches five numbers, T7 three and T9
// two. The expected counts {0,0,1,0,0,0,1,0,1} therefore have one hit each at indexes 2, 6 and 8.
const QString T3 = QStringLiteral("03  11  17  28  40  44  - 5"); // 5 Richtige + Superzahl: class 3
const QString T7 = QStringLiteral("03  11  17  22  33  44  - 5"); // 3 Richtige + Superzahl: class 7
const QString T9 = QStringLiteral("03  11  22  33  44  45  - 5"); // 2 Richtige + Superzahl: class 9

// Zero-padded to two digits: 7 gives "07", and 45 stays "45".
QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Tip i of a run of different, well-formed tips.
QString tipNumber(int i) {
    // The digits of i drive the last three numbers and the Superzahl: 4+i/100%15, 20+i/10%10,
    // 40+i%10 and i%10. So every i below 1500 gives a different tip; for example, i = 57 gives "01
    // 02  03  04  25  47  - 7".
    return QStringLiteral("01  02  03  %1  %2  %3  - %4")
        .arg(two(4 + i / 100 % 15), two(20 + i / 10 % 10), two(40 + i % 10))
        .arg(i % 10);
}

void writeTipFile(const QString& path, const QStringList& tips) {
    // Records are joined in the list's order; a short write fails the test.
    QByteArray data;
    for (const QString& tip : tips)
        data += TipFile::encodeRecord(tip);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

void select(QListView* list, const QString& text) {
    list->setCurrentIndex(list->model()->index(int(listTexts(list).indexOf(text)), 0));
}

// Fills draw fields 7–14 from texts. value() gives an empty text past the list's end, so a short
// list empties the remaining fields.
void setDraw(MainWindow& w, const QStringList& texts) {
    for (int i = 0; i < 8; ++i)
        ui(w).txt_TipEingabe[7 + i]->setText(texts.value(i));
}

void evaluate(TestWindow& t) {
    // The Ok is queued before the click; the first message the evaluation shows must be the
    // finished notice.
    t.prompt().answerOk();
    ui(t.window()).cmd_Ziehung->click();
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Auswertung fertig."));
}

QString label(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

QStringList prizeCounts(PrizeClassesWindow* g) {
    auto* table = g->findChild<QTableView*>(QStringLiteral("Tabelle_Gewinnklassen"));
    QStringList texts;
    // Column 2 of the nine prize class rows, as text.
    for (int k = 0; k < 9; ++k)
        texts.append(table->model()->index(k, 2).data().toString());
    return texts;
}

} // namespace

class WeeklyUiTest : public QObject {
    Q_OBJECT

private slots:
    void checkWindowChecksTheListAsItIsAtPruefen();
    void prizeClassesForgetTheTipsOnEveryChange_data();
    void prizeClassesForgetTheTipsOnEveryChange();
    void tipFileImportedTwiceAndAtTheLimit();
    void todaysDrawWithoutTheOptionOffersTodaysRules();
    void archiveListOpensAtTheNewestDraw();
};

void WeeklyUiTest::checkWindowChecksTheListAsItIsAtPruefen() {
    TestWindow t;
    // The archive is filled from the JSON before create(), so the window starts with draws; every
    // import message is answered Ok.
    QVERIFY(DrawImport::Ziehungen_Importieren(RealJson, [](const Message&) { return Message::Button::Ok; }).status ==
            DrawImport::Outcome::Status::Written);
    t.storeTips({T3, T7, T9});
    MainWindow& w = t.create();
    w.findChild<QAction*>(QStringLiteral("Archiv_Pruefen"))->trigger();
    auto* c = w.findChild<ArchiveCheckWindow*>(QStringLiteral("Archivpruefung"));
    QVERIFY(c);
    auto* pruefen = c->findChild<QPushButton*>(QStringLiteral("cmd_Pruefen"));
    c->findChild<QDateEdit*>(QStringLiteral("dat_Von"))->setDate(QDate(2025, 1, 1));
    // The status counts the tips the next check would take, before any check has run.
    QCOMPARE(label(c, "txt_Status"), QStringLiteral("3 Tipps stehen zur Prüfung bereit."));

    // One tip deleted with the window open: "Prüfen" checks the two left, in the shown order.
    select(ui(w).tipPanel->shownList(), T7);
    t.prompt().answerYes();
    ui(w).Tool_Loeschen->trigger();
    // Deleting T7 updates the open window's count at once, without pressing Prüfen.
    QCOMPARE(label(c, "txt_Status"), QStringLiteral("2 Tipps stehen zur Prüfung bereit."));
    pruefen->click();
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 30000);
    // pruefung() holds the last result; its tips must equal the shown list as it was at the click.
    QVERIFY(c->pruefung());
    QCOMPARE(c->pruefung()->tips, listTexts(ui(w).tipPanel->shownList()));
    QCOMPARE(c->pruefung()->tips.size(), 2);
    QVERIFY(label(c, "txt_Status").startsWith(QStringLiteral("2 Tipps mit ")));
    QVERIFY(!label(c, "txt_Status").contains(QStringLiteral("geändert")));

    // The list changes under the shown result: the result says so, and keeps its tables.
    const int draws = int(c->pruefung()->draws.size());
    t.prompt().answerYes();
    ui(w).Menue_Clean->trigger();
    // Emptying the list keeps the shown result with its tip and draw counts and only appends the
    // notice.
    QVERIFY(label(c, "txt_Status").startsWith(QStringLiteral("2 Tipps mit %1 Ziehungen").arg(draws)));
    QVERIFY(label(c, "txt_Status").endsWith(QStringLiteral(" Die Tipps wurden seit dieser Prüfung geändert.")));

    // Tips imported afterwards are the ones the next check takes; its result is current again.
    const QString file = QDir(t.dirPath()).filePath(QStringLiteral("neu.lotto"));
    // An import into the emptied list: four tips, so the next check takes four and the notice is
    // gone.
    writeTipFile(file, {T9, T3, T7, tipNumber(1)});
    t.fake().openFileAnswer = file;
    t.prompt().answerOk();
    ui(w).Zahlen_Im->trigger();
    pruefen->click();
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 30000);
    QCOMPARE(c->pruefung()->tips, listTexts(ui(w).tipPanel->shownList()));
    QCOMPARE(c->pruefung()->tips.size(), 4);
    QVERIFY(!label(c, "txt_Status").contains(QStringLiteral("geändert")));

    // A change while a check runs marks its result once it is done.
    pruefen->click();
    // The check runs in the background, so the delete below happens while it is still running.
    QVERIFY(c->isRunning());
    select(ui(w).tipPanel->shownList(), T9);
    t.prompt().answerYes();
    ui(w).Tool_Loeschen->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!c->isRunning(), 30000);
    // The finished result keeps the four tips it started with, but it is marked as changed since.
    QCOMPARE(c->pruefung()->tips.size(), 4);
    QVERIFY(label(c, "txt_Status").endsWith(QStringLiteral("Die Tipps wurden seit dieser Prüfung geändert.")));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void WeeklyUiTest::prizeClassesForgetTheTipsOnEveryChange_data() {
    QTest::addColumn<std::function<void(TestWindow&)>>("change");
    // Each row is one way to change the tips; the test body runs it after an evaluation, with the
    // prize class window open.
    QTest::newRow("aufnehmen") << std::function<void(TestWindow&)>([](TestWindow& t) {
        MainWindow& w = t.window();
        const QStringList numbers{"01", "02", "03", "04", "05", "06"};
        for (int i = 0; i < 6; ++i)
            ui(w).txt_TipEingabe[i]->setText(numbers[i]);
        ui(w).txt_TipEingabeS->setCurrentIndex(ui(w).txt_TipEingabeS->findText(QStringLiteral("1")));
        ui(w).cmd_Aufnehmen->click();
    });
    QTest::newRow("einfügen") << std::function<void(TestWindow&)>([](TestWindow& t) {
        QGuiApplication::clipboard()->setText(QStringLiteral("17 03 49 28 11 41 5"));
        ui(t.window()).cmd_Paste->click();
    });
    QTest::newRow("einen löschen") << std::function<void(TestWindow&)>([](TestWindow& t) {
        select(ui(t.window()).tipPanel->shownList(), T7);
        t.prompt().answerYes();
        ui(t.window()).Tool_Loeschen->trigger();
    });
    QTest::newRow("alle löschen") << std::function<void(TestWindow&)>([](TestWindow& t) {
        t.prompt().answerYes();
        ui(t.window()).Menue_Clean->trigger();
    });
    QTest::newRow("ändern") << std::function<void(TestWindow&)>([](TestWindow& t) {
        MainWindow& w = t.window();
        select(ui(w).tipPanel->shownList(), T7);
        ui(w).Tool_Aendern->trigger();
        auto* dialog = w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
        QVERIFY(dialog);
        dialog->txt_TipEingabe[5]->setText(QStringLiteral("45"));
        dialog->cmd_Save->click();
    });
    QTest::newRow("importieren") << std::function<void(TestWindow&)>([](TestWindow& t) {
        const QString file = QDir(t.dirPath()).filePath(QStringLiteral("t.lotto"));
        writeTipFile(file, {tipNumber(7)});
        // The fake dialog answers with the file, and the Ok closes the done message.
        t.fake().openFileAnswer = file;
        t.prompt().answerNo(); // the list is kept
        t.prompt().answerOk();
        ui(t.window()).Zahlen_Im->trigger();
    });
    QTest::newRow("andere Kopie") << std::function<void(TestWindow&)>([](TestWindow& t) {
        SettingsStore other;
        QVERIFY(other.open(t.storePath()).ok);
        // The write goes through a second store on the same file; followOtherCopies() makes the
        // panel pick it up as if another copy had written it.
        QVERIFY(other.write(Keys::Tip, Keys::tip(3), tipNumber(3)));
        ui(t.window()).tipPanel->followOtherCopies();
    });
}

void WeeklyUiTest::prizeClassesForgetTheTipsOnEveryChange() {
    QFETCH(std::function<void(TestWindow&)>, change);
    TestWindow t;
    t.store().write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
    t.storeTips({T3, T7, T9});
    MainWindow& w = t.create();
    // Draw 03 11 17 28 40 49, Zusatzzahl 05, Superzahl 5: T3 falls in class 3, T7 in class 7 and
    // T9 in class 9.
    setDraw(w, {"03", "11", "17", "28", "40", "49", "05", "5"});
    evaluate(t);
    w.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"))->trigger();
    auto* g = w.findChild<PrizeClassesWindow*>(QStringLiteral("Gewinnklassen"));
    QVERIFY(g);
    QCOMPARE(prizeCounts(g), QStringList({"0", "0", "1", "0", "0", "0", "1", "0", "1"}));
    QCOMPARE(label(g, "txt_Tipps"), QStringLiteral("3"));

    change(t);
    // A failed check inside the change returns only from the lambda, so the test has to stop here.
    if (QTest::currentTestFailed())
        return;
    // Discards the messages the change itself showed, so only the ones below are checked.
    t.prompt().take();

    // Every kind of change clears the window's counts, tip number and stake instead of recounting
    // them.
    QCOMPARE(prizeCounts(g), QStringList(9, QStringLiteral("0")));
    QCOMPARE(label(g, "txt_Tipps"), QStringLiteral("0"));
    QCOMPARE(label(g, "txt_Einsatz"), QStringLiteral("0,00 €"));
    QVERIFY(!ui(w).cmd_Zeigen[0]->isEnabled());
    // Neither the window's own list nor the hit lists of the main window name a tip that is gone.
    auto* table = g->findChild<QTableView*>(QStringLiteral("Tabelle_Gewinnklassen"));
    // Row 6 is class 7, which held T7 before the change; its Zeigen must now find nothing.
    table->setCurrentIndex(table->model()->index(6, 0));
    t.prompt().answerOk();
    g->findChild<QPushButton*>(QStringLiteral("cmd_Zeigen"))->click();
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Sorry, keine Treffer gefunden."));
    // Re-enabled so that each of the eight buttons can be pressed; none may name a tip.
    enableZeigen(w);
    for (QPushButton* zeigen : ui(w).cmd_Zeigen) {
        t.prompt().answerOk();
        zeigen->click();
        const QString shown = t.prompt().take().value(0).text;
        QVERIFY2(!shown.contains(QStringLiteral("Tipp Nr")), qPrintable(shown));
    }
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void WeeklyUiTest::tipFileImportedTwiceAndAtTheLimit() {
    TestWindow t;
    MainWindow& w = t.create();
    // The limit of 100 is set after start, so the imports below run into it.
    w.state().capacity().setGrenze(100);
    QStringList first;
    for (int i = 0; i < 60; ++i)
        first.append(tipNumber(i));
    const QString file = QDir(t.dirPath()).filePath(QStringLiteral("runde.lotto"));
    writeTipFile(file, first);
    t.fake().openFileAnswer = file;
    t.prompt().answerOk();
    ui(w).Zahlen_Im->trigger();
    // The done message separates its lines with "\r".
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Fertig.\r60 Datensätze wurden geladen."));

    // The updated file again, the list kept: the listed tips are skipped unless the user says no.
    QStringList updated = first;
    for (int i = 60; i < 70; ++i)
        updated.append(tipNumber(i));
    writeTipFile(file, updated);
    t.prompt().answerNo(); // not emptied first
    // Answers the skip question with its own default, which must be Yes.
    t.prompt().answer(DateiTools::skipListedQuestion(60).defaultButton);
    t.prompt().answerOk();
    ui(w).Zahlen_Im->trigger();
    QList<Message> shown = t.prompt().take();
    // Three messages: the emptying question, the skip question and the done message.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[1], DateiTools::skipListedQuestion(60));
    QCOMPARE(shown[1].defaultButton, Message::Button::Yes);
    QVERIFY(shown[1].text.startsWith(QStringLiteral("60 Tipps der Datei stehen bereits in der Liste.")));
    QCOMPARE(shown[2].text, QStringLiteral("Fertig.\r10 Datensätze wurden geladen.\r"
                                           "Übersprungen, weil bereits in der Liste: 60"));
    QCOMPARE(t.store().count(Keys::Tip), 70);
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 70"));

    // More than fits: "Liste ist voll" and how many were left out; the listed ones taken again on "Nein".
    t.prompt().answerNo();
    // The second No takes the 60 listed tips again too. That makes 70 candidates for 30 free
    // places (100 − 70), so 30 load and 40 are left out.
    t.prompt().answerNo();
    t.prompt().answerOk();
    t.prompt().answerOk();
    ui(w).Zahlen_Im->trigger();
    shown = t.prompt().take();
    // Four messages: both questions, the full-list notice and the done message.
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown[2].text, QStringLiteral("Liste ist voll, kann keine weiteren Tips aufnehmen."));
    QCOMPARE(shown[3].text,
             QStringLiteral("Fertig.\r30 Datensätze wurden geladen.\rNicht geladen, weil die Liste voll ist: 40"));
    QCOMPARE(t.store().count(Keys::Tip), 100);

    // Exactly as many new tips as there is room for: no word of a full list.
    t.prompt().answerYes();
    t.prompt().answerYes(); // "alle löschen"
    writeTipFile(file, first);
    // After emptying, the room is exactly 60, matching the 60 tips in the file: the limit is
    // reached but not passed.
    w.state().capacity().setGrenze(60);
    t.prompt().answerOk();
    ui(w).Zahlen_Im->trigger();
    shown = t.prompt().take();
    QCOMPARE(shown.last().text, QStringLiteral("Fertig.\r60 Datensätze wurden geladen."));
    // No message at all may report a full list.
    for (const Message& m : std::as_const(shown))
        QVERIFY(!m.text.startsWith(QStringLiteral("Liste ist voll")));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void WeeklyUiTest::todaysDrawWithoutTheOptionOffersTodaysRules() {
    TestWindow t;
    t.storeTips({T3, T7, T9});
    MainWindow& w = t.create();
    auto* option = w.findChild<QAction*>(QStringLiteral("Ohne_Zusatzzahl"));
    QVERIFY(!option->isChecked());
    const QString missing = QStringLiteral("Es fehlen noch Zahlen bei der Ziehung.");

    // Another number missing, or a doubled one besides the missing Zusatzzahl: today's message, no question.
    setDraw(w, {"03", "11", "17", "28", "", "49", "", "5"});
    // The fifth number and the Zusatzzahl (field 13) are missing: only the usual missing message
    // appears, with no rules question.
    t.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(t.prompt().take().value(0).text, missing);
    // 28 twice with the Zusatzzahl missing: a single message, and it is not the question.
    setDraw(w, {"03", "11", "17", "28", "28", "49", "", "5"});
    t.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0] != DrawFields::heutigeRegelnFrage());

    // Only the Zusatzzahl missing: "Nein" changes nothing.
    setDraw(w, {"03", "11", "17", "28", "40", "49", "", "5"});
    // Only the Zusatzzahl is missing, so the rules question comes. No leaves the option and the
    // store as they were, and no evaluation runs.
    t.prompt().answerNo();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(t.prompt().take(), QList<Message>{DrawFields::heutigeRegelnFrage()});
    QVERIFY(!option->isChecked());
    // Either nothing is stored yet, or the stored value is false.
    QVERIFY(!t.store().contains(Keys::Tolls, Keys::OhneZusatzzahl) ||
            t.store().read(Keys::Tolls, Keys::OhneZusatzzahl) == Conversion::fromBoolean(false));
    // All counts at zero show that no evaluation ran.
    QCOMPARE(w.state().trefferlisten().klassenCounts, (std::array<int, 9>{}));

    // "Ja": the option goes on and is stored, and the evaluation runs.
    t.prompt().answerYes();
    // Yes answers the question, then Ok answers the finished message.
    t.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    shown = t.prompt().take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], DrawFields::heutigeRegelnFrage());
    QCOMPARE(shown[0].defaultButton, Message::Button::Yes);
    QVERIFY(shown[0].text.contains(QStringLiteral("04.05.2013")));
    QCOMPARE(shown[1].text, QStringLiteral("Auswertung fertig."));
    QVERIFY(option->isChecked());
    // With the option on, the Zusatzzahl field is disabled.
    QVERIFY(!ui(w).txt_TipEingabe[13]->isEnabled());
    QCOMPARE(t.store().read(Keys::Tolls, Keys::OhneZusatzzahl), Conversion::fromBoolean(true));
    // The same counts the draw gives these three tips elsewhere: classes 3, 7 and 9 once each.
    QCOMPARE(w.state().trefferlisten().klassenCounts, (std::array<int, 9>{0, 0, 1, 0, 0, 0, 1, 0, 1}));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void WeeklyUiTest::archiveListOpensAtTheNewestDraw() {
    // The current row must be the newest draw and fully in view, and the list must be scrolled so
    // that its top row is not row 0.
    const auto expectNewestShown = [](MainWindow& w) {
        QListView* list = ui(w).alle_Ziehungen;
        QTRY_VERIFY(list->currentIndex().isValid());
        QVERIFY2(list->currentIndex().data().toString().contains(QStringLiteral("22. Juli 2026")),
                 qPrintable(list->currentIndex().data().toString()));
        QTRY_VERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        // indexAt near the top left gives the first visible row; a row above 0 means the list is
        // scrolled down.
        QVERIFY(list->indexAt(QPoint(2, 2)).row() > 0);
    };

    // At start, the frame opened only afterwards.
    TestWindow t;
    // The archive is filled before start, and the frame is opened with cmd_More only afterwards.
    QVERIFY(DrawImport::Ziehungen_Importieren(RealJson, [](const Message&) { return Message::Button::Ok; }).status ==
            DrawImport::Outcome::Status::Written);
    MainWindow& w = t.create();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ui(w).cmd_More->click();
    expectNewestShown(w);

    // After an import into an empty archive.
    TestWindow fresh;
    // A second window with an empty archive: its frame is opened first, and the import then fills
    // it.
    MainWindow& v = fresh.create();
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    ui(v).cmd_More->click();
    fresh.fake().openFileAnswer = RealJson;
    fresh.prompt().answerOk();
    v.findChild<QAction*>(QStringLiteral("Ziehungen_Importieren"))->trigger();
    expectNewestShown(v);
}

QTEST_MAIN(WeeklyUiTest)
#include "weekly_ui_test.moc"
