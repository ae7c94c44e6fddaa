#include "ui/main_window.h"

#include "app/capacity_limit.h"
#include "app/conversion.h"
#include "app/german_date.h"
#include "app/program.h"
#include "app/shutdown_save.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/archive_check_window.h"
#include "ui/archive_panel.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/draw_panel.h"
#include "ui/icons.h"
#include "ui/info_actions.h"
#include "ui/main_menu.h"
#include "ui/main_status_bar.h"
#include "ui/prize_classes_window.h"
#include "ui/prompt.h"
#include "ui/statistics_window.h"
#include "ui/system_tip_window.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

using namespace ControlFactory;
using Controls::indexed;
using Controls::place;
using Controls::tw;

namespace {

// The designed height of the area under the menu bar, in twips.
constexpr int ClientHeight = 5760;

// Opens `window`, or brings it to the front when it is open.
void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The logo, drawn when the label is painted, at the label's size and the screen's scale.
class LogoLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Icons::paintLogo(painter, width(), height());
    }
};

} // namespace

MainWindow::MainWindow(SettingsStore& store, Prompt& prompt, Platform platform, QWidget* parent)
    : QMainWindow(parent)
    , m_state(std::make_unique<AppState>(store, prompt, std::move(platform))) {
    // The tips are read on another thread while the window is built.
    m_state->tipLists().prefetch(store);
    buildUi();
    connectHandlers();

    Form_Load();
}

MainWindow::~MainWindow() {
    // The panels and the other windows use the shared state: they go before it.
    delete m_statistics.data();
    delete m_gewinnklassen.data();
    delete m_archiveCheck.data();
    delete m_systemtipp.data();
    delete takeCentralWidget();
}

void MainWindow::buildUi() {
    setObjectName(QStringLiteral("Lotto"));
    setWindowTitle(Program::WindowCaption);
    // The window shows the application's icon, set once at start: drawing it again here was most of the
    // time building the window took.
    // The grid follows the desktop's font: everything grows with a larger one, at least as far as
    // the widest tip row of the lists needs.
    const QFontMetrics metrics(font());
    const int rowWidth = metrics.horizontalAdvance(QStringLiteral("44  44  44  44  44  44  - 4")) +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * metrics.averageCharWidth();
    Controls::setFontScale(font(), rowWidth / (2415 / 15.0));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Lotto_Client"));
    m_designedHeight = tw(ClientHeight);
    central->setMinimumHeight(m_designedHeight);
    setCentralWidget(central);

    m_menu = std::make_unique<MainMenu>(menuBar(), this);
    m_tipPanel = new TipPanel(*m_state, *m_menu, central);
    m_drawPanel = new DrawPanel(*m_state, *m_menu, central);
    m_archivePanel = new ArchivePanel(
        *m_state, *m_menu, [this] { return m_drawPanel->drawTexts(); }, central);
    buildOutside();
    m_statusBar = new MainStatusBar(m_state->platform(), this);
    setStatusBar(m_statusBar);
    arrangeWidths();
}

void MainWindow::buildOutside() {
    QWidget* central = centralWidget();
    m_logo = new LogoLabel(central);
    m_logo->setObjectName(QStringLiteral("Logo"));
    place(m_logo, 3300, 4950, 1380, 660);
    m_logo->setToolTip(QStringLiteral("Klick me..."));
    m_logo->setCursor(Qt::PointingHandCursor);

    m_statistik = button(central, QStringLiteral("Command1"), QStringLiteral("Zahlenstatistik"), 4770, 4950, 1650, 315);
    m_ende = button(central, QStringLiteral("cmd_Ende"), QStringLiteral("Ende"), 4770, 5295, 1650, 315);
    m_more = pictureButton(central, QStringLiteral("cmd_More"), Icons::widen(),
                           QStringLiteral("Ziehungsarchiv einblenden"), 6540, 5280, 450, 300);
}

void MainWindow::arrangeWidths() {
    // The narrow window ends before the archive frame begins; the controls under the frames keep
    // their distance to the narrow window's right edge.
    const int grown = m_drawPanel->geometry().right() + 1 - tw(3240 + 3855);
    m_narrowWidth = qMax(tw(Program::NarrowWidth) + grown, m_statusBar->minimumSizeHint().width());
    m_archivePanel->move(m_narrowWidth, 0);
    m_wideWidth = m_archivePanel->geometry().right() + 1 + tw(Program::WideWidth - 7200 - 3135);
    arrangeHeight();
}

void MainWindow::arrangeHeight() {
    const int extra = qMax(0, centralWidget()->height() - m_designedHeight);
    m_tipPanel->setExtraHeight(extra);
    m_archivePanel->setExtraHeight(extra);
    const int shift = m_narrowWidth - tw(Program::NarrowWidth);
    place(m_logo, 3300, 4950, 1380, 660);
    place(m_statistik, 4770, 4950, 1650, 315);
    place(m_ende, 4770, 5295, 1650, 315);
    place(m_more, 6540, 5280, 450, 300);
    m_logo->move(m_logo->x(), m_logo->y() + extra);
    for (QWidget* w : {m_more, m_statistik, m_ende})
        w->move(w->x() + shift, w->y() + extra);
}

void MainWindow::connectHandlers() {
    MainMenu& menu = *m_menu;
    connect(m_ende, &QPushButton::clicked, this, &MainWindow::cmd_Ende_Click);
    connect(menu.ende, &QAction::triggered, this, &MainWindow::cmd_Ende_Click);
    connect(m_more, &QPushButton::clicked, this, &MainWindow::cmd_More_Click);
    connect(m_archivePanel, &ArchivePanel::narrowRequested, this, &MainWindow::cmd_ReMore_Click);
    connect(m_archivePanel, &ArchivePanel::drawLoaded, m_drawPanel, &DrawPanel::showDraw);
    connect(m_drawPanel, &DrawPanel::gewinnklassenRequested, this, &MainWindow::Gewinnklassen_Click);
    connect(m_statistik, &QPushButton::clicked, this, &MainWindow::Auswertung_Click);
    connect(menu.auswertung, &QAction::triggered, this, &MainWindow::Auswertung_Click);
    connect(menu.gewinnklassen, &QAction::triggered, this, &MainWindow::Gewinnklassen_Click);
    connect(menu.archivPruefen, &QAction::triggered, this, &MainWindow::Archiv_Pruefen_Click);
    connect(menu.systemtipp, &QAction::triggered, this, &MainWindow::Systemtipp_Click);
    new InfoActions(
        *m_state, menu, m_logo, [this] { return m_tipPanel->captions() + m_drawPanel->captions(); }, this);
    connect(m_state.get(), &AppState::tipCountChanged, this, [this](int count) {
        m_statusBar->setPanelText(3, QStringLiteral("Tipp Einträge: ") + QString::number(count));
    });
    // F10 opens the menu bar, as on other desktops.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(m_menu->lotto->menuAction());
    });
}

// ---------------------------------------------------------------- start-up and shutdown

void MainWindow::Form_Load() {
    SettingsStore& store = m_state->store();
    m_tipPanel->load();
    m_drawPanel->load();
    m_archivePanel->load();

    // The previous start is shown before it is overwritten.
    m_statusBar->setPanelText(
        4, QStringLiteral("Letzter Start am: ") + store.read(Keys::Tolls, Keys::Date, QStringLiteral("??")) +
               QStringLiteral(" um ") + store.read(Keys::Tolls, Keys::Time, QStringLiteral("??:??")));
    const QDateTime now = m_state->platform().now();
    // A store that can only be read was reported when it was opened; no second box for this.
    if (!store.isReadOnly()) {
        // One transaction: each of its own would be a commit of its own.
        SettingsStore::Transaction transaction(store);
        store.write(Keys::Tolls, Keys::Time, GermanDate::timeOfDay(now.time()));
        store.write(Keys::Tolls, Keys::Date, GermanDate::lastStart(now.date()));
        transaction.commit();
    }

    cmd_ReMore_Click();
    m_tipPanel->Tips_Lesen();
    m_archivePanel->Frame_Archiv_Aktualisieren();

    // The designed height at least; taller as the user left it, as far as the screen allows.
    const int designed = qMax(sizeHint().height(), tw(Program::Height) - 30);
    setMinimumHeight(designed);
    int height = designed;
    if (const auto stored = Conversion::toInt(store.read(Keys::Tolls, Keys::Fensterhoehe));
        stored && *stored > height) {
        const QScreen* shown = screen();
        height = qMin(*stored, shown ? shown->availableGeometry().height() : *stored);
    }
    resize(width(), qMax(designed, height));
}

void MainWindow::cmd_Ende_Click() {
    SettingsStore& store = m_state->store();
    ShutdownState state;
    state.totals = m_drawPanel->totals();
    m_archivePanel->fillShutdownState(state);
    if (height() > minimumHeight() || store.contains(Keys::Tolls, Keys::Fensterhoehe))
        state.fensterhoehe = height();
    // A refused save asks whether to try again, to end without saving, or to go on working.
    if (ShutdownSave::run(store, state, [this](const Message& question) { return m_state->prompt().show(question); }) ==
        ShutdownSave::Outcome::Cancelled)
        return;

    // End at once: every window closes and the close handler does not save a second time.
    m_ending = true;
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->isWindow() && widget->isVisible())
            widget->close();
    }
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_ending)
        cmd_Ende_Click();
    // "Abbrechen" after a refused save keeps the window open.
    if (!m_ending) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Another running copy may have changed the tips while this window was in the background.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_tipPanel->followOtherCopies();
}

// ---------------------------------------------------------------- widths and height

void MainWindow::cmd_More_Click() {
    m_archivePanel->setShown(true);
    setFixedWidth(m_wideWidth);
    m_more->setEnabled(false);
}

void MainWindow::cmd_ReMore_Click() {
    setFixedWidth(m_narrowWidth);
    // Hidden, not only cut off: Tab must not walk into a frame nobody sees.
    m_archivePanel->setShown(false);
    m_more->setEnabled(true);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    arrangeHeight();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The lock keys show in the key events of this window, whichever control has the focus.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        m_statusBar->showLockKeys(static_cast<QKeyEvent*>(event)->nativeModifiers());
    }
    return QMainWindow::eventFilter(watched, event);
}

QString MainWindow::statusPanelText(int panel) const {
    return m_statusBar->panelText(panel);
}

// ---------------------------------------------------------------- other windows

StatisticsWindow* MainWindow::statisticsWindow() const {
    return m_statistics;
}

void MainWindow::Auswertung_Click() {
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(
            m_state->prompt(), [this] { m_archivePanel->Frame_Archiv_Aktualisieren(); }, this);
        m_statistics->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_statistics, &StatisticsWindow::importRequested, m_archivePanel,
                &ArchivePanel::Ziehungen_Importieren_Click);
        connect(m_state.get(), &AppState::archiveChanged, m_statistics, &StatisticsWindow::refresh);
    }
    showInFront(m_statistics);
}

void MainWindow::Gewinnklassen_Click() {
    if (!m_gewinnklassen) {
        m_gewinnklassen = new PrizeClassesWindow(m_state->store(), m_state->prompt(), this);
        m_gewinnklassen->setAttribute(Qt::WA_DeleteOnClose);
        m_gewinnklassen->setStand(m_state->gewinnklassenstand());
        connect(m_state.get(), &AppState::gewinnklassenstandChanged, m_gewinnklassen, &PrizeClassesWindow::setStand);
        connect(m_state.get(), &AppState::drawChanged, m_gewinnklassen, &PrizeClassesWindow::quotenLesen);
    }
    showInFront(m_gewinnklassen);
}

void MainWindow::Archiv_Pruefen_Click() {
    if (!m_archiveCheck) {
        m_archiveCheck = new ArchiveCheckWindow(m_state->prompt(), m_state->platform(), this);
        m_archiveCheck->setAttribute(Qt::WA_DeleteOnClose);
        // The tips of the shown list in its order at the moment of "Prüfen": "Tipp Nr" is the
        // position the user sees.
        AppState& state = *m_state;
        m_archiveCheck->setTipSource([&state] { return state.tipLists().texts(state.shownView()); });
        connect(m_state.get(), &AppState::tipsChanged, m_archiveCheck, &ArchiveCheckWindow::tipsChanged);
        connect(m_state.get(), &AppState::archiveChanged, m_archiveCheck, &ArchiveCheckWindow::readArchiveDates);
    }
    showInFront(m_archiveCheck);
}

void MainWindow::Systemtipp_Click() {
    if (!m_systemtipp) {
        AppState& state = *m_state;
        m_systemtipp = new SystemTipWindow(
            state.store(), state.tipLists(), state.capacity(), state.prompt(), [&state] { return state.tauschen(); },
            this);
        m_systemtipp->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_systemtipp, &SystemTipWindow::tipsAdded, &state, &AppState::noteTipsChanged);
    }
    showInFront(m_systemtipp);
}

void MainWindow::setUpdateUrl(const QUrl& url) {
    m_state->setUpdateUrl(url);
}

QUrl MainWindow::updateUrl() const {
    return m_state->updateUrl();
}
