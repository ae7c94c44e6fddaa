#pragma once

#include "app/message.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One line of the printed tip list: its text, font size in points and colour (0x00BBGGRR).
// A line of two tips also comes as its four columns ("Tipp 1:", the tip, "Tipp 2:", the tip), so
// the printer can set them in columns that line up from line to line; `text` is the same line whole.
struct PrintLine {
    QString text;
    int pointSize = 10;
    quint32 colour = 0;
    QStringList columns = {};
    bool operator==(const PrintLine&) const = default;
};

// The printout of the tip list, line by line, without a printer.
namespace PrintLayout {

constexpr quint32 Black = 0x000000;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;
// The first line starts this far below the top of the printable area.
constexpr int StartOffsetTwips = 20;

// `shownTips` is the shown list in its order, `tipCount` the number of tips; `website` is the footer.
QList<PrintLine> lines(const QStringList& shownTips, qsizetype tipCount, const QString& website);

Message question();

// The line at the top of every page: "Quotenblick – 05.12.2026 – Seite 1 von 3".
QString headerLine(const QString& program, const QDate& date, int page, int pages);

// The pages (1 … pageCount) to put out in order: those within one of `ranges` (first and last page;
// none: all), `copies` times — each page `copies` times in a row unless `collate` asks for whole copies.
QList<int> pageOrder(int pageCount, const QList<QPair<int, int>>& ranges, int copies, bool collate);

} // namespace PrintLayout
