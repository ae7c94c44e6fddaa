#pragma once

#include "exchange/print_layout.h"

#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// The system's default printer as the tip list uses it; tests put a double in its place.
struct DefaultPrinter {
    // Whether the system has a printer at all.
    std::function<bool()> available;
    // Prints the lines as one job; false when nothing could be printed.
    std::function<bool(const QList<PrintLine>&)> print;

    static DefaultPrinter qt();
};

namespace TipPrinter {

// Paints the lines the way a line printer puts them out: bold italic throughout, each line at the
// left edge of the printable area one line below the last in its own font size, the first one a
// little below the top; a line that no longer fits starts the next page.
bool paint(QPagedPaintDevice& device, const QList<PrintLine>& lines);

// The same printout as a PDF file, written as a whole: a failure leaves an older file untouched.
bool saveAsPdf(const QString& fileName, const QList<PrintLine>& lines, QString* error);

} // namespace TipPrinter
