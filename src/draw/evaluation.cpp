#include "draw/evaluation.h"

#include "tips/tip_mask.h"
#include "tips/tip_text.h"

#include <algorithm>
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

    // Hits of a draw with a number twice: each drawn number counts on its own.
    int eachHits(quint64 tip) const {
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

// Hits of a masked tip against a draw of six different numbers.
struct DistinctHits {
    quint64 drawn;
    [[gnu::always_inline]] int operator()(quint64 tip) const { return std::popcount(tip & drawn); }
};

// Hits against a draw holding a number twice.
struct EachHits {
    const MaskedDraw& draw;
    [[gnu::always_inline]] int operator()(quint64 tip) const { return draw.eachHits(tip); }
};

// Tips looked at per round of the first pass.
constexpr int Block = 1024;

// A tip in at least one class, with its classes (NoClass, Gewinnklasse::Keine for none).
struct Found {
    int position;
    qint8 klasse;
    qint8 gewinnklasse;
};

// The classification, for the eight hit classes and today's nine prize classes at once, in two
// passes over each block of tips. The first looks at every mask and keeps the position of each tip
// that may be in a class: two hits with the Superzahl or more, or no mask. Only those are then
// sorted into their classes; the Zusatzzahl, the old classes' Superzahl and a text without a mask
// (compared piece by piece) are looked at there. Each class's positions are made in one piece once
// its count is known. Inlined into each caller so that it is built for that caller's instruction set.
template <typename Hits>
[[gnu::always_inline]] inline Auswertungsergebnis evaluate(const QStringList& tips, const std::uint64_t* masks,
                                                           const Ziehungszahlen& z, const MaskedDraw& draw, Hits hits) {
    // The top byte a masked tip needs to match the Superzahl field; ~0u matches none. The old classes
    // compare the text at the offset with the field, so an empty field matches a tip without one;
    // today's classes match nothing with an empty field.
    const bool oneAscii = z.superzahl.size() == 1 && z.superzahl[0].unicode() < 0x80;
    const unsigned nineCode = oneAscii ? TipMask::superzahlCode(z.superzahl[0].unicode()) : ~0u;
    const unsigned eightCode = z.superzahl.isEmpty() ? 0u : nineCode;

    Auswertungsergebnis result;
    result.tips = tips;
    const qsizetype n = tips.size();
    const QString* texts = tips.constData();
    std::vector<Found> found;
    found.reserve(size_t(n / 16 + 16));
    int chosen[Block];
    for (qsizetype start = 0; start < n; start += Block) {
        const int size = int(std::min<qsizetype>(Block, n - start));
        const std::uint64_t* block = masks + start;
        int count = 0;
        for (int j = 0; j < size; ++j) {
            const quint64 mask = block[j];
            const int score = hits(mask) * 2 + int(TipMask::superzahlCodeOf(mask) == nineCode);
            // Rarely taken: about one tip in thirty.
            if (__builtin_expect((score >= 5) | (mask == 0), 0))
                chosen[count++] = j;
        }
        for (int c = 0; c < count; ++c) {
            const qsizetype i = start + chosen[c];
            const quint64 mask = masks[i];
            int klasse = NoClass;
            int gewinnklasse = Gewinnklasse::Keine;
            if (mask != 0) {
                const int h = hits(mask);
                const unsigned code = TipMask::superzahlCodeOf(mask);
                if (h >= 3)
                    klasse = ClassOf[h][h == 6 ? code == eightCode : draw.hasZusatz(mask)];
                gewinnklasse = PrizeOf.klasse[h][code == nineCode];
            } else {
                klasse = Tipp_Einstufen(texts[i], z).value_or(NoClass);
                gewinnklasse = Tipp_Gewinnklasse(texts[i], z);
            }
            if (klasse != NoClass)
                ++result.counts[klasse];
            if (gewinnklasse != Gewinnklasse::Keine)
                ++result.klassenCounts[gewinnklasse - 1];
            found.push_back(Found{int(i), qint8(klasse), qint8(gewinnklasse)});
        }
    }

    for (int k = 0; k < Trefferklasse::Count; ++k)
        result.positions[k].reserve(size_t(result.counts[k]));
    for (int k = 0; k < Gewinnklasse::Count; ++k)
        result.klassenPositions[k].reserve(size_t(result.klassenCounts[k]));
    for (const Found& f : found) {
        if (f.klasse != NoClass)
            result.positions[f.klasse].push_back(f.position);
        if (f.gewinnklasse != Gewinnklasse::Keine)
            result.klassenPositions[f.gewinnklasse - 1].push_back(f.position);
    }
    return result;
}

[[gnu::always_inline]] inline Auswertungsergebnis evaluate(const QStringList& tips, const std::uint64_t* masks,
                                                           const Ziehungszahlen& z) {
    const MaskedDraw draw(z);
    if (draw.distinct)
        return evaluate(tips, masks, z, draw, DistinctHits{draw.mask});
    return evaluate(tips, masks, z, draw, EachHits{draw});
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

namespace {

const QString& textAt(const QStringList& tips, int position) {
    static const QString none;
    return position >= 0 && position < tips.size() ? tips.at(position) : none;
}

template <size_t N>
bool sameLists(const QStringList& a, const std::array<std::vector<int>, N>& positionsA, const QStringList& b,
               const std::array<std::vector<int>, N>& positionsB) {
    if (positionsA != positionsB)
        return false;
    for (const std::vector<int>& positions : positionsA) {
        for (int p : positions) {
            if (textAt(a, p) != textAt(b, p))
                return false;
        }
    }
    return true;
}

} // namespace

Trefferliste Trefferliste_Aus(const QStringList& tips, const std::vector<int>& positions) {
    Trefferliste list;
    list.reserve(positions.size());
    for (int p : positions)
        list.push_back(Treffer{p, textAt(tips, p)});
    return list;
}

Trefferliste Auswertungsergebnis::liste(int k) const {
    return Trefferliste_Aus(tips, positions[size_t(k)]);
}

Trefferliste Auswertungsergebnis::klassenliste(int index) const {
    return Trefferliste_Aus(tips, klassenPositions[size_t(index)]);
}

bool Auswertungsergebnis::operator==(const Auswertungsergebnis& other) const {
    return counts == other.counts && klassenCounts == other.klassenCounts &&
           sameLists(tips, positions, other.tips, other.positions) &&
           sameLists(tips, klassenPositions, other.tips, other.klassenPositions);
}
