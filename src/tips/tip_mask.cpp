#include "tips/tip_mask.h"

#include "tips/tip_text.h"

#include <bit>

namespace TipMask {

std::uint64_t of(const QString& tip) {
    if (tip.size() < TipText::numberOffset(5) + 2)
        return 0;
    const QChar* s = tip.constData();
    std::uint64_t m = 0;
    unsigned bad = 0;
    for (int i = 0; i < TipText::NumberCount; ++i) {
        const unsigned hi = s[TipText::numberOffset(i)].unicode() - u'0';
        const unsigned lo = s[TipText::numberOffset(i) + 1].unicode() - u'0';
        const unsigned value = hi * 10 + lo;
        bad |= unsigned(hi > 9) | unsigned(lo > 9) | unsigned(value >= Bits);
        m |= std::uint64_t(1) << (value & (Bits - 1));
    }
    // Repeated numbers would count a drawn number more than once.
    return !bad && std::popcount(m) == TipText::NumberCount ? m : 0;
}

} // namespace TipMask
