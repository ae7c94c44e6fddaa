#pragma once

#include <QString>

#include <optional>

// Converting stored texts back to numbers and truth values. A text that does not convert gives
// no value, and the reading step that needed it is skipped.
namespace Conversion {

// Whole numbers, blanks around allowed; a decimal fraction is rounded.
std::optional<qint64> toInteger(const QString& text);
std::optional<int> toInt(const QString& text);
// "True"/"False" in any case, or a number (non-zero is true).
std::optional<bool> toBoolean(const QString& text);
QString fromBoolean(bool value);

} // namespace Conversion
