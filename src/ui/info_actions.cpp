/*
 * Connects the help, info, web site and update entries of the main menu, and a click on the logo
 * label, to message boxes shown through the shared state's prompt. Help topics 0 to TopicCount-1
 * go through Menue_Hilfe_Click, which builds their text from the captions the window reports at
 * the moment of the click. The three later topics show boxes fixed at construction. The update
 * check fetches from the state's update URL under a wait cursor, then shows VersionCheck's
 * verdict.
 */
#include "ui/info_actions.h"

#include "app/program.h"
#include "info/help_texts.h"
#include "info/version_check.h"
#include "ui/app_state.h"
#include "ui/main_menu.h"
#include "ui/prompt.h"
#include "ui/update_checker.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>

InfoActions::InfoActions(AppState& state, MainMenu& menu, QLabel* logo, std::function<QStringList()> captions,
                         QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_logo(logo)
    , m_captions(std::move(captions)) {
    // Each lambda captures its index by value, so menu entry i always opens HelpTexts topic i.
    for (int i = 0; i < HelpTexts::TopicCount; ++i)
        connect(menu.hilfeThemen[size_t(i)], &QAction::triggered, this, [this, i] { Menue_Hilfe_Click(i); });
    const HelpTexts::Topic later[] = {HelpTexts::gewinnklassen(), HelpTexts::ziehungenImportExport(),
                                      HelpTexts::archivPruefung()};
    // The init-capture copies each box when the object is built, so these topics do not follow
    // later caption changes as the first ones do.
    for (int i = 0; i < 3; ++i)
        connect(menu.hilfeSpaeter[size_t(i)], &QAction::triggered, this,
                [this, box = later[i].box] { m_state.prompt().show(box); });
    connect(menu.info, &QAction::triggered, this, &InfoActions::Logo_Click);
    connect(menu.zurWebseite, &QAction::triggered, this, &InfoActions::zurWebseite_Click);
    connect(menu.newVersion, &QAction::triggered, this, &InfoActions::New_Version_Click);
    // Routes the label's events through eventFilter below, since a plain label sends no click
    // signal.
    m_logo->installEventFilter(this);
}

bool InfoActions::eventFilter(QObject* watched, QEvent* event) {
    // The logo is a picture label; a left-button release over it counts as a click.
    if (watched == m_logo && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must land inside the label, so pressing on the logo and dragging off before
        // letting go does not count; returning true consumes the event.
        if (mouse->button() == Qt::LeftButton && m_logo->rect().contains(mouse->position().toPoint())) {
            Logo_Click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void InfoActions::Menue_Hilfe_Click(int index) {
    const QStringList c = m_captions();
    // value() turns missing entries into empty strings, so a list shorter than seven still fills
    // every HelpCaptions field.
    const HelpCaptions captions{c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5), c.value(6)};
    m_state.prompt().show(HelpTexts::topic(index, captions));
}

void InfoActions::Logo_Click() {
    m_state.prompt().show(HelpTexts::infoBox());
}

void InfoActions::New_Version_Click() {
    QString fetched;
    {
        // The inner scope ends the wait cursor before the box opens, so the normal cursor is back
        // while the result is read.
        WaitCursor wait;
        fetched = UpdateChecker(m_state.updateUrl()).fetch();
    }
    m_state.prompt().show(VersionCheck::result(fetched));
}

void InfoActions::zurWebseite_Click() {
    WaitCursor wait;
    // The browser's outcome is not reported.
    m_state.platform().openUrl(QUrl(Program::Website));
}
