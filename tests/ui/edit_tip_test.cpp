/*
 * Drives the "Tipp ändern" dialog through a real main window and checks what it shows, what it
 * refuses, what it stores and what it leaves alone. Each test seeds tips into the settings store
 * of a TestWindow, creates and shows the window, then opens the editor with openEditor by
 * selecting a row and triggering the pop-up action. It fills the new fields with setFields and
 * ends with a click on save or close. Any message answer must be queued on t.prompt() before the
 * click that raises the message. Results are read back from the store as a key-to-text map and
 * from both tip lists.
 */
#include "app/program.h"
#include "settings/keys.h"
#include "tips/edit_tip.h"
#include "tips/tip_numbers.h"
#include "ui/control_names.h"
#include "ui/edit_tip_dialog.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Tip texts have six two-digit numbers split by two spaces, then " - " and the Superzahl; Old is
// the tip being edited and Other sorts before it.
const QString Old = QStringLiteral("03  11  17  28  40  49  - 5");
const QString Other = QStringLiteral("01  02  03  04  05  06  - 0");

// Selects `tip` in the shown list and opens "Tipp ändern" from the pop-up menu entry.
EditTipDialog* openEditor(MainWindow& w, const QString& tip) {
    // The shown list depends on the sort menu, so the row is looked up where the user would see
    // it; with duplicates indexOf picks the first matching row.
    QListView* list = ui(w).tipPanel->shownList();
    const int row = listTexts(list).indexOf(tip);
    // A missing tip returns null so the caller's QVERIFY fails instead of clicking into nothing.
    if (row < 0)
        return nullptr;
    list->setCurrentIndex(list->model()->index(row, 0));
    ui(w).Tool_Aendern->trigger();
    // The dialog is looked up by object name among the window's children and is null if the action
    // opened nothing.
    return w.findChild<EditTipDialog*>(QStringLiteral("Form_Ändern"));
}

// numbers.value(i) yields an empty string past the list's end, so a short list empties the
// remaining fields; an empty superzahl selects the combo's empty first item.
void setFields(EditTipDialog* dialog, const QStringList& numbers, const QString& superzahl) {
    for (int i = 0; i < 6; ++i)
        dialog->txt_TipEingabe[i]->setText(numbers.value(i));
    dialog->txt_TipEingabeS->setCurrentIndex(dialog->txt_TipEingabeS->findText(superzahl));
}

QStringList fieldTexts(EditTipDialog* dialog) {
    QStringList texts;
    for (QLineEdit* field : dialog->txt_TipEingabe)
        texts.append(field->text());
    return texts;
}

// Comparing whole maps checks both the texts and exactly which Tip keys exist, so a stray or
// missing key fails the test.
QMap<QString, QString> storedTips(SettingsStore& store) {
    QMap<QString, QString> tips;
    for (const auto& entry : store.entries(Keys::Tip))
        tips.insert(entry.first, entry.second);
    return tips;
}

} // namespace

class EditTipTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheOldTipTwice();
    void savingReplacesTheTipAndRefreshesTheMainWindow();
    void refusedSavesKeepTheWindowOpenAndStoreNothing();
    void editingTheOnlyTipOrOneBehindGapsUsesTheFirstFreeKey();
    void editingAnEntryThatIsNoWellFormedTipReplacesIt();
    void numberFieldsTakeOnlyDigits();
    void closingWithoutSavingChangesNothing();
};

// Besides the texts, the dialog must be modal and show the old tip read-only above new fields
// prefilled with the same numbers.
void EditTipTest::windowShowsTheOldTipTwice() {
    using Controls::tw;
    TestWindow t;
    t.storeTips({Old});
    MainWindow& w = t.create();
    w.show();

    EditTipDialog* dialog = openEditor(w, Old);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Tipp ändern"));
    QVERIFY(dialog->windowModality() != Qt::NonModal);
    QCOMPARE(dialog->LabelText[0]->text(), QStringLiteral("mein alter Tipp"));
    QCOMPARE(dialog->LabelText[1]->text(), QStringLiteral("mein geänderterTipp"));
    QCOMPARE(dialog->txt_Superzahl[1]->text(), QStringLiteral("Super Zahl"));
    QCOMPARE(dialog->cmd_Save->text(), QStringLiteral("&Speichern"));
    QVERIFY(dialog->cmd_Ende->text().isEmpty() && !dialog->cmd_Ende->icon().isNull());

    const QStringList numbers({"03", "11", "17", "28", "40", "49"});
    QCOMPARE(fieldTexts(dialog), numbers);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(dialog->txt_TipAlt[i]->text(), numbers[i]);
        QVERIFY(dialog->txt_TipAlt[i]->isReadOnly());
        // New fields are laid out side by side, each 360 units to the right of the one before.
        QCOMPARE(dialog->txt_TipEingabe[i]->geometry(), QRect(tw(60 + 360 * i), tw(1620), tw(375), tw(285)));
        QCOMPARE(dialog->txt_TipAlt[i]->y(), tw(840));
    }
    QCOMPARE(dialog->txt_TipAlt[6]->text(), QStringLiteral("5"));
    QCOMPARE(dialog->txt_TipAlt[6]->maxLength(), 1);
    // The grey base marks the old-tip fields as not editable.
    QCOMPARE(dialog->txt_TipAlt[0]->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(dialog->txt_TipEingabeS->currentText(), QStringLiteral("5"));
    // The Superzahl combo holds eleven items, the first of them empty so that "no Superzahl" can
    // be chosen.
    QCOMPARE(dialog->txt_TipEingabeS->count(), 11);
    QCOMPARE(dialog->txt_TipEingabeS->itemText(0), QString());
    // Closing here leaves no modal dialog behind when the window is destroyed.
    dialog->cmd_Ende->click();
}

void EditTipTest::savingReplacesTheTipAndRefreshesTheMainWindow() {
    TestWindow t;
    // The two equal Old entries get keys Tip1 and Tip2; only the first, Tip1, must be replaced.
    t.storeTips({Other, Old, Old});
    MainWindow& w = t.create();
    w.show();
    enableZeigen(w);
    // A Superzahl chosen in the main window's own entry lets the test see that saving clears that
    // entry too.
    ui(w).txt_TipEingabeS->setCurrentIndex(3);

    QPointer<EditTipDialog> dialog = openEditor(w, Old);
    QVERIFY(dialog);
    // Unsorted numbers without leading zeros: 40, 3, 28, 11, 17, 2 is stored as 02 03 11 17 28 40.
    setFields(dialog, {"40", "3", "28", "11", "17", "2"}, "5");
    dialog->cmd_Save->click();

    const QString changed = QStringLiteral("02  03  11  17  28  40  - 5");
    QCOMPARE(storedTips(t.store()), (QMap<QString, QString>{{"Tip0", Other}, {"Tip1", changed}, {"Tip2", Old}}));
    // Liste_Tips is sorted by text, so the changed tip lands between Other and Old; Liste_Tips2
    // keeps the internal order, where the changed tip moves to the end although its key stays
    // Tip1.
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({Other, changed, Old}));
    QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({Other, Old, changed}));
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 3"));
    QCOMPARE(ui(w).txt_TipEingabeS->currentIndex(), 0); // the entry was cleared
    for (QPushButton* zeigen : ui(w).cmd_Zeigen)
        QVERIFY(!zeigen->isEnabled());
    // The dialog is destroyed after the click but not at once, so QTRY polls until the QPointer
    // goes null.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(t.prompt().shown().isEmpty());

    // Equal to a listed tip: stored a second time, no question.
    dialog = openEditor(w, changed);
    QVERIFY(dialog);
    setFields(dialog, {"1", "2", "3", "4", "5", "6"}, "0");
    dialog->cmd_Save->click();
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({Other, Other, Old}));
    QVERIFY(t.prompt().shown().isEmpty());
}

// Each case queues an OK, clicks save and expects exactly one message, the dialog still open, and
// the store and list unchanged.
void EditTipTest::refusedSavesKeepTheWindowOpenAndStoreNothing() {
    TestWindow t;
    t.storeTips({Old});
    MainWindow& w = t.create();
    w.show();
    EditTipDialog* dialog = openEditor(w, Old);
    QVERIFY(dialog);

    struct Case {
        QStringList numbers;
        QString superzahl;
        Message message;
        QStringList fieldsAfter;
    };
    const Case cases[] = {
        {{"3", "11", "", "28", "40", "49"}, "5", EditTip::incompleteMessage(), {"03", "11", "", "28", "40", "49"}},
        {{"3", "11", "17", "28", "40", "49"}, "", EditTip::incompleteMessage(), {"3", "11", "17", "28", "40", "49"}},
        {{"7", "11", "17", "28", "40", "07"}, "5", TipNumbers::doubledMessage(), {"07", "11", "17", "28", "40", "07"}},
        {{"3", "11", "17", "28", "40", "55"}, "5", TipNumbers::tooHighMessage(), {"03", "11", "17", "28", "40", "55"}},
        {{"3", "11", "00", "28", "40", "49"}, "5", TipNumbers::zeroMessage(), {"03", "11", "00", "28", "40", "49"}},
    };
    // Fields that pass the checks are padded to two digits before a refusal, except when the
    // Superzahl is missing, which is refused before any padding.
    for (const Case& c : cases) {
        setFields(dialog, c.numbers, c.superzahl);
        t.prompt().answerOk();
        dialog->cmd_Save->click();
        QCOMPARE(t.prompt().take(), QList<Message>{c.message});
        QCOMPARE(fieldTexts(dialog), c.fieldsAfter);
        QVERIFY(dialog->isVisible());
        QCOMPARE(storedTips(t.store()), (QMap<QString, QString>{{"Tip0", Old}}));
        QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{Old});
    }
    QCOMPARE(EditTip::incompleteMessage().title, QStringLiteral("Unvollständig"));
    QVERIFY(t.prompt().unexpected().isEmpty());
    dialog->cmd_Ende->click();
}

// Whatever key the edited tip had, the new text goes under the lowest free Tip key and the old key
// is removed.
void EditTipTest::editingTheOnlyTipOrOneBehindGapsUsesTheFirstFreeKey() {
    {
        TestWindow t;
        t.storeTips({Old});
        MainWindow& w = t.create();
        w.show();
        EditTipDialog* dialog = openEditor(w, Old);
        QVERIFY(dialog);
        setFields(dialog, {"3", "11", "17", "28", "40", "48"}, "9");
        dialog->cmd_Save->click();
        QCOMPARE(storedTips(t.store()),
                 (QMap<QString, QString>{{"Tip0", QStringLiteral("03  11  17  28  40  48  - 9")}}));
    }
    {
        TestWindow t;
        // Keys Tip2 and Tip7 leave Tip0 free, so editing Tip7 must write Tip0.
        t.store().write(Keys::Tip, QStringLiteral("Tip2"), Other);
        t.store().write(Keys::Tip, QStringLiteral("Tip7"), Old);
        MainWindow& w = t.create();
        w.show();
        ui(w).Menue_Sort[1]->trigger(); // edits act on the shown list
        EditTipDialog* dialog = openEditor(w, Old);
        QVERIFY(dialog);
        // 49, 40, 28, 17, 11, 4 is sorted and padded to 04 11 17 28 40 49.
        setFields(dialog, {"49", "40", "28", "17", "11", "4"}, "5");
        dialog->cmd_Save->click();
        QCOMPARE(storedTips(t.store()),
                 (QMap<QString, QString>{{"Tip0", QStringLiteral("04  11  17  28  40  49  - 5")}, {"Tip2", Other}}));
        QCOMPARE(listTexts(ui(w).Liste_Tips2), QStringList({Other, QStringLiteral("04  11  17  28  40  49  - 5")}));
    }
}

void EditTipTest::editingAnEntryThatIsNoWellFormedTipReplacesIt() {
    // Tip files made elsewhere bring entries whose hyphen stands in place but whose ends do not:
    // put together again from the old row they read differently, and must go all the same.
    const QString changed = QStringLiteral("07  08  09  10  11  12  - 3");
    for (const QString& entry :
         {QStringLiteral("01  02  03  04  05  06  -"), QStringLiteral("01  02  03  04  05  06  - 12")}) {
        TestWindow t;
        t.storeTips({entry, Other});
        MainWindow& w = t.create();
        w.show();
        EditTipDialog* dialog = openEditor(w, entry);
        QVERIFY(dialog);
        setFields(dialog, {"7", "8", "9", "10", "11", "12"}, "3");
        dialog->cmd_Save->click();
        QCOMPARE(storedTips(t.store()), (QMap<QString, QString>{{"Tip0", changed}, {"Tip1", Other}}));
        QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({Other, changed}));
        QVERIFY(t.prompt().shown().isEmpty());
    }
}

// Non-digits are dropped as typed: "a 4x" leaves only "4"; then "2" gives "42" and Backspace
// returns to "4", with no message because 42 is allowed.
void EditTipTest::numberFieldsTakeOnlyDigits() {
    TestWindow t;
    t.storeTips({Old});
    MainWindow& w = t.create();
    w.show();
    EditTipDialog* dialog = openEditor(w, Old);
    QVERIFY(dialog);
    QLineEdit* field = dialog->txt_TipEingabe[2];
    field->clear();
    QTest::keyClicks(field, QStringLiteral("a 4x"));
    QCOMPARE(field->text(), QStringLiteral("4"));
    QTest::keyClicks(field, QStringLiteral("2"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QStringLiteral("4"));
    QVERIFY(t.prompt().shown().isEmpty());
    dialog->cmd_Ende->click();
}

// Close without saving must drop the edited fields and leave both store keys and the sorted list
// as they were.
void EditTipTest::closingWithoutSavingChangesNothing() {
    TestWindow t;
    t.storeTips({Old, Other});
    MainWindow& w = t.create();
    w.show();
    QPointer<EditTipDialog> dialog = openEditor(w, Old);
    QVERIFY(dialog);
    setFields(dialog, {"1", "2", "3", "4", "5", "7"}, "1");
    dialog->cmd_Ende->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(storedTips(t.store()), (QMap<QString, QString>{{"Tip0", Old}, {"Tip1", Other}}));
    QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList({Other, Old}));

    // A new opening starts from the tip chosen now.
    dialog = openEditor(w, Other);
    QVERIFY(dialog);
    // The fields are filled afresh from the tip now selected, not from the edits discarded before.
    QCOMPARE(fieldTexts(dialog), QStringList({"01", "02", "03", "04", "05", "06"}));
    dialog->reject(); // the frame's close box
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(t.store().count(Keys::Tip), 2);
}

// QTEST_MAIN builds the application object and runs the private slots in declaration order.
QTEST_MAIN(EditTipTest)
#include "edit_tip_test.moc"
