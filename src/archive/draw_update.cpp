/*
 * Merges a fetched draw archive into lotto.sav and builds the German messages that report the
 * result. Ziehungen_Aktualisieren reads the stored records twice, before and after handing the
 * body to DrawImport::Ziehungen_Uebernehmen. It compares the whole days of the two reads to count
 * new draws and to find the newest one. failureMessage words the refusals for fetches that never
 * reached the merge. quelle and quelleFehler read and check the address setting.
 */
#include "archive/draw_update.h"

#include "app/german_date.h"
#include "archive/archive_file.h"
#include "archive/ole_date.h"
#include "settings/keys.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace DrawUpdate {

namespace {

// Closes every refusal on its own line. It is added to an import failure only when the text lacks
// it, so it never appears twice.
const QString NothingChanged = QStringLiteral("Es wurde nichts geändert.");

// German quotation marks around addresses and values named in messages.
QString quoted(const QString& text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// German digit grouping, so 32767 reads "32.767".
QString number(qint64 n) {
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
}

// Only exactly 1 takes the singular: plural(1, …) gives "1 neue Ziehung übernommen", while 0 and 2
// take the plural form.
QString plural(qint64 n, const char* one, const char* many) {
    return number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

// The whole records of lotto.sav as they stand, read without creating a missing file.
std::vector<ArchiveRecord> storedRecords() {
    std::vector<ArchiveRecord> records;
    QFile file(ArchiveFile::path());
    // A missing or unreadable file yields no records. Then nothing counts as held before, and
    // every dated record afterwards counts as added.
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QByteArray bytes = file.readAll();
    // Integer division drops a trailing partial record, and records beyond MaxRecords are ignored.
    const qsizetype n = std::min<qsizetype>(bytes.size() / ArchiveRecord::Size, ArchiveFile::MaxRecords);
    records.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        records.push_back(ArchiveRecord::decode(bytes.constData() + i * ArchiveRecord::Size));
    return records;
}

// Records whose Datum is not finite or has no calendar date are skipped both in the before/after
// comparison and in the search for the newest draw.
bool hasDate(double datum) {
    return std::isfinite(datum) && OleDate::toDate(datum).has_value();
}

// Gives questions and messages the update's title in place of whatever title they came with.
Message withTitle(Message message) {
    message.title = Title;
    return message;
}

} // namespace

QString quelle(const SettingsStore& store) {
    // Surrounding spaces are ignored, and an empty stored value falls back to the default address.
    const QString stored = store.read(Keys::Tolls, Keys::ZiehungenQuelle).trimmed();
    return stored.isEmpty() ? Keys::DefaultZiehungenQuelle : stored;
}

std::optional<QString> quelleFehler(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (text.trimmed().isEmpty())
        return QStringLiteral("Bitte geben Sie die Adresse ein, von der die Ziehungen geladen werden.");
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return QStringLiteral("%1 ist keine gültige HTTPS-Adresse. Die Ziehungen werden nur über HTTPS geladen, "
                              "zum Beispiel von %2.")
            .arg(quoted(text.trimmed()), Keys::DefaultZiehungenQuelle);
    return std::nullopt;
}

Result Ziehungen_Aktualisieren(const QByteArray& body, const QString& source, const DrawImport::Ask& ask) {
    Result result;
    // Whole days (the floor of Datum) held before the import. Afterwards any record whose day is
    // not among them counts as added, so a record whose date only moved within its day is not
    // counted as new.
    QSet<qint64> before;
    for (const ArchiveRecord& record : storedRecords()) {
        if (hasDate(record.Datum))
            before.insert(qint64(std::floor(record.Datum)));
    }

    const DrawImport::Outcome outcome =
        DrawImport::Ziehungen_Uebernehmen(body, QStringLiteral("Die Antwort von %1").arg(quoted(source)),
                                          [&](const Message& question) { return ask(withTitle(question)); });
    switch (outcome.status) {
    // A cancel returns with no message and a failure with the import's refusal. Neither reaches
    // the count below.
    case DrawImport::Outcome::Status::Cancelled:
        result.status = Result::Status::Cancelled;
        return result;
    case DrawImport::Outcome::Status::Failed:
        result.status = Result::Status::Failed;
        if (outcome.message) {
            Message message = withTitle(*outcome.message);
            if (!message.text.contains(NothingChanged))
                message.text += QLatin1Char('\r') + NothingChanged;
            result.message = message;
        }
        return result;
    case DrawImport::Outcome::Status::Written:
        result.status = Result::Status::Written;
        break;
    case DrawImport::Outcome::Status::Unchanged:
        result.status = Result::Status::Unchanged;
        break;
    }

    // A second read, of the archive as it stands after the import.
    std::optional<double> newestAdded;
    for (const ArchiveRecord& record : storedRecords()) {
        if (!hasDate(record.Datum))
            continue;
        if (!result.newest || record.Datum > result.newest->Datum)
            result.newest = record;
        if (!before.contains(qint64(std::floor(record.Datum)))) {
            ++result.added;
            if (!newestAdded || record.Datum > *newestAdded)
                newestAdded = record.Datum;
        }
    }
    // taken counts both appended and replaced draws. Taking away the new days leaves the
    // replacements: taken 5 and added 3 give replaced 2. The result is clamped so it never goes
    // below 0.
    result.replaced = std::max(0, outcome.taken - result.added);

    QString text;
    // newestAdded is set in the same step that raises added, so it holds a value here.
    if (result.added > 0) {
        text = plural(result.added, "neue Ziehung übernommen", "neue Ziehungen übernommen") +
               QStringLiteral(", die neueste vom ") + GermanDate::longForm(*OleDate::toDate(*newestAdded)) +
               QLatin1Char('.');
    } else {
        text = QStringLiteral("Keine neuen Ziehungen: das Archiv ist auf dem neuesten Stand.");
        // newest exists only when the archive holds at least one dated record.
        if (result.newest)
            text += QStringLiteral(" Die neueste Ziehung ist vom ") +
                    GermanDate::longForm(*OleDate::toDate(result.newest->Datum)) + QLatin1Char('.');
    }
    if (result.replaced > 0)
        text += QLatin1Char('\r') + plural(result.replaced, "gespeicherte Ziehung wurde durch die der Quelle ersetzt.",
                                           "gespeicherte Ziehungen wurden durch die der Quelle ersetzt.");
    if (outcome.bad > 0)
        text += QLatin1Char('\r') + plural(outcome.bad, "Eintrag der Quelle ist fehlerhaft und wurde übergangen.",
                                           "Einträge der Quelle sind fehlerhaft und wurden übergangen.");
    if (outcome.overCap > 0)
        text += QLatin1Char('\r') +
                plural(outcome.overCap, "neue Ziehung passt nicht mehr in das Archiv",
                       "neue Ziehungen passen nicht mehr in das Archiv") +
                QStringLiteral(" (höchstens %1 Ziehungen).").arg(number(ArchiveFile::MaxRecords));
    // Skipped entries or draws beyond the cap turn the closing message into an exclamation.
    const bool clean = outcome.bad == 0 && outcome.overCap == 0;
    result.message = Message::info(text, Title, clean ? Message::Icon::Information : Message::Icon::Exclamation);
    return result;
}

// Each text ends with NothingChanged on its own line and carries the exclamation icon.
Message failureMessage(Failure failure, const QString& source, const QString& detail) {
    QString text;
    switch (failure) {
    case Failure::NoNetwork:
        text = QStringLiteral("Keine Verbindung zu %1. Bitte prüfen Sie die Internetverbindung und versuchen Sie es "
                              "später noch einmal.")
                   .arg(quoted(source));
        break;
    case Failure::Timeout:
        text = QStringLiteral("%1 hat nicht innerhalb von %2 Sekunden geantwortet.").arg(quoted(source), detail);
        break;
    case Failure::TooLarge:
        text = QStringLiteral("Die Antwort von %1 ist größer als %2 und wurde verworfen.").arg(quoted(source), detail);
        break;
    case Failure::InsecureRedirect:
        text = QStringLiteral("%1 leitet auf die Adresse %2 weiter. Die Ziehungen werden nur über HTTPS geladen.")
                   .arg(quoted(source), quoted(detail));
        break;
    case Failure::Certificate:
        text = QStringLiteral("Das Zertifikat von %1 ist nicht gültig (%2). Die Verbindung wurde abgelehnt.")
                   .arg(quoted(source), detail);
        break;
    case Failure::HttpStatus:
        text = QStringLiteral("%1 antwortet mit dem Fehler %2.").arg(quoted(source), detail);
        break;
    case Failure::InsecureAddress:
        // For this case `detail` is already the whole text, with no source added.
        text = detail;
        break;
    case Failure::Other:
        text = QStringLiteral("Die Ziehungen konnten nicht von %1 geladen werden: %2").arg(quoted(source), detail);
        break;
    }
    return Message::info(text + QLatin1Char('\r') + NothingChanged, Title, Message::Icon::Exclamation);
}

} // namespace DrawUpdate
