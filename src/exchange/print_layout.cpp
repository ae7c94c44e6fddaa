/*
 * Lays out the printed tip list as lines with a size and colour, and works out the header and page
 * order for the printer. lines puts a fixed title block first, then two tips per line, then the
 * website in a small footer. pageOrder filters pages by the chosen ranges and repeats them for the
 * copies.
 */
#include "exchange/print_layout.h"

#include "app/german_date.h"

#include <algorithm>

namespace PrintLayout {

QList<PrintLine> lines(const QStringList& shownTips, qsizetype tipCount, const QString& website) {
    QList<PrintLine> out;
    const QString blank = QStringLiteral(" ");
    out.append({blank, 16, Black});
    out.append({QStringLiteral(" Liste meiner Tipp´s in 6 aus 49"), 16, Red});
    out.append({blank, 16, Blue});
    out.append({QStringLiteral(" ") + QString::number(tipCount) + QStringLiteral(" Tipp´s insgesamt "), 10, Blue});
    out.append({blank, 10, Black});
    // The count, not the shown list, decides this branch: with tipCount above 0 and an empty list,
    // only the headings are printed.
    if (tipCount == 0) {
        out.append({QStringLiteral(" es sind keine Tips vorhanden!"), 10, Black});
    } else {
        out.append({QStringLiteral(" 6 Zahlen mit Superzahl"), 8, Black});
        out.append({blank, 8, Black});
        const qsizetype m = shownTips.size();
        // Steps two tips at a time: with five tips the lines hold 1 and 2, 3 and 4, then 5 with an
        // empty second half labelled "Tipp 6:".
        for (qsizetype i = 0; i <= m - 1; i += 2) {
            // A position one beyond the end reads as the empty text.
            const QString second = i + 1 < m ? shownTips.at(i + 1) : QString();
            const QString first = QStringLiteral("Tipp ") + QString::number(i + 1) + QLatin1Char(':');
            const QString next = QStringLiteral("Tipp ") + QString::number(i + 2) + QLatin1Char(':');
            out.append({QLatin1Char(' ') + first + QLatin1Char(' ') + shownTips.at(i) + QStringLiteral("      ") +
                            next + QLatin1Char(' ') + second,
                        10, Black, QStringList{first, shownTips.at(i), next, second}});
        }
    }
    out.append({blank, 5, Black});
    out.append({QStringLiteral(" ") + website, 5, Black});
    return out;
}

Message question() {
    return Message::question(QStringLiteral("Liste der Tipp´s jetzt Drucken?"), QStringLiteral("Drucken"),
                             Message::Icon::Question, Message::Button::Yes);
}

QString headerLine(const QString& program, const QDate& date, int page, int pages) {
    return program + QStringLiteral(" – ") + GermanDate::shortForm(date) + QStringLiteral(" – Seite ") +
           QString::number(page) + QStringLiteral(" von ") + QString::number(pages);
}

QList<int> pageOrder(int pageCount, const QList<QPair<int, int>>& ranges, int copies, bool collate) {
    QList<int> wanted;
    for (int page = 1; page <= pageCount; ++page) {
        // Ranges are inclusive and may overlap, yet a page is taken only once however many ranges
        // cover it.
        const bool inRange = std::any_of(ranges.begin(), ranges.end(), [page](const QPair<int, int>& range) {
            return page >= range.first && page <= range.second;
        });
        if (ranges.isEmpty() || inRange)
            wanted.append(page);
    }
    // Zero or negative copies still print one.
    copies = std::max(1, copies);
    QList<int> order;
    // For pages 1–2 and two copies, collated gives 1 2 1 2 and uncollated gives 1 1 2 2.
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            order += wanted;
    } else {
        for (const int page : wanted) {
            for (int copy = 0; copy < copies; ++copy)
                order.append(page);
        }
    }
    return order;
}

} // namespace PrintLayout
