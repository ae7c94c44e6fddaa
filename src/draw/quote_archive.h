#pragma once

#include "draw/draw_fields.h"
#include "draw/prize_classes.h"

#include <QString>

#include <array>
#include <optional>

class SettingsStore;

// The quotes typed in "Gewinnklassen", kept per draw in section "Quoten" so that evaluating a draw
// again brings its quotes back. The keys "Quote1" … "Quote9" of the remembered draw are written
// as well, as they always were.
namespace QuotenArchiv {

// Draws whose quotes are kept; the draw whose quotes changed longest ago goes first.
constexpr int MaxDraws = 1000;

using Quoten = std::array<qint64, Gewinnklasse::Count>; // index k − 1 holds class k, in cents

// The key of a draw: its six numbers ascending and its Superzahl, in tip-text form. Empty when
// the six numbers are not all there, so an empty or half-typed draw keeps nothing.
QString key(const DrawFields::Texts& fields);
// The key of the draw remembered under "LottoZiehung" / "Zahl0" … "Zahl7".
QString rememberedKey(const SettingsStore& store);

// The quotes kept for the draw `key`; nothing when none are kept.
std::optional<Quoten> read(const SettingsStore& store, const QString& key);

// The quotes of the remembered draw: those kept for it, else the keys "Quote1" … "Quote9".
Quoten lesen(const SettingsStore& store);

// Class `klasse` of the remembered draw now has the quotes `quoten`: writes "Quote<klasse>" and
// the draw's entry, which becomes the newest, in one transaction, dropping the oldest entries
// beyond MaxDraws. A draw whose quotes are all 0 keeps no entry. False when the store refused;
// then nothing changed.
bool speichern(SettingsStore& store, int klasse, const Quoten& quoten);

} // namespace QuotenArchiv
