// Boxes and file dialogs belong to the window the user works in, so they stay in front of it.
#include "ui/prize_classes_window.h"
#include "ui/statistics_window.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Closes the next modal dialog and notes which window it belonged to.
std::shared_ptr<QPointer<QWidget>> ownerOfNextDialog(QObject* context) {
    auto owner = std::make_shared<QPointer<QWidget>>();
    QTimer::singleShot(0, context, [owner] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (dialog->parentWidget())
                *owner = dialog->parentWidget()->window();
            dialog->reject();
        }
    });
    return owner;
}

} // namespace

class WindowOwnershipTest : public QObject {
    Q_OBJECT

private slots:
    void aBoxFromTheGewinnklassenWindowBelongsToIt() {
        TestWindow t;
        QtPrompt prompt;
        MainWindow w(t.store(), prompt, t.platform());
        prompt.setParent(&w);
        w.show();
        w.findChild<QPushButton*>(QStringLiteral("cmd_Gewinnklassen"))->click();
        auto* prizes = w.findChild<PrizeClassesWindow*>();
        QVERIFY(prizes && prizes->isVisible());
        QApplication::setActiveWindow(prizes);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(prizes));

        auto owner = ownerOfNextDialog(&w);
        prizes->zeigen(1); // "Sorry, keine Treffer gefunden."
        QCOMPARE(owner->data(), static_cast<QWidget*>(prizes));

        // From the main window, the box is the main window's.
        QApplication::setActiveWindow(&w);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w));
        owner = ownerOfNextDialog(&w);
        prompt.show(Message::info(QStringLiteral("x")));
        QCOMPARE(owner->data(), static_cast<QWidget*>(&w));
    }

    void aFileDialogFromTheStatisticsWindowBelongsToIt() {
        TestWindow t;
        MainWindow& w = t.create();
        w.state().platform() = Platform::qt(&w);
        w.show();
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        StatisticsWindow* statistics = w.statisticsWindow();
        QVERIFY(statistics);
        QApplication::setActiveWindow(statistics);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(statistics));

        auto owner = ownerOfNextDialog(&w);
        // The statistics window's import asks for the file through the platform.
        w.findChild<QAction*>(QStringLiteral("Ziehungen_Importieren"))->trigger();
        QCOMPARE(owner->data(), static_cast<QWidget*>(statistics));
        QVERIFY(t.prompt().unexpected().isEmpty());
    }
};

QTEST_MAIN(WindowOwnershipTest)
#include "window_ownership_test.moc"
