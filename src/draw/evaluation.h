#pragma once

#include "draw/draw_fields.h"
#include "draw/prize_classes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Hit classes 0 … 7: "3er", "3er mit Zusatzzahl", "4er", "4er mit Zusatzzahl", "5er",
// "5er mit Zusatzzahl", "6er", "6er mit Superzahl". Class k is counted in Label_Auswerter(k),
// totalled in Label_Auswerter(8 + k) and listed by cmd_Zeigen(k).
namespace Trefferklasse {
constexpr int Count = 8;
} // namespace Trefferklasse

// One tip of a hit list: its 0-based position in the evaluation list and its text.
struct Treffer {
    int position = 0;
    QString tip;
    bool operator==(const Treffer&) const = default;
};
// The tips of one class in ascending position.
using Trefferliste = std::vector<Treffer>;

// The tips at `positions` of `tips` with their texts; a position outside the list gets an empty text.
Trefferliste Trefferliste_Aus(const QStringList& tips, const std::vector<int>& positions);

// The result of one evaluation: per class its count and the positions of its tips in the
// evaluation list, ascending, for the eight hit classes and for today's nine prize classes (index
// k − 1 holds Gewinnklasse k). The texts stay in one shared copy of the evaluated list and are read
// only when a class's list is asked for, so they are the evaluated ones even after the tips change.
// While a result is kept, the first change to the evaluated list copies that list (one pointer per tip).
struct Auswertungsergebnis {
    QStringList tips;
    std::array<int, Trefferklasse::Count> counts{};
    std::array<std::vector<int>, Trefferklasse::Count> positions;
    std::array<int, Gewinnklasse::Count> klassenCounts{};
    std::array<std::vector<int>, Gewinnklasse::Count> klassenPositions;

    // The tips of hit class k (0 … 7) with their texts.
    Trefferliste liste(int k) const;
    // The tips of prize class index + 1 with their texts.
    Trefferliste klassenliste(int index) const;

    // Equal counts and positions with equal texts there; the texts of tips in no class play no part.
    bool operator==(const Auswertungsergebnis& other) const;
};

// Classifies one tip text by comparing it piece by piece with the draw: the two characters at
// each of the offsets 0, 4, … 20 against the six numbers and the Zusatzzahl, the character at
// offset 26 against the Superzahl. A text that is not a well-formed tip usually falls into no class.
// An empty Zusatzzahl (a draw without one) is among no tip's numbers.
std::optional<int> Tipp_Einstufen(QStringView tip, const Ziehungszahlen& z);

// Today's prize class (1 … 9, Gewinnklasse::Keine for none) of one tip text, compared piece by
// piece: hits as Tipp_Einstufen counts them, and the one character at offset 26 against the
// Superzahl field. An empty Superzahl field matches nothing; the Zusatzzahl plays no part.
int Tipp_Gewinnklasse(QStringView tip, const Ziehungszahlen& z);

// Classifies every tip of the evaluation list for both sets of classes at once. Gives exactly the
// result of Tipp_Einstufen and Tipp_Gewinnklasse on every entry.
Auswertungsergebnis Tipps_Auswerten(const QStringList& tips, const Ziehungszahlen& z);
// The same with each tip's mask (TipMask::of) already at hand, as the tip lists keep them.
Auswertungsergebnis Tipps_Auswerten(const QStringList& tips, const std::vector<std::uint64_t>& masks,
                                    const Ziehungszahlen& z);
// Whether the evaluation counts with the processor's popcount instruction.
bool Auswertung_HardwarePopcount();
