#pragma once

#include <QDate>

#include <optional>

// OLE Automation dates: days since 30 December 1899, the fraction being the time of day.
namespace OleDate {

// Midnight of `date`.
double fromDate(const QDate& date);
// The day part of `value`; nothing for NaN, infinities and values outside the years 100 to 9999.
std::optional<QDate> toDate(double value);

} // namespace OleDate
