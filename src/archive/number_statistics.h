#pragma once

#include "archive/archive_record.h"

#include <QString>

#include <array>
#include <vector>

// How often each number 1 to 49 was drawn in the stored draws, the six most frequent numbers, and
// how often each Superzahl 0 to 9 came up. The six numbers and the Zusatzzahl count (they come from
// the same 49 balls); values outside 1 to 49 count nowhere. The Superzahl is drawn apart from them and
// counts only in its own row, for the draws that have one.
class NumberStatistics {
public:
    static constexpr int Numbers = 49;
    static constexpr int Places = 6;
    static constexpr int Superzahlen = 10;

    struct Place {
        int number = 0; // 0 while no number took the place
        int count = 0;
    };

    static NumberStatistics of(const std::vector<ArchiveRecord>& records);

    int drawCount() const { return m_draws; }
    // The count of `number` (1 … 49).
    int count(int number) const { return m_counts.at(number - 1); }
    const std::array<Place, Places>& places() const { return m_places; }
    // How often the Superzahl `digit` (0 … 9) came up, and over how many draws: those from the first
    // draw with a Superzahl on whose stored value lies in 0 … 9.
    int superzahlCount(int digit) const { return m_superzahlen.at(digit); }
    int superzahlDraws() const { return m_superzahlDraws; }
    // Whether `number` holds one of the six places.
    bool isTop(int number) const;

    // " 12 Ziehungen wurden gefunden und ausgewertet" and its forms for none and one draw.
    QString statusText() const;
    // "17 (45x)", or "?" for an empty place.
    QString placeText(int place) const;

private:
    int m_draws = 0;
    std::array<int, Numbers> m_counts{};
    std::array<Place, Places> m_places{};
    std::array<int, Superzahlen> m_superzahlen{};
    int m_superzahlDraws = 0;
};
