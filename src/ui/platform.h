#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// What would block or leave the machine: dialogs, the browser, the clock, chance, the beep.
// Production wires Qt; tests wire doubles.
struct FileDialogRequest {
    QString title;
    QString directory;
    QString filter;       // Qt form, "Zahlendatei (*.lotto)"
    QString proposedName; // save dialogs
};

struct Platform {
    // Empty optional: the user cancelled.
    std::function<std::optional<QColor>(const QColor& initial)> chooseColor;
    // Empty text: the user cancelled.
    std::function<QString(const FileDialogRequest&)> openFileName;
    std::function<QString(const FileDialogRequest&)> saveFileName;
    std::function<bool(const QUrl&)> openUrl;
    std::function<QDateTime()> now;
    // Uniform in [0, 1).
    std::function<double()> random;
    std::function<void()> beep;
    // The system's print dialog on `printer`: the user picks the printer, the pages (of `pageCount`)
    // and the copies. False: the user cancelled.
    std::function<bool(QPrinter& printer, int pageCount)> choosePrinter;

    static Platform qt(QWidget* parent);
    // The window a box or dialog opened now belongs to: the active one, else `fallback`.
    static QWidget* dialogOwner(QWidget* fallback);
};
