#pragma once

#include "app/message.h"

#include <QList>
#include <QString>
#include <QStringList>

// One line of the printed tip list: its text, font size in points and colour (0x00BBGGRR).
struct PrintLine {
    QString text;
    int pointSize = 10;
    quint32 colour = 0;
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

} // namespace PrintLayout
