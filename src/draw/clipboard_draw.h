#pragma once

#include "app/message.h"
#include "draw/draw_fields.h"

#include <QString>

#include <optional>
#include <variant>

// A draw pasted from the clipboard: fifteen decimal digits once every blank is removed (see PastedText),
// "03 11 17 28 40 49 05 5" giving the six numbers, the Zusatzzahl and the Superzahl.
namespace ClipboardDraw {

// The texts for draw fields 7 … 14, or the message to show. `text` is the clipboard's text, none
// when the clipboard offers no text. For a draw without Zusatzzahl thirteen digits (the six numbers
// and the Superzahl, as today's draws are published) are taken too, with the Zusatzzahl left empty.
std::variant<DrawFields::Texts, Message> parse(const std::optional<QString>& text, bool ohneZusatzzahl = false);

} // namespace ClipboardDraw
