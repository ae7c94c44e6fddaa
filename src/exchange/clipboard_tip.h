#pragma once

#include "app/message.h"

#include <QString>

#include <array>
#include <optional>

// One tip taken from a clipboard text: after every blank is removed (see PastedText), exactly thirteen
// decimal digits, six two-digit numbers from 01 to 49 and the Superzahl.
struct ClipboardTip {
    std::array<QString, 6> numbers; // as they stand, leading zeros kept
    QString superzahl;

    static std::optional<ClipboardTip> parse(const QString& clipboardText);

    static Message noTextMessage();
    // Quotes the clipboard text as it was read, blanks included.
    static Message unusableMessage(const QString& clipboardText);
};
