#include "ui/main_window.h"

#include "app/conversion.h"
#include "archive/archive_frame.h"
#include "archive/load_save.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/prompt.h"
#include "ui/statistics_window.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

namespace {

// Lets only digits, Backspace and Enter through to the Super 6 and Spiel 77 fields. Shortcuts
// (Ctrl+V and the like) pass: pasted text is not filtered.
class SideGameKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (!shortcut && ArchiveFrame::refusesTypedText(key->text()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void MainWindow::connectArchiveHandlers() {
    connect(cmd_Load, &QPushButton::clicked, this, &MainWindow::cmd_Load_Click);
    connect(cmd_Save, &QPushButton::clicked, this, &MainWindow::cmd_Save_Click);
    // Typing a date digit by digit would pass through days the user never meant: the change
    // counts once the date is complete (Enter, leaving the field, the calendar, the arrow keys).
    ZiehungDatum->setKeyboardTracking(false);
    connect(ZiehungDatum, &QDateEdit::dateChanged, this, &MainWindow::ZiehungDatum_Change);
    connect(alle_Ziehungen, &QListView::clicked, this,
            [this](const QModelIndex& index) { alle_Ziehungen_Click(index.row()); });
    // The action flips its own check mark before it reports the trigger.
    connect(Warnung, &QAction::triggered, this, &MainWindow::Warnung_Click);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Auswertung_Click);
    connect(Auswertung, &QAction::triggered, this, &MainWindow::Auswertung_Click);

    auto* keys = new SideGameKeyFilter(this);
    txt_Super6->installEventFilter(keys);
    txt_Spiel77->installEventFilter(keys);
}

int MainWindow::Archiv_Auflisten() {
    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    m_archiveDates = listing.dates;
    m_archiveModel->setStringList(listing.lines);
    m_archiveRecordsInFile = listing.inFile;
    return listing.count;
}

void MainWindow::Frame_Archiv_Aktualisieren() {
    const int count = Archiv_Auflisten();
    Frame_Archiv->setTitle(ArchiveFrame::caption(count, m_archiveRecordsInFile));
    // Told once per file length, not at every refresh of the list.
    if (m_archiveRecordsInFile > count && m_archiveRecordsInFile != m_archiveLongFileReported) {
        m_archiveLongFileReported = m_archiveRecordsInFile;
        m_prompt.show(ArchiveFrame::longFileMessage(count, m_archiveRecordsInFile));
    }
}

void MainWindow::Ziehung_Laden() {
    const LoadSave::LoadedDraw draw =
        LoadSave::Ziehung_Laden(ZiehungDatum->date(), [this](const Message& m) { return m_prompt.show(m); });
    for (int i = 0; i < 8; ++i) {
        if (draw.zahlen[i])
            txt_TipEingabe[7 + i]->setText(*draw.zahlen[i]);
    }
    if (draw.spiel77)
        txt_Spiel77->setText(*draw.spiel77);
    if (draw.super6)
        txt_Super6->setText(*draw.super6);
}

void MainWindow::Ziehung_Speichern() {
    LoadSave::DrawTexts draw;
    for (int i = 0; i < 8; ++i)
        draw.zahlen[i] = txt_TipEingabe[7 + i]->text();
    draw.super6 = txt_Super6->text();
    draw.spiel77 = txt_Spiel77->text();
    const LoadSave::SaveOutcome outcome =
        LoadSave::Ziehung_Speichern(ZiehungDatum->date(), draw, [this](const Message& m) { return m_prompt.show(m); });
    if (outcome.spiel77)
        txt_Spiel77->setText(*outcome.spiel77);
    if (outcome.super6)
        txt_Super6->setText(*outcome.super6);
}

void MainWindow::cmd_Load_Click() {
    if (m_prompt.show(ArchiveFrame::loadQuestion(ZiehungDatum->date())) == Message::Button::Yes)
        Ziehung_Laden();
}

void MainWindow::cmd_Save_Click() {
    for (const auto& question :
         {ArchiveFrame::spiel77Question(txt_Spiel77->text()), ArchiveFrame::super6Question(txt_Super6->text())}) {
        if (question && m_prompt.show(*question) != Message::Button::Yes)
            return;
    }
    if (m_prompt.show(ArchiveFrame::saveQuestion(ZiehungDatum->date(), Warnung->isChecked())) != Message::Button::Yes)
        return;
    Ziehung_Speichern();
    Frame_Archiv_Aktualisieren();
}

void MainWindow::ZiehungDatum_Change() {
    if (const auto warning = ArchiveFrame::dateChangeWarning(ZiehungDatum->date(), Warnung->isChecked()))
        m_prompt.show(*warning);
}

void MainWindow::alle_Ziehungen_Click(int row) {
    // The placeholder line and lines without a readable date leave the picker as it is.
    const QDate date = m_archiveDates.value(row);
    if (date.isValid() && date >= ZiehungDatum->minimumDate() && date <= ZiehungDatum->maximumDate())
        ZiehungDatum->setDate(date);
}

void MainWindow::Warnung_Click() {
    // The check mark shows what is stored: a refused write puts it back.
    if (!m_store.write(Keys::Ziehung, Keys::ErrorDay, Conversion::fromBoolean(Warnung->isChecked())))
        Warnung->setChecked(!Warnung->isChecked());
}

StatisticsWindow* MainWindow::statisticsWindow() const {
    return m_statistics;
}

void MainWindow::Auswertung_Click() {
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(
            m_prompt, [this] { Frame_Archiv_Aktualisieren(); }, this);
        m_statistics->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_statistics, &StatisticsWindow::importRequested, this, &MainWindow::Ziehungen_Importieren_Click);
    }
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}
