/*
 * Computes a tip's mask from a QString by passing its code units to ofUnits.
 */
#include "tips/tip_mask.h"

namespace TipMask {

std::uint64_t of(const QString& tip) {
    return ofUnits(tip.constData(), tip.size());
}

} // namespace TipMask
