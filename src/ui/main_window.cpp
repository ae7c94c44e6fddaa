#include "ui/main_window.h"

#include "app/conversion.h"
#include "app/failure_reason.h"
#include "app/german_date.h"
#include "app/program.h"
#include "app/shutdown_save.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_text.h"
#include "ui/colors.h"
#include "ui/prompt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>

using Program::twips;

MainWindow::MainWindow(SettingsStore& store, Prompt& prompt, Platform platform, QWidget* parent)
    : QMainWindow(parent)
    , m_store(store)
    , m_prompt(prompt)
    , m_platform(std::move(platform)) {
    m_store.setWriteFailureHandler([this](const QString& error) { reportWriteFailure(error); });
    buildUi();
    connectHandlers();

    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this,
            [this] { setStatusPanelText(5, GermanDate::timeOfDay(m_platform.now().time())); });
    m_clock->start(1000);
    setStatusPanelText(5, GermanDate::timeOfDay(m_platform.now().time()));

    qApp->installEventFilter(this);
    Form_Load();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
}

void MainWindow::connectHandlers() {
    connect(cmd_Ende, &QPushButton::clicked, this, &MainWindow::cmd_Ende_Click);
    connect(Menue_Ende, &QAction::triggered, this, &MainWindow::cmd_Ende_Click);
    connect(cmd_More, &QPushButton::clicked, this, &MainWindow::cmd_More_Click);
    connect(cmd_ReMore, &QPushButton::clicked, this, &MainWindow::cmd_ReMore_Click);

    // The handler runs after every change of the box's state, by the user or by start-up.
    connect(Check_Tauschen, &QCheckBox::toggled, this, [this] { Check_Tauschen_Click(); });
    for (int k = 0; k < 2; ++k)
        connect(Menue_Sort[k], &QAction::triggered, this, [this, k] { Menue_Sort_Click(k); });
    for (QListView* list : {Liste_Tips, Liste_Tips2}) {
        connect(list, &QListView::clicked, this, [this] { cmd_Loeschen->setEnabled(true); });
        connect(list, &QListView::doubleClicked, this, [this] { Menue_Tools->popup(QCursor::pos()); });
    }

    connectEntryHandlers();
    connectDrawHandlers();
    connectArchiveHandlers();
    connectExchangeHandlers();
    connectInfoHandlers();
    connectHistoryHandlers();
    connectPrizeHandlers();
}

// ---------------------------------------------------------------- start-up and shutdown

void MainWindow::Form_Load() {
    using Conversion::toInt;
    const auto readZiehung = [this](const QString& key, const QString& fallback = QString()) {
        return m_store.read(Keys::Ziehung, key, fallback);
    };

    // 1. Order reversal; checking the box runs its handler on the still empty lists.
    if (const auto sort = toInt(readZiehung(Keys::Sort, QStringLiteral("0"))); sort && (*sort == 0 || *sort == 1))
        Check_Tauschen->setChecked(*sort == 1);

    // 2. and 4. Capacity limit: the checked entry and the limit.
    const int limitIndex =
        MaxGrenzeTipps::indexFromStored(m_store.read(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("1")));
    Max_Anzahl[limitIndex]->setChecked(true);

    // 3. Superzahl choices: empty, then 0 … 9.
    txt_TipEingabeS->clear();
    txt_TipEingabeS->addItem(QString());
    for (int i = 0; i <= 9; ++i)
        txt_TipEingabeS->addItem(QString::number(i));

    m_capacity.setGrenze(MaxGrenzeTipps::limitOf(limitIndex));

    // 5.–8. Colours of the ticket and the entry.
    paintEntryColours();

    // 9. Entry mode. Anything but 0 or 1 means the default mode: skipping the step would leave no
    // mode checked, with the number fields and the ticket shown over each other.
    const auto mode = toInt(readZiehung(Keys::TippArt, QStringLiteral("1")));
    TippEingabe_Click(mode && *mode == 0 ? 0 : 1);

    // 10. Totals.
    for (int i = 8; i <= 15; ++i)
        Label_Auswerter[i]->setText(readZiehung(Keys::trefferZaehler(i - 7), QStringLiteral("0")));

    // 11. The last draw typed in.
    for (int i = 0; i <= 7; ++i)
        txt_TipEingabe[i + 7]->setText(readZiehung(Keys::zahl(i)));

    // 12. List order.
    if (const auto order = toInt(m_store.read(Keys::Tolls, Keys::Sort, QStringLiteral("0")));
        order && (*order == 0 || *order == 1)) {
        Menue_Sort[*order]->setChecked(true);
        Menue_Sort[1 - *order]->setChecked(false);
        if (Menue_Sort[1]->isChecked()) {
            Liste_Tips2->show();
            Liste_Tips->hide();
        }
    }

    // 13. Side games.
    txt_Super6->setText(readZiehung(Keys::Super6));
    txt_Spiel77->setText(readZiehung(Keys::Spiel77));

    // 14. and 15. The previous start is shown before it is overwritten.
    setStatusPanelText(4, QStringLiteral("Letzter Start am: ") +
                              m_store.read(Keys::Tolls, Keys::Date, QStringLiteral("??")) + QStringLiteral(" um ") +
                              m_store.read(Keys::Tolls, Keys::Time, QStringLiteral("??:??")));
    const QDateTime now = m_platform.now();
    // A store that can only be read was reported when it was opened; no second box for this.
    if (!m_store.isReadOnly()) {
        m_store.write(Keys::Tolls, Keys::Time, GermanDate::timeOfDay(now.time()));
        m_store.write(Keys::Tolls, Keys::Date, GermanDate::lastStart(now.date()));
    }

    // 16. Archive date.
    const QString storedDate = readZiehung(Keys::Datum);
    const QDate archiveDate = storedDate.isEmpty() ? now.date() : GermanDate::fromIsoDate(storedDate);
    if (archiveDate.isValid())
        ZiehungDatum->setDate(archiveDate);

    // 17. Weekday warning.
    if (const auto warn = Conversion::toBoolean(readZiehung(Keys::ErrorDay, QStringLiteral("False"))))
        Warnung->setChecked(*warn);

    // 18. Narrow window.
    cmd_ReMore_Click();

    // 19. Tip lists.
    Tips_Lesen();

    // 20. Archive count.
    Frame_Archiv_Aktualisieren();

    // 21. Height.
    setFixedHeight(qMax(sizeHint().height(), twips(Program::Height) - 30));
}

void MainWindow::cmd_Ende_Click() {
    ShutdownState state;
    for (int i = 8; i <= 15; ++i)
        state.totals[size_t(i - 8)] = Label_Auswerter[i]->text();
    state.datum = ZiehungDatum->date();
    state.super6 = txt_Super6->text();
    state.spiel77 = txt_Spiel77->text();
    // A refused save asks whether to try again, to end without saving, or to go on working.
    if (ShutdownSave::run(m_store, state, [this](const Message& question) { return m_prompt.show(question); }) ==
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followOtherCopies();
}

// Another running copy may have changed the tips while this window was in the background. The
// lists then show the store again; the selected tip (by its text) and the entry fields stay.
void MainWindow::followOtherCopies() {
    QListView* list = shownList();
    const QModelIndex current = list->currentIndex();
    const bool selected = current.isValid() && list->selectionModel()->isSelected(current);
    const QString text = current.data().toString();
    if (!m_tips.followStore(m_store, Check_Tauschen->isChecked()))
        return;
    setTipCountPanel();
    // The last evaluation was of other lists.
    setZeigenEnabled(false);
    const TipLists::View view = list == Liste_Tips ? TipLists::View::Sorted : TipLists::View::Internal;
    const int row = selected ? int(m_tips.texts(view).indexOf(text)) : -1;
    if (row >= 0)
        list->setCurrentIndex(list->model()->index(row, 0));
    else
        cmd_Loeschen->setEnabled(false);
}

void MainWindow::reportWriteFailure(const QString& error) {
    // One box per user action, however many writes of it failed.
    if (m_writeFailureShown)
        return;
    m_writeFailureShown = true;
    QString text = QStringLiteral("Die Änderung konnte nicht gespeichert werden, es wurde nichts gespeichert.") +
                   QLatin1Char('\r') + QStringLiteral("Grund: ") + error;
    if (m_store.lastFailure() == FailureReason::Cause::Locked)
        text += QLatin1Char('\r') + QStringLiteral("Ein anderes Programm hält die Einstellungsdatei gesperrt. "
                                                   "Bitte versuchen Sie es gleich noch einmal.");
    m_prompt.show(Message::info(text, std::nullopt, Message::Icon::Exclamation));
    // Cleared only once the box is closed: a modal box runs the event loop, and the action's
    // remaining writes come after it.
    QTimer::singleShot(0, this, [this] { m_writeFailureShown = false; });
}

bool MainWindow::storeOption(const QString& section, const QString& key, const QString& value) {
    if (m_store.contains(section, key) && m_store.read(section, key) == value)
        return true;
    return m_store.write(section, key, value);
}

void MainWindow::cmd_More_Click() {
    setFixedWidth(m_wideWidth);
    cmd_More->setEnabled(false);
    cmd_ReMore->setEnabled(true);
}

void MainWindow::cmd_ReMore_Click() {
    setFixedWidth(m_narrowWidth);
    cmd_More->setEnabled(true);
    cmd_ReMore->setEnabled(false);
}

// ---------------------------------------------------------------- tip lists

void MainWindow::refreshTipViews() {
    m_tips.resetModels();
}

void MainWindow::setTipCountPanel() {
    setStatusPanelText(3, QStringLiteral("Tipp Einträge: ") + QString::number(m_tips.count()));
}

// The list models hear of every change from m_tips itself.
void MainWindow::Tips_Lesen() {
    m_tips.Tips_Lesen(m_store, Check_Tauschen->isChecked());
    setTipCountPanel();
}

void MainWindow::Tips2_Drehen() {
    m_tips.Tips2_Drehen();
}

void MainWindow::Tips_Sortieren() {
    m_tips.Tips_Sortieren(Check_Tauschen->isChecked());
}

void MainWindow::Drehen_Vormerken() {
    m_tips.Drehen_Vormerken();
}

void MainWindow::Check_Tauschen_Click() {
    const bool checked = Check_Tauschen->isChecked();
    if (!storeOption(Keys::Ziehung, Keys::Sort, checked ? QStringLiteral("1") : QStringLiteral("0"))) {
        const QSignalBlocker quiet(Check_Tauschen);
        Check_Tauschen->setChecked(!checked);
        return;
    }
    m_tips.tauschen(checked);
    refreshTipViews();
}

void MainWindow::Menue_Sort_Click(int index) {
    if (!m_store.write(Keys::Tolls, Keys::Sort, index != 0 ? QStringLiteral("1") : QStringLiteral("0"))) {
        // The menu has already toggled the clicked entry: the marks follow the list still shown.
        const int shown = Liste_Tips->isHidden() ? 1 : 0;
        Menue_Sort[shown]->setChecked(true);
        Menue_Sort[1 - shown]->setChecked(false);
        return;
    }
    setZeigenEnabled(false);
    cmd_Loeschen->setEnabled(false);
    Menue_Sort[0]->setChecked(index == 0);
    Menue_Sort[1]->setChecked(index != 0);
    Liste_Tips->setVisible(index == 0);
    Liste_Tips2->setVisible(index != 0);
}

QListView* MainWindow::shownList() const {
    return Menue_Sort[0]->isChecked() ? Liste_Tips : Liste_Tips2;
}

QString MainWindow::selectedTipText() const {
    const QListView* list = shownList();
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return QString();
    return current.data().toString();
}

void MainWindow::listMousePress(QListView* list, QMouseEvent* event) {
    // Ctrl + left button: the detail view of the entry under the pointer (or the selected one).
    const QModelIndex hit = list->indexAt(event->position().toPoint());
    if (hit.isValid())
        list->setCurrentIndex(hit);
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return;
    const QString tip = current.data().toString();
    const QString text = QStringLiteral("Tipp Nummer: ") + QString::number(current.row() + 1) + QLatin1Char('\r') +
                         QLatin1Char('\r') + QStringLiteral("Tipzahlen ") + TipText::numbersPart(tip) +
                         QLatin1Char('\r') + QStringLiteral("Superzahl ") + TipText::superzahlPart(tip);
    m_prompt.show(Message::info(text));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (entryEventFilter(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        for (QListView* list : {Liste_Tips, Liste_Tips2}) {
            if (list && watched == list->viewport()) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const auto mods = mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
                if (mouse->button() == Qt::LeftButton && mods == Qt::ControlModifier) {
                    listMousePress(list, mouse);
                    cmd_Loeschen->setEnabled(true);
                    return true;
                }
            }
        }
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        updateLockPanels(static_cast<QKeyEvent*>(event)->nativeModifiers());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateLockPanels(quint32 nativeModifiers) {
    // Only X11 reports the lock keys (in the key event's modifier state); elsewhere the panels keep their text.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    constexpr quint32 LockMask = 0x02;
    constexpr quint32 Mod2Mask = 0x10; // Num Lock on the usual keyboard maps
    m_panels[0]->setEnabled(nativeModifiers & Mod2Mask);
    m_panels[1]->setEnabled(nativeModifiers & LockMask);
}

// ---------------------------------------------------------------- shared helpers

QString MainWindow::statusPanelText(int panel) const {
    return m_panels.at(panel - 1)->text();
}

void MainWindow::setStatusPanelText(int panel, const QString& text) {
    m_panels.at(panel - 1)->setText(text);
}

void MainWindow::setZeigenEnabled(bool enabled) {
    for (QPushButton* button : cmd_Zeigen)
        button->setEnabled(enabled);
    // The prize classes follow the same rule: once the tips change, the last evaluation is gone.
    if (!enabled)
        setGewinnklassenstand(Gewinnklassenstand{});
}
