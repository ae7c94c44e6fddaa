#include "draw/evaluation.h"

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

// The fast form works on tips whose six number pieces are two ASCII digits with six different
// values below 64; such a tip is one 64-bit mask. Every other text takes the literal comparison.
constexpr int MaskBits = 64;

bool tipMask(const QString& tip, quint64& mask) {
    if (tip.size() < TipText::numberOffset(5) + 2)
        return false;
    const QChar* s = tip.constData();
    quint64 m = 0;
    unsigned bad = 0;
    for (int i = 0; i < TipText::NumberCount; ++i) {
        const unsigned hi = s[TipText::numberOffset(i)].unicode() - u'0';
        const unsigned lo = s[TipText::numberOffset(i) + 1].unicode() - u'0';
        const unsigned value = hi * 10 + lo;
        bad |= unsigned(hi > 9) | unsigned(lo > 9) | unsigned(value >= MaskBits);
        m |= quint64(1) << (value & (MaskBits - 1));
    }
    mask = m;
    // Repeated numbers would count a drawn number more than once.
    return !bad && std::popcount(m) == TipText::NumberCount;
}

// The draw as seen by masked tips. A drawn text that is not two digits below 64 cannot equal a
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

    int hits(quint64 tip) const {
        if (distinct)
            return std::popcount(tip & mask);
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

Auswertungsergebnis Tipps_Auswerten(const QStringList& tips, const Ziehungszahlen& z) {
    Auswertungsergebnis result;
    const MaskedDraw draw(z);
    const int drawnSuperzahl = z.superzahl.size() == 1 ? int(z.superzahl[0].unicode()) : -1;
    const qsizetype n = tips.size();
    const QString* texts = tips.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& tip = texts[i];
        std::optional<int> k;
        int klasse = Gewinnklasse::Keine;
        quint64 mask = 0;
        if (tipMask(tip, mask)) {
            const int hits = draw.hits(mask);
            if (hits >= 3) {
                const bool superzahl = hits == 6 && QStringView(tip).mid(TipText::SuperzahlOffset, 1) == z.superzahl;
                k = classify(hits, draw.hasZusatz(mask), superzahl);
            }
            // A character code never equals -1, the stand-in for a field that is not one character.
            const bool superzahl = tip.size() > TipText::SuperzahlOffset &&
                                   int(tip.constData()[TipText::SuperzahlOffset].unicode()) == drawnSuperzahl;
            klasse = PrizeOf.klasse[hits][superzahl];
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
