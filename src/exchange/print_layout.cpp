#include "exchange/print_layout.h"

namespace PrintLayout {

QList<PrintLine> lines(const QStringList& shownTips, qsizetype tipCount, const QString& website) {
    QList<PrintLine> out;
    const QString blank = QStringLiteral(" ");
    out.append({blank, 16, Black});
    out.append({QStringLiteral(" Liste meiner Tipp´s in 6 aus 49"), 16, Red});
    out.append({blank, 16, Blue});
    out.append({QStringLiteral(" ") + QString::number(tipCount) + QStringLiteral(" Tipp´s insgesamt "), 10, Blue});
    out.append({blank, 10, Black});
    if (tipCount == 0) {
        out.append({QStringLiteral(" es sind keine Tips vorhanden!"), 10, Black});
    } else {
        out.append({QStringLiteral(" 6 Zahlen mit Superzahl"), 8, Black});
        out.append({blank, 8, Black});
        const qsizetype m = shownTips.size();
        for (qsizetype i = 0; i <= m - 1; i += 2) {
            // A position one beyond the end reads as the empty text.
            const QString second = i + 1 < m ? shownTips.at(i + 1) : QString();
            out.append({QStringLiteral(" Tipp ") + QString::number(i + 1) + QStringLiteral(": ") + shownTips.at(i) +
                            QStringLiteral("      Tipp ") + QString::number(i + 2) + QStringLiteral(": ") + second,
                        10, Black});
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

} // namespace PrintLayout
