#pragma once

#include "app/program.h"
#include "exchange/print_layout.h"

#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

// What the line at the top of every page names besides the page: the program and the day printed.
struct PrintHeader {
    QString program = Program::Title;
    QDate date = QDate::currentDate();
};

// The system's default printer as the tip list uses it; tests put a double in its place.
struct DefaultPrinter {
    // Whether the system has a printer at all.
    std::function<bool()> available;
    // Prints the lines as one job on `printer` as the print dialog set it up; false when nothing
    // could be printed.
    std::function<bool(QPrinter& printer, const QList<PrintLine>&, const PrintHeader&)> print;

    static DefaultPrinter qt();
};

// One piece of text where it goes on its page, in device pixels (`at` is the start of its baseline).
struct PlacedText {
    QPointF at;
    QString text;
    int pointSize = 10;
    quint32 colour = 0;
    bool header = false; // the page's header line, set upright and plain
};
using PrintPage = QList<PlacedText>;

namespace TipPrinter {

// The printout on `device`, page by page. Every page starts with the header line
// "Quotenblick – 05.12.2026 – Seite n von m"; below it the lines follow the way a line printer puts
// them out, bold italic, each in its own font size, the first one a little below the header. A line
// that no longer fits starts the next page. The columns of the tip lines line up from line to line.
QList<PrintPage> layout(QPagedPaintDevice& device, const QList<PrintLine>& lines, const PrintHeader& header);

// Paints `pages` (1 … m) in the given order, one sheet each.
bool paint(QPagedPaintDevice& device, const QList<PrintPage>& layout, const QList<int>& pages);
// All pages once.
bool paint(QPagedPaintDevice& device, const QList<PrintLine>& lines, const PrintHeader& header = {});

// The number of pages the printout takes on `printer`, for the page range the print dialog offers.
int pageCount(QPrinter& printer, const QList<PrintLine>& lines, const PrintHeader& header = {});

// Prints on the printer the print dialog set up: its page range, and its copies where the printer
// cannot make them itself. False when nothing could be printed.
bool print(QPrinter& printer, const QList<PrintLine>& lines, const PrintHeader& header = {});

// Lets the user choose printer, pages and copies (`choose`, the platform's print dialog; false:
// cancelled), then prints there. Nothing is printed on a cancel.
bool printWithDialog(const std::function<bool(QPrinter&, int pageCount)>& choose, const QList<PrintLine>& lines,
                     const PrintHeader& header = {});

// The same printout as a PDF file, written as a whole: a failure leaves an older file untouched.
bool saveAsPdf(const QString& fileName, const QList<PrintLine>& lines, QString* error, const PrintHeader& header = {});

} // namespace TipPrinter
