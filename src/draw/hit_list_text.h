#pragma once

#include "app/message.h"
#include "draw/evaluation.h"

#include <QString>

// The text behind the buttons "Zeigen": the tips of one hit class with their list positions.
namespace HitListText {

// "Auflistung der 3er" … "Auflistung der 6er mit Superzahl".
QString heading(int klasse);

// One line per tip in ascending position: "Tipp Nr 0003 : " and the tip text, each line ending
// in a carriage return. Positions show 1-based with at least four digits.
QString lines(const Trefferliste& list);

// The box of "Zeigen" for class k: "Sorry, keine Treffer gefunden." when its current counter
// reads 0, else the heading, an empty line and the list.
Message Trefferliste_Zeigen(int klasse, const QString& counterText, const Trefferliste& list);

} // namespace HitListText
