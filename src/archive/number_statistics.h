#pragma once

#include "archive/archive_record.h"

#include <QString>

#include <array>
#include <vector>

// How often each number 1 to 49 occurs in the stored draws, and the six most frequent numbers.
// All eight values of a record count: the Zusatzzahl like a drawn number, a Superzahl 1 to 9 as
// that number; values outside 1 to 49 count nowhere.
class NumberStatistics {
public:
    static constexpr int Numbers = 49;
    static constexpr int Places = 6;

    struct Place {
        int number = 0; // 0 while no number took the place
        int count = 0;
    };

    static NumberStatistics of(const std::vector<ArchiveRecord>& records);

    int drawCount() const { return m_draws; }
    // The count of `number` (1 … 49).
    int count(int number) const { return m_counts.at(number - 1); }
    const std::array<Place, Places>& places() const { return m_places; }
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
};
