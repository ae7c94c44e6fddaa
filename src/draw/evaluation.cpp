#include "draw/evaluation.h"

#include "tips/tip_mask.h"
#include "tips/tip_text.h"

#include <bit>

namespace {

// Class by hits (0 … 6) and by Zusatzzahl (for 3 … 5 hits) or Superzahl (for 6 hits).
constexpr int NoClass = -1;
constexpr int ClassOf[7][2] = {
    {NoClass, NoClass}, {NoClass, NoClass}, {NoClass, NoClass}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};

std::optional<int> classify(int hits, bool zusatz, bool superzahl) {
    if (hits < 3 || hits > 6)
        return std::nullopt;
    return ClassOf[hits][hits == 6 ? superzahl : zusatz];
}

// The value of a text of exactly two ASCII digits, else -1.
int twoDigits(QStringView text) {
    if (text.size() != 2)
        return -1;
    const unsigned hi = text[0].unicode() - u'0';
    const unsigned lo = text[1].unicode() - u'0';
    if (hi > 9 || lo > 9)
        return -1;
    return int(hi * 10 + lo);
}

constexpr int MaskBits = TipMask::NumberBits;

// The draw as seen by masked tips. A drawn text that is not two digits below 50 cannot equal a
// piece of such a tip and counts nothing.
struct MaskedDraw {
    std::array<int, 6> values{};
    quint64 mask = 0;
    bool distinct = true;
    int zusatz = -1;

    explicit MaskedDraw(const Ziehungszahlen& z) {
        for (int i = 0; i < 6; ++i) {
            const int v = twoDigits(z.zahlen[i]);
            values[i] = v < MaskBits ? v : -1;
            if (values[i] < 0)
                continue;
            if (mask & (quint64(1) << values[i]))
                distinct = false;
            mask |= quint64(1) << values[i];
        }
        const int v = twoDigits(z.zusatzzahl);
        zusatz = v < MaskBits ? v : -1;
    }

    template <typename Popcount> [[gnu::always_inline]] int hits(quint64 tip, Popcount popcount) const {
        if (distinct)
            return popcount(tip & mask);
        int count = 0;
        for (int v : values)
            count += v >= 0 ? int((tip >> v) & 1) : 0;
        return count;
    }
    bool hasZusatz(quint64 tip) const { return zusatz >= 0 && ((tip >> zusatz) & 1); }
};

// Today's class by hits (0 … 6) and Superzahl match, looked up without branching.
struct PrizeTable {
    int klasse[7][2]{};
    constexpr PrizeTable() {
        for (int hits = 0; hits <= 6; ++hits) {
            klasse[hits][0] = Gewinnklasse::einstufen(hits, false);
            klasse[hits][1] = Gewinnklasse::einstufen(hits, true);
        }
    }
};
constexpr PrizeTable PrizeOf;

// The tip's Superzahl equals the draw's for today's classes; an empty field matches nothing.
bool superzahlTrifft(QStringView tip, const QString& superzahl) {
    return superzahl.size() == 1 && tip.size() > TipText::SuperzahlOffset &&
           tip[TipText::SuperzahlOffset] == superzahl[0];
}

} // namespace

std::optional<int> Tipp_Einstufen(QStringView tip, const Ziehungszahlen& z) {
    int hits = 0;
    bool zusatz = false;
    for (int p = 0; p < TipText::NumberCount; ++p) {
        const QStringView piece = tip.mid(TipText::numberOffset(p), 2);
        for (const QString& d : z.zahlen) {
            if (piece == d)
                ++hits;
        }
        if (piece == z.zusatzzahl && !z.zusatzzahl.isEmpty())
            zusatz = true;
    }
    const bool superzahl = tip.mid(TipText::SuperzahlOffset, 1) == z.superzahl;
    return classify(hits, zusatz, superzahl);
}

int Tipp_Gewinnklasse(QStringView tip, const Ziehungszahlen& z) {
    int hits = 0;
    for (int p = 0; p < TipText::NumberCount; ++p) {
        const QStringView piece = tip.mid(TipText::numberOffset(p), 2);
        for (const QString& d : z.zahlen) {
            if (piece == d)
                ++hits;
        }
    }
    return Gewinnklasse::einstufen(hits, superzahlTrifft(tip, z.superzahl));
}

namespace {

struct Popcount {
    [[gnu::always_inline]] int operator()(quint64 x) const { return std::popcount(x); }
};

// The classification loop, for the eight hit classes and today's nine prize classes at once. Each
// tip: the hits of the six drawn numbers from its mask, the Zusatzzahl and the Superzahl compared
// where the class needs them; a text without a mask is compared piece by piece.
// Inlined into each caller so that it is built for that caller's instruction set.
[[gnu::always_inline]] inline Auswertungsergebnis evaluate(const QStringList& tips, const std::uint64_t* masks,
                                                           const Ziehungszahlen& z) {
    const Popcount popcount;
    Auswertungsergebnis result;
    const MaskedDraw draw(z);
    // The top byte a masked tip needs to match the Superzahl field; ~0u matches none. The old classes
    // compare the text at the offset with the field, so an empty field matches a tip without one;
    // today's classes match nothing with an empty field.
    const bool oneAscii = z.superzahl.size() == 1 && z.superzahl[0].unicode() < 0x80;
    const unsigned nineCode = oneAscii ? TipMask::superzahlCode(z.superzahl[0].unicode()) : ~0u;
    const unsigned eightCode = z.superzahl.isEmpty() ? 0u : nineCode;
    const qsizetype n = tips.size();
    const QString* texts = tips.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& tip = texts[i];
        const quint64 mask = masks[i];
        std::optional<int> k;
        int klasse = Gewinnklasse::Keine;
        if (mask != 0) {
            const int hits = draw.hits(mask, popcount);
            const unsigned code = TipMask::superzahlCodeOf(mask);
            if (hits >= 3)
                k = classify(hits, draw.hasZusatz(mask), hits == 6 && code == eightCode);
            klasse = PrizeOf.klasse[hits][code == nineCode];
        } else {
            k = Tipp_Einstufen(tip, z);
            klasse = Tipp_Gewinnklasse(tip, z);
        }
        if (k) {
            ++result.counts[*k];
            result.lists[*k].push_back(Treffer{int(i), tip});
        }
        if (klasse != Gewinnklasse::Keine) {
            ++result.klassenCounts[klasse - 1];
            result.klassenLists[klasse - 1].push_back(Treffer{int(i), tip});
        }
    }
    return result;
}

// The same loop built for processors with the popcount instruction, taken when the running one has it.
__attribute__((target("popcnt"))) Auswertungsergebnis
evaluateWithPopcnt(const QStringList& tips, const std::uint64_t* masks, const Ziehungszahlen& z) {
    return evaluate(tips, masks, z);
}

bool hasPopcnt() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}

} // namespace

bool Auswertung_HardwarePopcount() {
    return hasPopcnt();
}

Auswertungsergebnis Tipps_Auswerten(const QStringList& tips, const std::vector<std::uint64_t>& masks,
                                    const Ziehungszahlen& z) {
    Q_ASSERT(masks.size() == size_t(tips.size()));
    if (hasPopcnt())
        return evaluateWithPopcnt(tips, masks.data(), z);
    return evaluate(tips, masks.data(), z);
}

Auswertungsergebnis Tipps_Auswerten(const QStringList& tips, const Ziehungszahlen& z) {
    std::vector<std::uint64_t> masks;
    masks.reserve(size_t(tips.size()));
    for (const QString& tip : tips)
        masks.push_back(TipMask::of(tip));
    return Tipps_Auswerten(tips, masks, z);
}
