#include "draw/counters.h"

#include "app/conversion.h"

#include <limits>

namespace Counters {

qint64 value(const QString& text) {
    return Conversion::toInteger(text).value_or(0);
}

Column Uebernahme(const Column& current, const Column& totals) {
    Column result;
    for (std::size_t k = 0; k < result.size(); ++k) {
        qint64 sum = 0;
        // Stops at the largest 64-bit value instead of wrapping to a negative total.
        if (__builtin_add_overflow(value(totals[k]), value(current[k]), &sum))
            sum = value(current[k]) > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        result[k] = QString::number(sum);
    }
    return result;
}

} // namespace Counters
