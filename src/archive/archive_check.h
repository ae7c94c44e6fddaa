#pragma once

#include "archive/archive_record.h"
#include "draw/prize_classes.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

// Every tip against every stored draw of a date range, by today's nine prize classes.
namespace ArchivPruefung {

// The first draw with a Superzahl. Earlier draws stored 0 in its place, as an empty field is stored.
const QDate ErsteSuperzahl(1991, 12, 7);

struct Draw {
    QDate date;
    std::array<qint16, 6> zahlen{};
    int superzahl = -1; // 0 … 9, -1 when the draw has none
};

// The stored draws from `von` to `bis` (both included) in order of date, file order among equal
// dates. A record without a readable date is left out. A Superzahl counts from ErsteSuperzahl on
// and only when it is 0 … 9.
std::vector<Draw> drawsOf(const std::vector<ArchiveRecord>& records, const QDate& von, const QDate& bis);

struct Hit {
    int draw = 0; // index into the draws
    int tip = 0;  // index into the tips
    int klasse = 0;
    bool operator==(const Hit&) const = default;
};

struct TipSummary {
    int best = Gewinnklasse::Keine; // best class reached, Keine when none
    int hits = 0;                   // draws in which the tip reached any class
    bool operator==(const TipSummary&) const = default;
};

struct Result {
    std::array<qint64, Gewinnklasse::Count + 1> counts{}; // by class 1 … 9; index 0 counts pairs of no class
    std::vector<Hit> best;                                // classes 1 … 6, by class, then draw, then tip
    std::vector<TipSummary> tips;                         // one per tip, in list order
    bool cancelled = false;
};

// One finished check with what it was run on, as the window shows it.
struct Pruefung {
    QStringList tips;
    std::vector<Draw> draws;
    Result result;
};

// Shared with the thread that runs the check: it may cancel, and reads how many tips are done.
struct Control {
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
};

// The number of tips of a class 1 … 6 that the best-hits list takes at most.
constexpr int BestClass = 6;

// Classifies every pair. A tip text is read the way the evaluation reads it: the two characters at
// offsets 0, 4, … 20 are its numbers and the character at 26 its Superzahl; a drawn number counts
// for every piece that equals its two-digit text. Well-formed tips go through 64-bit masks, every
// other text through that literal comparison, so both give the same class. `threads` 0 uses every core.
Result pruefen(const QStringList& tips, const std::vector<Draw>& draws, Control* control = nullptr, int threads = 0);

// "Datum;Tipp Nr;Tipp;Klasse" and one line per hit of `best` in the order of `rows` (indexes into
// result.best), dates dd.MM.yyyy, tip numbers from 1, lines ending in CR LF.
QByteArray hitsCsv(const Result& result, const std::vector<Draw>& draws, const QStringList& tips,
                   const std::vector<int>& rows);

} // namespace ArchivPruefung
