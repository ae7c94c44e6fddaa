#pragma once

#include <QChar>
#include <QString>

// Key handling shared by every number field of the entry (0 to 5) and of the draw (7 to 14).
namespace EntryKeys {

// Key codes as the key-up rules see them: the digit keys of the main keyboard are 48 to 57, the
// digits of the numeric keypad 96 to 105 (they type digits but start no check).
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Digit0 = 48;
constexpr int Digit9 = 57;
constexpr int KeypadDigit0 = 96;

// The draw's Superzahl field: Enter there starts the evaluation.
constexpr int DrawSuperzahlField = 14;
constexpr int LastTipField = 5;

// Only digits, Backspace and Enter may reach a field.
bool passesKeyPress(QChar character);

struct KeyUp {
    enum class Action {
        None,
        TooHigh,        // message, empty the field
        Zero,           // message, empty the field, keep the focus on it
        FocusField,     // move on to `field`
        FocusSuperzahl, // from the last tip field to the Superzahl list
        EvaluateDraw,   // Enter in the draw's Superzahl field
    };
    Action action = Action::None;
    int field = -1;
    bool operator==(const KeyUp&) const = default;
};

// What releasing key `keyCode` in field `index` holding `text` does.
KeyUp keyUp(int index, const QString& text, int keyCode);

} // namespace EntryKeys
