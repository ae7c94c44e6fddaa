#include "archive/ole_date.h"

#include <cmath>

namespace OleDate {

namespace {
const QDate Epoch(1899, 12, 30);
// 1 January 100 and the last moment of 31 December 9999, the range of the format.
constexpr double Lowest = -657434.0;
constexpr double Highest = 2958466.0;
} // namespace

double fromDate(const QDate& date) {
    return double(Epoch.daysTo(date));
}

std::optional<QDate> toDate(double value) {
    if (!std::isfinite(value) || value < Lowest || value >= Highest)
        return std::nullopt;
    // Before the epoch the fraction still counts forward from the day: -1.25 is 29 Dec 1899, 06:00.
    return Epoch.addDays(qint64(std::trunc(value)));
}

} // namespace OleDate
