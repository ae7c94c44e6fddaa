/*
 * Decides how the number fields react to keys. passesKeyPress filters the typed characters, and
 * keyUp maps a released key in field `index` to one action for the caller to carry out.
 */
#include "tips/entry_keys.h"

namespace EntryKeys {

bool passesKeyPress(QChar character) {
    const char16_t c = character.unicode();
    return (c >= u'0' && c <= u'9') || c == Backspace || c == Enter;
}

KeyUp keyUp(int index, const QString& text, int keyCode) {
    using Action = KeyUp::Action;
    // Keypad digits, 96 to 105, are not checked keys, so releasing them starts no check.
    const bool checkedKey = (keyCode >= Digit0 && keyCode <= Digit9) || keyCode == Backspace || keyCode == Enter;
    if (!checkedKey)
        return {};

    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // Above 49 is refused on any checked key and in any field, the draw's Superzahl field
    // included.
    if (!text.isEmpty() && isNumber && value > 49)
        return {Action::TooHigh, index};

    // Enter in an empty field does nothing.
    if (!text.isEmpty() && keyCode == Enter && index != DrawSuperzahlField) {
        // "0" or "00" gives Zero.
        if (isNumber && value == 0)
            return {Action::Zero, index};
        if (index == LastTipField)
            return {Action::FocusSuperzahl, -1};
        return {Action::FocusField, index + 1};
    }
    if (index == DrawSuperzahlField && keyCode == Enter)
        return {Action::EvaluateDraw, -1};
    return {};
}

} // namespace EntryKeys
