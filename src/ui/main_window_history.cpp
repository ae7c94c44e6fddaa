/*
 * Adds draw-history entries to existing menus and handles them: importing draws from a file with a
 * progress dialog, exporting them to CSV, and opening a window that checks the shown tips against
 * the archive. connectHistoryHandlers must run after the menus are built, because it inserts its
 * actions next to the existing Zahlen_Im and Auswertung entries. After an import that wrote data,
 * the archive frame is refreshed, along with the statistics and archive-check windows when they
 * exist.
 */
#include "ui/main_window.h"

#include "archive/draw_export.h"
#include "archive/draw_import.h"
#include "ui/archive_check_window.h"
#include "ui/prompt.h"
#include "ui/statistics_window.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QProgressDialog>

namespace {

const QString ImportTitle = QStringLiteral("Ziehungen importieren");
const QString ExportTitle = QStringLiteral("Ziehungen exportieren");

// The new action is owned by the menu. It is inserted before `before`; a null `before` makes QMenu
// append it at the end.
QAction* historyAction(QMenu* menu, QAction* before, const char* name, const QString& caption) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(QString::fromUtf8(name));
    menu->insertAction(before, action);
    return action;
}

// The entry after `action` in its menu, or null when it is the last.
QAction* following(QMenu* menu, QAction* action) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(action);
    return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
}

} // namespace

void MainWindow::connectHistoryHandlers() {
    // Both actions are inserted before the same entry. Importing therefore ends up first and
    // exporting second, both directly after "Lottozahlen laden".
    QAction* afterLaden = following(Menue[0], Zahlen_Im);
    m_ziehungenImportieren =
        historyAction(Menue[0], afterLaden, "Ziehungen_Importieren", QStringLiteral("Ziehungen importieren…"));
    m_ziehungenExportieren =
        historyAction(Menue[0], afterLaden, "Ziehungen_Exportieren", QStringLiteral("Ziehungen exportieren…"));
    m_archivPruefen = historyAction(Menue_sonstiges, following(Menue_sonstiges, Auswertung), "Archiv_Pruefen",
                                    QStringLiteral("Tipps gegen das Archiv prüfen…"));
    connect(m_ziehungenImportieren, &QAction::triggered, this, &MainWindow::Ziehungen_Importieren_Click);
    connect(m_ziehungenExportieren, &QAction::triggered, this, &MainWindow::Ziehungen_Exportieren_Click);
    connect(m_archivPruefen, &QAction::triggered, this, &MainWindow::Archiv_Pruefen_Click);
}

void MainWindow::Ziehungen_Importieren_Click() {
    const QString file = m_platform.openFileName(
        FileDialogRequest{ImportTitle, QDir::currentPath(),
                          QStringLiteral("Ziehungslisten (*.csv *.json *.txt);;Alle Dateien (*)"), QString()});
    if (file.isEmpty())
        return;
    // The progress dialog belongs to the statistics window while that window is active, otherwise
    // to the main window.
    QWidget* owner = m_statistics && m_statistics->isActiveWindow() ? static_cast<QWidget*>(m_statistics) : this;
    // Shown only when reading takes longer than half a second.
    QProgressDialog progress(QStringLiteral("Ziehungen werden eingelesen …"), QStringLiteral("Abbrechen"), 0, 1000,
                             owner);
    progress.setObjectName(QStringLiteral("Ziehungen_Fortschritt"));
    progress.setWindowTitle(ImportTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // With auto-close and auto-reset off, reaching 1000 does not close or reset the dialog; it is
    // closed explicitly after the import returns.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    DrawImport::Outcome outcome;
    {
        const WaitCursor wait;
        outcome = DrawImport::Ziehungen_Importieren(
            file, [this](const Message& m) { return m_prompt.show(m); },
            [&progress](qint64 done, qint64 total) {
                // Progress is scaled to 0–1000. The total is clamped to at least 1 so a zero total
                // cannot divide by zero. For example, 300 of 1200 gives 250. Returning false after
                // Cancel tells the import to stop.
                progress.setValue(int(done * 1000 / std::max<qint64>(total, 1)));
                return !progress.wasCanceled();
            });
    }
    progress.close();
    // The views are refreshed only when the import reports Written. The optional message is shown
    // whatever the status.
    if (outcome.status == DrawImport::Outcome::Status::Written) {
        Frame_Archiv_Aktualisieren();
        if (m_statistics)
            m_statistics->refresh();
        if (m_archiveCheck)
            m_archiveCheck->readArchiveDates();
    }
    if (outcome.message)
        m_prompt.show(*outcome.message);
}

void MainWindow::Ziehungen_Exportieren_Click() {
    const QString file = m_platform.saveFileName(FileDialogRequest{
        ExportTitle, QDir::currentPath(), QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("Ziehungen.csv")});
    if (file.isEmpty())
        return;
    // Ziehungen_Exportieren returns an error text on failure and nothing on success. Success shows
    // no message.
    std::optional<QString> failure;
    {
        const WaitCursor wait;
        failure = DrawExport::Ziehungen_Exportieren(file);
    }
    if (failure)
        m_prompt.show(Message::info(*failure, ExportTitle, Message::Icon::Critical));
}

void MainWindow::Archiv_Pruefen_Click() {
    // The window is created on first use and deletes itself when closed.
    if (!m_archiveCheck) {
        m_archiveCheck = new ArchiveCheckWindow(m_prompt, m_platform, this);
        m_archiveCheck->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The tips of the shown list in its order: "Tipp Nr" is the position the user sees.
    QStringList tips;
    // Rows are read from whichever list is currently shown, so each tip's number is its position
    // in that list.
    const QAbstractItemModel* model = shownList()->model();
    tips.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row)
        tips.append(model->index(row, 0).data().toString());
    m_archiveCheck->setTips(tips);
    // Show, raise and activate bring an already open window to the front as well.
    m_archiveCheck->show();
    m_archiveCheck->raise();
    m_archiveCheck->activateWindow();
}
