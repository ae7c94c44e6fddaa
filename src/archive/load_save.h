#pragma once

#include "app/message.h"
#include "archive/number_statistics.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The operations on the draw archive lotto.sav (module LoadSave). Each opens the archive at its
// start and closes it before it returns; message boxes go through `ask`.
namespace LoadSave {

using Ask = std::function<Message::Button(const Message&)>;

// The texts of the draw fields 7 … 14 and of the Super 6 and Spiel 77 fields.
struct DrawTexts {
    std::array<QString, 8> zahlen;
    QString super6;
    QString spiel77;
};

// What a load puts into the fields; an empty optional leaves that field as it is. A found record
// sets every field: a value the field cannot show (a damaged record) empties it.
struct LoadedDraw {
    bool found = false;
    std::array<std::optional<QString>, 8> zahlen;
    std::optional<QString> super6;
    std::optional<QString> spiel77;
};

struct SaveOutcome {
    bool written = false;
    // "0" when the field was empty and was stored as 0: the field shows it from now on.
    std::optional<QString> super6;
    std::optional<QString> spiel77;
};

struct Listing {
    int count = 0;      // records in use: at most ArchiveFile::MaxRecords
    qint64 inFile = 0;  // whole records the file holds; more than count when the file is longer
    QStringList lines;  // "05. Dezember 2026" per record, in file order
    QList<QDate> dates; // the date of each line; invalid where the line names no date
};

// Finds the first record of `date` and returns its texts, or reports that none was found.
LoadedDraw Ziehung_Laden(const QDate& date, const Ask& ask);
// Overwrites the record of `date` after asking, or appends a new one. An empty or unreadable
// field is stored as 0, never as a value of another record.
SaveOutcome Ziehung_Speichern(const QDate& date, const DrawTexts& draw, const Ask& ask);
// The dates of all records; the line "keine Daten gefunden..." when there are none.
Listing Archiv_Auflisten();
// Counts the numbers of every record.
NumberStatistics Zahlen_Statistik();
// Asks, deletes lotto.sav and reports the result. False when the user said No.
bool Archiv_Loeschen(const Ask& ask);

} // namespace LoadSave
