/*
 * Builds the production Platform by filling each std::function with a Qt call. Each dialog looks
 * up its owner through dialogOwner only when it opens, so it belongs to whichever window is active
 * at that moment. The clock and chance come from Qt's global sources.
 */
#include "ui/platform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>

QWidget* Platform::dialogOwner(QWidget* fallback) {
    // A dialog belongs to the window the user asked for it in, so it stays in front of that window.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return fallback;
}

Platform Platform::qt(QWidget* parent) {
    Platform p;
    // QColorDialog returns an invalid colour when cancelled, and that becomes the empty optional.
    p.chooseColor = [parent](const QColor& initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, dialogOwner(parent));
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    p.openFileName = [parent](const FileDialogRequest& request) {
        return QFileDialog::getOpenFileName(dialogOwner(parent), request.title, request.directory, request.filter);
    };
    p.saveFileName = [parent](const FileDialogRequest& request) {
        // The proposed name is joined to the directory with a slash, so the save dialog opens
        // there with the name filled in; without a name only the directory is passed.
        QString start = request.directory;
        if (!request.proposedName.isEmpty())
            start += QLatin1Char('/') + request.proposedName;
        return QFileDialog::getSaveFileName(dialogOwner(parent), request.title, start, request.filter);
    };
    p.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    p.now = [] { return QDateTime::currentDateTime(); };
    p.random = [] { return QRandomGenerator::global()->generateDouble(); };
    p.beep = [] { QApplication::beep(); };
    p.choosePrinter = [parent](QPrinter& printer, int pageCount) {
        QPrintDialog dialog(&printer, dialogOwner(parent));
        dialog.setWindowTitle(QStringLiteral("Tippliste drucken"));
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
        // The upper bound stays at least 1, so a pageCount of 0 or less still gives a valid page
        // range.
        dialog.setMinMax(1, std::max(1, pageCount));
        return dialog.exec() == QDialog::Accepted;
    };
    return p;
}
