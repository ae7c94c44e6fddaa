/*
 * Connects the help and information actions: one handler per help topic, the info box (reached
 * from the menu and by clicking the logo), opening the website, and checking for a new version.
 * ClickFilter turns a left-button release inside a watched widget into a callback. Help topics
 * receive the current captions of several controls, so the help text names them as they appear.
 */
#include "ui/main_window.h"

#include "app/program.h"
#include "info/help_texts.h"
#include "info/version_check.h"
#include "ui/prompt.h"
#include "ui/update_checker.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace {

// The logo is a picture label; a left-button release over it counts as a click.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent)
        , m_onClick(std::move(onClick)) {}

protected:
    // A release outside the widget's rectangle, after dragging off it, is not a click and passes
    // on. A counted click is consumed by returning true.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint())) {
                m_onClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

void MainWindow::connectInfoHandlers() {
    // Stored once here and used by every version check.
    m_updateUrl = QUrl(Program::UpdateUrl);
    for (int i = 0; i < HelpTexts::TopicCount; ++i)
        connect(Menue_Hilfe[i], &QAction::triggered, this, [this, i] { Menue_Hilfe_Click(i); });
    connect(Menue_Info, &QAction::triggered, this, &MainWindow::Logo_Click);
    // The filter is parented to Logo, so it is destroyed together with the label.
    Logo->installEventFilter(new ClickFilter(Logo, [this] { Logo_Click(); }));
    connect(zurWebseite, &QAction::triggered, this, &MainWindow::zurWebseite_Click);
    connect(New_Version, &QAction::triggered, this, &MainWindow::New_Version_Click);
}

void MainWindow::Menue_Hilfe_Click(int index) {
    const HelpCaptions captions{LabelText[0]->text(), cmd_Zufall->text(),  cmd_Aufnehmen->text(), cmd_Loeschen->text(),
                                LabelText[1]->text(), cmd_Ziehung->text(), cmd_Zeigen[0]->text()};
    m_prompt.show(HelpTexts::topic(index, captions));
}

void MainWindow::Logo_Click() {
    m_prompt.show(HelpTexts::infoBox());
}

void MainWindow::New_Version_Click() {
    QString fetched;
    {
        WaitCursor wait;
        // The fetch runs synchronously under the wait cursor. Its text is handed to
        // VersionCheck::result, which builds the message to show.
        fetched = UpdateChecker(m_updateUrl).fetch();
    }
    m_prompt.show(VersionCheck::result(fetched));
}

void MainWindow::zurWebseite_Click() {
    WaitCursor wait;
    // The browser's outcome is not reported.
    m_platform.openUrl(QUrl(Program::Website));
}
