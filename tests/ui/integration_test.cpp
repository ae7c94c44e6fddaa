// Hand-overs between the areas of the main window, driven end to end as a user would.
#include "archive/archive_frame.h"
#include "draw/hit_list_text.h"
#include "exchange/datei_tools.h"
#include "exchange/tip_file_fixtures.h"
#include "settings/keys.h"
#include "tips/add_tip.h"
#include "tips/delete_tips.h"
#include "ui/colors.h"
#include "ui/edit_tip_dialog.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// The stored and listed form of a tip: six two-digit numbers separated by two spaces, then " - "
// and the Superzahl.
const QString A = QStringLiteral("01  02  03  04  05  06  - 0");
const QString B = QStringLiteral("10  20  30  40  41  42  - 1");
// PastedText in sorted, stored form. "17 03 49 28 11 40 5" becomes the numbers 03 11 17 28 40 49
// with Superzahl 5.
const QString Pasted = QStringLiteral("03  11  17  28  40  49  - 5");
const QString PastedText = QStringLiteral("17 03 49 28 11 40 5");

// The box that must follow an import of `loaded` records, with the title "Fertig".
Message fertig(int loaded) {
    return Message::info(QStringLiteral("Fertig.\r%1 Datensätze wurden geladen.").arg(loaded), QStringLiteral("Fertig"),
                         Message::Icon::Information);
}

// Shows the window and waits until it is active, because these tests rely on focus and mouse
// clicks. If activation times out, only a warning is printed.
MainWindow& shown(TestWindow& t) {
    MainWindow& w = t.create();
    w.show();
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("window not active");
    return w;
}

// Puts the "Tip" section into a QMap, so keys() comes back in sorted order, for example "Tip0",
// "Tip1", "Tip2".
QMap<QString, QString> storedTips(SettingsStore& store) {
    QMap<QString, QString> tips;
    for (const auto& entry : store.entries(Keys::Tip))
        tips.insert(entry.first, entry.second);
    return tips;
}

// The enabled state of each cmd_Zeigen button, in the order of ui(w).cmd_Zeigen.
QList<bool> zeigenStates(MainWindow& w) {
    QList<bool> states;
    for (const QPushButton* button : ui(w).cmd_Zeigen)
        states.append(button->isEnabled());
    return states;
}

// The tests compare zeigenStates against these, so they must hold one entry for each of the eight
// cmd_Zeigen buttons.
const QList<bool> AllOn(8, true);
const QList<bool> AllOff(8, false);

// Types the draw that matches A as a "6er mit Superzahl".
void typeDrawOfA(MainWindow& w) {
    // The draw fills txt_TipEingabe[7] to [14]. The first six values are A's numbers and the last
    // is A's Superzahl 0.
    const QStringList draw = {"1", "2", "3", "4", "5", "6", "7", "0"};
    for (int i = 0; i < 8; ++i)
        ui(w).txt_TipEingabe[7 + i]->setText(draw[i]);
}

// Types the draw, queues one OK and evaluates. Only the last recorded box must be the "Auswertung
// fertig." message.
void evaluate(TestWindow& t) {
    typeDrawOfA(t.window());
    t.prompt().answerOk();
    ui(t.window()).cmd_Ziehung->click();
    QCOMPARE(t.prompt().take().last().text, QStringLiteral("Auswertung fertig."));
}

// A click on the entry, as the user selects it; this also enables "Löschen".
void select(QListView* list, const QString& text) {
    // Finds the row by its text and clicks its centre in the viewport, as a user would, instead of
    // setting the selection directly.
    const int row = listTexts(list).indexOf(text);
    QVERIFY2(row >= 0, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

// Opening with WriteOnly truncates the file, so writeFile replaces any earlier content.
void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

class IntegrationTest : public QObject {
    Q_OBJECT

private slots:
    // Leaves the clipboard empty, so no text from an earlier test can be pasted.
    void init() { QGuiApplication::clipboard()->clear(); }
    // Every test must end with no override cursor left, so each wait cursor set by a handler was
    // also removed.
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    void pastedTipGoesThroughTheAddHandler_data();
    void pastedTipGoesThroughTheAddHandler();
    void pastingAnEmptyTextSaysThereIsNoTip();
    void importAfterTheClearQuestion_data();
    void importAfterTheClearQuestion();
    void enterInTheDrawsSuperzahlFieldEvaluates();
    void zeigenInvariantAcrossAreas_data();
    void zeigenInvariantAcrossAreas();
    void secondStartRestoresWhatEveryAreaStored();
    void clearedDrawSectionFallsBackToItsDefaultsAtTheNextStart();
    void damagedEntryModeStartsInTheDefaultMode();
};

// ---------------------------------------------------------------- pasting a tip

void IntegrationTest::pastedTipGoesThroughTheAddHandler_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("before"); // stored under "Tip0" and "Tip2": "Tip1" is a gap
    QTest::addColumn<QList<Message::Button>>("answers");
    QTest::addColumn<QList<Message>>("boxes");
    QTest::addColumn<bool>("added");

    // No box is expected when the pasted tip is new. The duplicate question is expected when it is
    // already listed.
    const QList<Message> none;
    const QList<Message> duplicate{AddTip::duplicateQuestion()};
    QTest::newRow("number fields") << 0 << QStringList{A, B} << QList<Message::Button>{} << none << true;
    QTest::newRow("ticket") << 1 << QStringList{A, B} << QList<Message::Button>{} << none << true;
    QTest::newRow("already listed, Yes") << 1 << QStringList{Pasted, A} << QList<Message::Button>{Message::Button::Yes}
                                         << duplicate << true;
    QTest::newRow("already listed, No") << 0 << QStringList{Pasted, A} << QList<Message::Button>{Message::Button::No}
                                        << duplicate << false;
}

// cmd_Paste hands over to cmd_Aufnehmen: beep, checks, duplicate question, first free key, both lists,
// entry cleared, "Zeigen" off, both orders restored; the clipboard is emptied whatever the add decides.
void IntegrationTest::pastedTipGoesThroughTheAddHandler() {
    QFETCH(int, mode);
    QFETCH(QStringList, before);
    QFETCH(QList<Message::Button>, answers);
    QFETCH(QList<Message>, boxes);
    QFETCH(bool, added);

    TestWindow t;
    // Stores the entry mode before the window is created: 0 means number fields and 1 means
    // ticket, as the row names say.
    t.store().write(Keys::Ziehung, Keys::TippArt, QString::number(mode));
    t.store().write(Keys::Ziehung, Keys::Sort, QStringLiteral("1")); // sorted view descending
    // The two tips take "Tip0" and "Tip2". An added tip must therefore go into the gap "Tip1", the
    // first free key.
    t.store().write(Keys::Tip, Keys::tip(0), before[0]);
    t.store().write(Keys::Tip, Keys::tip(2), before[1]);
    MainWindow& w = shown(t);
    // All eight "Zeigen" buttons start enabled, so the test can see the add turn them off.
    enableZeigen(w);
    for (Message::Button answer : answers)
        t.prompt().answer(answer);
    QGuiApplication::clipboard()->setText(PastedText);

    ui(w).cmd_Paste->click();

    QCOMPARE(t.prompt().take(), boxes);
    QVERIFY(t.prompt().unexpected().isEmpty());
    // There is exactly one beep, whether or not the tip is then added.
    QCOMPARE(t.fake().beeps, 1);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    QStringList expected = before;
    if (!added) {
        // Refused: lists and store are as they were and the pasted numbers stay in the entry.
        QCOMPARE(storedTips(t.store()).keys(), QStringList({"Tip0", "Tip2"}));
        QCOMPARE(listTexts(ui(w).Liste_Tips2), expected);
        QCOMPARE(zeigenStates(w), AllOn);
        if (mode == 0)
            QCOMPARE(ui(w).txt_TipEingabe[0]->text(), QStringLiteral("17"));
        return;
    }
    QCOMPARE(storedTips(t.store()).keys(), QStringList({"Tip0", "Tip1", "Tip2"}));
    QCOMPARE(t.store().read(Keys::Tip, Keys::tip(1)), Pasted);
    // The internal-order list Liste_Tips2 gets the new tip at its end.
    expected.append(Pasted);
    QCOMPARE(listTexts(ui(w).Liste_Tips2), expected);
    // The sorted list is descending by text because Sort is "1". For {A, B, Pasted} it lists B
    // ("10…"), Pasted ("03…"), A ("01…").
    std::sort(expected.begin(), expected.end(), std::greater<>());
    QCOMPARE(listTexts(ui(w).Liste_Tips), expected);
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 3"));
    QCOMPARE(zeigenStates(w), AllOff);
    for (int i = 0; i < 6; ++i)
        QVERIFY(ui(w).txt_TipEingabe[i]->text().isEmpty());
    QCOMPARE(ui(w).tipPanel->ticketMarks().count(), 0);
    QCOMPARE(ui(w).txt_TipEingabeS->currentIndex(), 0);
    // After an add, cmd_Aufnehmen stays enabled only in number-field mode. In ticket mode it is
    // disabled along with the cleared ticket marks.
    QCOMPARE(ui(w).cmd_Aufnehmen->isEnabled(), mode == 0);
    if (mode == 0)
        QVERIFY(ui(w).txt_TipEingabe[0]->hasFocus());
}

// The draw's paste and the tip's paste read the clipboard the same way.
void IntegrationTest::pastingAnEmptyTextSaysThereIsNoTip() {
    TestWindow t;
    t.store().write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
    MainWindow& w = t.create();
    const Message noTip = Message::info(QStringLiteral("Es befindet sich kein Lottotipp in der Zwischenablage."),
                                        std::nullopt, Message::Icon::Information);
    for (QPushButton* button : {ui(w).cmd_Paste, ui(w).cmd_PasteAuswertung}) {
        // A new QMimeData each round, because the clipboard takes ownership of the object it is
        // given.
        auto* data = new QMimeData;
        data->setText(QString());
        QGuiApplication::clipboard()->setMimeData(data);
        t.prompt().answerOk();
        button->click();
        QCOMPARE(t.prompt().take(), QList<Message>{noTip});
    }
    QVERIFY(t.prompt().unexpected().isEmpty());
    // An empty clipboard is reported with a box but no beep.
    QCOMPARE(t.fake().beeps, 0);
}

// ---------------------------------------------------------------- importing after the clear question

void IntegrationTest::importAfterTheClearQuestion_data() {
    QTest::addColumn<bool>("clearAll");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("internal");
    // With a second Yes, the two existing tips are deleted and the imported ones take "Tip0" and
    // "Tip1". With No, they follow the old tips as "Tip2" and "Tip3".
    QTest::newRow("Yes, Yes: all deleted first")
        << true << QStringList{"Tip0", "Tip1"} << QStringList{Fixture::TipA, Fixture::TipB};
    QTest::newRow("Yes, No: the tips are kept")
        << false << QStringList{"Tip0", "Tip1", "Tip2", "Tip3"} << QStringList{A, B, Fixture::TipA, Fixture::TipB};
}

// "Lottozahlen laden" runs Menü_Clean on Yes, which asks its own question; only a second Yes deletes.
void IntegrationTest::importAfterTheClearQuestion() {
    QFETCH(bool, clearAll);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, internal);

    TestWindow t;
    t.storeTips({A, B});
    MainWindow& w = t.create();
    // An evaluation and one cmd_Uebernahme set the current counter Label_Auswerter[7] to "1", so
    // the test can see whether deleting all resets it.
    evaluate(t);
    ui(w).cmd_Uebernahme->click();
    QCOMPARE(ui(w).Label_Auswerter[7]->text(), QStringLiteral("1"));
    const QString file = QDir(t.dirPath()).filePath(QStringLiteral("t.lotto"));
    writeFile(file, Fixture::bytes(Fixture::RecordA) + Fixture::bytes(Fixture::RecordB));
    // The fake open dialog returns this file. The three queued answers then go to the clear-first
    // question, the delete-all question and the "Fertig" box, in that order.
    t.fake().openFileAnswer = file;
    t.prompt().answerYes();
    t.prompt().answer(clearAll ? Message::Button::Yes : Message::Button::No);
    t.prompt().answerOk();

    ui(w).Zahlen_Im->trigger();

    QCOMPARE(t.prompt().take(),
             QList<Message>({DateiTools::clearFirstQuestion(), DeleteTips::deleteAllQuestion(), fertig(2)}));
    QVERIFY(t.prompt().unexpected().isEmpty());
    QCOMPARE(t.fake().openRequests.size(), 1);
    QCOMPARE(storedTips(t.store()).keys(), keys);
    // keys.size() - 2 is the key of the first imported record: "Tip0" after deleting all, "Tip2"
    // otherwise.
    QCOMPARE(t.store().read(Keys::Tip, keys.at(keys.size() - 2)), Fixture::TipA);
    QCOMPARE(listTexts(ui(w).Liste_Tips2), internal);
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: %1").arg(keys.size()));
    QCOMPARE(zeigenStates(w), AllOff);
    // Deleting all tips resets the current counters, never the totals.
    QCOMPARE(ui(w).Label_Auswerter[7]->text(), clearAll ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(ui(w).Label_Auswerter[15]->text(), QStringLiteral("1"));
}

// ---------------------------------------------------------------- Enter in the draw

// Typing the draw with Enter walking the fields, then Enter in field 14: one evaluation, one box,
// and the Enter that closes the box does not start a second one from field 7.
void IntegrationTest::enterInTheDrawsSuperzahlFieldEvaluates() {
    TestWindow t;
    // Stored in the order B, A, so A is second in the internal order shown after Menue_Sort[1].
    t.storeTips({B, A});
    MainWindow& w = shown(t);
    ui(w).Menue_Sort[1]->trigger();
    QCOMPARE(zeigenStates(w), AllOff);

    ui(w).txt_TipEingabe[7]->setFocus();
    const QStringList draw = {"6", "5", "4", "3", "2", "1", "7", "0"};
    for (int i = 0; i < 8; ++i) {
        QLineEdit* field = ui(w).txt_TipEingabe[7 + i];
        // Focus moves through events after each Return, so QTRY waits until the field is focused
        // before typing.
        QTRY_VERIFY2(field->hasFocus(), qPrintable(QString::number(7 + i)));
        QTest::keyClicks(field, draw[i]);
        // Return in fields 7 to 13 only moves focus on. The Return in field 14 follows separately,
        // after the OK for its box has been queued.
        if (i < 7)
            QTest::keyClick(field, Qt::Key_Return);
    }
    t.prompt().answerOk();
    QTest::keyClick(ui(w).txt_TipEingabe[14], Qt::Key_Return);

    const QList<Message> boxes = t.prompt().take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Auswertung fertig."));
    // Focus returns to field 7 after the evaluation. The next key release must not start a second
    // evaluation from there.
    QVERIFY(ui(w).txt_TipEingabe[7]->hasFocus());
    QTest::keyRelease(ui(w).txt_TipEingabe[7], Qt::Key_Return); // the box closed by Enter
    QVERIFY(ui(w).txt_TipEingabe[7]->hasFocus());
    QVERIFY(t.prompt().shown().isEmpty());

    QCOMPARE(ui(w).Label_Auswerter[7]->text(), QStringLiteral("1"));
    QCOMPARE(zeigenStates(w), AllOn);
    // The stored draw numbers are two-digit strings: draw 6, 5, 4, 3, 2, 1 is stored as "06" down
    // to "01".
    for (int i = 0; i < 6; ++i)
        QCOMPARE(t.store().read(Keys::Ziehung, Keys::zahl(i)), QStringLiteral("0%1").arg(6 - i));
    // The default "missing" shows that the key was written, with the Superzahl "0".
    QCOMPARE(t.store().read(Keys::Ziehung, Keys::zahl(7), QStringLiteral("missing")), QStringLiteral("0"));
    // "Interne Folge": A stands second in the evaluated list.
    t.prompt().answerOk();
    ui(w).cmd_Zeigen[7]->click();
    // Index 1 is A's position in the internal order {B, A}, the tip that matched the draw.
    QCOMPARE(t.prompt().take().first(), HitListText::Trefferliste_Zeigen(7, QStringLiteral("1"), {{1, A}}));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// ---------------------------------------------------------------- the "Zeigen" invariant

using Action = std::function<void(TestWindow&)>;
// Registering the std::function type lets it be used as a QTest data column.
Q_DECLARE_METATYPE(Action)

void IntegrationTest::zeigenInvariantAcrossAreas_data() {
    // Each row starts from A and B evaluated with all "Zeigen" buttons on. It gives whether the
    // buttons stay on and how many tips remain.
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<int>("tipsAfter");

    QTest::newRow("adding") << Action([](TestWindow& t) {
        MainWindow& w = t.window();
        for (int i = 0; i < 6; ++i)
            ui(w).txt_TipEingabe[i]->setText(QString::number(20 + i));
        // Superzahl index 2 is chosen, so the six new numbers 20 to 25 form a complete tip and the
        // add succeeds.
        ui(w).txt_TipEingabeS->setCurrentIndex(2);
        ui(w).cmd_Aufnehmen->click();
    }) << false << 3;
    QTest::newRow("pasting") << Action([](TestWindow& t) {
        QGuiApplication::clipboard()->setText(PastedText);
        ui(t.window()).cmd_Paste->click();
    }) << false << 3;
    QTest::newRow("deleting one") << Action([](TestWindow& t) {
        select(ui(t.window()).tipPanel->shownList(), B);
        t.prompt().answerYes();
        ui(t.window()).cmd_Loeschen->click();
    }) << false << 1;
    QTest::newRow("deleting one from the pop-up") << Action([](TestWindow& t) {
        select(ui(t.window()).tipPanel->shownList(), B);
        t.prompt().answerYes();
        ui(t.window()).Tool_Loeschen->trigger();
    }) << false << 1;
    QTest::newRow("editing") << Action([](TestWindow& t) {
        MainWindow& w = t.window();
        select(ui(w).tipPanel->shownList(), B);
        ui(w).Tool_Aendern->trigger();
        auto* dialog = w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
        QVERIFY(dialog);
        // Changes B's first number and saves. The count stays 2, but the list has changed, so the
        // buttons go off.
        dialog->txt_TipEingabe[0]->setText(QStringLiteral("11"));
        dialog->cmd_Save->click();
        QVERIFY(!dialog->isVisible());
    }) << false << 2;
    QTest::newRow("importing") << Action([](TestWindow& t) {
        const QString file = QDir(t.dirPath()).filePath(QStringLiteral("t.lotto"));
        writeFile(file, Fixture::bytes(Fixture::RecordA));
        t.fake().openFileAnswer = file;
        // No to the clear question keeps A and B, and the OK answers the "Fertig" box. One record
        // is added, giving 3.
        t.prompt().answerNo();
        t.prompt().answerOk();
        ui(t.window()).Zahlen_Im->trigger();
    }) << false << 3;
    QTest::newRow("Interne Folge") << Action([](TestWindow& t) { ui(t.window()).Menue_Sort[1]->trigger(); }) << false
                                   << 2;
    QTest::newRow("Sortiert") << Action([](TestWindow& t) { ui(t.window()).Menue_Sort[0]->trigger(); }) << false << 2;
    // Reversing the order of the list does not disable the buttons: the evaluation's positions
    // still describe the same list.
    QTest::newRow("Reihenfolge tauschen")
        << Action([](TestWindow& t) { ui(t.window()).Check_Tauschen->click(); }) << true << 2;
    QTest::newRow("deleting all") << Action([](TestWindow& t) {
        t.prompt().answerYes();
        ui(t.window()).Menue_Clean->trigger();
    }) << false << 0;
    QTest::newRow("a refused add") << Action([](TestWindow& t) {
        t.prompt().answerOk();
        ui(t.window()).cmd_Aufnehmen->click(); // no Superzahl chosen
    }) << true << 2;
    QTest::newRow("editing closed without saving") << Action([](TestWindow& t) {
        MainWindow& w = t.window();
        select(ui(w).tipPanel->shownList(), B);
        ui(w).Tool_Aendern->trigger();
        auto* dialog = w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
        QVERIFY(dialog);
        dialog->cmd_Ende->click();
    }) << true << 2;
    // No to the clear question, and openFileAnswer is left unset here, unlike in "importing". No
    // tip is added and the buttons stay on.
    QTest::newRow("cancelled import") << Action([](TestWindow& t) {
        t.prompt().answerNo();
        ui(t.window()).Zahlen_Im->trigger();
    }) << true << 2;
}

// Whatever changes the list the hit lists describe by position disables the eight buttons; only the
// next evaluation enables them again.
void IntegrationTest::zeigenInvariantAcrossAreas() {
    QFETCH(Action, action);
    QFETCH(bool, enabledAfter);
    QFETCH(int, tipsAfter);

    TestWindow t;
    t.store().write(Keys::Ziehung, Keys::TippArt, QStringLiteral("0"));
    t.storeTips({A, B});
    MainWindow& w = shown(t);
    ui(w).Menue_Sort[1]->trigger();
    QCOMPARE(zeigenStates(w), AllOff);
    evaluate(t);
    QCOMPARE(zeigenStates(w), AllOn);

    // After the action, the model, both lists and the store must all hold the same number of tips.
    action(t);

    QCOMPARE(zeigenStates(w), enabledAfter ? AllOn : AllOff);
    QCOMPARE(w.state().tipLists().count(), tipsAfter);
    QCOMPARE(listTexts(ui(w).Liste_Tips).size(), tipsAfter);
    QCOMPARE(listTexts(ui(w).Liste_Tips2).size(), tipsAfter);
    QCOMPARE(t.store().count(Keys::Tip), tipsAfter);
    t.prompt().take();
    // Failing, it prints the unexpected boxes joined with " | ", so the failure shows which box
    // was not planned.
    QVERIFY2(t.prompt().unexpected().isEmpty(), qPrintable(t.prompt().unexpected().join(" | ")));

    // A new evaluation must turn the buttons on again. With no tips left, there is nothing to
    // evaluate.
    if (tipsAfter > 0) {
        evaluate(t);
        QCOMPARE(zeigenStates(w), AllOn);
    }
}

// ---------------------------------------------------------------- start-up after a run

// What each area stores, by the handler that changes it or at the end, comes back at the next start.
void IntegrationTest::secondStartRestoresWhatEveryAreaStored() {
    TestWindow t;
    t.storeTips({A, B});
    MainWindow& w = t.create();
    // The fake color dialog returns this color when ColorTipp[0] is triggered, and the next one
    // for ColorTipp[1].
    t.fake().chosenColor = QColor(0x10, 0x20, 0x30);
    ui(w).ColorTipp[0]->trigger();
    t.fake().chosenColor = QColor(0x40, 0x50, 0x60);
    ui(w).ColorTipp[1]->trigger();
    ui(w).TippEingabe[0]->trigger();
    ui(w).Check_Tauschen->click();
    ui(w).Menue_Sort[1]->trigger();
    // Max_Anzahl[0] is checked. After the restart, capacity().Grenze() must be 100.
    ui(w).Max_Anzahl[0]->trigger();
    ui(w).ZiehungDatum->setDate(QDate(2026, 11, 29)); // a Sunday, chosen before the warning is on
    ui(w).Warnung->trigger();
    evaluate(t);
    // Two transfers make the total counter Label_Auswerter[15] equal "2" at the next start, while
    // the current counters start at "0".
    ui(w).cmd_Uebernahme->click();
    ui(w).cmd_Uebernahme->click();
    ui(w).txt_TipEingabe[7]->setText(QStringLiteral("9")); // typed after the evaluation: not stored
    ui(w).txt_Super6->setText(QStringLiteral("012345"));
    ui(w).txt_Spiel77->setText(QStringLiteral("0123456"));
    QVERIFY(t.prompt().shown().isEmpty());

    MainWindow& again = t.restart();

    // The picker gets its Sunday before the warning option is restored: no box at start.
    QVERIFY(t.prompt().shown().isEmpty());
    // The first color applies both to the ticket fields and to the number fields. The second
    // applies to GeTipt[49].
    QCOMPARE(ui(again).GeTipt[0]->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    QCOMPARE(ui(again).txt_TipEingabe[0]->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    QCOMPARE(ui(again).GeTipt[49]->palette().color(QPalette::Window), QColor(0x40, 0x50, 0x60));
    QVERIFY(ui(again).TippEingabe[0]->isChecked() && !ui(again).TippEingabe[1]->isChecked());
    QVERIFY(!ui(again).GeTipt[0]->isVisibleTo(&again) && ui(again).txt_TipEingabe[0]->isVisibleTo(&again));
    QVERIFY(ui(again).Check_Tauschen->isChecked());
    QVERIFY(ui(again).Menue_Sort[1]->isChecked() && !ui(again).Menue_Sort[0]->isChecked());
    QVERIFY(ui(again).Liste_Tips2->isVisibleTo(&again) && !ui(again).Liste_Tips->isVisibleTo(&again));
    QCOMPARE(listTexts(ui(again).Liste_Tips), QStringList({B, A}));
    // The reversal that start-up sets pending is used up on the still empty list.
    QCOMPARE(listTexts(ui(again).Liste_Tips2), QStringList({A, B}));
    QVERIFY(ui(again).Max_Anzahl[0]->isChecked() && !ui(again).Max_Anzahl[1]->isChecked());
    QCOMPARE(again.state().capacity().Grenze(), 100.0);
    QVERIFY(ui(again).Warnung->isChecked());
    // The draw comes back in its stored two-digit form. The "9" typed later in field 7 is not
    // restored.
    const QStringList draw = {"01", "02", "03", "04", "05", "06", "07", "0"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(ui(again).txt_TipEingabe[7 + i]->text(), draw[i]);
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(ui(again).Label_Auswerter[k]->text(), QStringLiteral("0"));
        QCOMPARE(ui(again).Label_Auswerter[8 + k]->text(), k == 7 ? QStringLiteral("2") : QStringLiteral("0"));
    }
    QCOMPARE(ui(again).ZiehungDatum->date(), QDate(2026, 11, 29));
    QCOMPARE(ui(again).txt_Super6->text(), QStringLiteral("012345"));
    QCOMPARE(ui(again).txt_Spiel77->text(), QStringLiteral("0123456"));
    QCOMPARE(again.statusPanelText(3), QStringLiteral("Tipp Einträge: 2"));
    QCOMPARE(again.statusPanelText(4), QStringLiteral("Letzter Start am: 05.Dez.2026 um 19:42"));
    // Nothing of the last evaluation but its draw survives: the hit lists start empty.
    t.prompt().answerOk();
    ui(again).cmd_Zeigen[7]->click();
    QCOMPARE(t.prompt().take().first().text, QStringLiteral("Sorry, keine Treffer gefunden."));
}

// cmd_neu deletes the whole section "LottoZiehung". The shutdown after it writes only its own keys
// again, so the next start shows the defaults for everything else of that section.
void IntegrationTest::clearedDrawSectionFallsBackToItsDefaultsAtTheNextStart() {
    TestWindow t;
    t.storeTips({A});
    MainWindow& w = t.create();
    t.fake().chosenColor = QColor(0x10, 0x20, 0x30);
    ui(w).ColorTipp[0]->trigger();
    ui(w).ColorTipp[1]->trigger();
    ui(w).TippEingabe[0]->trigger();
    ui(w).Check_Tauschen->click();
    ui(w).Warnung->trigger();
    evaluate(t);
    ui(w).cmd_Uebernahme->click();
    ui(w).ZiehungDatum->setDate(QDate(2026, 11, 28));
    ui(w).txt_Super6->setText(QStringLiteral("654321"));
    ui(w).txt_Spiel77->setText(QStringLiteral("7654321"));
    // Before cmd_neu, the handlers above have written more than ten keys to the draw section.
    QVERIFY(t.store().count(Keys::Ziehung) > 10);

    ui(w).cmd_neu->click();
    QCOMPARE(t.store().count(Keys::Ziehung), 0);
    // The running window keeps its options until the next start.
    QVERIFY(ui(w).Warnung->isChecked() && ui(w).Check_Tauschen->isChecked() && ui(w).TippEingabe[0]->isChecked());

    // Shutdown writes back the eight counters, the date and the two numbers Super6 and Spiel77,
    // and nothing else of that section.
    w.cmd_Ende_Click();
    QStringList written;
    for (const auto& entry : t.store().entries(Keys::Ziehung))
        written.append(entry.first);
    QCOMPARE(written,
             QStringList({"TrefferZähler1", "TrefferZähler2", "TrefferZähler3", "TrefferZähler4", "TrefferZähler5",
                          "TrefferZähler6", "TrefferZähler7", "TrefferZähler8", "Datum", "Super6", "Spiel77"}));
    t.destroy();
    MainWindow& again = t.create();

    // Without stored colors, both areas show the default colors from Keys, so GeTipt[0] and
    // GeTipt[97] differ from the chosen color.
    const QColor entry = Colors::fromStored(Keys::DefaultColor0);
    const QColor ticket = Colors::fromStored(Keys::DefaultColor1);
    QCOMPARE(ui(again).GeTipt[0]->palette().color(QPalette::Window), entry);
    QCOMPARE(ui(again).txt_TipEingabe[5]->palette().color(QPalette::Base), entry);
    QCOMPARE(ui(again).GeTipt[97]->palette().color(QPalette::Window), ticket);
    QVERIFY(ui(again).TippEingabe[1]->isChecked() && !ui(again).TippEingabe[0]->isChecked());
    QVERIFY(!ui(again).Check_Tauschen->isChecked());
    QVERIFY(!ui(again).Warnung->isChecked());
    for (int i = 7; i <= 14; ++i)
        QVERIFY(ui(again).txt_TipEingabe[i]->text().isEmpty());
    // The total from the one transfer survives because shutdown wrote the counters again after
    // cmd_neu.
    QCOMPARE(ui(again).Label_Auswerter[15]->text(), QStringLiteral("1"));
    QCOMPARE(ui(again).ZiehungDatum->date(), QDate(2026, 11, 28));
    QCOMPARE(ui(again).txt_Super6->text(), QStringLiteral("654321"));
    QCOMPARE(ui(again).txt_Spiel77->text(), QStringLiteral("7654321"));
    // The tips live in their own section, so cmd_neu does not remove them.
    QCOMPARE(listTexts(ui(again).Liste_Tips), QStringList{A});
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// A stored entry mode that is neither 0 nor 1 (written by something else) starts in the default mode,
// with one entry checked and only its controls shown.
void IntegrationTest::damagedEntryModeStartsInTheDefaultMode() {
    // An out-of-range number, a non-number and an empty string are each tried with a fresh
    // TestWindow.
    for (const char* stored : {"7", "Zettel", ""}) {
        TestWindow t;
        t.store().write(Keys::Ziehung, Keys::TippArt, QString::fromLatin1(stored));
        MainWindow& w = t.create();
        QVERIFY2(ui(w).TippEingabe[1]->isChecked() && !ui(w).TippEingabe[0]->isChecked(), stored);
        QVERIFY(ui(w).GeTipt[0]->isVisibleTo(&w));
        QVERIFY(!ui(w).txt_TipEingabe[0]->isVisibleTo(&w));
        // In the default ticket mode, cmd_Aufnehmen starts disabled.
        QVERIFY(!ui(w).cmd_Aufnehmen->isEnabled());
        QVERIFY(t.prompt().shown().isEmpty());
    }
}

QTEST_MAIN(IntegrationTest)
#include "integration_test.moc"
