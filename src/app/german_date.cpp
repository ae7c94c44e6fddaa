/*
 * Formats dates and times as German text through one German locale kept for the whole run, so day
 * and month names never follow the machine's locale. Month abbreviations come from a fixed table
 * rather than the locale. The ISO pair writes the archive date in its stored form and reads it
 * back.
 */
#include "app/german_date.h"

#include <QLocale>

namespace GermanDate {

namespace {
// The function-local static is built on the first call only, and every formatter after that shares
// the same locale object.
const QLocale& german() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}
} // namespace

QString monthAbbreviation(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                        "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    // An invalid QDate reports month 0, so it yields an empty abbreviation instead of reading
    // before the table.
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(names[month - 1]);
}

QString shortForm(const QDate& date) {
    return german().toString(date, QStringLiteral("dd.MM.yyyy"));
}

QString longForm(const QDate& date) {
    return german().toString(date, QStringLiteral("dddd, dd.MMMM yyyy"));
}

QString archiveLine(const QDate& date) {
    return german().toString(date, QStringLiteral("dd. MMMM yyyy"));
}

QString lastStart(const QDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(monthAbbreviation(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Only the last two year digits are used: 2005 % 100 is 5, which is padded to "05".
QString tipFileName(const QDate& date) {
    return QStringLiteral("Zahlen vom %1.%2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(monthAbbreviation(date.month()))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString timeOfDay(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm"));
}

QString isoDate(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// Surrounding whitespace is trimmed first, so a stored value that ends in a line break still
// parses.
QDate fromIsoDate(const QString& text) {
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

} // namespace GermanDate
