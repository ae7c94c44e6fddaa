/*
 * Compares every tip with every draw of a range and counts the prize classes reached. Tips and
 * draws are first turned into 64-bit masks of their numbers, so one AND and a popcount give the
 * number of matches. Texts or draws that cannot be masked are compared piece by piece instead.
 * Threads take chunks of tips from a shared atomic counter. Each thread fills its own Partial,
 * which is merged and sorted once all threads have joined. Per-tip summaries are written in place,
 * and each tip is handled by exactly one thread.
 */
#include "archive/archive_check.h"

#include "archive/ole_date.h"
#include "tips/tip_text.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <thread>
#include <tuple>

namespace ArchivPruefung {

namespace {

// Masks hold the numbers 0 to 63. Any other value sends a tip to the literal comparison.
constexpr int MaskBits = 64;
// Drawn numbers are qint16, so INT_MIN can never equal one of them and safely marks a piece that
// matches nothing.
constexpr int NoValue = INT_MIN;
// Tips handed to a worker at a time: small enough for a quick cancel and an even split.
constexpr int Chunk = 256;

// The value a piece of a tip text stands for: a drawn number v counts for the piece when the
// piece equals v's text ("05" for 5, "17", "-3"). Other pieces equal no drawn number.
int pieceValue(QStringView piece) {
    // Examples: "05" gives 5, "17" gives 17, "-3" gives -3, while "5 ", "3-" and "-0" give
    // NoValue.
    if (piece.size() != 2)
        return NoValue;
    // The subtraction is unsigned, so a character below '0' wraps to a large value. A single <= 9
    // test therefore checks both ends of the range.
    const unsigned hi = piece[0].unicode() - u'0';
    const unsigned lo = piece[1].unicode() - u'0';
    if (hi <= 9 && lo <= 9)
        return int(hi * 10 + lo);
    if (piece[0] == u'-' && lo >= 1 && lo <= 9)
        return -int(lo);
    return NoValue;
}

struct PreparedTip {
    quint64 mask = 0; // well-formed tips: one bit per number
    bool literal = false;
    std::array<int, 6> values{}; // literal tips: the value of each piece
    int superzahl = -2;          // 0 … 9, or -2 (equals no draw's)
};

PreparedTip prepare(const QString& tip) {
    PreparedTip p;
    const QStringView text(tip);
    quint64 mask = 0;
    bool maskable = true;
    // A negative value, a value of 64 or more, or a repeated value makes the tip literal. For
    // example, "05" appearing twice drops the mask.
    for (int i = 0; i < TipText::NumberCount; ++i) {
        const int v = pieceValue(text.mid(TipText::numberOffset(i), 2));
        p.values[i] = v;
        if (v < 0 || v >= MaskBits || (mask & (quint64(1) << v)))
            maskable = false;
        else
            mask |= quint64(1) << v;
    }
    p.literal = !maskable;
    p.mask = maskable ? mask : 0;
    // The Superzahl is taken only when the text reaches that offset and the character there is a
    // digit. Otherwise it stays -2, which differs from every draw's value, including -1 for a draw
    // without one.
    if (tip.size() > TipText::SuperzahlOffset) {
        const unsigned d = tip[TipText::SuperzahlOffset].unicode() - u'0';
        if (d <= 9)
            p.superzahl = int(d);
    }
    return p;
}

struct PreparedDraws {
    // Draws whose drawn numbers below 64 are six different ones: one mask each.
    std::vector<quint64> masks;
    std::vector<int> superzahlen;
    // Maps each mask position back to the draw's index in the input, because odd draws leave gaps.
    std::vector<int> index;
    // Every draw, for the literal comparison.
    std::vector<std::array<int, 6>> values;
    std::vector<int> odd; // draws with a repeated number, compared literally with every tip

    // Numbers from 0 to 63 are set in a mask, and a number seen twice marks the draw as odd. Odd
    // draws get no mask entry, so superzahlen and index stay aligned with masks.
    explicit PreparedDraws(const std::vector<Draw>& draws) {
        for (size_t d = 0; d < draws.size(); ++d) {
            std::array<int, 6> v{};
            quint64 mask = 0;
            bool repeated = false;
            for (int i = 0; i < 6; ++i) {
                v[i] = draws[d].zahlen[i];
                if (v[i] >= 0 && v[i] < MaskBits) {
                    repeated |= (mask >> v[i]) & 1;
                    mask |= quint64(1) << v[i];
                }
            }
            values.push_back(v);
            if (repeated) {
                odd.push_back(int(d));
                continue;
            }
            masks.push_back(mask);
            superzahlen.push_back(draws[d].superzahl);
            index.push_back(int(d));
        }
    }
};

// Class by Richtige (0 … 7, 7 standing for more than six) and Superzahl.
struct ClassTable {
    std::array<std::array<quint8, 2>, 8> k{};
    // Evaluated at compile time. A count of 7 can only come from the literal comparison and always
    // maps to Keine. Column 1 means the Superzahl matched.
    constexpr ClassTable() {
        for (int r = 0; r < 8; ++r)
            for (int s = 0; s < 2; ++s)
                k[r][s] = quint8(r <= 6 ? Gewinnklasse::einstufen(r, s == 1) : Gewinnklasse::Keine);
    }
};
constexpr ClassTable Classes;

// Each piece counts once for every drawn number equal to it, so repeats on either side can push
// the total past six. For example, a tip of "05" six times against a draw holding 5 once gives 6.
// The total is capped at 7, the table's last row.
int literalHits(const std::array<int, 6>& tipValues, const std::array<int, 6>& drawn) {
    int hits = 0;
    for (int p : tipValues) {
        if (p == NoValue)
            continue;
        for (int v : drawn)
            hits += int(p == v);
    }
    return std::min(hits, 7);
}

struct Partial {
    std::array<qint64, Gewinnklasse::Count + 1> counts{};
    std::vector<Hit> best;
};

void note(Partial& part, TipSummary& summary, int tip, int draw, int klasse) {
    ++part.counts[klasse];
    if (klasse == Gewinnklasse::Keine)
        return;
    ++summary.hits;
    // A lower class number is a better prize.
    if (summary.best == Gewinnklasse::Keine || klasse < summary.best)
        summary.best = klasse;
    // Only classes up to BestClass are collected for the best-hits list. All others are only
    // counted.
    if (klasse <= BestClass)
        part.best.push_back(Hit{draw, tip, klasse});
}

void checkTip(const PreparedTip& tip, int t, const PreparedDraws& draws, const std::vector<Draw>& all, Partial& part,
              TipSummary& summary) {
    const size_t n = draws.masks.size();
    if (!tip.literal) {
        const quint64* masks = draws.masks.data();
        const int* superzahlen = draws.superzahlen.data();
        const int s = tip.superzahl;
        for (size_t d = 0; d < n; ++d) {
            // The popcount of the shared bits is the number of Richtige. A draw without a
            // Superzahl (-1) never equals a tip's (-2 when it has none).
            const int klasse = Classes.k[std::popcount(tip.mask & masks[d])][superzahlen[d] == s];
            if (klasse == Gewinnklasse::Keine) {
                // Pairs with no class are tallied here directly, without going through note.
                ++part.counts[0];
                continue;
            }
            note(part, summary, t, draws.index[d], klasse);
        }
    } else {
        // A literal tip is compared piece by piece with each masked draw, looked up by the draw's
        // original index.
        for (size_t d = 0; d < n; ++d) {
            const int drawIndex = draws.index[d];
            const int hits = literalHits(tip.values, draws.values[size_t(drawIndex)]);
            note(part, summary, t, drawIndex, Classes.k[hits][draws.superzahlen[d] == tip.superzahl]);
        }
    }
    // Odd draws have no superzahlen entry, so their Superzahl is read from `all`. Every tip,
    // masked or literal, is compared with them literally.
    for (int drawIndex : draws.odd) {
        const int hits = literalHits(tip.values, draws.values[size_t(drawIndex)]);
        note(part, summary, t, drawIndex, Classes.k[hits][all[size_t(drawIndex)].superzahl == tip.superzahl]);
    }
}

} // namespace

std::vector<Draw> drawsOf(const std::vector<ArchiveRecord>& records, const QDate& von, const QDate& bis) {
    std::vector<Draw> draws;
    for (const ArchiveRecord& record : records) {
        const auto date = OleDate::toDate(record.Datum);
        // Records whose date cannot be read, or that fall outside von and bis, are skipped.
        if (!date || *date < von || *date > bis)
            continue;
        Draw draw;
        draw.date = *date;
        for (int i = 0; i < 6; ++i)
            draw.zahlen[i] = record.Zahlen[i];
        const int superzahl = record.Zahlen[7];
        // Before ErsteSuperzahl the stored 0 is not a Superzahl, so it becomes -1.
        draw.superzahl = *date >= ErsteSuperzahl && superzahl >= 0 && superzahl <= 9 ? superzahl : -1;
        draws.push_back(draw);
    }
    // A stable sort keeps file order among draws on the same date.
    std::stable_sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.date < b.date; });
    return draws;
}

Result pruefen(const QStringList& tips, const std::vector<Draw>& draws, Control* control, int threads) {
    Result result;
    const int tipCount = int(tips.size());
    result.tips.assign(size_t(tipCount), TipSummary{});
    std::vector<PreparedTip> prepared(static_cast<size_t>(tipCount));
    for (int t = 0; t < tipCount; ++t)
        prepared[size_t(t)] = prepare(tips[t]);
    const PreparedDraws preparedDraws(draws);

    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    // There are never more threads than chunks: 600 tips make 3 chunks, so at most 3 threads run.
    threads = std::clamp(threads, 1, std::max(1, (tipCount + Chunk - 1) / Chunk));

    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    std::vector<Partial> parts(static_cast<size_t>(threads));
    auto work = [&](Partial& part) {
        for (;;) {
            // Cancellation is checked between chunks, so a chunk that has started always finishes.
            if (control && control->cancel.load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            // fetch_add hands each thread a distinct first index. A thread whose index lies past
            // the end stops.
            const int first = next.fetch_add(Chunk);
            if (first >= tipCount)
                return;
            const int last = std::min(tipCount, first + Chunk);
            for (int t = first; t < last; ++t)
                checkTip(prepared[size_t(t)], t, preparedDraws, draws, part, result.tips[size_t(t)]);
            if (control)
                control->done.fetch_add(last - first, std::memory_order_relaxed);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work, std::ref(parts[size_t(i)]));
    // The calling thread works as the first worker, using parts[0].
    work(parts[0]);
    for (std::thread& worker : workers)
        worker.join();

    // If any thread saw the cancel flag, every partial result is dropped and an empty Result
    // flagged as cancelled is returned.
    if (stopped) {
        result = Result{};
        result.cancelled = true;
        return result;
    }
    size_t total = 0;
    for (const Partial& part : parts) {
        for (size_t k = 0; k < part.counts.size(); ++k)
            result.counts[k] += part.counts[k];
        total += part.best.size();
    }
    result.best.reserve(total);
    for (const Partial& part : parts)
        result.best.insert(result.best.end(), part.best.begin(), part.best.end());
    // Sorting makes the order independent of how the chunks were split among threads.
    std::sort(result.best.begin(), result.best.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.klasse, a.draw, a.tip) < std::tie(b.klasse, b.draw, b.tip);
    });
    return result;
}

QByteArray hitsCsv(const Result& result, const std::vector<Draw>& draws, const QStringList& tips,
                   const std::vector<int>& rows) {
    QByteArray out = "Datum;Tipp Nr;Tipp;Klasse\r\n";
    for (int row : rows) {
        // Row indexes outside result.best are skipped.
        if (row < 0 || size_t(row) >= result.best.size())
            continue;
        const Hit& hit = result.best[size_t(row)];
        out += draws[size_t(hit.draw)].date.toString(QStringLiteral("dd.MM.yyyy")).toUtf8();
        out += ';';
        out += QByteArray::number(hit.tip + 1);
        out += ';';
        // QStringList::value returns an empty string for an index outside the list.
        out += tips.value(hit.tip).toUtf8();
        out += ';';
        out += QByteArray::number(hit.klasse);
        out += "\r\n";
    }
    return out;
}

} // namespace ArchivPruefung
