/*
 * Builds and drives the "Speichern & Laden" group box: the side-game fields, a date picker, the
 * load and save buttons and the list of stored draws. The constructor builds the widgets and then
 * wires buttons, menu actions, the picker and a DrawUpdater to the slots below. Loading and saving
 * go through LoadSave with the picker's date, and every question goes through the shared Prompt.
 * After a confirmed save, a written import or a written update, Frame_Archiv_Aktualisieren rereads
 * the list, selects the newest dated line and renews the caption. load must follow construction to
 * fill the fields from the settings store; fillShutdownState reads them back.
 */
#include "ui/archive_panel.h"

#include "app/conversion.h"
#include "app/german_date.h"
#include "app/shutdown_save.h"
#include "archive/archive_file.h"
#include "archive/archive_frame.h"
#include "archive/draw_export.h"
#include "archive/draw_import.h"
#include "archive/ole_date.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/draw_source_dialog.h"
#include "ui/draw_updater.h"
#include "ui/icons.h"
#include "ui/main_menu.h"
#include "ui/platform.h"
#include "ui/prompt.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

using namespace ControlFactory;
using Controls::indexed;
using Controls::place;
using Controls::tw;

namespace {

const QString ImportTitle = QStringLiteral("Ziehungen importieren");
const QString ExportTitle = QStringLiteral("Ziehungen exportieren");

// Lets only digits, Backspace and Enter through to the Super 6 and Spiel 77 fields. Shortcuts
// (Ctrl+V and the like) pass: pasted text is not filtered.
class SideGameKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Only key presses without Ctrl, Alt or Meta are checked; returning true swallows the key, so
    // the field never sees it. Which typed text is refused is decided by
    // ArchiveFrame::refusesTypedText.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Shift is not among the masked modifiers, so shifted keys are still checked like
            // plain ones.
            const auto shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (!shortcut && ArchiveFrame::refusesTypedText(key->text()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// setMaxLength caps typed and pasted text alike, so Super 6 holds at most 6 characters and Spiel
// 77 at most 7.
QLineEdit* sideGameField(QWidget* parent, const QString& name, int maxLength) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setMaxLength(maxLength);
    f->setAlignment(Qt::AlignCenter);
    return f;
}

} // namespace

ArchivePanel::ArchivePanel(AppState& state, MainMenu& menu, std::function<DrawFields::Texts()> drawTexts,
                           QWidget* parent)
    : QGroupBox(QStringLiteral("Speichern && Laden"), parent)
    , m_state(state)
    , m_menu(menu)
    , m_drawTexts(std::move(drawTexts)) {
    setObjectName(QStringLiteral("Frame3"));
    place(this, 7200, 0, 3135, 5655);
    // build must run before connectHandlers, which connects to the widgets build creates.
    build();
    connectHandlers();
}

void ArchivePanel::build() {
    m_explanation = label(this, QStringLiteral("Label2"),
                          QStringLiteral("Hier werden die gezogenen Lotozahlen inkl. Super 6 und Spiel  77 "
                                         "gespeichert bzw geladen"),
                          120, 240, 2895, 600);
    m_explanation->setWordWrap(true);
    m_captions[0] = label(this, indexed("Label4", 0), QStringLiteral("Super 6 - Spiel"), 120, 900, 1320, 210);
    m_captions[1] = label(this, indexed("Label4", 1), QStringLiteral("Spiel 77"), 1560, 900, 1320, 210);
    m_super6 = sideGameField(this, QStringLiteral("txt_Super6"), 6);
    m_spiel77 = sideGameField(this, QStringLiteral("txt_Spiel77"), 7);

    m_archiveFrame = new QGroupBox(QStringLiteral("Ziehungsarchiv"), this);
    m_archiveFrame->setObjectName(QStringLiteral("Frame_Archiv"));
    m_date = new QDateEdit(m_archiveFrame);
    m_date->setObjectName(QStringLiteral("ZiehungDatum"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Dates outside this range are refused by the picker; alle_Ziehungen_Click and updateFinished
    // check the range before they set a date.
    m_date->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    // Today is only the start value; load replaces it with the stored date.
    m_date->setDate(m_state.platform().now().date());
    m_load = button(m_archiveFrame, QStringLiteral("cmd_Load"), QStringLiteral("Laden"), 1770, 255, 1005, 345);
    m_save = button(m_archiveFrame, QStringLiteral("cmd_Save"), QStringLiteral("Speichern"), 1770, 660, 1005, 345);
    m_captions[2] =
        label(m_archiveFrame, indexed("Label4", 2), QStringLiteral("gespeicherte Ziehungen"), 120, 1110, 2655, 210);
    m_listModel = new QStringListModel(this);
    m_list = listView(m_archiveFrame, QStringLiteral("alle_Ziehungen"), m_listModel);

    m_narrow = pictureButton(this, QStringLiteral("cmd_ReMore"), Icons::narrow(),
                             QStringLiteral("Ziehungsarchiv ausblenden"), 120, 5280, 450, 300);

    // Room for the longest caption the archive frame shows in practice: a file of seven-digit
    // length of which the first 32,767 records are used.
    place(m_archiveFrame, 120, 1560, 2895, 3600);
    // Measures the frame with the widest caption it can show, then puts back the empty one.
    // m_extraWidth is what the frame lacks for that caption, e.g. a hint of 260 px against 240 px
    // gives 20, and 0 when it is already wide enough.
    m_archiveFrame->setTitle(ArchiveFrame::caption(ArchiveFile::MaxRecords, 9999999));
    m_extraWidth = qMax(0, m_archiveFrame->minimumSizeHint().width() - m_archiveFrame->width());
    m_archiveFrame->setTitle(ArchiveFrame::caption(0, 0));
    arrange();
}

// Every child is first put back at its designed geometry and only then widened or moved, so
// repeated calls do not add the extra width or height twice.
void ArchivePanel::arrange() {
    const int extra = m_extraWidth;
    const int grown = m_extraHeight;
    // The window places the frame; its size is its own.
    resize(tw(3135) + extra, tw(5655) + grown);
    place(m_archiveFrame, 120, 1560, 2895, 3600);
    m_archiveFrame->resize(m_archiveFrame->width() + extra, m_archiveFrame->height() + grown);
    place(m_explanation, 120, 240, 2895, 600);
    m_explanation->resize(m_explanation->width() + extra, m_explanation->height());
    place(m_date, 120, 300, 1560, 330);
    place(m_load, 1770, 255, 1005, 345);
    place(m_save, 1770, 660, 1005, 345);
    // Load and save move right by the whole extra width instead of growing, keeping them at the
    // frame's right edge.
    for (QWidget* w : {m_load, m_save})
        w->move(w->x() + extra, w->y());
    place(m_captions[2], 120, 1110, 2655, 210);
    m_captions[2]->resize(m_captions[2]->width() + extra, m_captions[2]->height());
    place(m_list, 120, 1350, 2655, 2130);
    m_list->resize(m_list->width() + extra, m_list->height() + grown);
    // The side-game fields share the added width and keep ending where the archive frame ends.
    place(m_captions[0], 120, 900, 1320, 210);
    place(m_super6, 120, 1140, 1320, 315);
    place(m_captions[1], 1560, 900, 1320, 210);
    place(m_spiel77, 1560, 1140, 1455, 315);
    // Odd extra widths are split without loss: with extra 7, Super 6 grows by 3 while Spiel 77
    // moves right by 3 and grows by 4, so together they grow by 7.
    for (QWidget* w : {static_cast<QWidget*>(m_captions[0]), static_cast<QWidget*>(m_super6)})
        w->resize(w->width() + extra / 2, w->height());
    for (QWidget* w : {static_cast<QWidget*>(m_captions[1]), static_cast<QWidget*>(m_spiel77)})
        w->setGeometry(w->x() + extra / 2, w->y(), w->width() + extra - extra / 2, w->height());
    place(m_narrow, 120, 5280, 450, 300);
    // The narrow button moves down by the extra height and stays under the archive frame as the
    // list grows.
    m_narrow->move(m_narrow->x(), m_narrow->y() + grown);
}

void ArchivePanel::setShown(bool shown) {
    setVisible(shown);
    m_narrow->setEnabled(shown);
}

void ArchivePanel::setExtraHeight(int pixels) {
    // Negative values count as 0, so the panel never shrinks below its designed height.
    m_extraHeight = qMax(0, pixels);
    arrange();
}

void ArchivePanel::connectHandlers() {
    connect(m_load, &QPushButton::clicked, this, &ArchivePanel::cmd_Load_Click);
    connect(m_save, &QPushButton::clicked, this, &ArchivePanel::cmd_Save_Click);
    connect(m_narrow, &QPushButton::clicked, this, &ArchivePanel::narrowRequested);
    // Typing a date digit by digit would pass through days the user never meant: the change
    // counts once the date is complete (Enter, leaving the field, the calendar, the arrow keys).
    m_date->setKeyboardTracking(false);
    // A date set in code also fires this signal, unless it is blocked as in updateFinished.
    connect(m_date, &QDateEdit::dateChanged, this, &ArchivePanel::ZiehungDatum_Change);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { alle_Ziehungen_Click(index.row()); });
    // The action flips its own check mark before it reports the trigger.
    connect(m_menu.warnung, &QAction::triggered, this, &ArchivePanel::Warnung_Click);
    connect(m_menu.ziehungenImportieren, &QAction::triggered, this, &ArchivePanel::Ziehungen_Importieren_Click);
    connect(m_menu.ziehungenExportieren, &QAction::triggered, this, &ArchivePanel::Ziehungen_Exportieren_Click);
    connect(m_menu.ziehungenAktualisieren, &QAction::triggered, this, &ArchivePanel::Ziehungen_Aktualisieren_Click);
    connect(m_menu.quelleDerZiehungen, &QAction::triggered, this, &ArchivePanel::Quelle_der_Ziehungen_Click);

    // The updater is a child of the panel; its result arrives in updateFinished.
    m_updater = new DrawUpdater(m_state.store(), m_state.prompt(), this);
    m_updater->setObjectName(QStringLiteral("Ziehungen_Abruf"));
    connect(m_updater, &DrawUpdater::finished, this, &ArchivePanel::updateFinished);

    // One filter object, parented to the panel, serves both side-game fields.
    auto* keys = new SideGameKeyFilter(this);
    m_super6->installEventFilter(keys);
    m_spiel77->installEventFilter(keys);
}

// ---------------------------------------------------------------- start-up and shutdown

void ArchivePanel::load() {
    SettingsStore& store = m_state.store();
    m_super6->setText(store.read(Keys::Ziehung, Keys::Super6));
    m_spiel77->setText(store.read(Keys::Ziehung, Keys::Spiel77));
    const QString storedDate = store.read(Keys::Ziehung, Keys::Datum);
    // An empty stored date means today; a stored date that does not parse gives an invalid date
    // and leaves the picker as it was.
    const QDate archiveDate =
        storedDate.isEmpty() ? m_state.platform().now().date() : GermanDate::fromIsoDate(storedDate);
    if (archiveDate.isValid())
        m_date->setDate(archiveDate);
    // A stored value that Conversion::toBoolean cannot read leaves the check mark as the menu set
    // it.
    if (const auto warn = Conversion::toBoolean(store.read(Keys::Ziehung, Keys::ErrorDay, QStringLiteral("False"))))
        m_menu.warnung->setChecked(*warn);
}

void ArchivePanel::fillShutdownState(ShutdownState& state) const {
    state.datum = m_date->date();
    state.super6 = m_super6->text();
    state.spiel77 = m_spiel77->text();
}

// ---------------------------------------------------------------- the archive list

int ArchivePanel::Archiv_Auflisten() {
    // The dates run parallel to the list lines, so a clicked row finds its date by index. The
    // returned count is the records in use, which inFile may exceed.
    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    m_archiveDates = listing.dates;
    m_listModel->setStringList(listing.lines);
    m_archiveRecordsInFile = listing.inFile;
    return listing.count;
}

void ArchivePanel::Frame_Archiv_Aktualisieren() {
    const int count = Archiv_Auflisten();
    showNewestDraw();
    // Example: a file with 40,000 records of which 32,767 are in use shows the message once; later
    // refreshes of that same length stay silent, and a file of 40,001 records shows it again.
    m_archiveFrame->setTitle(ArchiveFrame::caption(count, m_archiveRecordsInFile));
    // Told once per file length, not at every refresh of the list.
    if (m_archiveRecordsInFile > count && m_archiveRecordsInFile != m_archiveLongFileReported) {
        m_archiveLongFileReported = m_archiveRecordsInFile;
        m_state.prompt().show(ArchiveFrame::longFileMessage(count, m_archiveRecordsInFile));
    }
}

void ArchivePanel::showNewestDraw() {
    int newest = -1;
    for (int row = 0; row < m_archiveDates.size(); ++row) {
        const QDate date = m_archiveDates[row];
        // Lines with invalid dates are skipped, and with >= a later row wins over an earlier one
        // of the same date.
        if (date.isValid() && (newest < 0 || date >= m_archiveDates[newest]))
            newest = row;
    }
    // No dated line leaves the current selection unchanged.
    if (newest < 0)
        return;
    const QModelIndex index = m_listModel->index(newest, 0);
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
    // A hidden or not yet laid out list scrolls once it has its rows.
    QTimer::singleShot(0, m_list, [list = m_list, wanted = QPersistentModelIndex(index)] {
        // The persistent index turns invalid if the list is replaced before the timer fires; then
        // nothing is scrolled.
        if (wanted.isValid())
            list->scrollTo(wanted);
    });
}

void ArchivePanel::alle_Ziehungen_Click(int row) {
    // The placeholder line and lines without a readable date leave the picker as it is.
    const QDate date = m_archiveDates.value(row);
    // The range check keeps the picker from changing a date it cannot show.
    if (date.isValid() && date >= m_date->minimumDate() && date <= m_date->maximumDate())
        m_date->setDate(date);
}

// ---------------------------------------------------------------- loading and saving a draw

void ArchivePanel::Ziehung_Laden() {
    const LoadSave::LoadedDraw draw =
        LoadSave::Ziehung_Laden(m_date->date(), [this](const Message& m) { return m_state.prompt().show(m); });
    // drawLoaded is sent whatever was found; the side games are replaced only when the load gives
    // them.
    emit drawLoaded(draw.zahlen);
    if (draw.spiel77)
        m_spiel77->setText(*draw.spiel77);
    if (draw.super6)
        m_super6->setText(*draw.super6);
}

void ArchivePanel::Ziehung_Speichern() {
    LoadSave::DrawTexts draw;
    const DrawFields::Texts texts = m_drawTexts();
    // Copies each draw-field text into the save request.
    for (int i = 0; i < DrawFields::Count; ++i)
        draw.zahlen[size_t(i)] = texts[size_t(i)];
    draw.super6 = m_super6->text();
    draw.spiel77 = m_spiel77->text();
    const LoadSave::SaveOutcome outcome = LoadSave::Ziehung_Speichern(
        m_date->date(), draw, [this](const Message& m) { return m_state.prompt().show(m); });
    // The save can hand back side-game texts, which then replace what the fields show.
    if (outcome.spiel77)
        m_spiel77->setText(*outcome.spiel77);
    if (outcome.super6)
        m_super6->setText(*outcome.super6);
}

void ArchivePanel::cmd_Load_Click() {
    if (m_state.prompt().show(ArchiveFrame::loadQuestion(m_date->date())) == Message::Button::Yes)
        Ziehung_Laden();
}

void ArchivePanel::cmd_Save_Click() {
    Prompt& prompt = m_state.prompt();
    // Each side-game question is optional; the Spiel 77 question comes first, and any answer other
    // than Yes ends the save before the final question.
    for (const auto& question :
         {ArchiveFrame::spiel77Question(m_spiel77->text()), ArchiveFrame::super6Question(m_super6->text())}) {
        if (question && prompt.show(*question) != Message::Button::Yes)
            return;
    }
    if (prompt.show(ArchiveFrame::saveQuestion(m_date->date(), m_menu.warnung->isChecked())) != Message::Button::Yes)
        return;
    Ziehung_Speichern();
    // The list is reread after every confirmed save, so its caption and selection follow the file.
    Frame_Archiv_Aktualisieren();
}

void ArchivePanel::ZiehungDatum_Change() {
    // The current check mark is passed along; a message shows only when dateChangeWarning returns
    // one.
    if (const auto warning = ArchiveFrame::dateChangeWarning(m_date->date(), m_menu.warnung->isChecked()))
        m_state.prompt().show(*warning);
}

void ArchivePanel::Warnung_Click() {
    QAction* warnung = m_menu.warnung;
    // The check mark shows what is stored: a refused write puts it back.
    if (!m_state.store().write(Keys::Ziehung, Keys::ErrorDay, Conversion::fromBoolean(warnung->isChecked())))
        warnung->setChecked(!warnung->isChecked());
}

// ---------------------------------------------------------------- the draw history

void ArchivePanel::Ziehungen_Importieren_Click() {
    const QString file = m_state.platform().openFileName(
        FileDialogRequest{ImportTitle, QDir::currentPath(),
                          QStringLiteral("Ziehungslisten (*.csv *.json *.txt);;Alle Dateien (*)"), QString()});
    if (file.isEmpty())
        return;
    // The progress belongs to the window the import was asked for in.
    QWidget* owner = Platform::dialogOwner(window());
    // Shown only when reading takes longer than half a second.
    QProgressDialog progress(QStringLiteral("Ziehungen werden eingelesen …"), QStringLiteral("Abbrechen"), 0, 1000,
                             owner);
    progress.setObjectName(QStringLiteral("Ziehungen_Fortschritt"));
    progress.setWindowTitle(ImportTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Without these, reaching the maximum would hide or reset the dialog before it is closed
    // explicitly below.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    DrawImport::Outcome outcome;
    {
        // The wait cursor ends with this block, before the closing message is shown.
        const WaitCursor wait;
        outcome = DrawImport::Ziehungen_Importieren(
            file, [this](const Message& m) { return m_state.prompt().show(m); },
            [&progress](qint64 done, qint64 total) {
                // Scales progress to 0 to 1000: 3 of 4 bytes gives 750, and a total of 0 divides
                // by 1 instead. Returning false after a cancel tells the import to stop.
                progress.setValue(int(done * 1000 / std::max<qint64>(total, 1)));
                return !progress.wasCanceled();
            });
    }
    progress.close();
    // Only a written import rereads the list and tells the rest of the app that the archive
    // changed.
    if (outcome.status == DrawImport::Outcome::Status::Written) {
        Frame_Archiv_Aktualisieren();
        emit m_state.archiveChanged();
    }
    if (outcome.message)
        m_state.prompt().show(*outcome.message);
}

void ArchivePanel::Ziehungen_Exportieren_Click() {
    const QString file = m_state.platform().saveFileName(FileDialogRequest{
        ExportTitle, QDir::currentPath(), QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("Ziehungen.csv")});
    if (file.isEmpty())
        return;
    // An empty result means the export succeeded; otherwise it holds the text of the failure.
    std::optional<QString> failure;
    {
        const WaitCursor wait;
        failure = DrawExport::Ziehungen_Exportieren(file);
    }
    if (failure)
        m_state.prompt().show(Message::info(*failure, ExportTitle, Message::Icon::Critical));
}

// ---------------------------------------------------------------- this week's draw from the internet

void ArchivePanel::Ziehungen_Aktualisieren_Click() {
    // The result arrives later in updateFinished.
    m_updater->start();
}

void ArchivePanel::updateFinished(const DrawUpdate::Result& result) {
    if (result.status != DrawUpdate::Result::Status::Written)
        return;
    Frame_Archiv_Aktualisieren();
    emit m_state.archiveChanged();
    // Without an added draw or a newest record, the draw fields stay as they are.
    if (!result.added || !result.newest)
        return;
    // The newest draw stands in the draw fields, ready to be evaluated; it is not remembered yet.
    const ArchiveRecord& newest = *result.newest;
    std::array<std::optional<QString>, DrawFields::Count> zahlen;
    // The first six numbers get two digits, e.g. 7 becomes "07"; slot 6 becomes empty when it is
    // 0, and slot 7 is written without padding.
    for (int i = 0; i < 6; ++i)
        zahlen[size_t(i)] = QStringLiteral("%1").arg(newest.Zahlen[size_t(i)], 2, 10, QLatin1Char('0'));
    zahlen[6] = newest.Zahlen[6] == 0 ? QString() : QStringLiteral("%1").arg(newest.Zahlen[6], 2, 10, QLatin1Char('0'));
    zahlen[7] = QString::number(newest.Zahlen[7]);
    emit drawLoaded(zahlen);
    // A Datum that OleDate cannot convert, or one before the picker's minimum, leaves the picker
    // unchanged.
    if (const auto date = OleDate::toDate(newest.Datum); date && *date >= m_date->minimumDate()) {
        // Blocks dateChanged, so ZiehungDatum_Change shows no warning for this programmatic
        // change.
        const QSignalBlocker quiet(m_date);
        m_date->setDate(*date);
    }
}

void ArchivePanel::Quelle_der_Ziehungen_Click() {
    auto* dialog = new DrawSourceDialog(m_state.store(), m_state.prompt(), window());
    // The dialog deletes itself when closed; open returns at once instead of waiting for it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
