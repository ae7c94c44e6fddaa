#pragma once

#include "app/message.h"
#include "archive/archive_record.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Importing published draws into lotto.sav: a CSV list with a header line, or the JSON layout of
// the public draw archive ({"data":[{"date":"09.10.1955","Lottozahl":[…],"Superzahl":3}, …]}).
namespace DrawImport {

using Ask = std::function<Message::Button(const Message&)>;
// Called now and then with the work done so far out of `total`; false cancels the import.
using Progress = std::function<bool(qint64 done, qint64 total)>;

struct ParsedDraw {
    // The optional values a file may leave out: a column it lacks, an empty cell, a key a JSON
    // entry does not have. The date and the six numbers are always carried.
    enum Carried : unsigned {
        Zusatzzahl = 1,
        Superzahl = 2,
        Super6 = 4,
        Spiel77 = 8,
        All = Zusatzzahl | Superzahl | Super6 | Spiel77
    };

    int line = 0;         // line of a CSV file, entry (from 1) of a JSON file
    ArchiveRecord record; // a value not carried is 0 here
    unsigned carried = All;

    // Whether `stored` holds this draw: the same six numbers in any order, and the same value in
    // every field this draw carries. What the file does not carry is no difference.
    bool agreesWith(const ArchiveRecord& stored) const;
    // Puts the values this draw carries into `stored` and keeps the others, except a Zusatzzahl
    // that the new six numbers now hold.
    void replaceIn(ArchiveRecord& stored) const;
};

struct BadLine {
    int line = 0;
    QString reason;
};

struct Parsed {
    bool json = false;
    std::vector<ParsedDraw> draws;
    std::vector<BadLine> bad;
    // Set when the text is no draw list at all; then draws and bad are empty.
    std::optional<QString> error;
    bool cancelled = false;
};

// Reads the draws of a file's bytes. Progress counts bytes (CSV) or entries (JSON).
Parsed parse(const QByteArray& bytes, const Progress& progress = {});

struct Outcome {
    enum class Status { Written, Unchanged, Cancelled, Failed };
    Status status = Status::Unchanged;
    int taken = 0;   // appended or replaced
    int present = 0; // stored already with the same values, or kept on "Nein"
    int bad = 0;
    int overCap = 0; // new draws that did not fit
    // The closing message or the refusal; nothing after a cancel.
    std::optional<Message> message;
};

// Imports `file` into the lotto.sav of the current directory. Asks once before stored draws of
// the same date are replaced; only the values the file carries are compared and replaced. The new archive is written as
// a whole, so on a failure or a cancel the old file stays as it was.
Outcome Ziehungen_Importieren(const QString& file, const Ask& ask, const Progress& progress = {});

// The same for bytes already in memory (a served archive). `source` opens the refusal of bytes
// that hold no draw list: "Die Datei „…“", "Die Antwort von „…“".
Outcome Ziehungen_Uebernehmen(const QByteArray& bytes, const QString& source, const Ask& ask,
                              const Progress& progress = {});

} // namespace DrawImport
