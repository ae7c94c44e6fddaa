#pragma once

#include "app/message.h"

#include <QString>

#include <array>
#include <optional>

class SettingsStore;

// The draw as it stands in the draw fields txt_TipEingabe(7) … (14): six drawn numbers, the
// Zusatzzahl and the Superzahl, as texts.
namespace DrawFields {

constexpr int First = 7; // index of the first draw field
constexpr int Count = 8; // fields 7 … 14
using Texts = std::array<QString, Count>;

// What Ziehung_Pruefen leaves in the fields and whether the draw may be evaluated.
struct Check {
    // The field texts afterwards; fields passed before a refusal keep their leading zero.
    Texts fields;
    // The refusal to show; none when the draw may be evaluated.
    std::optional<Message> message;
    bool ok() const { return !message; }
};

// Pads one-character numbers with "0" and refuses missing (fields 7 … 13) or doubled numbers.
// The Superzahl (field 14) is neither required, padded nor compared; no range check is made.
// A draw without Zusatzzahl (today's rules) leaves field 13 out: it is emptied, not required and
// not compared.
Check Ziehung_Pruefen(const Texts& fields, bool ohneZusatzzahl = false);

// True when, by the old rules, the Zusatzzahl is all the draw lacks: it is empty and the draw
// passes by today's rules. Draws since 04.05.2013 have no Zusatzzahl.
bool nurZusatzzahlFehlt(const Texts& fields);
// Offers to switch to today's rules when nurZusatzzahlFehlt; "Ja" is the default.
Message heutigeRegelnFrage();

// Writes the eight field texts under "LottoZiehung" / "Zahl0" … "Zahl7"; the quotes kept for
// another draw are removed with them.
void Ziehung_Merken(SettingsStore& store, const Texts& fields);

} // namespace DrawFields

// The draw as the evaluation reads it.
struct Ziehungszahlen {
    std::array<QString, 6> zahlen; // fields 7 … 12
    QString zusatzzahl;            // field 13
    QString superzahl;             // field 14, one character or empty

    static Ziehungszahlen fromFields(const DrawFields::Texts& fields);
};
