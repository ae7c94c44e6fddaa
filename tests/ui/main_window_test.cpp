/*
 * Drives the main window through TestWindow and checks what a user would see and what gets written
 * to the settings store. It covers control names, captions and layout, the menu tree, first-start
 * defaults, values carried from one start to the next, list ordering, the Ctrl-click detail
 * message, shutdown by three routes, the width toggle and the handling of bad stored values. Each
 * test builds its own TestWindow and may seed the store or the tip list before create(). A test
 * uses restart() to see what a later start reads back. Widgets are reached by object name through
 * findChild or through the ui(w) accessor, and dialogs are observed and answered through
 * t.prompt().
 */
#include "app/program.h"
#include "settings/keys.h"
#include "ui/control_names.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {
// Three tip lines of six numbers and a super number after the dash; their text sorts as A, B, C,
// so tests store them out of order to tell the sorted list from the internal one.
const QString A = QStringLiteral("01  02  03  04  05  06  - 0");
const QString B = QStringLiteral("10  20  30  40  41  42  - 1");
const QString C = QStringLiteral("11  12  13  14  15  16  - 9");

// Flattens a menu into one caption per action, with "-" standing for a separator, so a whole menu
// layout can be compared in a single QCOMPARE.
QStringList actionTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : visibleCaption(action->text()));
    return texts;
}

// Clicks the middle of the row as drawn, on the viewport, because that is the widget that receives
// an item view's mouse events.
void clickEntry(QListView* list, int row, Qt::KeyboardModifiers modifiers) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}
} // namespace

// Each private slot is one test case run by QTEST_MAIN; shutdownStoresTheSameStateEveryWay takes
// its rows from the matching _data slot.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlCarriesItsName();
    void menusStandInOrderWithTheirCaptions();
    void firstStartShowsAllDefaults();
    void secondStartShowsThePreviousStart();
    void storedListOrderShowsInternalOrderAtOnce();
    void storedReversalOrdersTheListsAtStart();
    void reversingAndUnreversingTheLists();
    void choosingInternalOrderSwitchesListsAndDisablesButtons();
    void ctrlClickShowsTheDetailView();
    void shutdownStoresTheSameStateEveryWay_data();
    void shutdownStoresTheSameStateEveryWay();
    void widthButtonsAlternate();
    void badStoredValuesSkipOnlyTheirStep();
};

// Checks that every named control exists, the gaps in the numbering, a sample of captions and
// tooltips, and two positions.
void MainWindowTest::everyControlCarriesItsName() {
    TestWindow t;
    MainWindow& w = t.create();
    QCOMPARE(w.objectName(), QStringLiteral("Lotto"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Lotto 6 aus 49 Auswerteprogramm"));

    QStringList widgets = {"Frame1",
                           "Frame2",
                           "Frame3",
                           "Frame_Archiv",
                           "txt_TipEingabeS",
                           "txt_Superzahl",
                           "Liste_Tips",
                           "Liste_Tips2",
                           "Check_Tauschen",
                           "txt_Tipps",
                           "cmd_Aufnehmen",
                           "cmd_Zufall",
                           "cmd_Löschen",
                           "cmd_Löschen1",
                           "cmd_Paste",
                           "cmd_Print",
                           "cmd_Ziehung",
                           "cmd_Reset",
                           "cmd_Reset2",
                           "cmd_Übernahme",
                           "cmd_neu",
                           "cmd_PasteAuswertung",
                           "Label2",
                           "txt_Super6",
                           "txt_Spiel77",
                           "ZiehungDatum",
                           "cmd_Load",
                           "cmd_Save",
                           "alle_Ziehungen",
                           "cmd_ReMore",
                           "Logo",
                           "Command1",
                           "cmd_More",
                           "cmd_Ende",
                           "StatusBar",
                           "Picture1(0)",
                           "Picture1(1)"};
    // The list skips index 6, and the check after the loop confirms that no field carries that
    // name; Label3 likewise skips 7.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14})
        widgets << QStringLiteral("txt_TipEingabe(%1)").arg(i);
    // Two blocks of 49 number labels: the captions below show the first block counting up from 1
    // and the second counting down, so GeTipt(49+k) reads 49-k, for example GeTipt(97) reads 49-48
    // = 1.
    for (int i = 0; i < 98; ++i)
        widgets << QStringLiteral("GeTipt(%1)").arg(i);
    for (int i = 0; i < 16; ++i)
        widgets << QStringLiteral("Label_Auswerter(%1)").arg(i);
    for (int i = 0; i < 8; ++i)
        widgets << QStringLiteral("cmd_Zeigen(%1)").arg(i);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
        widgets << QStringLiteral("Label3(%1)").arg(i);
    // QVERIFY2 reports the missing name, so a failure points straight at the absent control.
    for (const QString& name : widgets)
        QVERIFY2(w.findChild<QWidget*>(name), qPrintable(name));
    QVERIFY(!w.findChild<QWidget*>("txt_TipEingabe(6)"));
    QVERIFY(!w.findChild<QWidget*>("Label3(7)"));

    const QList<std::pair<QString, QString>> captions = {{"LabelText(0)", "mein neuer Tipp"},
                                                         {"LabelText(1)", "gezogene Zahlen"},
                                                         {"LabelText(2)", "Super- zahl"},
                                                         {"LabelText(4)", "Zusatz- zahl"},
                                                         {"txt_Superzahl", "Super Zahl"},
                                                         {"Label(0)", "gesamt"},
                                                         {"Label(1)", "aktuell"},
                                                         {"Label3(0)", "Ergebnis"},
                                                         {"Label3(9)", "6er mit Superzahl"},
                                                         {"Label4(2)", "gespeicherte Ziehungen"},
                                                         {"txt_Tipps", "Tippzahlen                  Superzahl"},
                                                         {"GeTipt(0)", "1"},
                                                         {"GeTipt(48)", "49"},
                                                         {"GeTipt(49)", "49"},
                                                         {"GeTipt(97)", "1"}};
    for (const auto& [name, caption] : captions) {
        auto* label = w.findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
    }
    // A doubled ampersand is how a group box title shows one literal &.
    QCOMPARE(w.findChild<QGroupBox*>("Frame3")->title(), QStringLiteral("Speichern && Laden"));
    QCOMPARE(w.findChild<QGroupBox*>("Frame2")->title(), QStringLiteral("Meine Tipp´s"));
    QCOMPARE(w.findChild<QPushButton*>("cmd_Ziehung")->text(), QStringLiteral("viel Glück, Tipp auswerten"));
    QCOMPARE(w.findChild<QPushButton*>("cmd_Paste")->toolTip(), QStringLiteral("Zahlen aus Zwischenablage einfügen"));
    QCOMPARE(w.findChild<QLabel*>("Logo")->toolTip(), QStringLiteral("Klick me..."));
    QVERIFY(!w.findChild<QPushButton*>("cmd_Löschen1")->icon().isNull());
    QCOMPARE(w.findChild<QLineEdit*>("txt_TipEingabe(14)")->maxLength(), 1);
    QCOMPARE(w.findChild<QGroupBox*>("Frame2")->geometry(),
             QRect(Controls::tw(120), 0, Controls::tw(3015), Controls::tw(5655)));
    QCOMPARE(w.findChild<QLabel*>("GeTipt(8)")->mapTo(w.findChild<QGroupBox*>("Frame2"), QPoint()),
             QPoint(Controls::tw(480 + 240), Controls::tw(1080 + 240)));

    const QStringList panelTips = {"Status der Num-Taste", "Status der Feststelltaste", "Anzahl der Tip Einträge",
                                   "Letzter Programmstart", "Uhrzeit"};
    // Panel object names count from 1 while the tooltip list counts from 0, hence i + 1.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("StatusBar_Panel(%1)").arg(i + 1))->toolTip(), panelTips[i]);
    // The clock panel shows the same 19:42 that the first start writes as its start time.
    QCOMPARE(w.statusPanelText(5), QStringLiteral("19:42"));
}

// Compares the menu bar captions, then each menu's entries in order, separators included.
void MainWindowTest::menusStandInOrderWithTheirCaptions() {
    TestWindow t;
    MainWindow& w = t.create();
    QStringList bar;
    for (const QAction* action : w.menuBar()->actions())
        bar << visibleCaption(action->text());
    QCOMPARE(bar, QStringList({"Lotto", "Tipp Anordnung", "Hilfe", "sonstiges"}));

    QCOMPARE(actionTexts(w.findChild<QMenu*>("Menü(0)")),
             QStringList({"alle Tipp´s löschen", "\"mein neuer Tipp\" löschen", "\"gezogene Zahlen\" löschen",
                          "Grenze setzen", "Farbe", "-", "Lottozahlen speichern", "Lottozahlen laden",
                          "Ziehungen importieren…", "Ziehungen aktualisieren", "Quelle der Ziehungen…",
                          "Ziehungen exportieren…", "-", "Ende"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("Menue_Grenze")),
             QStringList({"100 Einträge", "1.000 Einträge", "5.000 Einträge", "10.000 Einträge", "30.000 Einträge"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("MenueColor")),
             QStringList({"Farbe für Eingabe", "Farbe für Tipp (Tippzettel)"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("Menü(1)")),
             QStringList({"Sortiert", "Interne Folge", "-", "Tipp Eingabeart", "-",
                          "Ziehung ohne Zusatzzahl (Regeln seit 2013)", "Systemtipp aufnehmen…"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("Eingabeart")), QStringList({"Zahleneingabe", "Tippzettel"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("Menü(2)")),
             QStringList({"Hilfe zu \"Meine Tipp´s\"", "Hilfe zu \"Ziehung\"", "Hilfe zum speichern und laden",
                          "Hilfe zum Ziehungsarchiv", "Tipp ändern", "Hilfe zu den Gewinnklassen",
                          "Hilfe zum Import und Export der Ziehungen", "Hilfe zur Prüfung gegen das Archiv", "-",
                          "Info über..."}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("Menü_sonstiges")),
             QStringList({"Zahlenstatistik", "Gewinnklassen (seit 2013)…", "Tipps gegen das Archiv prüfen…", "Internet",
                          "-", "Warnen, wenn Ziehungsarchiv kein Samstag oder Mittwoch ist"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("xxxxxxxx")), QStringList({"zur Webseite", "nach neuer Version suchen"}));
    QCOMPARE(actionTexts(w.findChild<QMenu*>("Menü_Tools")), QStringList({"Tipp löschen", "Tipp ändern"}));
    QVERIFY(w.findChild<QAction*>("Warnung")->isCheckable());
    // Action object names are checked one by one, and the failure message names the missing
    // action.
    for (const char* name : {"Max_Anzahl(4)", "Menü_Sort(1)", "TippEingabe(0)", "ColorTipp(1)", "Menü_TipClean(1)",
                             "Menü_Hilfe(4)", "Menü_Info", "Zahlen_Ex", "Zahlen_Im", "Menü_Ende", "zurWebseite",
                             "New_Version", "Auswertung", "Tool_Löschen", "Tool_Ändern", "Menü_Clean"})
        QVERIFY2(w.findChild<QAction*>(QString::fromUtf8(name)), name);
}

// Checks the defaults with nothing stored beforehand, and that the start time gets written.
void MainWindowTest::firstStartShowsAllDefaults() {
    TestWindow t;
    MainWindow& w = t.create();
    QVERIFY(!ui(w).Check_Tauschen->isChecked());
    for (int k = 0; k < 5; ++k)
        QCOMPARE(ui(w).Max_Anzahl[k]->isChecked(), k == 1);
    QCOMPARE(w.state().capacity().Grenze(), 1000.0);
    // The first block of number labels and the entry fields share one default color, and the
    // second block has another; badStoredValuesSkipOnlyTheirStep shows the second block following
    // the stored Color1 value.
    QCOMPARE(ui(w).GeTipt[0]->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(ui(w).txt_TipEingabe[3]->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(ui(w).GeTipt[60]->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
    QVERIFY(ui(w).TippEingabe[1]->isChecked());
    QVERIFY(!ui(w).TippEingabe[0]->isChecked());
    // A blank first entry followed by ten more, the last of which is 9.
    QCOMPARE(ui(w).txt_TipEingabeS->count(), 11);
    QCOMPARE(ui(w).txt_TipEingabeS->itemText(0), QString());
    QCOMPARE(ui(w).txt_TipEingabeS->itemText(10), QStringLiteral("9"));
    for (QLabel* counter : ui(w).Label_Auswerter)
        QCOMPARE(counter->text(), QStringLiteral("0"));
    for (int i = 7; i <= 14; ++i)
        QVERIFY(ui(w).txt_TipEingabe[i]->text().isEmpty());
    QVERIFY(ui(w).Menue_Sort[0]->isChecked());
    QVERIFY(!ui(w).Menue_Sort[1]->isChecked());
    QVERIFY(!ui(w).Liste_Tips->isHidden());
    QVERIFY(ui(w).Liste_Tips2->isHidden());
    QCOMPARE(w.statusPanelText(4), QStringLiteral("Letzter Start am: ?? um ??:??"));
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 0"));
    QCOMPARE(ui(w).ZiehungDatum->date(), QDate(2026, 12, 5));
    QVERIFY(!ui(w).Warnung->isChecked());
    // Narrow: the designed width, or wider where the counters need room.
    QVERIFY(w.width() >= Controls::tw(Program::NarrowWidth));
    QVERIFY(w.width() < Controls::tw(Program::WideWidth));
    QVERIFY(ui(w).cmd_More->isEnabled());
    QVERIFY(!ui(w).cmd_ReMore->isEnabled());
    for (QPushButton* button : ui(w).cmd_Zeigen)
        QVERIFY(button->isEnabled());
    // Deleting needs a selected entry, and none is selected at start.
    QVERIFY(!ui(w).cmd_Loeschen->isEnabled());
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (0 Datensätze)"));
    // The current start is written for the next one.
    QCOMPARE(t.store().read(Keys::Tolls, Keys::Date), QStringLiteral("05.Dez.2026"));
    QCOMPARE(t.store().read(Keys::Tolls, Keys::Time), QStringLiteral("19:42"));
    // No dialog may appear on a first start.
    QVERIFY(t.prompt().shown().isEmpty());
}

// The previous start's date and time are read for panel 4 before this start overwrites them;
// t.fake().now sets the time the second start records.
void MainWindowTest::secondStartShowsThePreviousStart() {
    TestWindow t;
    t.create();
    t.fake().now = QDateTime(QDate(2027, 3, 1), QTime(8, 5));
    MainWindow& w = t.restart();
    QCOMPARE(w.statusPanelText(4), QStringLiteral("Letzter Start am: 05.Dez.2026 um 19:42"));
    QCOMPARE(t.store().read(Keys::Tolls, Keys::Date), QStringLiteral("01.Mär.2027"));
    QCOMPARE(t.store().read(Keys::Tolls, Keys::Time), QStringLiteral("08:05"));
}

// Tolls/Sort set to 1 shows the internal list at once, in store order B, A, while the hidden
// sorted list still holds A, B.
void MainWindowTest::storedListOrderShowsInternalOrderAtOnce() {
    TestWindow t;
    t.store().write(Keys::Tolls, Keys::Sort, "1");
    t.storeTips({B, A});
    MainWindow& w = t.create();
    QVERIFY(ui(w).Liste_Tips->isHidden());
    QVERIFY(!ui(w).Liste_Tips2->isHidden());
    QVERIFY(ui(w).Menue_Sort[1]->isChecked());
    QVERIFY(!ui(w).Menue_Sort[0]->isChecked());
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({B, A}));
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({A, B}));
    // shownList reports whichever of the two lists is the visible one.
    QCOMPARE(ui(w).tipPanel->shownList(), ui(w).Liste_Tips2);
}

// Ziehung/Sort set to 1 checks the reverse box and reverses the sorted list, so B, C, A comes out
// as C, B, A; the stored value stays 1.
void MainWindowTest::storedReversalOrdersTheListsAtStart() {
    TestWindow t;
    t.store().write(Keys::Ziehung, Keys::Sort, "1");
    t.storeTips({B, C, A});
    MainWindow& w = t.create();
    QVERIFY(ui(w).Check_Tauschen->isChecked());
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({C, B, A}));
    // The reversal set pending at start acted on the empty list, so the internal view is in store order.
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({B, C, A}));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Sort), QStringLiteral("1"));
}

// Trace with B, C, A, A stored: the sorted list is A, A, B, C and the internal one is B, C, A, A.
// The first click reverses both and writes 1. The second click restores the sorted list and writes
// 0, but leaves the internal list at A, A, C, B until Tips_Lesen reloads it in store order.
void MainWindowTest::reversingAndUnreversingTheLists() {
    TestWindow t;
    t.storeTips({B, C, A, A});
    MainWindow& w = t.create();
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({A, A, B, C}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({B, C, A, A}));
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 4"));

    QTest::mouseClick(ui(w).Check_Tauschen, Qt::LeftButton);
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({C, B, A, A}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({A, A, C, B}));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Sort), QStringLiteral("1"));

    QTest::mouseClick(ui(w).Check_Tauschen, Qt::LeftButton);
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({A, A, B, C}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({A, A, C, B}));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Sort), QStringLiteral("0"));

    // Reading the tips again puts the internal list back in store order.
    ui(w).tipPanel->Tips_Lesen();
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({B, C, A, A}));
}

// Selecting a sorted entry enables deletion. Switching to internal order hides the sorted list,
// disables deletion and every cmd_Zeigen button, and stores 1 under Tolls/Sort. Switching back
// stores 0.
void MainWindowTest::choosingInternalOrderSwitchesListsAndDisablesButtons() {
    TestWindow t;
    t.storeTips({B, A});
    MainWindow& w = t.create();
    enableZeigen(w);
    // Row 0 of the sorted list is A.
    clickEntry(ui(w).Liste_Tips, 0, Qt::NoModifier);
    QVERIFY(ui(w).cmd_Loeschen->isEnabled());

    ui(w).Menue_Sort[1]->trigger();
    QVERIFY(ui(w).Menue_Sort[1]->isChecked());
    QVERIFY(!ui(w).Menue_Sort[0]->isChecked());
    QVERIFY(ui(w).Liste_Tips->isHidden());
    QVERIFY(!ui(w).Liste_Tips2->isHidden());
    QVERIFY(!ui(w).cmd_Loeschen->isEnabled());
    for (QPushButton* button : ui(w).cmd_Zeigen)
        QVERIFY(!button->isEnabled());
    QCOMPARE(t.store().read(Keys::Tolls, Keys::Sort), QStringLiteral("1"));

    ui(w).Menue_Sort[0]->trigger();
    QVERIFY(ui(w).Menue_Sort[0]->isChecked());
    QVERIFY(!ui(w).Menue_Sort[1]->isChecked());
    QVERIFY(!ui(w).Liste_Tips->isHidden());
    QCOMPARE(t.store().read(Keys::Tolls, Keys::Sort), QStringLiteral("0"));
}

// Stored C, "kaputt", A, B sort to A, B, C, "kaputt", since digits sort before letters. The tip
// number in the message is the sorted row plus one, so row 2 gives C as number 3 and row 3 gives
// "kaputt" as number 4.
void MainWindowTest::ctrlClickShowsTheDetailView() {
    TestWindow t;
    t.storeTips({C, "kaputt", A, B});
    MainWindow& w = t.create();
    // The window is shown and exposed so that visualRect and the viewport height reflect real
    // geometry.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Nothing selected, no entry under the pointer: nothing shown.
    QTest::mouseClick(ui(w).Liste_Tips->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(5, ui(w).Liste_Tips->viewport()->height() - 3));
    QVERIFY(t.prompt().shown().isEmpty());

    // The answer is queued before the click that raises the message.
    t.prompt().answerOk();
    clickEntry(ui(w).Liste_Tips, 2, Qt::ControlModifier);
    QCOMPARE(t.prompt().shown().size(), 1);
    const Message detail = t.prompt().take().first();
    // Parts of the message are separated by \r; the numbers are the tip text before the dash and
    // the super number after it.
    QCOMPARE(detail.text, QStringLiteral("Tipp Nummer: 3\r\rTipzahlen 11  12  13  14  15  16\rSuperzahl 9"));
    QVERIFY(!detail.title.has_value());
    QCOMPARE(detail.icon, Message::Icon::None);
    QCOMPARE(detail.buttons, Message::Buttons::Ok);

    // Ctrl + Shift and a plain click show nothing.
    clickEntry(ui(w).Liste_Tips, 1, Qt::ControlModifier | Qt::ShiftModifier);
    clickEntry(ui(w).Liste_Tips, 1, Qt::NoModifier);
    QVERIFY(t.prompt().shown().isEmpty());

    // A malformed entry shows what stands at the positions.
    t.prompt().answerOk();
    clickEntry(ui(w).Liste_Tips, 3, Qt::ControlModifier);
    QCOMPARE(t.prompt().take().first().text, QStringLiteral("Tipp Nummer: 4\r\rTipzahlen kaputt\rSuperzahl "));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// Three ways to close: the end button, the end menu action and closing the window itself.
void MainWindowTest::shutdownStoresTheSameStateEveryWay_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("button") << "button";
    QTest::newRow("menu") << "menu";
    QTest::newRow("close box") << "close";
}

// Sets values on screen, closes, checks the store, then restarts at a later time to see what comes
// back.
void MainWindowTest::shutdownStoresTheSameStateEveryWay() {
    QFETCH(QString, way);
    TestWindow t;
    MainWindow& w = t.create();
    w.show();
    // Counters 8 to 15 get i*3 so each stored value can be traced: counter 15 is stored under
    // trefferZaehler(8) as 45.
    for (int i = 8; i <= 15; ++i)
        ui(w).Label_Auswerter[i]->setText(QString::number(i * 3));
    // Counter 0 is set as well, but after the restart it reads 0 again, so it is not carried over.
    ui(w).Label_Auswerter[0]->setText("17");
    ui(w).ZiehungDatum->setDate(QDate(2026, 11, 28));
    // The leading blank of Super6 survives the round trip unchanged.
    ui(w).txt_Super6->setText(" 12345");
    ui(w).txt_Spiel77->setText("7654321");
    if (way == "button")
        QTest::mouseClick(ui(w).cmd_Ende, Qt::LeftButton);
    else if (way == "menu")
        ui(w).Menue_Ende->trigger();
    else
        w.close();
    QVERIFY(!w.isVisible());

    for (int i = 8; i <= 15; ++i)
        QCOMPARE(t.store().read(Keys::Ziehung, Keys::trefferZaehler(i - 7)), QString::number(i * 3));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Super6), QStringLiteral(" 12345"));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::Spiel77), QStringLiteral("7654321"));
    // The restart runs on 12 Dec 2026, yet the draw date shown is the stored 28 Nov 2026.
    t.fake().now = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    MainWindow& again = t.restart();
    QCOMPARE(ui(again).ZiehungDatum->date(), QDate(2026, 11, 28));
    QCOMPARE(ui(again).Label_Auswerter[15]->text(), QStringLiteral("45"));
    QCOMPARE(ui(again).Label_Auswerter[0]->text(), QStringLiteral("0"));
    QCOMPARE(ui(again).txt_Super6->text(), QStringLiteral(" 12345"));
}

// cmd_More widens the window by at least the designed difference, after which only cmd_ReMore is
// enabled; cmd_ReMore returns to the exact narrow width and swaps the buttons back.
void MainWindowTest::widthButtonsAlternate() {
    TestWindow t;
    MainWindow& w = t.create();
    const int narrow = w.width();
    QTest::mouseClick(ui(w).cmd_More, Qt::LeftButton);
    QVERIFY(w.width() >= narrow + Controls::tw(Program::WideWidth - Program::NarrowWidth));
    QVERIFY(!ui(w).cmd_More->isEnabled());
    QVERIFY(ui(w).cmd_ReMore->isEnabled());
    QTest::mouseClick(ui(w).cmd_ReMore, Qt::LeftButton);
    QCOMPARE(w.width(), narrow);
    QVERIFY(ui(w).cmd_More->isEnabled());
    QVERIFY(!ui(w).cmd_ReMore->isEnabled());
}

// Each stored value is bad or unusual in its own way; the test checks that a bad one falls back to
// its default while the others still apply and no dialog appears.
void MainWindowTest::badStoredValuesSkipOnlyTheirStep() {
    TestWindow t;
    SettingsStore& s = t.store();
    // Not 0 or 1, so the reverse box stays unchecked.
    s.write(Keys::Ziehung, Keys::Sort, "ja");
    // Capacity index 7 lies outside the five menu entries.
    s.write(Keys::Tolls, Keys::MaxGrenze, "7");
    // An unreadable Color0 is skipped while Color1 still colors the second block of number labels.
    s.write(Keys::Ziehung, Keys::Color0, "gelb");
    s.write(Keys::Ziehung, Keys::Color1, "255");
    s.write(Keys::Ziehung, Keys::TippArt, "0");
    s.write(Keys::Tolls, Keys::Sort, "9");
    // An unparseable date leaves the date picker at its default.
    s.write(Keys::Ziehung, Keys::Datum, "kein Datum");
    s.write(Keys::Ziehung, Keys::ErrorDay, "True");
    // zahl(0) fills entry field 7, as the check below shows.
    s.write(Keys::Ziehung, Keys::zahl(0), "7");
    // A broken line and an empty line are loaded as entries: the empty one sorts first and all
    // three are counted.
    t.storeTips({"kaputt", "", A});
    MainWindow& w = t.create();

    QVERIFY(!ui(w).Check_Tauschen->isChecked());
    // A capacity index outside the menu means the default entry, never an empty limit.
    QVERIFY(ui(w).Max_Anzahl[1]->isChecked());
    QCOMPARE(w.state().capacity().Grenze(), 1000.0);
    QCOMPARE(ui(w).GeTipt[60]->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
    QVERIFY(ui(w).TippEingabe[0]->isChecked());
    QVERIFY(ui(w).Menue_Sort[0]->isChecked());
    QCOMPARE(ui(w).ZiehungDatum->date(), QDate(2026, 12, 5));
    QVERIFY(ui(w).Warnung->isChecked());
    QCOMPARE(ui(w).txt_TipEingabe[7]->text(), QStringLiteral("7"));
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({"", A, "kaputt"}));
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 3"));
    QVERIFY(t.prompt().shown().isEmpty());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
