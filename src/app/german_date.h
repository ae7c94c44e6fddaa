#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Date texts in German, independent of the machine's locale.
namespace GermanDate {

QString shortForm(const QDate& date);   // 05.12.2026
QString longForm(const QDate& date);    // Samstag, 05.Dezember 2026
QString archiveLine(const QDate& date); // 05. Dezember 2026
QString lastStart(const QDate& date);   // 05.Dez.2026
QString tipFileName(const QDate& date); // Zahlen vom 05.Dez 26
QString monthAbbreviation(int month);   // Jan … Dez, no dot
QString timeOfDay(const QTime& time);   // 19:42
QString isoDate(const QDate& date);     // 2026-12-05, the stored form of the archive date
QDate fromIsoDate(const QString& text); // invalid when the text is not one

} // namespace GermanDate
