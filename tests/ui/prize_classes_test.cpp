// Today's rules in the main window: draws without Zusatzzahl and the window "Gewinnklassen".
#include "draw/draw_fields.h"
#include "settings/keys.h"
#include "ui/prize_classes_window.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Each tip is six numbers and, after the dash, a Superzahl. The class notes are against the draw
// 03 11 17 28 40 49 with Superzahl 5 that most tests set.
const QString T1 = QStringLiteral("03  05  11  17  22  33  - 1"); // 3 Richtige, the old Zusatzzahl 5 among them
const QString T3 = QStringLiteral("03  11  17  28  40  44  - 5"); // 5 Richtige + Superzahl: class 3
const QString T7 = QStringLiteral("03  11  17  22  33  44  - 5"); // 3 Richtige + Superzahl: class 7
const QString T9 = QStringLiteral("03  11  22  33  44  45  - 5"); // 2 Richtige + Superzahl: class 9
const QString Tn = QStringLiteral("01  02  04  06  07  08  - 5"); // none

// Given to the draw-date field before the archive save, so the saved record does not depend on the
// day the test runs.
const QDate Saturday(2026, 12, 5);

// Found by object name, so this is null if the window has no such action; the first test checks
// that before using it.
QAction* option(MainWindow& w) {
    return w.findChild<QAction*>(QStringLiteral("Ohne_Zusatzzahl"));
}

// Entry index 13 is the seventh draw field: setDraw puts draw position 6 (0-based) into field 7 +
// 6 = 13.
QLineEdit* zusatzzahl(MainWindow& w) {
    return ui(w).txt_TipEingabe[13];
}

// Fills entry fields 7 to 14 from texts in order. value() gives an empty string past the end, so
// setDraw(w, {}) empties the whole draw.
void setDraw(MainWindow& w, const QStringList& texts) {
    for (int i = 0; i < 8; ++i)
        ui(w).txt_TipEingabe[7 + i]->setText(texts.value(i));
}

// Reads the same eight fields in the same order setDraw writes them, so its result compares
// directly with a setDraw list.
QStringList drawTexts(MainWindow& w) {
    QStringList texts;
    for (int i = 7; i <= 14; ++i)
        texts.append(ui(w).txt_TipEingabe[i]->text());
    return texts;
}

// The OK is queued before the click because the prompt is asked while the click runs. take() also
// clears the record, so later checks start with no boxes shown.
void evaluate(TestWindow& t) {
    t.prompt().answerOk();
    ui(t.window()).cmd_Ziehung->click();
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Auswertung fertig."));
}

// Null while no prize window exists; the tests wait for it to turn null again after closing.
PrizeClassesWindow* prizeWindow(MainWindow& w) {
    return w.findChild<PrizeClassesWindow*>(QStringLiteral("Gewinnklassen"));
}

QTableView* table(PrizeClassesWindow* g) {
    return g->findChild<QTableView*>(QStringLiteral("Tabelle_Gewinnklassen"));
}

// Class k is on row k-1. As the tests read them, column 1 holds the class text, 2 the count of
// tips, 3 the quote and 4 the winnings.
QString cell(PrizeClassesWindow* g, int klasse, int column) {
    return table(g)->model()->index(klasse - 1, column).data().toString();
}

// Returns the column for classes 1 to 9, in class order.
QStringList column(PrizeClassesWindow* g, int c) {
    QStringList texts;
    for (int k = 1; k <= 9; ++k)
        texts.append(cell(g, k, c));
    return texts;
}

// The label must exist: its pointer is used without a check.
QString label(PrizeClassesWindow* g, const char* name) {
    return g->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// The quote of class k typed the way a user does: choose the cell, F2, replace the text, Enter.
void typeQuote(PrizeClassesWindow* g, int klasse, const QString& text) {
    QTableView* view = table(g);
    view->setFocus();
    // Column 3 is the quote column.
    view->setCurrentIndex(view->model()->index(klasse - 1, 3));
    QTest::keyClick(view, Qt::Key_F2);
    // The test fails here unless F2 opened a QLineEdit as the cell's index widget.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
    QVERIFY(editor);
    // Selecting all and then Backspace empties the field, so the typed text replaces the old quote
    // rather than being added to it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table commits the text once the editor's Enter has been handled.
    QTRY_VERIFY(!view->indexWidget(view->currentIndex()));
}

// The one 40-byte record of lotto.sav: its eight little-endian 16-bit numbers, read byte by byte.
std::array<qint16, 8> storedNumbers() {
    // Opened relative to the working directory, where the save button's archive is looked for.
    QFile file(QStringLiteral("lotto.sav"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != 40)
        return {};
    std::array<qint16, 8> numbers{};
    for (int i = 0; i < 8; ++i)
        numbers[i] = qint16(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
    return numbers;
}

} // namespace

// Each slot builds its own TestWindow. t.restart() builds a new main window on the same store,
// which the tests use to check what survives a restart.
class PrizeClassesTest : public QObject {
    Q_OBJECT

private slots:
    void optionIsOffAtFirstStartAndKeptAcrossRestarts();
    void evaluationWithoutZusatzzahl();
    void enterPassesOverTheDisabledZusatzzahl();
    void pastingTodaysDrawNeedsNoZusatzzahl();
    void archiveStoresZeroAndLoadsItAsEmpty();
    void windowOpensFromMenuAndButtonAndComesToTheFront();
    void windowCountsSumsAndBalance();
    void typedAmountsThatAreNoAmountAreRefused();
    void windowFollowsTheRuleOfTheZeigenButtons();
    void zeigenListsTheTipsOfAClass();
};

void PrizeClassesTest::optionIsOffAtFirstStartAndKeptAcrossRestarts() {
    TestWindow t;
    // Keys::zahl(6) is the seventh draw field, the Zusatzzahl. It is written before create() so
    // that the first start shows it.
    t.store().write(Keys::Ziehung, Keys::zahl(6), QStringLiteral("05"));
    MainWindow& w = t.create();
    QVERIFY(option(w));
    QVERIFY(option(w)->isCheckable());
    QCOMPARE(visibleCaption(option(w)->text()), QStringLiteral("Ziehung ohne Zusatzzahl (Regeln seit 2013)"));
    QVERIFY(ui(w).Menue[1]->actions().contains(option(w)));
    QVERIFY(!option(w)->isChecked());
    QVERIFY(zusatzzahl(w)->isEnabled());
    QCOMPARE(zusatzzahl(w)->text(), QStringLiteral("05"));
    // The default "off" is not written; the key appears only once the user toggles the option.
    QVERIFY(!t.store().contains(Keys::Tolls, Keys::OhneZusatzzahl));

    option(w)->trigger();
    QVERIFY(option(w)->isChecked());
    // Turning the option on stores "True", and it also disables and empties the Zusatzzahl field.
    QCOMPARE(t.store().read(Keys::Tolls, Keys::OhneZusatzzahl, QString()), QStringLiteral("True"));
    QVERIFY(!zusatzzahl(w)->isEnabled());
    QCOMPARE(zusatzzahl(w)->text(), QString());

    // The remembered Zusatzzahl of an older draw does not come back while the option is on.
    MainWindow& second = t.restart();
    QVERIFY(option(second)->isChecked());
    QVERIFY(!zusatzzahl(second)->isEnabled());
    QCOMPARE(zusatzzahl(second)->text(), QString());
    // Clearing the draw keeps the rules.
    ui(second).cmd_neu->click();
    QVERIFY(option(second)->isChecked());

    option(second)->trigger();
    // Turning it off stores "False" rather than removing the key.
    QCOMPARE(t.store().read(Keys::Tolls, Keys::OhneZusatzzahl, QString()), QStringLiteral("False"));
    QVERIFY(zusatzzahl(second)->isEnabled());
    MainWindow& third = t.restart();
    QVERIFY(!option(third)->isChecked());
    QVERIFY(zusatzzahl(third)->isEnabled());
    // No answer was queued, so any box shown during the toggles and restarts would appear here.
    QVERIFY(t.prompt().shown().isEmpty());
}

void PrizeClassesTest::evaluationWithoutZusatzzahl() {
    TestWindow t;
    t.storeTips({T1, T3, T9, Tn});
    MainWindow& w = t.create();
    option(w)->trigger();
    // The seventh field is left empty and the Superzahl is 5.
    setDraw(w, {"3", "11", "17", "28", "40", "49", "", "5"});

    evaluate(t);
    QVERIFY(t.prompt().unexpected().isEmpty());
    // Evaluation pads the six numbers to two digits ("3" becomes "03") but leaves the Superzahl as
    // typed.
    QCOMPARE(drawTexts(w), (QStringList{"03", "11", "17", "28", "40", "49", "", "5"}));
    // The default "missing" tells an absent key from a stored empty Zusatzzahl: here it is stored
    // as empty.
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::zahl(6), QStringLiteral("missing")), QString());
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::zahl(0), QStringLiteral("missing")), QStringLiteral("03"));
    // Old classes: T1 is a plain "3er" now, T3 a "5er"; nothing "mit Zusatzzahl".
    QStringList counters;
    for (int k = 0; k < 8; ++k)
        counters.append(ui(w).Label_Auswerter[k]->text());
    // Two of the old counters show 1, for T1 and T3. T9 (2 Richtige) and Tn fall in no old class.
    QCOMPARE(counters, (QStringList{"1", "0", "0", "0", "1", "0", "0", "0"}));
    // Index k-1 is class k: T3 gives class 3 (index 2), T1 with 3 Richtige and no Superzahl gives
    // class 8 (index 7), and T9 gives class 9 (index 8).
    QCOMPARE(w.state().trefferlisten().klassenCounts, (std::array<int, 9>{0, 0, 1, 0, 0, 0, 0, 1, 1}));

    // Off again: the same draw lacks its Zusatzzahl, and the switch back to today's rules is offered.
    option(w)->trigger();
    // Answering No declines the offered switch back to today's rules, so the option stays off.
    t.prompt().answerNo();
    ui(w).cmd_Ziehung->click();
    // The question about today's rules is the only box shown; the evaluation does not go on to its
    // completion notice.
    QCOMPARE(t.prompt().take(), QList<Message>{DrawFields::heutigeRegelnFrage()});
    QVERIFY(!option(w)->isChecked());
}

void PrizeClassesTest::enterPassesOverTheDisabledZusatzzahl() {
    TestWindow t;
    MainWindow& w = t.create();
    option(w)->trigger();
    w.show();
    // The window must be active for focus and key clicks to reach the fields.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ui(w).txt_TipEingabe[12]->setFocus();
    QTest::keyClicks(ui(w).txt_TipEingabe[12], QStringLiteral("49"));
    QTest::keyClick(ui(w).txt_TipEingabe[12], Qt::Key_Return);
    // Enter after the sixth number skips the disabled field 13 and lands on field 14, the
    // Superzahl; QTRY leaves time for the focus change to be processed.
    QTRY_VERIFY(ui(w).txt_TipEingabe[14]->hasFocus());
    QVERIFY(t.prompt().shown().isEmpty());
}

void PrizeClassesTest::pastingTodaysDrawNeedsNoZusatzzahl() {
    TestWindow t;
    MainWindow& w = t.create();
    // Six numbers and a seventh value, with no Zusatzzahl among them.
    const QString today = QStringLiteral("03 05 10 14 25 49 3\n");
    // Under the old rules the Zusatzzahl is missing.
    QGuiApplication::clipboard()->setText(today);
    t.prompt().answerOk();
    ui(w).cmd_PasteAuswertung->click();
    // One OK was queued for the refusal, so startsWith checks only its first sentence.
    QVERIFY(t.prompt().take().value(0).text.startsWith("Der Inhalt der Zwischenablage kann nicht verwendet werden."));

    option(w)->trigger();
    QGuiApplication::clipboard()->setText(today);
    ui(w).cmd_PasteAuswertung->click();
    QVERIFY(t.prompt().shown().isEmpty());
    // With the option on, the seventh value becomes the Superzahl, the Zusatzzahl field stays
    // empty, and the numbers are padded.
    QCOMPARE(drawTexts(w), (QStringList{"03", "05", "10", "14", "25", "49", "", "3"}));
}

void PrizeClassesTest::archiveStoresZeroAndLoadsItAsEmpty() {
    TestWindow t;
    MainWindow& w = t.create();
    option(w)->trigger();
    ui(w).ZiehungDatum->setDate(Saturday);
    setDraw(w, {"03", "11", "17", "28", "40", "49", "07", "5"}); // the 7 cannot stay while the option is on
    QCOMPARE(zusatzzahl(w)->text(), QString());
    ui(w).txt_Super6->setText(QStringLiteral("123456"));
    ui(w).txt_Spiel77->setText(QStringLiteral("1234567"));
    t.prompt().answerYes();
    ui(w).cmd_Save->click();
    QCOMPARE(t.prompt().take().size(), 1);
    // The empty Zusatzzahl is stored as 0 in the seventh slot.
    QCOMPARE(storedNumbers(), (std::array<qint16, 8>{3, 11, 17, 28, 40, 49, 0, 5}));

    // Empties all eight fields, so what follows shows only what the load puts back.
    setDraw(w, {});
    t.prompt().answerYes();
    ui(w).cmd_Load->click();
    // Loaded numbers come back without padding, and the stored 0 shows as an empty field while the
    // option is on.
    QCOMPARE(drawTexts(w), (QStringList{"3", "11", "17", "28", "40", "49", "", "5"}));

    // Off: the record loads as it always did, 0 included.
    option(w)->trigger();
    t.prompt().answerYes();
    ui(w).cmd_Load->click();
    QCOMPARE(drawTexts(w), (QStringList{"3", "11", "17", "28", "40", "49", "0", "5"}));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void PrizeClassesTest::windowOpensFromMenuAndButtonAndComesToTheFront() {
    TestWindow t;
    MainWindow& w = t.create();
    // The window is not created until it is first opened.
    QVERIFY(!prizeWindow(w));
    auto* menu = w.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"));
    QVERIFY(menu);
    QCOMPARE(visibleCaption(menu->text()), QStringLiteral("Gewinnklassen (seit 2013)…"));
    const QList<QAction*> sonstiges = ui(w).Menue_sonstiges->actions();
    // The menu entry sits directly after Auswertung in Menue_sonstiges.
    QCOMPARE(sonstiges.indexOf(menu), sonstiges.indexOf(ui(w).Auswertung) + 1);
    auto* button = w.findChild<QPushButton*>(QStringLiteral("cmd_Gewinnklassen"));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), static_cast<QWidget*>(ui(w).Frame1));
    // The button lies inside the frame and over none of the frame's other controls.
    QVERIFY(ui(w).Frame1->rect().contains(button->geometry()));
    // Only direct, visible children of the frame are checked; the failure names the control that
    // overlaps the button.
    for (QWidget* other : ui(w).Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isVisibleTo(ui(w).Frame1))
            QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }

    menu->trigger();
    PrizeClassesWindow* g = prizeWindow(w);
    QVERIFY(g);
    QVERIFY(g->isVisible());
    QVERIFY(g->isWindow());
    // Non-modal, so the main window stays usable while it is open.
    QCOMPARE(g->windowModality(), Qt::NonModal);
    QCOMPARE(g->windowTitle(), QStringLiteral("Gewinnklassen"));
    QCOMPARE(column(g, 1), (QStringList{"6 Richtige + Superzahl", "6 Richtige", "5 Richtige + Superzahl", "5 Richtige",
                                        "4 Richtige + Superzahl", "4 Richtige", "3 Richtige + Superzahl", "3 Richtige",
                                        "2 Richtige + Superzahl"}));

    button->click();
    // A second open reuses the existing window instead of creating another.
    QCOMPARE(w.findChildren<PrizeClassesWindow*>().size(), 1);
    QCOMPARE(prizeWindow(w), g);
    g->close();
    // Closing removes the window. QTRY gives the event loop time, since the removal need not
    // happen inside close().
    QTRY_VERIFY(!prizeWindow(w));
    button->click();
    g = prizeWindow(w);
    QVERIFY(g);
    QVERIFY(QTest::qWaitForWindowActive(g));
    // Escape closes the window as well.
    QTest::keyClick(g, Qt::Key_Escape);
    QTRY_VERIFY(!prizeWindow(w));
}

void PrizeClassesTest::windowCountsSumsAndBalance() {
    TestWindow t;
    // T7 appears twice, so class 7 counts 2.
    t.storeTips({T1, T3, T7, T9, Tn, T7});
    MainWindow& w = t.create();
    option(w)->trigger();
    setDraw(w, {"03", "11", "17", "28", "40", "49", "", "5"});
    evaluate(t);
    w.findChild<QPushButton*>(QStringLiteral("cmd_Gewinnklassen"))->click();
    PrizeClassesWindow* g = prizeWindow(w);
    QVERIFY(g);
    g->show();
    QVERIFY(QTest::qWaitForWindowActive(g));

    // Class 3 holds T3, class 7 holds both T7s, class 8 holds T1 and class 9 holds T9; Tn has no
    // class.
    QCOMPARE(column(g, 2), (QStringList{"0", "0", "1", "0", "0", "0", "2", "1", "1"}));
    // Tn counts as a tip here even though it wins nothing.
    QCOMPARE(label(g, "txt_Tipps"), QStringLiteral("6"));
    QCOMPARE(g->findChild<QLineEdit*>(QStringLiteral("txt_EinsatzProTipp"))->text(), QStringLiteral("1,20 €"));
    // Stake is 6 tips × 1,20 € = 7,20 €.
    QCOMPARE(label(g, "txt_Einsatz"), QStringLiteral("7,20 €"));
    QCOMPARE(label(g, "txt_GewinnGesamt"), QStringLiteral("0,00 €"));
    // Balance is total winnings minus stake, 0,00 − 7,20; it is shown in red while negative.
    QCOMPARE(label(g, "txt_Bilanz"), QStringLiteral("-7,20 €"));
    QCOMPARE(g->findChild<QLabel*>(QStringLiteral("txt_Bilanz"))->palette().color(QPalette::WindowText),
             QColor(192, 0, 0));

    // Quotes are typed in German notation with a dot as thousands separator; "21,1" shows as 21,10
    // € and "6" as 6,00 €.
    typeQuote(g, 3, QStringLiteral("3.338,70"));
    typeQuote(g, 7, QStringLiteral("21,1"));
    typeQuote(g, 9, QStringLiteral("6"));
    QCOMPARE(cell(g, 3, 3), QStringLiteral("3.338,70 €"));
    QCOMPARE(cell(g, 3, 4), QStringLiteral("3.338,70 €"));
    // Winnings are count × quote: 2 × 21,10 = 42,20.
    QCOMPARE(cell(g, 7, 4), QStringLiteral("42,20 €"));
    QCOMPARE(cell(g, 9, 4), QStringLiteral("6,00 €"));
    // Class 8 has a tip but no quote, so it wins 0,00 €.
    QCOMPARE(cell(g, 8, 4), QStringLiteral("0,00 €"));
    // 3.338,70 + 42,20 + 6,00 = 3.386,90.
    QCOMPARE(label(g, "txt_GewinnGesamt"), QStringLiteral("3.386,90 €"));
    // 3.386,90 − 7,20 = 3.379,70; a positive balance is shown in green.
    QCOMPARE(label(g, "txt_Bilanz"), QStringLiteral("3.379,70 €"));
    QCOMPARE(g->findChild<QLabel*>(QStringLiteral("txt_Bilanz"))->palette().color(QPalette::WindowText),
             QColor(0, 128, 0));
    // Quotes are stored as whole cents in the draw's group: 3.338,70 becomes "333870".
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::quote(3), QString()), QStringLiteral("333870"));
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::quote(7), QString()), QStringLiteral("2110"));

    QLineEdit* stake = g->findChild<QLineEdit*>(QStringLiteral("txt_EinsatzProTipp"));
    stake->setFocus();
    stake->selectAll();
    // A plain "600" is taken as euros.
    QTest::keyClicks(stake, QStringLiteral("600"));
    QTest::keyClick(stake, Qt::Key_Return);
    QCOMPARE(visibleCaption(stake->text()), QStringLiteral("600,00 €"));
    QCOMPARE(label(g, "txt_Einsatz"), QStringLiteral("3.600,00 €"));
    // 6 × 600,00 = 3.600,00 stake, and 3.386,90 − 3.600,00 = −213,10.
    QCOMPARE(label(g, "txt_Bilanz"), QStringLiteral("-213,10 €"));
    // The stake is stored in cents in the options group, not with the draw.
    QCOMPARE(t.store().read(Keys::Tolls, Keys::EinsatzProTipp, QString()), QStringLiteral("60000"));

    // Quotes and stake come back after a restart; the quotes go with the draw when it is cleared.
    MainWindow& second = t.restart();
    second.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"))->trigger();
    g = prizeWindow(second);
    QCOMPARE(column(g, 3), (QStringList{"0,00 €", "0,00 €", "3.338,70 €", "0,00 €", "0,00 €", "0,00 €", "21,10 €",
                                        "0,00 €", "6,00 €"}));
    QCOMPARE(g->findChild<QLineEdit*>(QStringLiteral("txt_EinsatzProTipp"))->text(), QStringLiteral("600,00 €"));
    // The new main window has not evaluated yet, so every count is 0 while the quotes are back.
    QCOMPARE(column(g, 2), QStringList(9, QStringLiteral("0")));
    ui(second).cmd_neu->click();
    // Clearing the draw empties the quotes but keeps the stake.
    QCOMPARE(column(g, 3), QStringList(9, QStringLiteral("0,00 €")));
    QCOMPARE(g->findChild<QLineEdit*>(QStringLiteral("txt_EinsatzProTipp"))->text(), QStringLiteral("600,00 €"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void PrizeClassesTest::typedAmountsThatAreNoAmountAreRefused() {
    TestWindow t;
    t.storeTips({T7});
    // A quote kept for the draw that is evaluated.
    const QStringList draw{"03", "11", "17", "28", "40", "49", "05", "5"};
    for (int i = 0; i < 8; ++i)
        t.store().write(Keys::Ziehung, Keys::zahl(i), draw[i]);
    t.store().write(Keys::Ziehung, Keys::quote(7), QStringLiteral("2110"));
    MainWindow& w = t.create();
    setDraw(w, {"03", "11", "17", "28", "40", "49", "05", "5"});
    evaluate(t);
    w.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"))->trigger();
    PrizeClassesWindow* g = prizeWindow(w);
    g->show();
    QVERIFY(QTest::qWaitForWindowActive(g));
    // The one T7 tip is in class 7, which pays 21,10.
    QCOMPARE(label(g, "txt_GewinnGesamt"), QStringLiteral("21,10 €"));

    // A non-number, a negative amount and a misplaced dot are each refused with the same message
    // naming the typed text.
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("12.5")}) {
        // Queued before typing, because the box appears while the typed text is committed.
        t.prompt().answerOk();
        typeQuote(g, 7, typed);
        // QTRY waits for the box, which may come only after the editor has closed.
        QTRY_COMPARE(t.prompt().shown().size(), 1);
        const Message m = t.prompt().take().first();
        QCOMPARE(m.text, QStringLiteral("„%1“ ist kein gültiger Betrag.\rBitte geben Sie die Quote in Euro ein, zum "
                                        "Beispiel 1.234,56.")
                             .arg(typed));
        QCOMPARE(m.title, std::optional<QString>(QStringLiteral("Gewinnklassen")));
        QCOMPARE(int(m.icon), int(Message::Icon::Exclamation));
        // After each refusal the old quote, the total and the stored cents are unchanged.
        QCOMPARE(cell(g, 7, 3), QStringLiteral("21,10 €"));
        QCOMPARE(label(g, "txt_GewinnGesamt"), QStringLiteral("21,10 €"));
        QCOMPARE(t.store().read(Keys::Ziehung, Keys::quote(7), QString()), QStringLiteral("2110"));
    }

    QLineEdit* stake = g->findChild<QLineEdit*>(QStringLiteral("txt_EinsatzProTipp"));
    stake->setFocus();
    stake->selectAll();
    // Two commas make no amount.
    QTest::keyClicks(stake, QStringLiteral("1,2,3"));
    t.prompt().answerOk();
    QTest::keyClick(stake, Qt::Key_Return);
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("„1,2,3“ ist kein gültiger Betrag.\rBitte geben Sie den Einsatz pro Tipp "
                                           "in Euro ein, zum Beispiel 1,20."));
    QCOMPARE(visibleCaption(stake->text()), QStringLiteral("1,20 €"));
    QCOMPARE(label(g, "txt_Einsatz"), QStringLiteral("1,20 €"));
    QVERIFY(!t.store().contains(Keys::Tolls, Keys::EinsatzProTipp));

    // Escape while typing a quote ends the typing only.
    QTableView* view = table(g);
    view->setFocus();
    // Row 6 is class 7.
    view->setCurrentIndex(view->model()->index(6, 3));
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = view->indexWidget(view->currentIndex());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("99"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!view->indexWidget(view->currentIndex()));
    QVERIFY(g->isVisible());
    QCOMPARE(cell(g, 7, 3), QStringLiteral("21,10 €"));

    // An emptied quote is no quote.
    typeQuote(g, 7, QStringLiteral(" "));
    QCOMPARE(cell(g, 7, 3), QStringLiteral("0,00 €"));
    // The emptied quote is stored as "0" rather than removed.
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::quote(7), QString()), QStringLiteral("0"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void PrizeClassesTest::windowFollowsTheRuleOfTheZeigenButtons() {
    TestWindow t;
    t.storeTips({T3, T7, T9});
    MainWindow& w = t.create();
    // With the option off, this draw keeps its Zusatzzahl 05.
    setDraw(w, {"03", "11", "17", "28", "40", "49", "05", "5"});
    w.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"))->trigger();
    PrizeClassesWindow* g = prizeWindow(w);
    // The window opened before any evaluation shows zero counts.
    QCOMPARE(column(g, 2), QStringList(9, QStringLiteral("0")));

    const QStringList evaluated{"0", "0", "1", "0", "0", "0", "1", "0", "1"};
    evaluate(t);
    // The open window updates with the evaluation; it need not be reopened.
    QCOMPARE(column(g, 2), evaluated);
    QCOMPARE(label(g, "txt_Tipps"), QStringLiteral("3"));
    // The draw line drops the padding and joins the numbers with middle dots.
    QCOMPARE(label(g, "lbl_Ziehung"), QStringLiteral("Ziehung: 3 · 11 · 17 · 28 · 40 · 49, Zusatzzahl 5, Superzahl 5"));

    // Reordering and clearing the draw leave the Zeigen buttons and the window as they are.
    ui(w).Check_Tauschen->setChecked(true);
    ui(w).cmd_Reset2->click();
    ui(w).cmd_neu->click();
    QVERIFY(ui(w).cmd_Zeigen[0]->isEnabled());
    // Counts stay as evaluated, as long as the Zeigen buttons stay enabled.
    QCOMPARE(column(g, 2), evaluated);

    // Switching the list order disables them and empties the window.
    ui(w).Menue_Sort[1]->trigger();
    QVERIFY(!ui(w).cmd_Zeigen[0]->isEnabled());
    QCOMPARE(column(g, 2), QStringList(9, QStringLiteral("0")));
    QCOMPARE(label(g, "txt_Tipps"), QStringLiteral("0"));
    // With no tips counted, the stake drops to 0,00 € as well.
    QCOMPARE(label(g, "txt_Einsatz"), QStringLiteral("0,00 €"));

    // A window opened afterwards is empty as well; the next evaluation fills it again.
    g->close();
    QTRY_VERIFY(!prizeWindow(w));
    w.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"))->trigger();
    g = prizeWindow(w);
    QCOMPARE(column(g, 2), QStringList(9, QStringLiteral("0")));
    setDraw(w, {"03", "11", "17", "28", "40", "49", "05", "5"});
    evaluate(t);
    // The reopened window fills in place with the same counts as before.
    QCOMPARE(column(g, 2), evaluated);
}

void PrizeClassesTest::zeigenListsTheTipsOfAClass() {
    TestWindow t;
    t.storeTips({T7, Tn, T3, T7});
    MainWindow& w = t.create();
    setDraw(w, {"03", "11", "17", "28", "40", "49", "05", "5"});
    evaluate(t); // sorted: Tn, T7, T7, T3
    w.findChild<QAction*>(QStringLiteral("Gewinnklassen_Menü"))->trigger();
    PrizeClassesWindow* g = prizeWindow(w);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));

    QTableView* view = table(g);
    // Row 6 column 1 is the class text of class 7; its center is the click target.
    const QRect row7 = view->visualRect(view->model()->index(6, 1));
    t.prompt().answerOk();
    // The single click selects the row; the double click then lists its tips.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row7.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row7.center());
    QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 1);
    // Tip numbers are the 1-based positions in the sorted list, padded to four digits; each line
    // ends with \r.
    QCOMPARE(shown[0], Message::info(QStringLiteral("Auflistung der Gewinnklasse 7 (3 Richtige + Superzahl)\r\r"
                                                    "Tipp Nr 0002 : ") +
                                         T7 + QStringLiteral("\rTipp Nr 0003 : ") + T7 + QStringLiteral("\r"),
                                     QStringLiteral("Trefferliste"), Message::Icon::Information));

    auto* zeigen = g->findChild<QPushButton*>(QStringLiteral("cmd_Zeigen"));
    // Row 0 is class 1, which holds no tip, so Zeigen answers that nothing was found.
    view->setCurrentIndex(view->model()->index(0, 0));
    t.prompt().answerOk();
    zeigen->click();
    QCOMPARE(t.prompt().take().value(0).text, QStringLiteral("Sorry, keine Treffer gefunden."));
    // Row 2 is class 3, which holds T3, the fourth tip in the sorted list.
    view->setCurrentIndex(view->model()->index(2, 0));
    t.prompt().answerOk();
    zeigen->click();
    QCOMPARE(t.prompt().take().value(0).text,
             QStringLiteral("Auflistung der Gewinnklasse 3 (5 Richtige + Superzahl)\r\rTipp Nr 0004 : ") + T3 +
                 QStringLiteral("\r"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

QTEST_MAIN(PrizeClassesTest)
#include "prize_classes_test.moc"
