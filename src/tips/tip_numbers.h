#pragma once

#include "app/message.h"

#include <QString>

#include <array>
#include <optional>

// The six number texts of a tip as the entry fields hold them, and the rules both adding and
// editing apply to them.
namespace TipNumbers {

using Fields = std::array<QString, 6>;

// "7" becomes "07"; other texts stay as they are.
QString padded(const QString& text);

// The index of the first field whose number is above 49 or 0 (or no number at all), with the
// message the key handling shows for it.
struct RangeFault {
    int field = -1;
    Message message;
};
std::optional<RangeFault> rangeFault(const Fields& fields);

// Any two of the six texts equal, compared as plain strings (all fifteen pairs).
bool hasDoubles(const Fields& fields);

// Ascending order by selection with an upper sentinel "49": slot 0 takes the smallest text, each
// further slot the smallest text above the previous slot. For six different numbers from 1 to 49
// this is plain ascending order.
Fields ordered(const Fields& fields);

// The tip text of six ordered number texts and a Superzahl.
QString tipText(const Fields& numbers, const QString& superzahl);

Message tooHighMessage();
Message zeroMessage();
Message doubledMessage();

} // namespace TipNumbers
