/*
 * Handles the main window's exchange actions: saving the tip list to a file, loading tips from a
 * file, pasting one tip from the clipboard into the entry controls, and printing the tip list, or
 * saving it as a PDF when no printer is available. connectExchangeHandlers connects the two menu
 * actions and two buttons to their click handlers. Each handler asks the user through m_prompt
 * where needed and runs the DateiTools, ClipboardTip or PrintLayout work under a WaitCursor. It
 * then reports the outcome through m_prompt. An import refreshes the tip views and the count panel
 * between two batches of messages.
 */
#include "ui/main_window.h"

#include "app/german_date.h"
#include "app/program.h"
#include "exchange/clipboard_tip.h"
#include "exchange/datei_tools.h"
#include "exchange/print_layout.h"
#include "exchange/tip_file.h"
#include "ui/prompt.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace {

const QString PdfExtension = QStringLiteral(".pdf");

} // namespace

void MainWindow::connectExchangeHandlers() {
    connect(Zahlen_Ex, &QAction::triggered, this, &MainWindow::Zahlen_Ex_Click);
    connect(Zahlen_Im, &QAction::triggered, this, &MainWindow::Zahlen_Im_Click);
    connect(cmd_Paste, &QPushButton::clicked, this, &MainWindow::cmd_Paste_Click);
    connect(cmd_Print, &QPushButton::clicked, this, &MainWindow::cmd_Print_Click);
}

// ---------------------------------------------------------------- tip files

void MainWindow::Zahlen_Ex_Click() {
    // An empty list cannot be exported. The message is shown before any file dialog opens.
    if (m_tips.count() == 0) {
        m_prompt.show(DateiTools::exportImpossibleMessage());
        return;
    }
    const QString title = QStringLiteral("Lottozahlen speichern");
    // The suggested file name comes from today's date on the platform clock, formatted by
    // GermanDate::tipFileName. An empty result means the user cancelled the dialog.
    const QString chosen = m_platform.saveFileName(
        {title, QDir::currentPath(), TipFile::DialogFilter, GermanDate::tipFileName(m_platform.now().date())});
    if (chosen.isEmpty())
        return;
    const QString fileName = TipFile::withDefaultExtension(chosen);
    // The dialog only checks the name the user chose for an existing file. When
    // withDefaultExtension appended an extension, the target is a different file, so the replace
    // question is asked here. Any answer other than Yes aborts the export.
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        m_prompt.show(DateiTools::replaceQuestion(fileName, title)) != Message::Button::Yes)
        return;

    // The WaitCursor lives only inside the inner block, so the normal cursor is back before the
    // result message appears.
    DateiTools::ExportResult result;
    {
        WaitCursor wait;
        result = DateiTools::Tips_Exportieren(m_store, fileName);
    }
    m_prompt.show(result.message);
}

void MainWindow::Zahlen_Im_Click() {
    // With tips present, the user can clear them first. Answering No keeps them.
    if (m_tips.count() > 0 && m_prompt.show(DateiTools::clearFirstQuestion()) == Message::Button::Yes)
        Menue_Clean_Click();
    const QString fileName = m_platform.openFileName(
        {QStringLiteral("Lottozahlen laden"), QDir::currentPath(), TipFile::DialogFilter, QString()});
    if (fileName.isEmpty())
        return;

    // This is evaluated after the optional clearing. It is 0 when the list is empty or was just
    // cleared, and 1 when tips remain and the import appends to them.
    const int anhaengen = m_tips.count() == 0 ? 0 : 1;
    DateiTools::ImportResult result;
    {
        WaitCursor wait;
        result =
            DateiTools::Tips_Importieren(m_store, m_tips, fileName, anhaengen, m_capacity, Check_Tauschen->isChecked());
    }
    // beforeRefresh messages are shown while the views still show the old list. afterRefresh
    // messages are shown only after the views and the count panel show the imported one.
    for (const Message& message : std::as_const(result.beforeRefresh))
        m_prompt.show(message);
    refreshTipViews();
    setTipCountPanel();
    setZeigenEnabled(false);
    for (const Message& message : std::as_const(result.afterRefresh))
        m_prompt.show(message);
}

// ---------------------------------------------------------------- pasting a tip

void MainWindow::cmd_Paste_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    // An empty text is no tip, as for the draw's paste.
    if (!data || !data->hasText() || data->text().isEmpty()) {
        m_prompt.show(ClipboardTip::noTextMessage());
        return;
    }
    const auto tip = ClipboardTip::parse(clipboard->text());
    if (!tip) {
        m_prompt.show(ClipboardTip::unusableMessage(clipboard->text()));
        return;
    }

    // In number-entry mode, the six parsed numbers are written into the six entry fields as given.
    // Otherwise each number is passed to GeTipt_Click as a zero-based box index, so "7" toggles
    // box 6.
    if (TippEingabe[0]->isChecked()) {
        for (int i = 0; i < 6; ++i)
            txt_TipEingabe[i]->setText(tip->numbers[size_t(i)]);
    } else {
        // Exactly as if the user clicked the boxes: a number marked before is unmarked again.
        for (const QString& number : tip->numbers)
            GeTipt_Click(number.toInt() - 1);
    }
    // If the Superzahl text is not among the combo box items, findText yields -1, and
    // setCurrentIndex(-1) leaves the combo box with no selection.
    txt_TipEingabeS->setCurrentIndex(txt_TipEingabeS->findText(tip->superzahl));
    // The clipboard is emptied. Then cmd_Aufnehmen_Click takes over the filled-in tip as if the
    // Aufnehmen button had been pressed.
    clipboard->clear();
    cmd_Aufnehmen_Click();
}

// ---------------------------------------------------------------- printing

void MainWindow::cmd_Print_Click() {
    if (m_prompt.show(PrintLayout::question()) != Message::Button::Yes)
        return;
    // The printout follows the order chosen in the menu: the sorted list when Menue_Sort[0] is
    // checked, otherwise m_tips.internal().
    const QStringList& shown = Menue_Sort[0]->isChecked() ? m_tips.sorted() : m_tips.internal();
    const QList<PrintLine> lines = PrintLayout::lines(shown, m_tips.count(), Program::Website);

    // available is a callable that may be empty, so it is tested before it is called.
    if (m_defaultPrinter.available && m_defaultPrinter.available()) {
        // A printer that fails says so itself; the program reports nothing.
        WaitCursor wait;
        m_defaultPrinter.print(lines);
        return;
    }

    // No printer on this system: the same printout as a PDF file instead of nothing at all.
    const QString title = QStringLiteral("Kein Drucker vorhanden – Tippliste als PDF speichern");
    const QString chosen = m_platform.saveFileName(
        {title, QDir::currentPath(), QStringLiteral("PDF-Datei (*.pdf)"), QStringLiteral("Tippliste.pdf")});
    if (chosen.isEmpty())
        return;
    // The .pdf extension is ensured here. The overwrite question follows the same rule as for tip
    // files.
    const QString fileName = TipFile::withExtension(chosen, PdfExtension);
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        m_prompt.show(DateiTools::replaceQuestion(fileName, title)) != Message::Button::Yes)
        return;

    QString error;
    bool saved = false;
    {
        WaitCursor wait;
        saved = TipPrinter::saveAsPdf(fileName, lines, &error);
    }
    // Only a failure is reported; a successful save shows nothing. The '\r' separates the heading
    // from the error text.
    if (!saved)
        m_prompt.show(Message::info(QStringLiteral("Das Speichern war Fehlerhaft.") + QLatin1Char('\r') +
                                        QStringLiteral("Fehler: ") + error,
                                    QStringLiteral("Drucken"), Message::Icon::Exclamation));
}
