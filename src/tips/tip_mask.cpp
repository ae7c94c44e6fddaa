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
        bad |= unsigned(hi > 9) | unsigned(lo > 9) | unsigned(value >= NumberBits);
        m |= std::uint64_t(1) << (value & 63);
    }
    // Repeated numbers would count a drawn number more than once.
    if (bad || std::popcount(m) != TipText::NumberCount)
        return 0;
    // The Superzahl travels with the numbers, so an evaluation never has to read the text.
    if (tip.size() > TipText::SuperzahlOffset) {
        const char16_t superzahl = s[TipText::SuperzahlOffset].unicode();
        if (superzahl >= 0x80)
            return 0;
        m |= std::uint64_t(superzahlCode(superzahl)) << SuperzahlShift;
    }
    return m;
}

} // namespace TipMask
