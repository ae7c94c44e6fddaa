#include "draw/money.h"

#include <QRegularExpression>

namespace Geld {

QString format(qint64 cents) {
    // Through unsigned so that the most negative value has a magnitude too.
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString euros = QString::number(magnitude / 100);
    QString text;
    if (negative)
        text += QLatin1Char('-');
    for (qsizetype i = 0; i < euros.size(); ++i) {
        if (i > 0 && (euros.size() - i) % 3 == 0)
            text += QLatin1Char('.');
        text += euros[i];
    }
    text += QLatin1Char(',');
    text += QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    text += QStringLiteral(" €");
    return text;
}

std::optional<qint64> parse(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([0-9]{1,3}(?:\.[0-9]{3})+|[0-9]+)(?:,([0-9]{1,2}))?\s*(?:€\s*)?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString euros = match.captured(1);
    euros.remove(QLatin1Char('.'));
    // Leading zeros cannot hide a huge value: more digits than the limit has means too much.
    while (euros.size() > 1 && euros.startsWith(QLatin1Char('0')))
        euros.remove(0, 1);
    if (euros.size() > 9)
        return std::nullopt;
    QString cents = match.captured(2);
    if (cents.size() == 1)
        cents += QLatin1Char('0');
    const qint64 value = euros.toLongLong() * 100 + (cents.isEmpty() ? 0 : cents.toLongLong());
    if (value > MaxCents)
        return std::nullopt;
    return value;
}

} // namespace Geld
