#pragma once

#include "tips/tip_text.h"

#include <QString>

#include <bit>

#include <cstdint>

// A tip as one 64-bit word: bit v (0 … 49) is set for each of its six numbers, and the top byte
// holds its Superzahl character. Only texts whose six number pieces are two ASCII digits with six
// different values below 50, and whose character at the Superzahl offset (if any) is ASCII, have
// one; every other text gets 0 (a real mask always has six number bits set) and is compared
// literally wherever it counts.
namespace TipMask {

constexpr int NumberBits = 50;
constexpr std::uint64_t Numbers = (std::uint64_t(1) << NumberBits) - 1;
constexpr int SuperzahlShift = 56;

std::uint64_t of(const QString& tip);

// of() for a text given as its code units: QChar, char16_t, or the bytes of an ASCII text.
template <typename Unit> std::uint64_t ofUnits(const Unit* s, qsizetype size);

// The top byte of a mask whose text has `character` at the Superzahl offset: 0x80 | its code.
// A text too short to hold one has 0 there.
constexpr unsigned superzahlCode(char16_t character) {
    return 0x80u | unsigned(character);
}
inline unsigned superzahlCodeOf(std::uint64_t mask) {
    return unsigned(mask >> SuperzahlShift);
}

namespace Detail {
constexpr unsigned unitValue(QChar c) {
    return c.unicode();
}
constexpr unsigned unitValue(char16_t c) {
    return c;
}
constexpr unsigned unitValue(char c) {
    return static_cast<unsigned char>(c);
}
} // namespace Detail

template <typename Unit> std::uint64_t ofUnits(const Unit* s, qsizetype size) {
    using Detail::unitValue;
    if (size < TipText::numberOffset(5) + 2)
        return 0;
    std::uint64_t m = 0;
    unsigned bad = 0;
    for (int i = 0; i < TipText::NumberCount; ++i) {
        const unsigned hi = unitValue(s[TipText::numberOffset(i)]) - u'0';
        const unsigned lo = unitValue(s[TipText::numberOffset(i) + 1]) - u'0';
        const unsigned value = hi * 10 + lo;
        bad |= unsigned(hi > 9) | unsigned(lo > 9) | unsigned(value >= NumberBits);
        m |= std::uint64_t(1) << (value & 63);
    }
    // Repeated numbers would count a drawn number more than once.
    if (bad || std::popcount(m) != TipText::NumberCount)
        return 0;
    // The Superzahl travels with the numbers, so an evaluation never has to read the text.
    if (size > TipText::SuperzahlOffset) {
        const unsigned superzahl = unitValue(s[TipText::SuperzahlOffset]);
        if (superzahl >= 0x80)
            return 0;
        m |= std::uint64_t(superzahlCode(char16_t(superzahl))) << SuperzahlShift;
    }
    return m;
}

} // namespace TipMask
