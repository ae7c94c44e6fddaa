// Keys as the window system delivers them: to the window first, then to the control with the focus.
#include "settings/keys.h"
#include "ui/test_window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Writes TippArt as "0" in number mode and "1" otherwise before create(), so the window reads the
// mode while it starts. A window that never turns active only gives a warning, so the focus checks
// that follow are what fail.
MainWindow& shown(TestWindow& t, bool numberMode) {
    t.store().write(Keys::Ziehung, Keys::TippArt, numberMode ? QStringLiteral("0") : QStringLiteral("1"));
    MainWindow& w = t.create();
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("window not active");
    return w;
}

// Typing and pressing keys through the window, as a keyboard does.
void type(MainWindow& w, const QString& text) {
    // Each character goes to the window handle rather than to a widget, so Qt passes it to the
    // focused control the way real typing would. toLatin1() turns characters outside Latin-1 into
    // 0.
    for (QChar c : text)
        QTest::keyClick(w.windowHandle(), c.toLatin1());
}

void press(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w.windowHandle(), key, modifiers);
}

// Null when no widget in the application has the focus; nameOf() prints that case as "(nothing)".
QWidget* focused() {
    return QApplication::focusWidget();
}

QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(nothing)");
}

// Every control Tab reaches from `start` until it comes back round.
QList<QWidget*> tabChain(MainWindow& w, QWidget* start) {
    // Starting with TabFocusReason lets the start control react as it would to Tab. The list is
    // filled until focus comes back to the first entry, so the start appears once. The cap of 200
    // ends the loop if focus never returns to it.
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> chain{focused()};
    for (int i = 0; i < 200; ++i) {
        press(w, Qt::Key_Tab);
        if (focused() == chain.first())
            break;
        chain.append(focused());
    }
    return chain;
}

// True for the frame itself or any widget under it, and false for null.
bool inside(const QWidget* widget, const QWidget* frame) {
    return widget && (widget == frame || frame->isAncestorOf(widget));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Rows 0 to 4 and 7 to 12 expect the next field by index. Field 5 hands over to the Superzahl
    // box txt_TipEingabeS, and field 13 goes on to field 14. Field 6 has no row.
    void enterInANumberFieldMovesToTheNext_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("next");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Tipp %1").arg(i)))
                << i << QStringLiteral("txt_TipEingabe(%1)").arg(i + 1);
        QTest::newRow("Tipp 5") << 5 << QStringLiteral("txt_TipEingabeS");
        for (int i = 7; i < 13; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Ziehung %1").arg(i)))
                << i << QStringLiteral("txt_TipEingabe(%1)").arg(i + 1);
        QTest::newRow("Ziehung 13") << 13 << QStringLiteral("txt_TipEingabe(14)");
    }
    void enterInANumberFieldMovesToTheNext() {
        QFETCH(int, field);
        QFETCH(QString, next);
        TestWindow t;
        MainWindow& w = shown(t, true);
        ui(w).txt_TipEingabe[size_t(field)]->setFocus();
        type(w, QStringLiteral("12"));
        press(w, Qt::Key_Return);
        QCOMPARE(ui(w).txt_TipEingabe[size_t(field)]->text(), QStringLiteral("12"));
        QCOMPARE(nameOf(focused()), next);
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    void aTipTypedWithEnterIsAddedByEnterInTheSuperzahlList() {
        TestWindow t;
        MainWindow& w = shown(t, true);
        ui(w).txt_TipEingabe[0]->setFocus();
        // Six numbers, each ended by Return, walk fields 0 to 5, so focus ends on the Superzahl
        // box.
        for (const char* number : {"7", "23", "5", "49", "12", "31"}) {
            type(w, QString::fromLatin1(number));
            press(w, Qt::Key_Return);
        }
        QCOMPARE(focused(), ui(w).txt_TipEingabeS);
        press(w, Qt::Key_Down);
        press(w, Qt::Key_Down);
        QCOMPARE(ui(w).txt_TipEingabeS->currentText(), QStringLiteral("1"));
        press(w, Qt::Key_Return);
        // The entry holds the numbers sorted ascending and padded to two digits, so 7, 23, 5, 49,
        // 12, 31 becomes "05  07  12  23  31  49", followed by "- " and the Superzahl.
        QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{QStringLiteral("05  07  12  23  31  49  - 1")});
        QCOMPARE(focused(), ui(w).txt_TipEingabe[0]);
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    void enterInTheDrawsSuperzahlEvaluates() {
        TestWindow t;
        // The first stored tip has the six numbers drawn below and Superzahl 3, which the draw's
        // Superzahl field 14 is then given.
        t.storeTips({QStringLiteral("03  05  10  14  25  49  - 3"), QStringLiteral("01  02  03  04  05  06  - 0")});
        MainWindow& w = shown(t, true);
        ui(w).txt_TipEingabe[7]->setFocus();
        for (const char* number : {"3", "5", "10", "14", "25", "49", "7"}) {
            type(w, QString::fromLatin1(number));
            press(w, Qt::Key_Return);
        }
        QCOMPARE(focused(), ui(w).txt_TipEingabe[14]);
        // The answer is queued before Return starts the evaluation, so the "Auswertung fertig."
        // message is answered and can then be taken.
        t.prompt().answerOk();
        type(w, QStringLiteral("3"));
        press(w, Qt::Key_Return);
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Auswertung fertig."));
        QCOMPARE(ui(w).Label_Auswerter[7]->text(), QStringLiteral("1"));
    }

    void enterOnAFocusedButtonClicksIt() {
        TestWindow t;
        MainWindow& w = shown(t, true);
        // A focused push button takes Return as a click. For cmd_Zufall that fills all six tip
        // fields and the Superzahl box.
        ui(w).cmd_Zufall->setFocus();
        press(w, Qt::Key_Return);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!ui(w).txt_TipEingabe[size_t(i)]->text().isEmpty());
        QVERIFY(!ui(w).txt_TipEingabeS->currentText().isEmpty());
    }

    void tabReachesTheTicketOnceAndNothingOfAHiddenFrame_data() {
        QTest::addColumn<bool>("wide");
        QTest::newRow("schmal") << false;
        QTest::newRow("breit") << true;
    }
    void tabReachesTheTicketOnceAndNothingOfAHiddenFrame() {
        QFETCH(bool, wide);
        TestWindow t;
        // Mode "1" shows the ticket instead of the number fields.
        MainWindow& w = shown(t, false);
        if (wide)
            ui(w).cmd_More->click();
        const QList<QWidget*> chain =
            tabChain(w, ui(w).cmd_Aufnehmen->isEnabled() ? ui(w).cmd_Aufnehmen : ui(w).cmd_Paste);
        QCOMPARE(chain.count(ui(w).ticket), 1);
        for (const QWidget* reached : chain) {
            QVERIFY2(reached->isVisible(), qPrintable(nameOf(reached)));
            QVERIFY2(!reached->objectName().startsWith(QStringLiteral("GeTipt")), qPrintable(nameOf(reached)));
        }
        const bool archiveReached =
            std::any_of(chain.begin(), chain.end(), [&](const QWidget* c) { return inside(c, ui(w).Frame3); });
        QCOMPARE(archiveReached, wide);
        for (QWidget* expected : std::initializer_list<QWidget*>{
                 ui(w).txt_TipEingabeS, ui(w).Liste_Tips, ui(w).txt_TipEingabe[7], ui(w).cmd_Ziehung, ui(w).cmd_Ende})
            QVERIFY2(chain.contains(expected), qPrintable(nameOf(expected)));
        if (wide)
            QVERIFY(chain.contains(ui(w).ZiehungDatum) || chain.contains(focusProxyOf(ui(w).ZiehungDatum)));
    }

    void theTicketIsFilledWithArrowsAndSpace() {
        TestWindow t;
        MainWindow& w = shown(t, false);
        // The focus frame is hidden while focus is elsewhere and appears only once the ticket has
        // focus and an arrow key moves it.
        const QWidget* frame = ui(w).ticket->findChild<QWidget*>(QStringLiteral("Tippzettel_Fokus"));
        QVERIFY(frame);
        ui(w).txt_TipEingabeS->setFocus();
        QVERIFY(!frame->isVisible());
        ui(w).ticket->setFocus(Qt::TabFocusReason);
        // The cursor starts on 1, so two Right presses reach 3, which is GeTipt[2]. The ticket has
        // seven columns: Down adds 7, Up from the top row wraps to the bottom row (2 to 44), End
        // goes to 49 and Home goes to 1.
        press(w, Qt::Key_Right);
        press(w, Qt::Key_Right);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->geometry(), ui(w).GeTipt[2]->geometry());
        press(w, Qt::Key_Space); // 3
        press(w, Qt::Key_Down);
        press(w, Qt::Key_Space); // 10
        press(w, Qt::Key_Left);
        press(w, Qt::Key_Space); // 9
        press(w, Qt::Key_Space); // 9 again: unmarked
        press(w, Qt::Key_Up);
        press(w, Qt::Key_Up); // wraps to the last row: 44
        press(w, Qt::Key_Space);
        press(w, Qt::Key_End);
        press(w, Qt::Key_Space); // 49
        press(w, Qt::Key_Home);
        press(w, Qt::Key_Space); // 1
        press(w, Qt::Key_Right);
        press(w, Qt::Key_Right);
        press(w, Qt::Key_Right);
        press(w, Qt::Key_Space); // 4
        QCOMPARE(ui(w).tipPanel->ticketMarks().numbers(), (QStringList{"01", "03", "04", "10", "44", "49"}));
        // A marked cell shows "X". Cell 9 was marked and then unmarked, so it shows its number
        // again.
        QCOMPARE(ui(w).GeTipt[2]->text(), QStringLiteral("X"));
        QCOMPARE(ui(w).GeTipt[8]->text(), QStringLiteral("9"));
        QVERIFY(ui(w).cmd_Aufnehmen->isEnabled());
        // Tab leaves the ticket for the Superzahl box. After the tip is added, focus returns to
        // the ticket, not to the number fields.
        press(w, Qt::Key_Tab);
        QCOMPARE(focused(), ui(w).txt_TipEingabeS);
        press(w, Qt::Key_Down);
        press(w, Qt::Key_Return);
        QCOMPARE(listTexts(ui(w).Liste_Tips), QStringList{QStringLiteral("01  03  04  10  44  49  - 0")});
        QCOMPARE(focused(), ui(w).ticket);
    }

    void menusOpenWithTheirAccessKeysAndF10() {
        TestWindow t;
        MainWindow& w = shown(t, true);
        ui(w).txt_TipEingabe[0]->setFocus();
        // Alt+L opens Menue[0]. The QTRY_ macros retry, because the popup appears asynchronously.
        press(w, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(ui(w).Menue[0]->isVisible());
        ui(w).Menue[0]->close();
        QTRY_VERIFY(!ui(w).Menue[0]->isVisible());
        // F10 only activates the menu bar's first action and does not open its menu.
        press(w, Qt::Key_F10);
        QTRY_COMPARE(w.menuBar()->activeAction(), ui(w).Menue[0]->menuAction());
    }

private:
    // Gives the widget that actually receives focus: the proxy if one is set, otherwise the widget
    // itself.
    static QWidget* focusProxyOf(QWidget* widget) { return widget->focusProxy() ? widget->focusProxy() : widget; }
};

// QTEST_MAIN creates the QApplication and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
