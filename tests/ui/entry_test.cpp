/*
 * Exercises the main window's tip entry end to end: the number fields and their key checks, the
 * ticket of number boxes, switching between the two entry modes, entry colours, the capacity limit
 * menu, adding, deleting and clearing tips, and the random tip. Every test starts from a fresh
 * TestWindow whose settings store may be seeded before the window is created, because the window
 * reads mode, colours, limit and tips at start. Message answers are queued on t.prompt() before
 * the action that raises them, and take() returns the messages that were shown. The fake object
 * provides the chosen colour, the random values and a beep counter. Outcomes are checked in the
 * store keys, both tip lists, control states and focus.
 */
#include "app/program.h"
#include "settings/keys.h"
#include "tips/add_tip.h"
#include "tips/tip_numbers.h"
#include "ui/colors.h"
#include "ui/control_names.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// C is the sorted, padded form of the input 7 23 5 49 12 31 with Superzahl 4 that several tests
// type.
const QString A = QStringLiteral("01  02  03  04  05  06  - 0");
const QString B = QStringLiteral("10  20  30  40  41  42  - 1");
const QString C = QStringLiteral("05  07  12  23  31  49  - 4");

// The window shown and active, so focus moves can be seen.
MainWindow& showWindow(TestWindow& t) {
    MainWindow& w = t.create();
    w.show();
    // A window that fails to activate only warns; tests that check focus may then fail later with
    // a clearer cause in the log.
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("window not active");
    return w;
}

MainWindow& numberMode(TestWindow& t) {
    // TippArt "0" must be written before create, since the window picks its entry mode when it is
    // built; without it the first start shows the ticket.
    t.store().write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
    return showWindow(t);
}

// Only the first six txt_TipEingabe fields make up the tip; higher indexes belong to the draw
// entry used in the key tests.
void typeTip(MainWindow& w, const QStringList& numbers, const QString& superzahl) {
    for (int i = 0; i < 6; ++i)
        ui(w).txt_TipEingabe[i]->setText(numbers.value(i));
    ui(w).txt_TipEingabeS->setCurrentIndex(ui(w).txt_TipEingabeS->findText(superzahl));
}

void clickBoxes(MainWindow& w, std::initializer_list<int> numbers) {
    // GeTipt is indexed from zero, so number n sits at n - 1.
    for (int n : numbers)
        QTest::mouseClick(ui(w).GeTipt[n - 1], Qt::LeftButton);
}

QStringList storedTipKeys(SettingsStore& store) {
    QStringList keys;
    for (const auto& entry : store.entries(Keys::Tip))
        keys.append(entry.first);
    // Plain string sorting would put "Tip10" before "Tip2"; the tests stay below ten keys, where
    // this does not matter.
    keys.sort();
    return keys;
}

// A marked box shows a bold red X and draws no background of its own, so the ticket colour shows
// through.
bool looksMarked(const QLabel* box) {
    return box->text() == QLatin1String("X") && box->font().bold() && !box->autoFillBackground() &&
           box->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

// An unmarked box shows its number in plain black on a filled background in the entry colour
// passed in.
bool looksUnmarked(const QLabel* box, int number, const QColor& entryColour) {
    return box->text() == QString::number(number) && !box->font().bold() && box->autoFillBackground() &&
           box->palette().color(QPalette::WindowText) == QColor(Qt::black) &&
           box->palette().color(QPalette::Window) == entryColour;
}

const QColor DefaultEntryColour = Colors::fromStored(Keys::DefaultColor0);

} // namespace

class EntryTest : public QObject {
    Q_OBJECT

private slots:
    // ---- key handling
    void numberAboveFortyNineIsRefusedWhenTheKeyIsReleased_data();
    // Each key is checked on release: "5" passes, then "50" is refused, the field is emptied and
    // typing 49 afterwards is accepted; the data rows run this for a tip field and a draw field.
    void numberAboveFortyNineIsRefusedWhenTheKeyIsReleased();
    void zeroWithEnterIsRefusedAndKeepsTheFocus();
    void enterWalksThroughTheFields();
    void lettersNeverReachAField();
    void keypadDigitsAreCheckedAtTheNextEnter();

    // ---- ticket, mode, colours
    void ticketMarksSixAndRefusesASeventh();
    void switchingTheModeEmptiesTheEntryAndMovesTheControls();
    void coloursComeFromTheChooserAndAreStored();

    // ---- capacity limit
    void raisingTheLimitAsksAgainstTheStoredEntry();
    void limitBelowTheTipCountIsRefused();
    void listAtTheLimitRefusesTheNextTip();

    // ---- adding
    void addingSortsStoresAndEmptiesTheEntry();
    void addChecksRefuseInOrder();
    void tipAlreadyListedIsAddedOnlyOnYes();
    void newTipFillsTheFirstGapInTheStore();
    void ticketTipIsAddedFromTheMarks();
    void enterInTheSuperzahlListAddsAndRefusesAHalfMarkedTicket();

    // ---- deleting and clearing
    void deletingRemovesTheLowestKeyOfTheSelectedTip();
    void deletingAllEmptiesListsStoreAndCurrentCounters();
    void clearingTheEntryUnmarksTheTicket();

    // ---- random tip
    void randomTipFillsFieldsAndTicketAndRedrawsARepeat();
};

// ---------------------------------------------------------------- key handling

void EntryTest::numberAboveFortyNineIsRefusedWhenTheKeyIsReleased_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("tip field 2") << 2;
    QTest::newRow("draw field 9") << 9;
}

void EntryTest::numberAboveFortyNineIsRefusedWhenTheKeyIsReleased() {
    QFETCH(int, field);
    TestWindow t;
    MainWindow& w = numberMode(t);
    QLineEdit* edit = ui(w).txt_TipEingabe[field];

    t.prompt().answerOk();
    QTest::keyClicks(edit, QStringLiteral("50"));
    QCOMPARE(t.prompt().take(), QList<Message>{TipNumbers::tooHighMessage()});
    QCOMPARE(edit->text(), QString());

    QTest::keyClicks(edit, QStringLiteral("49"));
    QCOMPARE(edit->text(), QStringLiteral("49"));
    QVERIFY(t.prompt().shown().isEmpty());
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// A zero is only refused at Enter; the field is emptied and keeps the focus, while a valid "07"
// with Enter moves on to the next field.
void EntryTest::zeroWithEnterIsRefusedAndKeepsTheFocus() {
    TestWindow t;
    MainWindow& w = numberMode(t);
    QLineEdit* field = ui(w).txt_TipEingabe[3];
    field->setFocus();

    for (const QString& zero : {QStringLiteral("0"), QStringLiteral("00")}) {
        QTest::keyClicks(field, zero);
        QVERIFY(t.prompt().shown().isEmpty()); // a zero alone waits for Enter
        t.prompt().answerOk();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(t.prompt().take(), QList<Message>{TipNumbers::zeroMessage()});
        QCOMPARE(field->text(), QString());
        QTRY_VERIFY(field->hasFocus());
    }

    QTest::keyClicks(field, QStringLiteral("07"));
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(ui(w).txt_TipEingabe[4]->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("07"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// Enter on an empty field goes nowhere; on a filled one it moves to the next field, after the
// sixth tip field to the Superzahl combo, and in the draw fields from 7 up to 14.
void EntryTest::enterWalksThroughTheFields() {
    TestWindow t;
    MainWindow& w = numberMode(t);

    ui(w).txt_TipEingabe[3]->setFocus();
    QTest::keyClick(ui(w).txt_TipEingabe[3], Qt::Key_Return);
    QVERIFY(ui(w).txt_TipEingabe[3]->hasFocus()); // empty: stays

    ui(w).txt_TipEingabe[0]->setFocus();
    for (int i = 0; i < 6; ++i) {
        QLineEdit* field = ui(w).txt_TipEingabe[i];
        QTRY_VERIFY2(field->hasFocus(), qPrintable(QString::number(i)));
        QTest::keyClicks(field, QString::number(10 + i));
        QTest::keyClick(field, Qt::Key_Return);
    }
    QTRY_VERIFY(ui(w).txt_TipEingabeS->hasFocus());

    ui(w).txt_TipEingabe[7]->setFocus();
    for (int i = 7; i < 14; ++i) {
        QLineEdit* field = ui(w).txt_TipEingabe[i];
        QTRY_VERIFY2(field->hasFocus(), qPrintable(QString::number(i)));
        QTest::keyClicks(field, QString::number(i));
        QTest::keyClick(field, Qt::Key_Enter); // the keypad's Enter counts as well
    }
    QTRY_VERIFY(ui(w).txt_TipEingabe[14]->hasFocus());
    QVERIFY(t.prompt().shown().isEmpty());

    // Enter in the draw's Superzahl field starts the evaluation, here refused for want of tips.
    t.prompt().answerOk();
    QTest::keyClick(ui(w).txt_TipEingabe[14], Qt::Key_Return);
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Es existieren keine Tips, ohne Tips keine Auswertung möglich."));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// Letters, spaces and signs are dropped as typed, leaving only "1" of "a-1 x".
void EntryTest::lettersNeverReachAField() {
    TestWindow t;
    MainWindow& w = numberMode(t);
    for (int index : {0, 5, 8, 14}) {
        QLineEdit* field = ui(w).txt_TipEingabe[index];
        QTest::keyClicks(field, QStringLiteral("a-1 x"));
        QCOMPARE(field->text(), QStringLiteral("1"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString());
    }
    // A pasted text with any non-digit is not taken in part: "a7" leaves the field empty.
    QApplication::clipboard()->setText(QStringLiteral("a7"));
    ui(w).txt_TipEingabe[1]->paste();
    QCOMPARE(ui(w).txt_TipEingabe[1]->text(), QString());
    QVERIFY(t.prompt().shown().isEmpty());
}

// Keypad digits escape the check on key release, so "50" stands until Enter refuses it and empties
// the field.
void EntryTest::keypadDigitsAreCheckedAtTheNextEnter() {
    TestWindow t;
    MainWindow& w = numberMode(t);
    QLineEdit* field = ui(w).txt_TipEingabe[1];
    QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_0, Qt::KeypadModifier);
    QCOMPARE(field->text(), QStringLiteral("50"));
    QVERIFY(t.prompt().shown().isEmpty());

    t.prompt().answerOk();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(t.prompt().take(), QList<Message>{TipNumbers::tooHighMessage()});
    QCOMPARE(field->text(), QString());
}

// ---------------------------------------------------------------- ticket, mode, colours

void EntryTest::ticketMarksSixAndRefusesASeventh() {
    TestWindow t;
    MainWindow& w = showWindow(t); // first start: Tippzettel
    QVERIFY(ui(w).TippEingabe[1]->isChecked());
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());

    clickBoxes(w, {1, 7, 13, 20, 33});
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());
    clickBoxes(w, {49});
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
    QCOMPARE(ui(w).tipPanel->ticketMarks().numbers(), QStringList({"01", "07", "13", "20", "33", "49"}));
    QVERIFY(looksMarked(ui(w).GeTipt[48]));
    QCOMPARE(ui(w).GeTipt[49]->text(), QStringLiteral("49")); // the back box shows its number under the X

    // A seventh mark is refused with an information message; the box stays unmarked and the count
    // stays six.
    t.prompt().answerOk();
    clickBoxes(w, {2});
    QCOMPARE(t.prompt().take(),
             QList<Message>{Message::info(QStringLiteral("Es dürfen nicht mehr als 6 Zahlen markiert sein"),
                                          std::nullopt, Message::Icon::Information)});
    QVERIFY(looksUnmarked(ui(w).GeTipt[1], 2, DefaultEntryColour));
    QCOMPARE(ui(w).tipPanel->ticketMarks().count(), 6);

    // Clicking a marked box unmarks it, and with five marks left the button is disabled again.
    clickBoxes(w, {13});
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());
    QVERIFY(looksUnmarked(ui(w).GeTipt[12], 13, DefaultEntryColour));

    // Only the left button marks a box.
    QTest::mouseClick(ui(w).GeTipt[20], Qt::RightButton);
    QVERIFY(!ui(w).tipPanel->ticketMarks().isMarked(20));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// Switching modes writes TippArt to the store, empties the entry of the mode being left, swaps
// fields for boxes and moves the controls below them.
void EntryTest::switchingTheModeEmptiesTheEntryAndMovesTheControls() {
    using Controls::tw;
    TestWindow t;
    MainWindow& w = numberMode(t);
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
    QCOMPARE(ui(w).Liste_Tips->geometry().top(), tw(1965));
    ui(w).txt_TipEingabe[0]->setText(QStringLiteral("12"));
    ui(w).txt_TipEingabeS->setCurrentIndex(3);

    ui(w).TippEingabe[1]->trigger();
    QVERIFY(ui(w).TippEingabe[1]->isChecked());
    QVERIFY(!ui(w).TippEingabe[0]->isChecked());
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::TippArt), QStringLiteral("1"));
    QCOMPARE(ui(w).txt_TipEingabe[0]->text(), QString());
    QCOMPARE(ui(w).txt_TipEingabeS->currentIndex(), 0);
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());
    QVERIFY(ui(w).GeTipt[0]->isVisible() && ui(w).GeTipt[97]->isVisible());
    QVERIFY(!ui(w).txt_TipEingabe[0]->isVisible());
    QCOMPARE(ui(w).txt_TipEingabeS->y(), tw(2460));
    QCOMPARE(ui(w).cmd_Paste->y(), tw(2820));
    QCOMPARE(ui(w).Liste_Tips2->geometry(),
             QRect(ui(w).Liste_Tips2->x(), tw(3405), ui(w).Liste_Tips2->width(), tw(1530)));

    // A mark made in ticket mode is dropped when switching back, and number mode leaves
    // "Aufnehmen" enabled.
    clickBoxes(w, {5});
    ui(w).TippEingabe[0]->trigger();
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::TippArt), QStringLiteral("0"));
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
    QCOMPARE(ui(w).tipPanel->ticketMarks().count(), 0);
    QVERIFY(!ui(w).GeTipt[0]->isVisible());
    QCOMPARE(ui(w).txt_Superzahl->y(), tw(600));
    QCOMPARE(ui(w).txt_Tipps->y(), tw(1740));
    QCOMPARE(ui(w).Liste_Tips->height(), tw(2960));
}

void EntryTest::coloursComeFromTheChooserAndAreStored() {
    TestWindow t;
    MainWindow& w = showWindow(t);
    clickBoxes(w, {3});

    // The colour is stored as an integer with red in the low byte: (0x10, 0xC0, 0x20) becomes
    // 0x20C010.
    const QColor green(0x10, 0xC0, 0x20);
    t.fake().chosenColor = green;
    ui(w).ColorTipp[0]->trigger();
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Color0), QString::number(0x20C010));
    QCOMPARE(ui(w).GeTipt[0]->palette().color(QPalette::Window), green);
    QCOMPARE(ui(w).txt_TipEingabe[5]->palette().color(QPalette::Base), green);
    QCOMPARE(ui(w).txt_TipEingabeS->palette().color(QPalette::Base), green);
    QVERIFY(looksMarked(ui(w).GeTipt[2])); // still transparent: the ticket colour shows

    // Blue (0, 0, 0xFF) is stored as 0xFF0000; ColorTipp[1] recolours GeTipt[49] while GeTipt[0]
    // keeps the first colour.
    const QColor blue(0, 0, 0xFF);
    t.fake().chosenColor = blue;
    ui(w).ColorTipp[1]->trigger();
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Color1), QString::number(0xFF0000));
    QCOMPARE(ui(w).GeTipt[49]->palette().color(QPalette::Window), blue);
    QCOMPARE(ui(w).GeTipt[0]->palette().color(QPalette::Window), green);

    // Without a chosen colour the stored value stays as it was.
    t.fake().chosenColor.reset(); // cancelled
    ui(w).ColorTipp[0]->trigger();
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Color0), QString::number(0x20C010));

    // White is 0x00FFFFFF.
    t.fake().chosenColor = QColor(0xFF, 0xFF, 0xFF);
    ui(w).ColorTipp[0]->trigger();
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Color0), QStringLiteral("16777215"));
    QVERIFY(t.prompt().shown().isEmpty());
}

// ---------------------------------------------------------------- capacity limit

void EntryTest::raisingTheLimitAsksAgainstTheStoredEntry() {
    // The default limit is the second menu entry, 1000 tips, and no MaxGrenze key exists until a
    // choice is made.
    TestWindow t;
    MainWindow& w = showWindow(t);
    QVERIFY(ui(w).Max_Anzahl[1]->isChecked());
    QCOMPARE(w.state().capacity().Grenze(), 1000.0);

    // A No to the confirmation keeps the old entry checked, the old limit and an empty store.
    t.prompt().answerNo();
    ui(w).Max_Anzahl[4]->trigger();
    const QList<Message> asked = t.prompt().take();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0], MaxGrenzeTipps::confirmation(QStringLiteral("30.000 Einträge")));
    QVERIFY(asked[0].text.startsWith(QStringLiteral("Achtung, wollen Sie wirklich 30.000 Einträge Verwalten?")));
    QVERIFY(ui(w).Max_Anzahl[1]->isChecked());
    QVERIFY(!ui(w).Max_Anzahl[4]->isChecked());
    QVERIFY(!t.store().contains(Keys::Tolls, Keys::MaxGrenze));
    QCOMPARE(w.state().capacity().Grenze(), 1000.0);

    t.prompt().answerYes();
    ui(w).Max_Anzahl[4]->trigger();
    QCOMPARE(t.prompt().take().size(), 1);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(ui(w).Max_Anzahl[k]->isChecked(), k == 4);
    // The store keeps the menu index, "4", not the limit of 30000.
    QCOMPARE(t.store().read(Keys::Tolls, Keys::MaxGrenze), QStringLiteral("4"));
    QCOMPARE(w.state().capacity().Grenze(), 30000.0);

    // Lowering never asks; raising from 5.000 to 10.000 does.
    ui(w).Max_Anzahl[2]->trigger();
    QVERIFY(t.prompt().shown().isEmpty());
    QCOMPARE(w.state().capacity().Grenze(), 5000.0);
    t.prompt().answerYes();
    ui(w).Max_Anzahl[3]->trigger();
    QCOMPARE(t.prompt().take().size(), 1);
    QCOMPARE(t.store().read(Keys::Tolls, Keys::MaxGrenze), QStringLiteral("3"));

    // Clicking the checked entry keeps it checked.
    ui(w).Max_Anzahl[3]->trigger();
    QVERIFY(ui(w).Max_Anzahl[3]->isChecked());
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// With 150 tips a limit of 100 is refused with a message, and the entry checked before stays
// checked.
void EntryTest::limitBelowTheTipCountIsRefused() {
    TestWindow t;
    QStringList tips;
    for (int i = 0; i < 150; ++i)
        tips.append(A);
    t.storeTips(tips);
    MainWindow& w = showWindow(t);

    t.prompt().answerOk();
    ui(w).Max_Anzahl[0]->trigger();
    QCOMPARE(t.prompt().take(),
             QList<Message>{Message::info(QStringLiteral("Grenze kann nicht gesetzt werden, löschen Sie zuvor ein Teil "
                                                         "ihrer Lottotipps um auf max 100 Einträge zu kommen."))});
    QVERIFY(!ui(w).Max_Anzahl[0]->isChecked());
    QVERIFY(ui(w).Max_Anzahl[1]->isChecked());
    QCOMPARE(w.state().capacity().Grenze(), 1000.0);
    QVERIFY(!t.store().contains(Keys::Tolls, Keys::MaxGrenze));

    // Choosing the entry that is already checked writes its index to the store without asking.
    ui(w).Max_Anzahl[1]->trigger(); // accepted without a question
    QVERIFY(ui(w).Max_Anzahl[1]->isChecked());
    QCOMPARE(t.store().read(Keys::Tolls, Keys::MaxGrenze), QStringLiteral("1"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// MaxGrenze "0" gives a limit of 100, so with 99 stored tips exactly one more is taken.
void EntryTest::listAtTheLimitRefusesTheNextTip() {
    TestWindow t;
    QStringList tips;
    for (int i = 0; i < 99; ++i)
        tips.append(A);
    t.storeTips(tips);
    t.store().write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
    t.store().write(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("0"));
    MainWindow& w = showWindow(t);
    QCOMPARE(w.state().capacity().Grenze(), 100.0);

    typeTip(w, {"1", "2", "3", "4", "5", "7"}, "1");
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(w.state().tipLists().count(), 100);

    // The 101st tip is refused with fullMessage, and the typed entry stays as it was.
    typeTip(w, {"1", "2", "3", "4", "5", "8"}, "1");
    t.prompt().answerOk();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::fullMessage()});
    QCOMPARE(w.state().tipLists().count(), 100);
    QCOMPARE(t.store().count(Keys::Tip), 100);
    QCOMPARE(ui(w).txt_TipEingabe[5]->text(), QStringLiteral("8")); // nothing changed
}

// ---------------------------------------------------------------- adding

void EntryTest::addingSortsStoresAndEmptiesTheEntry() {
    // Besides the list contents, a successful add beeps once, writes Tip0, empties the entry,
    // moves focus to the first field and disables the Zeigen buttons.
    TestWindow t;
    MainWindow& w = numberMode(t);
    enableZeigen(w);
    typeTip(w, {"7", "23", "5", "49", "12", "31"}, "4");
    ui(w).txt_TipEingabe[3]->setFocus();

    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.fake().beeps, 1);
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{C});
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList{C});
    QCOMPARE(t.store().read(Keys::Tip, QStringLiteral("Tip0")), C);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ui(w).txt_TipEingabe[i]->text(), QString());
    QCOMPARE(ui(w).txt_TipEingabeS->currentIndex(), 0);
    QTRY_VERIFY(ui(w).txt_TipEingabe[0]->hasFocus());
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 1"));
    for (QPushButton* zeigen : ui(w).cmd_Zeigen)
        QVERIFY(!zeigen->isEnabled());
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());

    // The orders are restored: descending while "Reihenfolge tauschen" is checked.
    ui(w).Check_Tauschen->setChecked(true);
    typeTip(w, {"1", "2", "3", "4", "5", "6"}, "0");
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({C, A}));
    QVERIFY(t.prompt().shown().isEmpty());
}

// The add checks run in a fixed order, each refusal stopping the add and beeping once, four beeps
// in all.
void EntryTest::addChecksRefuseInOrder() {
    TestWindow t;
    MainWindow& w = numberMode(t);

    // Check 2: no Superzahl, before anything else; the focus goes to the list.
    typeTip(w, {"7", "", "", "", "", ""}, "");
    t.prompt().answerOk();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::superzahlMessage()});
    QCOMPARE(ui(w).txt_TipEingabe[0]->text(), QStringLiteral("7"));
    QTRY_VERIFY(ui(w).txt_TipEingabeS->hasFocus());

    // Check 3: field 4 empty; the fields before it carry their leading zeros.
    typeTip(w, {"1", "2", "3", "4", "", "6"}, "3");
    t.prompt().answerOk();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::incompleteMessage()});
    QCOMPARE(ui(w).txt_TipEingabe[3]->text(), QStringLiteral("04"));
    QCOMPARE(ui(w).txt_TipEingabe[5]->text(), QStringLiteral("6"));

    // Check 4: "7" and "07".
    typeTip(w, {"7", "07", "3", "4", "5", "6"}, "3");
    t.prompt().answerOk();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{TipNumbers::doubledMessage()});
    QCOMPARE(ui(w).txt_TipEingabe[0]->text(), QStringLiteral("07"));

    // A zero that never saw Enter does not slip into the list.
    typeTip(w, {"1", "2", "0", "4", "5", "6"}, "3");
    t.prompt().answerOk();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{TipNumbers::zeroMessage()});
    QTRY_VERIFY(ui(w).txt_TipEingabe[2]->hasFocus());

    QCOMPARE(w.state().tipLists().count(), 0);
    QCOMPARE(t.store().count(Keys::Tip), 0);
    QCOMPARE(t.fake().beeps, 4);

    // In Tippzettel mode check 2 comes before "Aufnehmen" is disabled.
    ui(w).TippEingabe[1]->trigger();
    clickBoxes(w, {1, 2, 3, 4, 5, 6});
    t.prompt().answerOk();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::superzahlMessage()});
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// The stored C and the typed numbers differ only in order, which counts as the same tip.
void EntryTest::tipAlreadyListedIsAddedOnlyOnYes() {
    TestWindow t;
    t.storeTips({C});
    MainWindow& w = numberMode(t);

    // After a No nothing is stored and the typed fields stay; after a Yes the duplicate goes to
    // Tip1.
    typeTip(w, {"49", "31", "23", "12", "7", "5"}, "4");
    t.prompt().answerNo();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::duplicateQuestion()});
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{C});
    QCOMPARE(t.store().count(Keys::Tip), 1);
    QCOMPARE(ui(w).txt_TipEingabe[0]->text(), QStringLiteral("49")); // the entry stays

    t.prompt().answerYes();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({C, C}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({C, C}));
    QCOMPARE(storedTipKeys(t.store()), QStringList({"Tip0", "Tip1"}));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// Keys Tip0, Tip2 and Tip3 leave Tip1 as the first gap; the next tip then takes Tip4.
void EntryTest::newTipFillsTheFirstGapInTheStore() {
    TestWindow t;
    t.store().write(Keys::Tip, QStringLiteral("Tip0"), A);
    t.store().write(Keys::Tip, QStringLiteral("Tip2"), B);
    t.store().write(Keys::Tip, QStringLiteral("Tip3"), B);
    MainWindow& w = numberMode(t);

    typeTip(w, {"7", "23", "5", "49", "12", "31"}, "4");
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.store().read(Keys::Tip, QStringLiteral("Tip1")), C);
    typeTip(w, {"8", "23", "5", "49", "12", "31"}, "4");
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(storedTipKeys(t.store()), QStringList({"Tip0", "Tip1", "Tip2", "Tip3", "Tip4"}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2).last(), QStringLiteral("05  08  12  23  31  49  - 4"));
    QVERIFY(t.prompt().shown().isEmpty());
}

void EntryTest::ticketTipIsAddedFromTheMarks() {
    TestWindow t;
    MainWindow& w = showWindow(t);
    // The marks are clicked out of order and stored sorted; after the add the ticket is cleared
    // and the button disabled.
    clickBoxes(w, {37, 2, 30, 9, 23, 16});
    ui(w).txt_TipEingabeS->setCurrentIndex(ui(w).txt_TipEingabeS->findText(QStringLiteral("0")));

    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{QStringLiteral("02  09  16  23  30  37  - 0")});
    QCOMPARE(ui(w).tipPanel->ticketMarks().count(), 0);
    QVERIFY(looksUnmarked(ui(w).GeTipt[36], 37, DefaultEntryColour));
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());

    // A No to the duplicate question leaves the marks and a disabled button.
    clickBoxes(w, {37, 2, 30, 9, 23, 16});
    ui(w).txt_TipEingabeS->setCurrentIndex(1);
    t.prompt().answerNo();
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::duplicateQuestion()});
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());
    QCOMPARE(ui(w).tipPanel->ticketMarks().count(), 6);
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// Enter in the Superzahl combo adds the ticket tip; with five marks the add is refused as
// incomplete.
void EntryTest::enterInTheSuperzahlListAddsAndRefusesAHalfMarkedTicket() {
    TestWindow t;
    MainWindow& w = showWindow(t);
    clickBoxes(w, {1, 2, 3, 4, 5});
    ui(w).txt_TipEingabeS->setCurrentIndex(4);
    ui(w).txt_TipEingabeS->setFocus();

    t.prompt().answerOk();
    QTest::keyClick(ui(w).txt_TipEingabeS, Qt::Key_Return);
    QCOMPARE(t.prompt().take(), QList<Message>{AddTip::incompleteMessage()});
    QCOMPARE(t.store().count(Keys::Tip), 0);
    QCOMPARE(w.state().tipLists().count(), 0);

    // The release of an Enter that went down elsewhere (closing a message box) does nothing.
    clickBoxes(w, {6});
    QTest::keyRelease(ui(w).txt_TipEingabeS, Qt::Key_Return);
    QCOMPARE(w.state().tipLists().count(), 0);
    QVERIFY(t.prompt().shown().isEmpty());

    QTest::keyClick(ui(w).txt_TipEingabeS, Qt::Key_Return);
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{QStringLiteral("01  02  03  04  05  06  - 3")});
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// ---------------------------------------------------------------- deleting and clearing

void EntryTest::deletingRemovesTheLowestKeyOfTheSelectedTip() {
    // A, B, A are stored under Tip0, Tip1, Tip2, while the sorted list shows A, A, B.
    TestWindow t;
    t.storeTips({A, B, A});
    MainWindow& w = showWindow(t);
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({A, A, B}));
    QVERIFY(!ui(w).cmd_Loeschen->isEnabled());
    enableZeigen(w);

    QListView* list = ui(w).Liste_Tips;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(ui(w).cmd_Loeschen->isEnabled());

    t.prompt().answerNo();
    ui(w).cmd_Loeschen->click();
    const Message question =
        Message::question(QStringLiteral("Soll der Tipp <") + A + QStringLiteral("> gelöscht werden?"),
                          QStringLiteral("Löschen"), Message::Icon::Question, Message::Button::No);
    QCOMPARE(t.prompt().take(), QList<Message>{question});
    QCOMPARE(t.store().count(Keys::Tip), 3);
    QVERIFY(ui(w).cmd_Loeschen->isEnabled());

    // Deleting A removes its lowest key, Tip0, leaving B at Tip1 and A at Tip2, and the delete
    // button is disabled again.
    t.prompt().answerYes();
    ui(w).cmd_Loeschen->click();
    QCOMPARE(t.prompt().take(), QList<Message>{question});
    QCOMPARE(storedTipKeys(t.store()), QStringList({"Tip1", "Tip2"}));
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({A, B}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({B, A}));
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 2"));
    QVERIFY(!ui(w).cmd_Loeschen->isEnabled());
    for (QPushButton* zeigen : ui(w).cmd_Zeigen)
        QVERIFY(!zeigen->isEnabled());

    // The freed key is filled by the next tip.
    ui(w).TippEingabe[0]->trigger();
    typeTip(w, {"7", "23", "5", "49", "12", "31"}, "4");
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(t.store().read(Keys::Tip, QStringLiteral("Tip0")), C);

    // "Tipp löschen" of the pop-up acts on the shown list, here the internal order.
    ui(w).Menue_Sort[1]->trigger();
    QCOMPARE(ui(w).tipPanel->shownList(), ui(w).Liste_Tips2);
    ui(w).Liste_Tips2->setCurrentIndex(ui(w).Liste_Tips2->model()->index(0, 0)); // B
    t.prompt().answerYes();
    ui(w).Tool_Loeschen->trigger();
    QCOMPARE(t.prompt().take().value(0).text,
             QStringLiteral("Soll der Tipp <") + B + QStringLiteral("> gelöscht werden?"));
    QCOMPARE(storedTipKeys(t.store()), QStringList({"Tip0", "Tip2"}));

    // Nothing selected: "<>", no key goes.
    ui(w).Liste_Tips2->selectionModel()->clear();
    t.prompt().answerYes();
    ui(w).Tool_Loeschen->trigger();
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Soll der Tipp <> gelöscht werden?"));
    QCOMPARE(t.store().count(Keys::Tip), 2);
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void EntryTest::deletingAllEmptiesListsStoreAndCurrentCounters() {
    TestWindow t;
    t.storeTips({A, B});
    MainWindow& w = showWindow(t);
    // All sixteen counters get distinct values so the test can see which are reset.
    for (int k = 0; k < 16; ++k)
        ui(w).Label_Auswerter[k]->setText(QString::number(k + 1));
    ui(w).cmd_Loeschen->setEnabled(true);
    enableZeigen(w);

    // A No to the question leaves store and lists intact.
    t.prompt().answerNo();
    ui(w).Menue_Clean->trigger();
    QCOMPARE(t.prompt().take(), QList<Message>{Message::question(
                                    QStringLiteral("Sollen wirklich alle Tipp´s gelöscht werden?"),
                                    QStringLiteral("Löschen"), Message::Icon::Question, Message::Button::No)});
    QCOMPARE(t.store().count(Keys::Tip), 2);
    QCOMPARE(w.state().tipLists().count(), 2);

    t.prompt().answerYes();
    ui(w).Menue_Clean->trigger();
    QVERIFY(listTexts(ui(w).Liste_Tips).isEmpty());
    QVERIFY(listTexts(ui(w).Liste_Tips2).isEmpty());
    QVERIFY(t.store().entries(Keys::Tip).isEmpty());
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 0"));
    QVERIFY(!ui(w).cmd_Loeschen->isEnabled());
    // Only the first eight counters are reset to zero; the other eight keep their values, and
    // every Zeigen button is disabled.
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(ui(w).Label_Auswerter[k]->text(), QStringLiteral("0"));
        QCOMPARE(ui(w).Label_Auswerter[8 + k]->text(), QString::number(9 + k));
        // The hit lists named the deleted tips.
        QVERIFY(!ui(w).cmd_Zeigen[k]->isEnabled());
    }
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void EntryTest::clearingTheEntryUnmarksTheTicket() {
    TestWindow t;
    // The entry colour is seeded in the store before create, so unmarked boxes must take it on.
    t.store().write(Keys::Ziehung, Keys::Color0, QString::number(0x00FF8040));
    MainWindow& w = showWindow(t);
    const QColor entry = Colors::fromStored(0x00FF8040);
    clickBoxes(w, {3, 17, 49});
    ui(w).txt_TipEingabeS->setCurrentIndex(5);

    // Clearing the ticket unmarks every box, resets the Superzahl and disables "Aufnehmen".
    ui(w).cmd_Loeschen1->click();
    for (int n : {3, 17, 49})
        QVERIFY2(looksUnmarked(ui(w).GeTipt[n - 1], n, entry), qPrintable(QString::number(n)));
    QCOMPARE(ui(w).tipPanel->ticketMarks().count(), 0);
    QCOMPARE(ui(w).txt_TipEingabeS->currentIndex(), 0);
    QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());

    // In Zahleneingabe mode the button keeps its state; the menu entry clears the same way.
    ui(w).TippEingabe[0]->trigger();
    typeTip(w, {"1", "2", "3", "", "", ""}, "2");
    ui(w).Menue_TipClean[0]->trigger();
    QCOMPARE(ui(w).txt_TipEingabe[1]->text(), QString());
    QCOMPARE(ui(w).txt_TipEingabeS->currentIndex(), 0);
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
    QTRY_VERIFY(ui(w).txt_TipEingabe[0]->hasFocus());
}

// ---------------------------------------------------------------- random tip

void EntryTest::randomTipFillsFieldsAndTicketAndRedrawsARepeat() {
    TestWindow t;
    MainWindow& w = showWindow(t);
    // Earlier marks on 40 and 41 and a typed 44 must be replaced, not merged with the random tip.
    clickBoxes(w, {40, 41});
    ui(w).txt_TipEingabe[0]->setText(QStringLiteral("44"));

    // 0.5 → 25, 0.5 again is redrawn to 0.0 → 1, then 49, 13, 7, 30; Superzahl 0.75 → 7
    t.fake().randomValues = {0.5, 0.5, 0.0, 0.99, 0.25, 0.125, 0.6, 0.75};
    ui(w).cmd_Zufall->click();
    QStringList fields;
    for (int i = 0; i < 6; ++i)
        fields.append(ui(w).txt_TipEingabe[i]->text());
    QCOMPARE(fields, QStringList({"25", "1", "49", "13", "7", "30"}));
    QCOMPARE(ui(w).txt_TipEingabeS->currentText(), QStringLiteral("7"));
    // The same six numbers are marked on the ticket, sorted and padded, and the old mark on 40 is
    // gone.
    QCOMPARE(ui(w).tipPanel->ticketMarks().numbers(), QStringList({"01", "07", "13", "25", "30", "49"}));
    QVERIFY(looksMarked(ui(w).GeTipt[24]));
    QVERIFY(!ui(w).tipPanel->ticketMarks().isMarked(39));
    QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
    QVERIFY(t.prompt().shown().isEmpty());

    // The random tip is added like a typed one, sorted into 01 07 13 25 30 49 with Superzahl 7.
    ui(w).cmd_Aufnehmen->click();
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{QStringLiteral("01  07  13  25  30  49  - 7")});
}

// QTEST_MAIN builds the application object and runs the private slots, data functions included, in
// declaration order.
QTEST_MAIN(EntryTest)
#include "entry_test.moc"
