#pragma once

#include <QString>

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

// The top byte of a mask whose text has `character` at the Superzahl offset: 0x80 | its code.
// A text too short to hold one has 0 there.
constexpr unsigned superzahlCode(char16_t character) {
    return 0x80u | unsigned(character);
}
inline unsigned superzahlCodeOf(std::uint64_t mask) {
    return unsigned(mask >> SuperzahlShift);
}

} // namespace TipMask
