/*
 * Loads, saves, lists, counts and deletes the draws stored in lotto.sav. Each operation opens its
 * own ArchiveFile and reads all records first; a failed read ends it with an error box through
 * `ask`. Loading turns stored values into field texts and empties fields it cannot show. Saving
 * works the other way round: it turns field texts into a record, writes it at the position of an
 * existing draw of that date or appends it, and reports the last conversion or write failure.
 */
#include "archive/load_save.h"

#include "app/conversion.h"
#include "app/german_date.h"
#include "app/program.h"
#include "archive/archive_file.h"
#include "archive/ole_date.h"

#include <cmath>
#include <limits>

namespace LoadSave {

namespace {

// Error IDs shown to the user in message texts. Overflow is also used when a loaded record cannot
// be shown.
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;

Message errorBox(const QString& text) {
    return Message::info(text, QStringLiteral("Fehler"), Message::Icon::Critical);
}

// Names the error ID and points to the conversion tool on the program's website.
Message loadErrorBox(int number) {
    return errorBox(QStringLiteral("Der Fehler ID: ") + QString::number(number) +
                    QStringLiteral(" ist aufgetreten. Wenn das Archiv in einer ältern Version erstellt wurde, können "
                                   "Sie diese zur neuen Version konvertieren. Ein Tool dafür steht auf der Homepage ") +
                    Program::Website + QStringLiteral(" bereit."));
}

QString notSaved(const ArchiveFailure& failure) {
    return failure.description + QStringLiteral(" Die Ziehung wurde nicht gespeichert.");
}

// A draw number as its field shows it: at most two digits, the Superzahl one.
std::optional<QString> numberText(int element, qint16 value) {
    // Place 7 holds the Superzahl, a single digit. A stored 12 there gives nothing, while in
    // places 0 … 6 it gives "12".
    const int highest = element == 7 ? 9 : 99;
    if (value < 0 || value > highest)
        return std::nullopt;
    return QString::number(value);
}

// Super 6 and Spiel 77 with leading zeros; nothing when the value has no such form.
std::optional<QString> sideGameText(double value, int digits) {
    const double highest = std::pow(10.0, digits) - 1;
    if (!std::isfinite(value))
        return std::nullopt;
    // The value is rounded to the nearest whole number first. Super 6 with 42.4 becomes "000042";
    // NaN, infinity or a negative value gives nothing.
    const double whole = std::nearbyint(value);
    if (whole < 0 || whole > highest)
        return std::nullopt;
    return QStringLiteral("%1").arg(qint64(whole), digits, 10, QLatin1Char('0'));
}

// The value a field's text is stored as: an empty field is 0; a text that is no number, or one
// outside lowest … highest, is 0 as well and remembered as the failure.
qint64 storedValue(const QString& text, qint64 lowest, qint64 highest, std::optional<ArchiveFailure>& failure) {
    // A field that holds only spaces counts as empty.
    if (text.trimmed().isEmpty())
        return 0;
    const auto value = Conversion::toInteger(text);
    if (!value) {
        // Each failure replaces the one before, so after several bad fields only the last one is
        // reported.
        failure = ArchiveFailure{TypeMismatch, QStringLiteral("Die Ziehung wurde gespeichert, aber \"%1\" ist keine "
                                                              "Zahl und wurde als 0 gespeichert.")
                                                   .arg(text)};
        return 0;
    }
    if (*value < lowest || *value > highest) {
        failure = ArchiveFailure{Overflow, QStringLiteral("Die Ziehung wurde gespeichert, aber die Zahl \"%1\" ist zu "
                                                          "groß für das Archiv und wurde als 0 gespeichert.")
                                               .arg(text)};
        return 0;
    }
    return *value;
}

} // namespace

LoadedDraw Ziehung_Laden(const QDate& date, const Ask& ask) {
    LoadedDraw loaded;
    ArchiveFile file;
    const auto records = file.readAll();
    if (!records) {
        ask(errorBox(file.failure()->description));
        return loaded;
    }

    // The record must match the date's converted value exactly, and the first matching record
    // wins.
    const double datum = OleDate::fromDate(date);
    const ArchiveRecord* match = nullptr;
    for (const ArchiveRecord& record : *records) {
        if (record.Datum == datum) {
            match = &record;
            break;
        }
    }
    if (!match) {
        ask(Message::info(QStringLiteral("Es wurden keine Ziehung vom ") + GermanDate::shortForm(date) +
                              QStringLiteral(" gefunden. Ändern Sie den Datum und versuchen Sie es erneut."),
                          QStringLiteral("Suche Erfolglos"), Message::Icon::Information));
        return loaded;
    }

    // A value that has no form in its field empties the field, so that no field keeps a value of
    // the draw shown before, and is reported at the end.
    loaded.found = true;
    bool damaged = false;
    // Turns a missing text into an empty field and remembers that at least one value was damaged.
    // The damage is reported once, after all fields are set.
    const auto shown = [&damaged](std::optional<QString> text) {
        damaged = damaged || !text;
        return text.value_or(QString());
    };
    for (int i = 0; i < 8; ++i)
        loaded.zahlen[i] = shown(numberText(i, match->Zahlen[i]));
    loaded.spiel77 = shown(sideGameText(match->Spiel77, 7));
    loaded.super6 = shown(sideGameText(match->Super6, 6));
    if (damaged)
        ask(loadErrorBox(Overflow));
    return loaded;
}

SaveOutcome Ziehung_Speichern(const QDate& date, const DrawTexts& draw, const Ask& ask) {
    SaveOutcome outcome;
    ArchiveFile file;
    // Writability is checked before anything is read, so a read-only archive is refused without a
    // prompt.
    if (!file.isWritable()) {
        ask(errorBox(notSaved(*file.failure())));
        return outcome;
    }
    const auto records = file.readAll();
    if (!records) {
        // Without knowing where the records end an append could land on one of them.
        ask(errorBox(notSaved(*file.failure())));
        return outcome;
    }

    const double datum = OleDate::fromDate(date);
    int number = 0;
    // number is the 1-based position of the first record of this date; 0 means the date is not
    // stored yet.
    for (size_t i = 0; i < records->size(); ++i) {
        if ((*records)[i].Datum == datum) {
            number = int(i) + 1;
            break;
        }
    }
    if (number > 0) {
        // The default button is Yes. Any answer other than Yes leaves the record untouched.
        const Message overwrite =
            Message::question(QStringLiteral("Die Ziehung für den ") + GermanDate::shortForm(date) +
                                  QStringLiteral(" wurde bereits gespeichert. Soll diese Überschrieben werden?"),
                              QStringLiteral("Frage"), Message::Icon::Question, Message::Button::Yes);
        if (ask(overwrite) != Message::Button::Yes)
            return outcome;
    } else if (records->size() >= size_t(ArchiveFile::MaxRecords)) {
        ask(Message::info(
            QStringLiteral("Das Ziehungsarchiv ist voll: es kann höchstens %1 Ziehungen aufnehmen. Die "
                           "Ziehung vom %2 wurde nicht gespeichert. Vorhandene Ziehungen können weiterhin "
                           "überschrieben werden.")
                .arg(ArchiveFile::MaxRecords)
                .arg(GermanDate::shortForm(date)),
            QStringLiteral("Archiv voll"), Message::Icon::Exclamation));
        return outcome;
    } else {
        // Appends right after the last record read.
        number = int(records->size()) + 1;
    }

    std::optional<ArchiveFailure> failure;
    ArchiveRecord record;
    // The allowed range is the whole qint16 range, so the cast cannot wrap. A text beyond it is
    // stored as 0.
    for (int i = 0; i < 8; ++i)
        record.Zahlen[i] = qint16(storedValue(draw.zahlen[i], std::numeric_limits<qint16>::min(),
                                              std::numeric_limits<qint16>::max(), failure));
    record.Datum = datum;
    QString spiel77 = draw.spiel77;
    // An empty Spiel 77 is stored as 0, and the outcome carries "0" so the field shows what was
    // stored.
    if (spiel77.isEmpty())
        outcome.spiel77 = spiel77 = QStringLiteral("0");
    // The range allows at most seven digits for Spiel 77 and six for Super 6.
    record.Spiel77 = double(storedValue(spiel77, -9999999, 9999999, failure));
    QString super6 = draw.super6;
    if (super6.isEmpty())
        outcome.super6 = super6 = QStringLiteral("0");
    record.Super6 = double(storedValue(super6, -999999, 999999, failure));

    // A write failure replaces any conversion failure as the reported problem.
    outcome.written = file.write(number, record);
    if (!outcome.written)
        failure = file.failure();
    // A conversion failure is reported even when the record was written; its text says the draw
    // was saved with 0.
    if (failure)
        ask(errorBox(failure->description));
    return outcome;
}

Listing Archiv_Auflisten() {
    Listing listing;
    ArchiveFile file;
    const auto records = file.readAll();
    if (!records) {
        // A single line paired with an invalid date keeps lines and dates the same length.
        listing.lines.append(QStringLiteral("Das Ziehungsarchiv kann nicht gelesen werden."));
        listing.dates.append(QDate());
        return listing;
    }
    listing.count = int(records->size());
    // recordsInFile may exceed count when the file is longer than the records in use; inFile is
    // never less than count.
    listing.inFile = qMax(file.recordsInFile(), qint64(listing.count));
    listing.lines.reserve(listing.count);
    listing.dates.reserve(listing.count);
    for (const ArchiveRecord& record : *records) {
        const auto day = OleDate::toDate(record.Datum);
        listing.lines.append(day ? GermanDate::archiveLine(*day) : QStringLiteral("(ungültiges Datum)"));
        listing.dates.append(day.value_or(QDate()));
    }
    // An empty archive still gets one placeholder line, with an invalid date.
    if (listing.lines.isEmpty()) {
        listing.lines.append(QStringLiteral("keine Daten gefunden..."));
        listing.dates.append(QDate());
    }
    return listing;
}

NumberStatistics Zahlen_Statistik() {
    ArchiveFile file;
    // An unreadable archive is counted as holding no draws, so drawCount is 0.
    return NumberStatistics::of(file.readAll().value_or(std::vector<ArchiveRecord>()));
}

bool Archiv_Loeschen(const Ask& ask) {
    // The default button is No. Only an explicit Yes deletes.
    const Message question =
        Message::question(QStringLiteral("Sind Sie sich sicher, dass alle gezogene Zahlen gelöscht werden sollen?"),
                          QStringLiteral("Frage"), Message::Icon::Question, Message::Button::No);
    if (ask(question) != Message::Button::Yes)
        return false;
    // A failed removal is shown with its description only, and the function still returns true
    // because the user agreed.
    if (const auto failure = ArchiveFile::remove())
        ask(Message::info(failure->description));
    else
        ask(Message::info(QStringLiteral("Löschen erfogreich"), std::nullopt, Message::Icon::Information));
    return true;
}

} // namespace LoadSave
