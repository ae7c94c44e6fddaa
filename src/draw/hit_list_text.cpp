/*
 * Builds the text of the message that "Zeigen" shows for one hit class. lines sizes one buffer for
 * the longest possible lines, writes through a pointer and cuts the text to what was written.
 */
#include "draw/hit_list_text.h"

#include "app/conversion.h"

#include <algorithm>

namespace HitListText {

QString heading(int klasse) {
    static const char* const names[Trefferklasse::Count] = {"3er", "3er mit Zusatzzahl", "4er", "4er mit Zusatzzahl",
                                                            "5er", "5er mit Zusatzzahl", "6er", "6er mit Superzahl"};
    return QStringLiteral("Auflistung der ") + QLatin1String(names[klasse]);
}

QString lines(const Trefferliste& list) {
    static const QString prefix = QStringLiteral("Tipp Nr ");
    static const QString separator = QStringLiteral(" : ");
    constexpr int MaxDigits = 11;
    qsizetype length = 0;
    for (const Treffer& t : list)
        length += prefix.size() + MaxDigits + separator.size() + t.tip.size() + 1;
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    const auto put = [&out](const QString& piece) {
        std::copy_n(piece.constData(), piece.size(), out);
        out += piece.size();
    };
    for (const Treffer& t : list) {
        put(prefix);
        // At least four digits, leading zeros: 0001, 0010, …, 10000.
        QChar digits[MaxDigits];
        int count = 0;
        // Digits come out lowest first and are written back reversed: position 9 gives n = 10,
        // digits 0, 1, 0, 0, shown as 0010.
        for (qint64 n = qint64(t.position) + 1; n > 0 || count < 4; n /= 10)
            digits[count++] = QChar(u'0' + int(n % 10));
        while (count > 0)
            *out++ = digits[--count];
        put(separator);
        put(t.tip);
        *out++ = QLatin1Char('\r');
    }
    text.truncate(out - text.constData());
    return text;
}

Message Trefferliste_Zeigen(int klasse, const QString& counterText, const Trefferliste& list) {
    // The counter, not the list, decides: a counter text that does not read as a number counts as
    // 0.
    if (Conversion::toInteger(counterText).value_or(0) == 0)
        return Message::info(QStringLiteral("Sorry, keine Treffer gefunden."), QStringLiteral("Zahlen zeigen"),
                             Message::Icon::Information);
    return Message::info(heading(klasse) + QLatin1String("\r\r") + lines(list), QStringLiteral("Trefferliste"),
                         Message::Icon::Information);
}

} // namespace HitListText
