/*
 * Turns the printable lines of the tip list into text placed page by page, then paints them on a
 * printer, a PDF file or any paged device. layout measures every font on the target device itself,
 * so the page breaks and column starts follow that device's resolution. The header with "page n of
 * m" is added only after all lines are placed, because the page count is known only then. paint
 * draws a finished layout in an order that PrintLayout::pageOrder gives. print and printWithDialog
 * take the page range and copies from the QPrinter, and saveAsPdf writes through a QSaveFile.
 */
#include "ui/tip_printer.h"

#include "app/failure_reason.h"
#include "ui/colors.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

// The document name is set on the device before delegating, so the job carries it. A printer
// counts as available as soon as Qt lists at least one printer name.
DefaultPrinter DefaultPrinter::qt() {
    DefaultPrinter printer;
    printer.available = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    printer.print = [](QPrinter& device, const QList<PrintLine>& lines, const PrintHeader& header) {
        device.setDocName(QStringLiteral("Liste meiner Tipps"));
        return TipPrinter::print(device, lines, header);
    };
    return printer;
}

namespace TipPrinter {

namespace {

// The header keeps this size whatever sizes the printed lines have.
constexpr int HeaderPointSize = 8;

// Header pieces are set plain and upright and every other piece bold italic; apart from that, only
// the point size is set.
QFont fontFor(int pointSize, bool header) {
    QFont font;
    font.setPointSize(pointSize);
    font.setBold(!header);
    font.setItalic(!header);
    return font;
}

// Where each of the four columns of a tip line starts, from the widest entry of each column: a
// blank before the first, one after each label, six between the two tips, as the line's text has them.
std::array<qreal, 4> columnStarts(QPagedPaintDevice& device, const QList<PrintLine>& lines) {
    // Each column's widest entry is measured in the font of its own line, over all four-column
    // lines, and the blank is the widest space among those fonts.
    std::array<qreal, 4> widest{};
    qreal blank = 0;
    for (const PrintLine& line : lines) {
        // A line without exactly four columns has no effect on where the columns start.
        if (line.columns.size() != 4)
            continue;
        const QFontMetricsF metrics(fontFor(line.pointSize, false), &device);
        blank = std::max(blank, metrics.horizontalAdvance(QLatin1Char(' ')));
        for (int c = 0; c < 4; ++c)
            widest[size_t(c)] = std::max(widest[size_t(c)], metrics.horizontalAdvance(line.columns.at(c)));
    }
    // Example: with blank 10 and widest entries 50, 80 and 60, the starts are 10, 70 (10+50+10),
    // 210 (70+80+60) and 280 (210+60+10). The widest fourth entry is never needed. Without any
    // four-column line, every start is 0.
    std::array<qreal, 4> starts{};
    starts[0] = blank;
    starts[1] = starts[0] + widest[0] + blank;
    starts[2] = starts[1] + widest[1] + 6 * blank;
    starts[3] = starts[2] + widest[2] + blank;
    return starts;
}

} // namespace

QList<PrintPage> layout(QPagedPaintDevice& device, const QList<PrintLine>& lines, const PrintHeader& header) {
    // Heights here are in device pixels, the same unit the font metrics give for this device.
    const qreal pageHeight = device.height();
    const QFontMetricsF headerMetrics(fontFor(HeaderPointSize, true), &device);
    // The header line, then half a line of room before the printout proper.
    const qreal top = headerMetrics.lineSpacing() * 1.5 + PrintLayout::StartOffsetTwips * device.logicalDpiY() / 1440.0;
    const std::array<qreal, 4> columns = columnStarts(device, lines);

    // Layout starts with one empty page, so an empty line list still yields one page carrying the
    // header.
    QList<PrintPage> pages{PrintPage{}};
    qreal y = top;
    for (const PrintLine& line : lines) {
        const QFontMetricsF metrics(fontFor(line.pointSize, false), &device);
        // The y > top test places the first line of every page even when it is taller than the
        // page; without it, such a line would open new empty pages forever.
        if (y > top && y + metrics.height() > pageHeight) {
            pages.append(PrintPage{});
            y = top;
        }
        // drawText at a point puts the text on that baseline, so the line's top plus its ascent is
        // used.
        const qreal baseline = y + metrics.ascent();
        if (line.columns.size() == 4) {
            for (int c = 0; c < 4; ++c) {
                // Empty columns add no piece, so a page holds only text that is really printed.
                if (!line.columns.at(c).isEmpty())
                    pages.last().append(
                        {QPointF(columns[size_t(c)], baseline), line.columns.at(c), line.pointSize, line.colour});
            }
        } else {
            // Any line that does not have four columns is placed whole at the left edge.
            pages.last().append({QPointF(0, baseline), line.text, line.pointSize, line.colour});
        }
        // The next line starts one line spacing lower, which is the height plus the font's
        // leading.
        y += metrics.lineSpacing();
    }
    // Each page gets its header prepended, at the very top, numbered from 1 out of the final
    // count.
    const int count = int(pages.size());
    for (int n = 0; n < count; ++n) {
        pages[n].prepend({QPointF(0, headerMetrics.ascent()),
                          PrintLayout::headerLine(header.program, header.date, n + 1, count), HeaderPointSize,
                          PrintLayout::Black, true});
    }
    return pages;
}

// Pages are numbered from 1. An empty order returns false before a painter is opened.
bool paint(QPagedPaintDevice& device, const QList<PrintPage>& layout, const QList<int>& pages) {
    if (pages.isEmpty())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (const int page : pages) {
        // Numbers outside the layout are skipped without using up a sheet.
        if (page < 1 || page > layout.size())
            continue;
        // The first painted page uses the sheet that begin() opened, and every later page asks for
        // a new one. If newPage fails, the loop stops.
        if (!first && !device.newPage())
            break;
        first = false;
        for (const PlacedText& piece : layout.at(page - 1)) {
            painter.setFont(fontFor(piece.pointSize, piece.header));
            painter.setPen(Colors::fromStored(qint32(piece.colour)));
            painter.drawText(piece.at, piece.text);
        }
    }
    // The result is whatever end() reports for the device.
    return painter.end();
}

bool paint(QPagedPaintDevice& device, const QList<PrintLine>& lines, const PrintHeader& header) {
    const QList<PrintPage> pages = layout(device, lines, header);
    // An empty range list, one copy and collation give all pages once in order.
    return paint(device, pages, PrintLayout::pageOrder(int(pages.size()), {}, 1, true));
}

int pageCount(QPrinter& printer, const QList<PrintLine>& lines, const PrintHeader& header) {
    // The count depends on the printer's current paper and resolution, because the layout is
    // measured on it.
    return int(layout(printer, lines, header).size());
}

bool print(QPrinter& printer, const QList<PrintLine>& lines, const PrintHeader& header) {
    const QList<PrintPage> pages = layout(printer, lines, header);
    QList<QPair<int, int>> ranges;
    // A range list is built only when the user chose a page range; otherwise an empty list goes to
    // pageOrder.
    if (printer.printRange() == QPrinter::PageRange) {
        for (const QPageRanges::Range& range : printer.pageRanges().toRangeList())
            ranges.append({range.from, range.to});
    }
    // Where the printer makes the copies itself, the job carries them once.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    return paint(printer, pages, PrintLayout::pageOrder(int(pages.size()), ranges, copies, printer.collateCopies()));
}

bool printWithDialog(const std::function<bool(QPrinter&, int)>& choose, const QList<PrintLine>& lines,
                     const PrintHeader& header) {
    // High resolution is set before the dialog, so the page count offered matches the later
    // layout.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Liste meiner Tipps"));
    // The page count is computed before the dialog opens, so the dialog can offer a range. A
    // missing chooser counts as a cancel.
    if (!choose || !choose(printer, pageCount(printer, lines, header)))
        return false;
    return print(printer, lines, header);
}

bool saveAsPdf(const QString& fileName, const QList<PrintLine>& lines, QString* error, const PrintHeader& header) {
    // QSaveFile writes into a temporary file, and only commit() puts it in place of the named
    // file.
    QSaveFile file(fileName);
    // Every failure reports the reason taken from the file's own error string, and only when an
    // error string was asked for.
    const auto failed = [&] {
        if (error)
            *error = FailureReason::forFileWrite(fileName, file.errorString());
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    {
        // The writer lives in this inner scope, so it is destroyed before the file is committed.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Liste meiner Tipps"));
        // A4 portrait with 15 mm margins. The layout is measured on this writer, so the PDF breaks
        // its pages for that paper.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        if (!paint(writer, lines, header))
            return failed();
    }
    if (!file.commit())
        return failed();
    return true;
}

} // namespace TipPrinter
