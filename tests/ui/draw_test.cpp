/*
 * Drives the main window through a test window to check the evaluation of a draw against stored
 * tips. Clicking cmd_Ziehung checks the eight draw fields, counts hits per class into
 * Label_Auswerter 0–7, stores the draw under Keys::Ziehung and builds hit lists by tip position in
 * the shown order. Further tests cover listing those hits with cmd_Zeigen, when those buttons are
 * enabled, clearing the draw, carrying counters into the totals in Label_Auswerter 8–15, the two
 * window widths, pasting a draw from the clipboard and a long hit list in a scrolling box. Tests
 * queue answerOk() before each message they expect.
 */
#include "app/program.h"
#include "draw/hit_list_text.h"
#include "settings/keys.h"
#include "ui/control_names.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Each tip has six two-digit numbers separated by two blanks, then "- " and the Superzahl. The
// classes named in the comments are judged against Draw.
const QString T0 = QStringLiteral("03  11  17  22  33  44  - 1"); // 3er
const QString T1 = QStringLiteral("03  05  11  17  22  33  - 1"); // 3er mit Zusatzzahl
const QString T4 = QStringLiteral("03  11  17  28  40  44  - 5"); // 5er
const QString T7 = QStringLiteral("03  11  17  28  40  49  - 5"); // 6er mit Superzahl
const QString Tn = QStringLiteral("01  02  04  06  07  08  - 5"); // nothing

// The draw as the fields show it after an evaluation: six numbers, the Zusatzzahl "05" and the
// Superzahl "5". Single-digit numbers get a leading zero, but the Superzahl does not.
const QStringList Draw{"03", "11", "17", "28", "40", "49", "05", "5"};

// The draw occupies txt_TipEingabe 7 to 14, eight fields in the same order as Draw.
QStringList drawFields(MainWindow& w) {
    QStringList texts;
    for (int i = 7; i <= 14; ++i)
        texts.append(ui(w).txt_TipEingabe[i]->text());
    return texts;
}

void setDrawFields(MainWindow& w, const QStringList& texts) {
    for (int i = 0; i < 8; ++i)
        ui(w).txt_TipEingabe[7 + i]->setText(texts[i]);
}

// Pass 0 for the counts of the current evaluation or 8 for the totals. Index from + k holds class
// k in both cases.
QStringList counters(MainWindow& w, int from) {
    QStringList texts;
    for (int i = from; i < from + 8; ++i)
        texts.append(ui(w).Label_Auswerter[i]->text());
    return texts;
}

void setCounters(MainWindow& w, int from, const QStringList& texts) {
    for (int i = 0; i < 8; ++i)
        ui(w).Label_Auswerter[from + i]->setText(texts[i]);
}

QList<bool> zeigenEnabled(MainWindow& w) {
    QList<bool> states;
    for (QPushButton* b : ui(w).cmd_Zeigen)
        states.append(b->isEnabled());
    return states;
}

// One state per cmd_Zeigen button, eight in all.
const QList<bool> AllOn(8, true);
const QList<bool> AllOff(8, false);

// Every message checked in these tests offers only an OK button.
void checkMessage(const Message& m, const QString& text, const std::optional<QString>& title, Message::Icon icon) {
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, title);
    QCOMPARE(int(m.icon), int(icon));
    QCOMPARE(int(m.buttons), int(Message::Buttons::Ok));
}

} // namespace

class DrawTest : public QObject {
    Q_OBJECT

private slots:
    void evaluationCountsStoresAndReports();
    void evaluationRefusesEmptyTipList();
    void evaluationRefusalsOfTheDrawCheck_data();
    void evaluationRefusalsOfTheDrawCheck();
    void evaluationUsesPositionsOfTheShownList();
    void secondEvaluationReplacesTheFirst();
    void zeigenListsTheClassWithPositions();
    void zeigenReportsNothingBeforeEvaluationAndAfterReset();
    void zeigenInvariant();
    void ziehungLeerenFromButtonAndMenu();
    void countersCarryOverAndReset();
    void totalsBeyondSixteenBitsSurviveARestart();
    void windowWidthButtons();
    void pasteDraw_data();
    void pasteDraw();
    void pasteWithoutText();
    void longHitListScrollsInsideTheBox();
};

// Counts per class: T0 twice gives two 3er, T1 one 3er with Zusatzzahl, T4 a 5er in class 4 and T7
// a 6er with Superzahl in class 7, hence 2,1,0,0,1,0,0,1. The totals in 8–15 stay as set, the
// padded draw is stored field by field, and the Zeigen buttons are enabled.
void DrawTest::evaluationCountsStoresAndReports() {
    TestWindow tw;
    tw.storeTips({T0, T1, T4, T7, Tn, T0});
    MainWindow& w = tw.create();
    setCounters(w, 8, {"10", "2", "0", "0", "0", "0", "0", "1"});
    setDrawFields(w, {"3", "11", "17", "28", "40", "49", "5", "5"});

    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();

    const QList<Message> shown = tw.prompt().take();
    QCOMPARE(shown.size(), 1);
    checkMessage(shown[0], "Auswertung fertig.", QStringLiteral("...Fertig"), Message::Icon::Information);
    QVERIFY(tw.prompt().unexpected().isEmpty());

    QCOMPARE(drawFields(w), Draw);
    QCOMPARE(counters(w, 0), QStringList({"2", "1", "0", "0", "1", "0", "0", "1"}));
    QCOMPARE(counters(w, 8), QStringList({"10", "2", "0", "0", "0", "0", "0", "1"}));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(tw.store().read(Keys::Ziehung, Keys::zahl(i), "missing"), Draw[i]);
    QCOMPARE(zeigenEnabled(w), AllOn);
}

// With no tips the refusal comes before the draw is checked. "3" keeps its form instead of
// becoming "03", and nothing is stored.
void DrawTest::evaluationRefusesEmptyTipList() {
    TestWindow tw;
    MainWindow& w = tw.create();
    setDrawFields(w, {"3", "11", "17", "28", "40", "49", "", ""});
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();

    const QList<Message> shown = tw.prompt().take();
    QCOMPARE(shown.size(), 1);
    checkMessage(shown[0], "Es existieren keine Tips, ohne Tips keine Auswertung möglich.",
                 QStringLiteral("Keine Tips vorhanden"), Message::Icon::Information);
    // The draw fields were not examined and nothing was stored.
    QCOMPARE(ui(w).txt_TipEingabe[7]->text(), QStringLiteral("3"));
    QVERIFY(!tw.store().contains(Keys::Ziehung, Keys::zahl(0)));
}

void DrawTest::evaluationRefusalsOfTheDrawCheck_data() {
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    // A draw that lacks only the Zusatzzahl is offered today's rules instead.
    QTest::newRow("missing number") << QStringList{"3", "11", "7", "28", "", "49", "16", "5"}
                                    << QStringList{"03", "11", "07", "28", "", "49", "16", "5"}
                                    << "Es fehlen noch Zahlen bei der Ziehung."
                                    << "Unvollständig" << int(Message::Icon::Information);
    // "5" and "6" are padded to "05" and "06" even though the draw is refused. Only after padding
    // does the second field equal the fifth, which is why the duplicate is found.
    QTest::newRow("doubled after padding")
        << QStringList{"01", "5", "17", "28", "05", "49", "6", ""}
        << QStringList{"01", "05", "17", "28", "05", "49", "06", ""} << "Eine Zahl ist doppelt."
        << "Fehler" << int(Message::Icon::Exclamation);
}

// A refused evaluation leaves the counters, the store and the hit list of class 7 as they were.
// The fields, however, show the padding.
void DrawTest::evaluationRefusalsOfTheDrawCheck() {
    QFETCH(QStringList, input);
    QFETCH(QStringList, after);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);

    TestWindow tw;
    tw.storeTips({T7});
    MainWindow& w = tw.create();
    setCounters(w, 0, {"4", "1", "0", "0", "0", "0", "0", "0"});
    setDrawFields(w, input);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();

    const QList<Message> shown = tw.prompt().take();
    QCOMPARE(shown.size(), 1);
    checkMessage(shown[0], text, title, Message::Icon(icon));
    QCOMPARE(drawFields(w), after);
    QCOMPARE(counters(w, 0), QStringList({"4", "1", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(!tw.store().contains(Keys::Ziehung, Keys::zahl(0)));
    QVERIFY(w.state().trefferlisten().liste(7).empty());
}

void DrawTest::evaluationUsesPositionsOfTheShownList() {
    // Store order T0, Tn, T7, T1, T0; sorted: Tn, T1, T0, T0, T7.
    TestWindow tw;
    // Sorted positions are Tn 0, T1 1, T0 2 and 3, T7 4. In internal order they are T0 0, Tn 1, T7
    // 2, T1 3, T0 4. Reversed, this becomes T0 0, T1 1, T7 2, Tn 3, T0 4, which matches the third
    // set of lists.
    tw.storeTips({T0, Tn, T7, T1, T0});
    MainWindow& w = tw.create();
    setDrawFields(w, Draw);

    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(w.state().trefferlisten().liste(0), (Trefferliste{{2, T0}, {3, T0}}));
    QCOMPARE(w.state().trefferlisten().liste(1), (Trefferliste{{1, T1}}));
    QCOMPARE(w.state().trefferlisten().liste(7), (Trefferliste{{4, T7}}));

    ui(w).Menue_Sort[1]->trigger(); // "Interne Folge"
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(w.state().trefferlisten().liste(0), (Trefferliste{{0, T0}, {4, T0}}));
    QCOMPARE(w.state().trefferlisten().liste(1), (Trefferliste{{3, T1}}));
    QCOMPARE(w.state().trefferlisten().liste(7), (Trefferliste{{2, T7}}));

    // "Reihenfolge tauschen" reverses the internal view: the next evaluation sees the new positions.
    ui(w).Check_Tauschen->setChecked(true);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(w.state().trefferlisten().liste(0), (Trefferliste{{0, T0}, {4, T0}}));
    QCOMPARE(w.state().trefferlisten().liste(1), (Trefferliste{{1, T1}}));
    QCOMPARE(w.state().trefferlisten().liste(7), (Trefferliste{{2, T7}}));
    // The counts stay 2, 1 and 1 in classes 0, 1 and 7 whatever the order, because only the
    // positions change.
    QCOMPARE(w.state().trefferlisten().counts, (std::array<int, 8>{2, 1, 0, 0, 0, 0, 0, 1}));
    QVERIFY(tw.prompt().unexpected().isEmpty());
}

// The second evaluation replaces the first: T0 drops out of class 0 and T7 out of class 7, and the
// counters are overwritten rather than added to.
void DrawTest::secondEvaluationReplacesTheFirst() {
    TestWindow tw;
    tw.storeTips({T0, T7});
    MainWindow& w = tw.create();
    setDrawFields(w, Draw);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(counters(w, 0), QStringList({"1", "0", "0", "0", "0", "0", "0", "1"}));

    // Only T7 keeps three hits (03 40 49), with the Zusatzzahl 28.
    setDrawFields(w, {"03", "40", "49", "01", "02", "06", "28", "9"});
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(counters(w, 0), QStringList({"0", "1", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(w.state().trefferlisten().liste(0).empty());
    QVERIFY(w.state().trefferlisten().liste(7).empty());
    QCOMPARE(w.state().trefferlisten().liste(1), (Trefferliste{{1, T7}}));
    // The stored draw is the new one, down to its Superzahl.
    QCOMPARE(tw.store().read(Keys::Ziehung, Keys::zahl(7)), QStringLiteral("9"));
}

// Fifteen tips in internal order. The message counts positions from 1, so index 2 becomes "0003",
// index 14 "0015" and index 9 "0010".
void DrawTest::zeigenListsTheClassWithPositions() {
    QStringList tips;
    for (int i = 0; i < 15; ++i)
        tips.append(Tn);
    tips[2] = T0;
    tips[14] = T0;
    tips[9] = T4;
    TestWindow tw;
    tw.storeTips(tips);
    MainWindow& w = tw.create();
    ui(w).Menue_Sort[1]->trigger();
    setDrawFields(w, Draw);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    tw.prompt().take();

    tw.prompt().answerOk();
    ui(w).cmd_Zeigen[0]->click();
    tw.prompt().answerOk();
    ui(w).cmd_Zeigen[4]->click();
    const QList<Message> shown = tw.prompt().take();
    QCOMPARE(shown.size(), 2);
    checkMessage(shown[0], "Auflistung der 3er\r\rTipp Nr 0003 : " + T0 + "\rTipp Nr 0015 : " + T0 + "\r",
                 QStringLiteral("Trefferliste"), Message::Icon::Information);
    checkMessage(shown[1], "Auflistung der 5er\r\rTipp Nr 0010 : " + T4 + "\r", QStringLiteral("Trefferliste"),
                 Message::Icon::Information);
    QVERIFY(tw.prompt().unexpected().isEmpty());
}

// Checks all eight buttons against the same "Sorry" message, both before any evaluation and after
// cmd_Reset2 has zeroed the current counters.
void DrawTest::zeigenReportsNothingBeforeEvaluationAndAfterReset() {
    TestWindow tw;
    tw.storeTips({T0, T1, T4, T7});
    MainWindow& w = tw.create();
    const auto everyButtonSaysSorry = [&] {
        for (int k = 0; k < 8; ++k) {
            tw.prompt().answerOk();
            ui(w).cmd_Zeigen[k]->click();
        }
        const QList<Message> shown = tw.prompt().take();
        QCOMPARE(shown.size(), 8);
        for (const Message& m : shown)
            checkMessage(m, "Sorry, keine Treffer gefunden.", QStringLiteral("Zahlen zeigen"),
                         Message::Icon::Information);
    };
    everyButtonSaysSorry();

    setDrawFields(w, Draw);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    tw.prompt().take();
    ui(w).cmd_Reset2->click();
    QCOMPARE(counters(w, 0), QStringList(8, "0"));
    QVERIFY(!w.state().trefferlisten().liste(7).empty()); // the lists stay, the counters decide
    everyButtonSaysSorry();
    QVERIFY(tw.prompt().unexpected().isEmpty());
}

// The buttons start enabled. Changing the sort disables them, because the hit lists describe
// positions in another order, and the next evaluation enables them again.
void DrawTest::zeigenInvariant() {
    TestWindow tw;
    tw.storeTips({T0, T7});
    MainWindow& w = tw.create();
    QCOMPARE(zeigenEnabled(w), AllOn);

    ui(w).Menue_Sort[1]->trigger();
    QCOMPARE(zeigenEnabled(w), AllOff);
    setDrawFields(w, Draw);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click();
    QCOMPARE(zeigenEnabled(w), AllOn);

    // None of these change the list the hit lists describe by position.
    ui(w).Check_Tauschen->setChecked(true);
    QCOMPARE(zeigenEnabled(w), AllOn);
    ui(w).Check_Tauschen->setChecked(false);
    ui(w).cmd_Reset->click();
    ui(w).cmd_Reset2->click();
    ui(w).cmd_Uebernahme->click();
    // This paste fills the draw fields, and cmd_neu then empties them again. That is why the later
    // evaluation is refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("01 02 03 04 05 06 07 8"));
    ui(w).cmd_PasteAuswertung->click();
    ui(w).cmd_neu->click();
    QCOMPARE(zeigenEnabled(w), AllOn);

    // A refused evaluation leaves them as they were.
    ui(w).Menue_Sort[0]->trigger();
    // Sorting back to the first order disables the buttons again.
    QCOMPARE(zeigenEnabled(w), AllOff);
    tw.prompt().answerOk();
    ui(w).cmd_Ziehung->click(); // the draw fields are empty now
    QCOMPARE(tw.prompt().take().last().text, QStringLiteral("Es fehlen noch Zahlen bei der Ziehung."));
    QCOMPARE(zeigenEnabled(w), AllOff);
    QVERIFY(tw.prompt().unexpected().isEmpty());
}

// Runs once for the button and once for the menu entry. Each run stores a sort, a stored total and
// an evaluation before the draw is cleared.
void DrawTest::ziehungLeerenFromButtonAndMenu() {
    for (const bool fromMenu : {false, true}) {
        TestWindow tw;
        tw.storeTips({T0, T7});
        tw.store().write(Keys::Ziehung, Keys::Sort, "1");
        tw.store().write(Keys::Ziehung, Keys::trefferZaehler(1), "10");
        MainWindow& w = tw.create();
        setDrawFields(w, Draw);
        tw.prompt().answerOk();
        ui(w).cmd_Ziehung->click();
        ui(w).Label_Auswerter[8]->setText("10");
        ui(w).Menue_Sort[1]->trigger(); // the buttons' state must survive either way
        const Trefferliste lastList = w.state().trefferlisten().liste(7);

        if (fromMenu)
            ui(w).Menue_TipClean[1]->trigger();
        else
            ui(w).cmd_neu->click();

        // Clearing empties the eight fields and zeroes the current counters. The total in
        // Label_Auswerter 8 stays, the Ziehung group of the store becomes empty, the buttons are
        // disabled and the last hit list is kept.
        QCOMPARE(drawFields(w), QStringList(8, QString()));
        QCOMPARE(counters(w, 0), QStringList(8, "0"));
        QCOMPARE(ui(w).Label_Auswerter[8]->text(), QStringLiteral("10"));
        QCOMPARE(tw.store().count(Keys::Ziehung), 0);
        QCOMPARE(zeigenEnabled(w), AllOff);
        QCOMPARE(w.state().trefferlisten().liste(7), lastList);
        QVERIFY(tw.prompt().unexpected().isEmpty());

        // The next start finds the draw fields empty.
        MainWindow& again = tw.restart();
        QCOMPARE(drawFields(again), QStringList(8, QString()));
        // The sort stored as "1" was removed with the group, so the next start leaves
        // Check_Tauschen unchecked.
        QVERIFY(!ui(again).Check_Tauschen->isChecked());
    }
}

// The stored totals 10 and 2 appear in the totals row. Each cmd_Uebernahme adds the current
// counts: 10 + 4 = 14, then 18; 2 + 1 = 3, then 4. Nothing is written to the store until shutdown.
void DrawTest::countersCarryOverAndReset() {
    TestWindow tw;
    for (int n = 1; n <= 8; ++n)
        tw.store().write(Keys::Ziehung, Keys::trefferZaehler(n), n == 1 ? "10" : n == 2 ? "2" : "0");
    MainWindow& w = tw.create();
    setCounters(w, 0, {"4", "1", "0", "0", "0", "0", "0", "0"});

    ui(w).cmd_Uebernahme->click();
    QCOMPARE(counters(w, 8), QStringList({"14", "3", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(counters(w, 0), QStringList({"4", "1", "0", "0", "0", "0", "0", "0"}));
    ui(w).cmd_Uebernahme->click();
    QCOMPARE(counters(w, 8), QStringList({"18", "4", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(tw.store().read(Keys::Ziehung, Keys::trefferZaehler(1)), QStringLiteral("10")); // nothing stored

    // cmd_Reset2 zeroes only the current counts. The totals and their stored keys remain.
    ui(w).cmd_Reset2->click();
    QCOMPARE(counters(w, 0), QStringList(8, "0"));
    QCOMPARE(counters(w, 8), QStringList({"18", "4", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(tw.store().contains(Keys::Ziehung, Keys::trefferZaehler(1)));

    tw.store().remove(Keys::Ziehung, Keys::trefferZaehler(5)); // a missing key is passed over
    // cmd_Reset zeroes the totals and removes all eight stored keys, passing over the one already
    // missing.
    ui(w).cmd_Reset->click();
    QCOMPARE(counters(w, 8), QStringList(8, "0"));
    for (int n = 1; n <= 8; ++n)
        QVERIFY(!tw.store().contains(Keys::Ziehung, Keys::trefferZaehler(n)));
    QVERIFY(tw.prompt().shown().isEmpty());

    // The next shutdown writes "0" under all eight again.
    tw.restart();
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(tw.store().read(Keys::Ziehung, Keys::trefferZaehler(n), "missing"), QStringLiteral("0"));
}

// 32700 + 412 = 33112, above 32767, and doubling gives 66224, above 65535. The totals must survive
// both values, and a restart in between.
void DrawTest::totalsBeyondSixteenBitsSurviveARestart() {
    TestWindow tw;
    tw.store().write(Keys::Ziehung, Keys::trefferZaehler(1), "32700");
    MainWindow& w = tw.create();
    ui(w).Label_Auswerter[0]->setText("412");
    ui(w).cmd_Uebernahme->click();
    QCOMPARE(ui(w).Label_Auswerter[8]->text(), QStringLiteral("33112"));
    MainWindow& again = tw.restart();
    QCOMPARE(ui(again).Label_Auswerter[8]->text(), QStringLiteral("33112"));
    ui(again).Label_Auswerter[0]->setText("33112");
    ui(again).cmd_Uebernahme->click();
    QCOMPARE(ui(again).Label_Auswerter[8]->text(), QStringLiteral("66224"));
}

// The window starts narrow, with only cmd_More enabled. Widening adds at least the designed
// difference, and cmd_ReMore returns to exactly the starting width.
void DrawTest::windowWidthButtons() {
    TestWindow tw;
    MainWindow& w = tw.create();
    // The designed widths, widened by the room the counters need in this font.
    const int narrow = w.width();
    QVERIFY(narrow >= Controls::tw(Program::NarrowWidth));
    QVERIFY(ui(w).cmd_More->isEnabled());
    QVERIFY(!ui(w).cmd_ReMore->isEnabled());
    ui(w).cmd_More->click();
    QVERIFY(w.width() >= narrow + Controls::tw(Program::WideWidth - Program::NarrowWidth));
    QVERIFY(!ui(w).cmd_More->isEnabled());
    QVERIFY(ui(w).cmd_ReMore->isEnabled());
    ui(w).cmd_ReMore->click();
    QCOMPARE(w.width(), narrow);
    QVERIFY(ui(w).cmd_More->isEnabled());
    QVERIFY(!ui(w).cmd_ReMore->isEnabled());
}

// A draw is fifteen digits: seven two-digit numbers and a one-digit Superzahl. Blanks, tabs,
// no-break and figure spaces and a trailing line break are passed over. Fourteen or sixteen
// digits, a sign or a second line are refused.
void DrawTest::pasteDraw_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("fields"); // empty: refused
    const QStringList fields{"03", "11", "17", "28", "40", "49", "05", "5"};
    QTest::newRow("blanks") << "03 11 17 28 40 49 05 5" << fields;
    QTest::newRow("no blanks") << "031117284049055" << fields;
    QTest::newRow("tabs") << "03\t11\t17\t28\t40\t49\t05\t5" << fields;
    // Pasting only fills the fields; the draw's rules are applied later, at the evaluation.
    QTest::newRow("not checked here") << "01 02 03 04 05 06 07 5"
                                      << QStringList{"01", "02", "03", "04", "05", "06", "07", "5"};
    QTest::newRow("trailing line break") << "03 11 17 28 40 49 05 5\n" << fields;
    QTest::newRow("copied from a web page")
        << QStringLiteral("03\u00a011\u00a017\u202f28\u202f40\u200749\u200705 5\r\n") << fields;
    QTest::newRow("two draws on two lines") << "03 11 17 28 40 49 05 5\n03 11 17 28 40 49 05 5" << QStringList();
    QTest::newRow("14 digits") << "03 11 17 28 40 49 05" << QStringList();
    QTest::newRow("16 digits") << "03 11 17 28 40 49 05 55" << QStringList();
    QTest::newRow("sign") << "-3 11 17 28 40 49 05 5" << QStringList();
}

void DrawTest::pasteDraw() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, fields);
    TestWindow tw;
    MainWindow& w = tw.create();
    const QStringList before{"1", "2", "3", "4", "5", "6", "7", ""};
    setDrawFields(w, before);
    setCounters(w, 0, {"4", "1", "0", "0", "0", "0", "0", "0"});
    QGuiApplication::clipboard()->setText(clipboard);

    // Only a refusal shows a message, so an answer is queued only for those rows.
    if (fields.isEmpty())
        tw.prompt().answerOk();
    ui(w).cmd_PasteAuswertung->click();

    if (fields.isEmpty()) {
        const QList<Message> shown = tw.prompt().take();
        QCOMPARE(shown.size(), 1);
        // The refusal quotes the clipboard text, has no title and uses the critical icon. The
        // fields and the clipboard stay as they were.
        checkMessage(shown[0], "Der Inhalt der Zwischenablage kann nicht verwendet werden.\rgelesen: " + clipboard,
                     std::nullopt, Message::Icon::Critical);
        QCOMPARE(drawFields(w), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    } else {
        QVERIFY(tw.prompt().shown().isEmpty());
        QCOMPARE(drawFields(w), fields);
        // An accepted paste empties the clipboard without any message.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }
    // Only the fields: no counters, no store, no evaluation.
    QCOMPARE(counters(w, 0), QStringList({"4", "1", "0", "0", "0", "0", "0", "0"}));
    QVERIFY(!tw.store().contains(Keys::Ziehung, Keys::zahl(0)));
    QVERIFY(tw.prompt().unexpected().isEmpty());
}

void DrawTest::pasteWithoutText() {
    TestWindow tw;
    MainWindow& w = tw.create();
    setDrawFields(w, Draw);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* mime = new QMimeData;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    mime->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(mime);

    tw.prompt().answerOk();
    ui(w).cmd_PasteAuswertung->click();
    const QList<Message> shown = tw.prompt().take();
    QCOMPARE(shown.size(), 1);
    checkMessage(shown[0], "Es befindet sich kein Lottotipp in der Zwischenablage.", std::nullopt,
                 Message::Icon::Information);
    QCOMPARE(drawFields(w), Draw);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
}

void DrawTest::longHitListScrollsInsideTheBox() {
    TestWindow tw;
    MainWindow& w = tw.create();
    // 30000 entries make a text far taller than any screen.
    Trefferliste list;
    for (int i = 0; i < 30000; ++i)
        list.push_back({i, T0});
    const Message message = HitListText::Trefferliste_Zeigen(0, "30000", list);

    QtPrompt prompt(&w);
    QString shownText;
    QSize boxSize;
    // Runs once the modal box's own event loop has started. It reads the box's text view and size,
    // then accepts the box so that show() returns. If no box is found, shownText stays empty and
    // the comparison fails.
    QTimer::singleShot(0, &w, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (const auto* view = box->findChild<QPlainTextEdit*>())
            shownText = view->toPlainText();
        boxSize = box->size();
        box->accept();
    });
    prompt.show(message);

    QString expected = message.text;
    // The message text uses "\r" between lines, while the text view shows "\n".
    expected.replace('\r', '\n');
    QCOMPARE(shownText, expected);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The box must fit on the screen, so the long list scrolls inside it.
    QVERIFY(boxSize.height() <= screen.height());
    QVERIFY(boxSize.width() <= screen.width());
}

QTEST_MAIN(DrawTest)
#include "draw_test.moc"
