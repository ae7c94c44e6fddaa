#pragma once

#include "app/message.h"
#include "draw/draw_fields.h"

#include <QString>

#include <optional>
#include <variant>

// A draw pasted from the clipboard. Two forms are taken:
// - bare digits: fifteen decimal digits once every blank is removed (see PastedText),
//   "03 11 17 28 40 49 05 5" giving the six numbers, the Zusatzzahl and the Superzahl;
// - a draw as web pages show it: "3, 5, 10, 14, 25, 49 Superzahl 3", "Gewinnzahlen: 3 - 5 - 10 - 14 - 25 - 49,
//   Superzahl: 3" or "03 05 10 14 25 49 | SZ 3": exactly six numbers 1 … 49 and the Superzahl 0 … 9 named by
//   "Superzahl" or "SZ", a Zusatzzahl 1 … 49 only when named by "Zusatzzahl" or "ZZ"; any other words and
//   separators between them.
namespace ClipboardDraw {

// The texts for draw fields 7 … 14, or the message to show. `text` is the clipboard's text, none
// when the clipboard offers no text. For a draw without Zusatzzahl thirteen digits (the six numbers
// and the Superzahl, as today's draws are published) are taken too, with the Zusatzzahl left empty.
// A web text without Zusatzzahl leaves it empty as well, whatever the option.
std::variant<DrawFields::Texts, Message> parse(const std::optional<QString>& text, bool ohneZusatzzahl = false);

} // namespace ClipboardDraw
