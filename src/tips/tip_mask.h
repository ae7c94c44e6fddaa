#pragma once

#include <QString>

#include <cstdint>

// A tip as one 64-bit mask: bit v is set for each of its six numbers. Only texts whose six number
// pieces are two ASCII digits with six different values below 64 have one; every other text gets
// 0 (a real mask always has six bits set) and is compared literally wherever it counts.
namespace TipMask {

constexpr int Bits = 64;

std::uint64_t of(const QString& tip);

} // namespace TipMask
