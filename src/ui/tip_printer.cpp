#include "ui/tip_printer.h"

#include "app/failure_reason.h"
#include "ui/colors.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

DefaultPrinter DefaultPrinter::qt() {
    DefaultPrinter printer;
    printer.available = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    printer.print = [](const QList<PrintLine>& lines) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            const QStringList names = QPrinterInfo::availablePrinterNames();
            if (names.isEmpty())
                return false;
            info = QPrinterInfo::printerInfo(names.first());
        }
        QPrinter device(info, QPrinter::HighResolution);
        device.setDocName(QStringLiteral("Liste meiner Tipps"));
        return TipPrinter::paint(device, lines);
    };
    return printer;
}

namespace TipPrinter {

bool paint(QPagedPaintDevice& device, const QList<PrintLine>& lines) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal pageHeight = device.height();
    qreal y = PrintLayout::StartOffsetTwips * device.logicalDpiY() / 1440.0;
    QFont font = painter.font();
    font.setBold(true);
    font.setItalic(true);
    for (const PrintLine& line : lines) {
        font.setPointSize(line.pointSize);
        const QFontMetricsF metrics(font, &device);
        if (y > 0 && y + metrics.height() > pageHeight) {
            if (!device.newPage())
                break;
            y = 0;
        }
        painter.setFont(font);
        painter.setPen(Colors::fromStored(qint32(line.colour)));
        painter.drawText(QPointF(0, y + metrics.ascent()), line.text);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

bool saveAsPdf(const QString& fileName, const QList<PrintLine>& lines, QString* error) {
    QSaveFile file(fileName);
    const auto failed = [&] {
        if (error)
            *error = FailureReason::forFileWrite(fileName, file.errorString());
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Liste meiner Tipps"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        if (!paint(writer, lines))
            return failed();
    }
    if (!file.commit())
        return failed();
    return true;
}

} // namespace TipPrinter
