/*
 * Turns stored setting texts into whole numbers and truth values, and gives no value when a text
 * does not convert. toInt and toBoolean both build on toInteger.
 */
#include "app/conversion.h"

#include <cmath>
#include <limits>

namespace Conversion {

std::optional<qint64> toInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 whole = trimmed.toLongLong(&ok);
    // A plain integer is taken exactly. The text is read as a double only otherwise, so a value
    // such as 9007199254740993 keeps its last digit.
    if (ok)
        return whole;
    const double value = trimmed.toDouble(&ok);
    // The 9e18 bound keeps the rounded value inside the qint64 range. nearbyint rounds in the
    // current rounding mode, which by default takes halves to the even neighbour, so "2.5" gives
    // 2.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 9.0e18)
        return std::nullopt;
    return qint64(std::nearbyint(value));
}

std::optional<int> toInt(const QString& text) {
    const auto value = toInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

std::optional<bool> toBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("Falsch"), Qt::CaseInsensitive) == 0)
        return false;
    // Any number text works after rounding: "0" and "0.4" give false, while "-3" and "1.4" give
    // true.
    if (const auto number = toInteger(trimmed))
        return *number != 0;
    return std::nullopt;
}

QString fromBoolean(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace Conversion
