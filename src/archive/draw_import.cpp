/*
 * Reads a CSV or JSON list of draws and merges it into lotto.sav. parse chooses the format from
 * the first non-space byte after an optional UTF-8 byte order mark. parseCsv and parseJson each
 * turn a line or entry into DrawFields, check it through makeRecord, and refuse a second draw of
 * one date through DateCheck. Ziehungen_Uebernehmen then reads the archive, counts draws already
 * stored with the same data, asks once whether to replace those stored differently, and appends
 * the rest up to MaxRecords. It closes the ArchiveFile and then writes the whole archive anew
 * through a save file.
 */
#include "archive/draw_import.h"

#include "app/failure_reason.h"
#include "app/german_date.h"
#include "archive/archive_file.h"
#include "archive/ole_date.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace DrawImport {

namespace {

// Title of every refusal, question and closing message of the import.
const QString Title = QStringLiteral("Ziehungen importieren");
// The date picker cannot show anything earlier, so such a draw could never be loaded back.
const QDate Earliest(1601, 1, 1);
// At most this many bad-line reasons are listed in the closing message; the rest are only counted.
constexpr int ShownBadLines = 10;

// Column indices: Datum 0, Zahl1 … Zahl6 1 … 6, Zusatzzahl 7, Superzahl 8, Super6 9, Spiel77 10,
// ColumnCount 11. parseCsv's position array is indexed by these.
enum Column { Datum, Zahl1, Zusatzzahl = Zahl1 + 6, Superzahl, Super6, Spiel77, ColumnCount };

QString quoted(const QString& text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// A count of 1 takes the singular text; every other count, including 0, takes the plural.
QString plural(int count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? one : many);
}

// The value of a text of 1 … maxDigits ASCII digits, else nothing.
std::optional<int> digits(QStringView text, int maxDigits) {
    // maxDigits bounds the value: seven digits reach at most 9999999, which fits an int.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For example "07" gives 0 and then 7; leading zeros count toward maxDigits.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<QDate> readDate(const QString& text) {
    // The day-first form is tried before ISO; d and M accept one or two digits.
    for (const char* pattern : {"d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text, QLatin1String(pattern));
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// The fields of one draw as texts; empty optional fields mean 0.
struct DrawFields {
    QString datum;
    // The six drawn numbers in source order; makeRecord keeps that order in Zahlen[0 … 5].
    std::array<QString, 6> zahlen;
    QString zusatzzahl, superzahl, super6, spiel77;
};

// Checks and converts one draw; the reason when it is none.
std::optional<QString> makeRecord(const DrawFields& f, ParsedDraw& draw) {
    ArchiveRecord& record = draw.record;
    const auto date = readDate(f.datum);
    // A date before Earliest is refused with the same message as an unreadable one.
    if (!date || *date < Earliest)
        return QStringLiteral("Datum %1 ist kein Datum der Form TT.MM.JJJJ oder JJJJ-MM-TT").arg(quoted(f.datum));
    // Bit n of seen marks number n as taken; numbers up to 49 need bits up to 49, so a 64-bit mask
    // suffices.
    quint64 seen = 0;
    for (int i = 0; i < 6; ++i) {
        const auto value = digits(f.zahlen[i], 2);
        if (!value || *value < 1 || *value > 49)
            return QStringLiteral("Zahl %1 ist keine Zahl von 1 bis 49").arg(quoted(f.zahlen[i]));
        if (seen & (quint64(1) << *value))
            return QStringLiteral("die Zahl %1 steht doppelt").arg(*value);
        seen |= quint64(1) << *value;
        record.Zahlen[i] = qint16(*value);
    }
    // An empty optional field counts as 0. A Zusatzzahl of 0 is not checked against the six
    // numbers.
    const auto zusatz = f.zusatzzahl.isEmpty() ? std::optional<int>(0) : digits(f.zusatzzahl, 2);
    if (!zusatz || *zusatz > 49)
        return QStringLiteral("Zusatzzahl %1 ist keine Zahl von 0 bis 49").arg(quoted(f.zusatzzahl));
    if (*zusatz != 0 && (seen & (quint64(1) << *zusatz)))
        return QStringLiteral("die Zusatzzahl %1 steht schon unter den sechs Zahlen").arg(*zusatz);
    // One digit already limits the Superzahl to 0 … 9, so no further bound is checked.
    const auto superzahl = f.superzahl.isEmpty() ? std::optional<int>(0) : digits(f.superzahl, 1);
    if (!superzahl)
        return QStringLiteral("Superzahl %1 ist keine Zahl von 0 bis 9").arg(quoted(f.superzahl));
    const auto super6 = f.super6.isEmpty() ? std::optional<int>(0) : digits(f.super6, 6);
    if (!super6)
        return QStringLiteral("Super 6 %1 hat nicht höchstens sechs Ziffern").arg(quoted(f.super6));
    const auto spiel77 = f.spiel77.isEmpty() ? std::optional<int>(0) : digits(f.spiel77, 7);
    if (!spiel77)
        return QStringLiteral("Spiel 77 %1 hat nicht höchstens sieben Ziffern").arg(quoted(f.spiel77));
    // The record is filled only after every check has passed; on a refusal the caller drops the
    // draw, so partly set numbers never reach the archive.
    record.Zahlen[6] = qint16(*zusatz);
    record.Zahlen[7] = qint16(*superzahl);
    record.Datum = OleDate::fromDate(*date);
    record.Super6 = *super6;
    record.Spiel77 = *spiel77;
    // carried marks which optional fields the source actually gave. agreesWith and replaceIn
    // compare and copy only those, so an empty field never overwrites a stored value.
    draw.carried = 0;
    const std::pair<const QString*, unsigned> optional[] = {{&f.zusatzzahl, ParsedDraw::Zusatzzahl},
                                                            {&f.superzahl, ParsedDraw::Superzahl},
                                                            {&f.super6, ParsedDraw::Super6},
                                                            {&f.spiel77, ParsedDraw::Spiel77}};
    for (const auto& [text, bit] : optional) {
        if (!text->isEmpty())
            draw.carried |= bit;
    }
    return std::nullopt;
}

// A second entry of the same date in one file is refused: which of the two is meant cannot be known.
class DateCheck {
public:
    // The line or entry that holds the date already.
    std::optional<int> earlier(const ParsedDraw& draw) {
        // Dates are keyed by the integer part of Datum, the same key the merge uses against the
        // archive.
        const auto key = qint64(draw.record.Datum);
        const auto it = m_first.constFind(key);
        // The first line of a date is remembered and stays accepted; each later line of that date
        // gets the first line's number back and is refused.
        if (it == m_first.constEnd()) {
            m_first.insert(key, draw.line);
            return std::nullopt;
        }
        return *it;
    }

private:
    // Day key to the number of the line or entry that first held it.
    QHash<qint64, int> m_first;
};

QString columnName(int column) {
    switch (column) {
    case Datum:
        return QStringLiteral("Datum");
    case Zusatzzahl:
        return QStringLiteral("Zusatzzahl");
    case Superzahl:
        return QStringLiteral("Superzahl");
    case Super6:
        return QStringLiteral("Super6");
    case Spiel77:
        return QStringLiteral("Spiel77");
    default:
        // Zahl columns are numbered from 1: column 1 gives Zahl1, column 6 gives Zahl6.
        return QStringLiteral("Zahl") + QString::number(column - Zahl1 + 1);
    }
}

int columnOf(const QString& header) {
    // Names match case-insensitively, and the short forms z1 … z6, zz and sz count too; an unknown
    // name gives -1 and its column is ignored.
    const QString name = header.toLower();
    if (name == u"datum")
        return Datum;
    for (int i = 0; i < 6; ++i) {
        if (name == QStringLiteral("zahl%1").arg(i + 1) || name == QStringLiteral("z%1").arg(i + 1))
            return Zahl1 + i;
    }
    if (name == u"zusatzzahl" || name == u"zz")
        return Zusatzzahl;
    if (name == u"superzahl" || name == u"sz")
        return Superzahl;
    if (name == u"super6")
        return Super6;
    if (name == u"spiel77")
        return Spiel77;
    return -1;
}

QString unquoted(QStringView field) {
    // Outer spaces go first, then one pair of enclosing double quotes and any spaces inside them.
    field = field.trimmed();
    if (field.size() >= 2 && field.front() == u'"' && field.back() == u'"')
        field = field.mid(1, field.size() - 2).trimmed();
    return field.toString();
}

// Progress is reported, and cancelling checked, at line or entry 0, 256, 512 and so on.
constexpr qint64 ProgressStep = 256;

Parsed parseCsv(const QString& text, const Progress& progress) {
    Parsed parsed;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    const qint64 total = lines.size();
    int headerLine = -1;
    QChar separator;
    std::array<int, ColumnCount> position;
    position.fill(-1);
    DateCheck dates;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (progress && n % ProgressStep == 0 && !progress(n, total)) {
            parsed.cancelled = true;
            return parsed;
        }
        QStringView line = lines[n];
        // Dropping a final CR makes CR LF and LF files split alike.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const int lineNumber = int(n) + 1;
        // The first non-blank line is the header; blank lines before it and between draws are
        // skipped.
        if (headerLine < 0) {
            headerLine = lineNumber;
            // The separator that splits the header most often.
            qsizetype most = 0;
            // The header fixes the separator for every line. Among ';', tab and ',' the most
            // frequent wins, and a tie goes to the earlier one in this order; for example
            // "Datum;Zahl1,Zahl2" has one of each and takes ';'.
            for (QChar c : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
                if (line.count(c) > most) {
                    most = line.count(c);
                    separator = c;
                }
            }
            // A header that contains none of them is read as one single column name.
            const QList<QStringView> names = separator.isNull() ? QList<QStringView>{line} : line.split(separator);
            for (qsizetype i = 0; i < names.size(); ++i) {
                const int column = columnOf(unquoted(names[i]));
                // If a name appears twice, its leftmost column is used.
                if (column >= 0 && position[column] < 0)
                    position[column] = int(i);
            }
            // Datum and the six numbers are required; a missing optional column reads as empty in
            // every line.
            for (int column = Datum; column <= Zahl1 + 5; ++column) {
                if (position[column] < 0) {
                    parsed.error =
                        QStringLiteral("In der ersten Zeile fehlt die Spalte %1. Erwartet wird eine Kopfzeile "
                                       "wie „Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6“ oder die JSON-Form "
                                       "des Ziehungsarchivs.")
                            .arg(quoted(columnName(column)));
                    return parsed;
                }
            }
            continue;
        }
        const QList<QStringView> cells = line.split(separator);
        auto cell = [&](int column) {
            const int at = position[column];
            return at >= 0 && at < cells.size() ? unquoted(cells[at]) : QString();
        };
        const QString location = QStringLiteral("Zeile %1").arg(lineNumber);
        // needed is one past the rightmost mapped column, so a line must reach every known column,
        // even an optional one that holds nothing.
        int needed = 0;
        for (int p : position)
            needed = std::max(needed, p + 1);
        ParsedDraw draw{lineNumber, {}};
        std::optional<QString> reason;
        // For example, with columns mapped up to index 10 a line of 7 cells gives "zu wenige
        // Felder (7 statt 11)".
        if (cells.size() < needed) {
            reason = QStringLiteral("zu wenige Felder (%1 statt %2)").arg(cells.size()).arg(needed);
        } else {
            DrawFields f;
            f.datum = cell(Datum);
            for (int i = 0; i < 6; ++i)
                f.zahlen[i] = cell(Zahl1 + i);
            f.zusatzzahl = cell(Zusatzzahl);
            f.superzahl = cell(Superzahl);
            f.super6 = cell(Super6);
            f.spiel77 = cell(Spiel77);
            reason = makeRecord(f, draw);
            if (!reason) {
                // Only draws that passed makeRecord take part in the date check, so a refused line
                // never claims its date.
                if (const auto first = dates.earlier(draw))
                    reason = QStringLiteral("das Datum steht schon in Zeile %1").arg(*first);
            }
        }
        if (reason)
            parsed.bad.push_back(BadLine{lineNumber, location + QStringLiteral(": ") + *reason});
        else
            parsed.draws.push_back(draw);
    }
    // Input with no lines, or only blank ones, never found a header and counts as empty.
    if (headerLine < 0)
        parsed.error = QStringLiteral("Die Datei ist leer.");
    return parsed;
}

// A JSON number or text as the text the CSV path checks; empty when absent.
QString jsonText(const QJsonValue& value) {
    // Absent and null both read as an empty field, which makeRecord takes as 0 for the optional
    // fields.
    if (value.isUndefined() || value.isNull())
        return {};
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Whole numbers below 1e9 become plain digits, so 7.0 gives "7"; fractions, negatives and
        // larger values keep another form and fail the digit check.
        if (d >= 0 && d < 1e9 && d == std::trunc(d))
            return QString::number(qint64(d));
        return QString::number(d);
    }
    // Booleans, arrays and objects give "?", which no digit check accepts.
    return QStringLiteral("?");
}

QString jsonField(const QJsonObject& object, const QString& key) {
    return jsonText(object.value(key));
}

Parsed parseJson(const QByteArray& bytes, const Progress& progress) {
    Parsed parsed;
    parsed.json = true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        parsed.error = QStringLiteral("Die JSON-Datei ist nicht lesbar: %1 (bei Zeichen %2).")
                           .arg(error.errorString())
                           .arg(error.offset);
        return parsed;
    }
    // A document whose top level is not an object gives an empty object here and so ends with the
    // missing-data message.
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    if (!data.isArray()) {
        parsed.error = QStringLiteral("Die JSON-Datei hat nicht die Form des Ziehungsarchivs: es fehlt die Liste "
                                      "„data“.");
        return parsed;
    }
    const QJsonArray entries = data.toArray();
    const qint64 total = entries.size();
    DateCheck dates;
    for (qsizetype n = 0; n < entries.size(); ++n) {
        if (progress && n % ProgressStep == 0 && !progress(n, total)) {
            parsed.cancelled = true;
            return parsed;
        }
        const int entry = int(n) + 1;
        // An entry that is not an object becomes an empty object and fails the Lottozahl count.
        const QJsonObject object = entries.at(n).toObject();
        ParsedDraw draw{entry, {}};
        std::optional<QString> reason;
        const QJsonArray numbers = object.value(QStringLiteral("Lottozahl")).toArray();
        if (numbers.size() != 6) {
            reason = QStringLiteral("„Lottozahl“ hält nicht sechs Zahlen");
        } else {
            DrawFields f;
            // date must be a JSON string; any other value gives empty text and the date refusal.
            f.datum = object.value(QStringLiteral("date")).toString();
            for (int i = 0; i < 6; ++i) {
                const QJsonValue v = numbers.at(i);
                // The six numbers must be JSON numbers: the text "7" becomes "?" and is refused,
                // while the optional fields accept either form.
                f.zahlen[i] = v.isDouble() ? jsonText(v) : QStringLiteral("?");
            }
            f.zusatzzahl = jsonField(object, QStringLiteral("Zusatzzahl"));
            f.superzahl = jsonField(object, QStringLiteral("Superzahl"));
            f.super6 = jsonField(object, QStringLiteral("Super6"));
            f.spiel77 = jsonField(object, QStringLiteral("Spiel77"));
            reason = makeRecord(f, draw);
            if (!reason) {
                if (const auto first = dates.earlier(draw))
                    reason = QStringLiteral("das Datum steht schon in Eintrag %1").arg(*first);
            }
        }
        if (reason)
            parsed.bad.push_back(BadLine{entry, QStringLiteral("Eintrag %1: ").arg(entry) + *reason});
        else
            parsed.draws.push_back(draw);
    }
    return parsed;
}

Message refusal(const QString& text) {
    return Message::info(text, Title, Message::Icon::Critical);
}

QString closingText(const Outcome& outcome, const std::vector<BadLine>& bad) {
    // For example 3 taken, 2 present and 1 bad give "Fertig. 3 Ziehungen übernommen, 2 schon
    // vorhanden, 1 Zeile fehlerhaft:", followed by that one reason on its own line.
    QString text = QStringLiteral("Fertig. ") + plural(outcome.taken, "Ziehung übernommen", "Ziehungen übernommen") +
                   QStringLiteral(", ") + QString::number(outcome.present) + QStringLiteral(" schon vorhanden, ") +
                   plural(outcome.bad, "Zeile fehlerhaft", "Zeilen fehlerhaft") +
                   (bad.empty() ? QStringLiteral(".") : QStringLiteral(":"));
    for (size_t i = 0; i < bad.size() && i < size_t(ShownBadLines); ++i)
        text += QLatin1Char('\r') + bad[i].reason;
    // With 13 bad lines, 10 reasons are listed and "… und 3 weitere" follows.
    if (bad.size() > size_t(ShownBadLines))
        text += QStringLiteral("\r… und %1 weitere").arg(bad.size() - ShownBadLines);
    if (outcome.overCap > 0)
        text += QLatin1Char('\r') +
                plural(outcome.overCap, "Ziehung passt nicht mehr in das Archiv",
                       "Ziehungen passen nicht mehr in das Archiv") +
                QStringLiteral(" (höchstens %1 Ziehungen) und %2 nicht übernommen.")
                    .arg(ArchiveFile::MaxRecords)
                    .arg(outcome.overCap == 1 ? QStringLiteral("wurde") : QStringLiteral("wurden"));
    return text;
}

// The six drawn numbers in ascending order, so two draws compare equal whatever their order;
// Zusatzzahl and Superzahl are left out.
std::array<qint16, 6> sortedNumbers(const ArchiveRecord& record) {
    std::array<qint16, 6> numbers;
    std::copy_n(record.Zahlen.begin(), 6, numbers.begin());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

// Agrees when the six numbers match as sorted lists and every optional field the source gave
// matches; fields the source left empty are not compared.
bool ParsedDraw::agreesWith(const ArchiveRecord& stored) const {
    return sortedNumbers(stored) == sortedNumbers(record) &&
           (!(carried & Zusatzzahl) || stored.Zahlen[6] == record.Zahlen[6]) &&
           (!(carried & Superzahl) || stored.Zahlen[7] == record.Zahlen[7]) &&
           (!(carried & Super6) || stored.Super6 == record.Super6) &&
           (!(carried & Spiel77) || stored.Spiel77 == record.Spiel77);
}

// Example: stored 1 2 3 4 5 6 with Zusatzzahl 7, and a source of 2 3 4 5 6 7 without a Zusatzzahl.
// The numbers are replaced, and the stored Zusatzzahl 7, now among them, becomes 0.
void ParsedDraw::replaceIn(ArchiveRecord& stored) const {
    // The same numbers in another order are the same draw: the stored order stays.
    if (sortedNumbers(stored) != sortedNumbers(record)) {
        std::copy_n(record.Zahlen.begin(), 6, stored.Zahlen.begin());
        // A kept Zusatzzahl that is now one of the six numbers belonged to the numbers replaced.
        if (!(carried & Zusatzzahl) &&
            std::find(stored.Zahlen.begin(), stored.Zahlen.begin() + 6, stored.Zahlen[6]) != stored.Zahlen.begin() + 6)
            stored.Zahlen[6] = 0;
    }
    // Each optional field is copied only when the source gave it; otherwise the stored value
    // stays.
    if (carried & Zusatzzahl)
        stored.Zahlen[6] = record.Zahlen[6];
    if (carried & Superzahl)
        stored.Zahlen[7] = record.Zahlen[7];
    if (carried & Super6)
        stored.Super6 = record.Super6;
    if (carried & Spiel77)
        stored.Spiel77 = record.Spiel77;
}

Parsed parse(const QByteArray& bytes, const Progress& progress) {
    // After a UTF-8 byte order mark and leading whitespace, a '{' selects JSON; anything else,
    // including empty input, goes to the CSV path, which reports an empty file.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && QChar::isSpace(uchar(bytes[start])))
        ++start;
    if (start < bytes.size() && bytes[start] == '{')
        return parseJson(bytes, progress);
    // Every U+FEFF in the decoded text is removed before splitting, including a leading byte order
    // mark.
    return parseCsv(QString::fromUtf8(bytes).remove(QChar(0xFEFF)), progress);
}

Outcome Ziehungen_Importieren(const QString& file, const Ask& ask, const Progress& progress) {
    Outcome outcome;
    // Status starts as Failed, so each early return reports failure unless it sets another status.
    outcome.status = Outcome::Status::Failed;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        outcome.message = refusal(
            QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                .arg(quoted(QDir::toNativeSeparators(file)), FailureReason::forFileRead(file, input.errorString())));
        return outcome;
    }
    const QByteArray bytes = input.readAll();
    // The input is released before the merge begins.
    input.close();
    return Ziehungen_Uebernehmen(bytes, QStringLiteral("Die Datei %1").arg(quoted(QDir::toNativeSeparators(file))), ask,
                                 progress);
}

Outcome Ziehungen_Uebernehmen(const QByteArray& bytes, const QString& source, const Ask& ask,
                              const Progress& progress) {
    Outcome outcome;
    outcome.status = Outcome::Status::Failed;
    const Parsed parsed = parse(bytes, progress);
    // Cancelling during parsing gives no message and writes nothing.
    if (parsed.cancelled) {
        outcome.status = Outcome::Status::Cancelled;
        return outcome;
    }
    if (parsed.error) {
        outcome.message =
            refusal(source + QStringLiteral(" enthält keine Ziehungen, die sich übernehmen lassen.\r") + *parsed.error);
        return outcome;
    }
    outcome.bad = int(parsed.bad.size());

    // What stands in the archive now. The archive is closed again before the new file replaces it.
    std::vector<ArchiveRecord> records;
    QByteArray tail;
    {
        // The archive must open writable as well as readable; otherwise the import refuses before
        // anything is asked.
        ArchiveFile archive;
        std::optional<std::vector<ArchiveRecord>> read = archive.readAll();
        if (!archive.isWritable() || !read) {
            outcome.message =
                refusal(archive.failure() ? archive.failure()->description
                                          : QStringLiteral("Das Ziehungsarchiv kann nicht gelesen werden."));
            return outcome;
        }
        records = std::move(*read);
        QFile raw(ArchiveFile::path());
        // Bytes beyond the records read are kept as tail: a trailing partial record, and also
        // whole records past MaxRecords that readAll leaves out. For example, with 32767 records
        // read from a file of 40000, the tail holds the other 7233.
        if (raw.open(QIODevice::ReadOnly) && raw.size() > qint64(records.size()) * ArchiveRecord::Size) {
            raw.seek(qint64(records.size()) * ArchiveRecord::Size);
            tail = raw.readAll();
        }
    }

    // The first record of each whole-day date; a record of another moment matches no imported date.
    QHash<qint64, size_t> stored;
    // Only whole-number Datum values are keyed; a record with a time of day or a non-finite date
    // never matches an import and is left as it is.
    for (size_t i = 0; i < records.size(); ++i) {
        const double datum = records[i].Datum;
        if (std::isfinite(datum) && datum == std::trunc(datum) && !stored.contains(qint64(datum)))
            stored.insert(qint64(datum), i);
    }
    std::vector<const ParsedDraw*> appended;
    std::vector<std::pair<size_t, const ParsedDraw*>> conflicts;
    for (const ParsedDraw& draw : parsed.draws) {
        // DateCheck already dropped repeated dates, so each archive record meets at most one
        // imported draw; when the archive itself holds one day twice, only the first is compared.
        const auto it = stored.constFind(qint64(draw.record.Datum));
        if (it == stored.constEnd())
            appended.push_back(&draw);
        else if (draw.agreesWith(records[*it]))
            ++outcome.present;
        else
            conflicts.emplace_back(*it, &draw);
    }
    if (!conflicts.empty()) {
        const int n = int(conflicts.size());
        const QString text =
            n == 1 ? QStringLiteral("1 Ziehung ist schon mit anderen Zahlen gespeichert. Ersetzen?")
                   : QStringLiteral("%1 Ziehungen sind schon mit anderen Zahlen gespeichert. Ersetzen?").arg(n);
        // One question covers every conflict: Yes replaces them all, and No, the default, counts
        // them all as already present.
        if (ask(Message::question(text, Title, Message::Icon::Question, Message::Button::No)) == Message::Button::Yes) {
            for (const auto& [index, draw] : conflicts)
                draw->replaceIn(records[index]);
            outcome.taken += n;
        } else {
            outcome.present += n;
        }
    }
    // room is how many records still fit under MaxRecords. For example, 32760 stored leaves 7, and
    // the eighth and later new draws count as overCap.
    const size_t room = records.size() < size_t(ArchiveFile::MaxRecords) ? ArchiveFile::MaxRecords - records.size() : 0;
    if (appended.size() > room) {
        outcome.overCap = int(appended.size() - room);
        appended.resize(room);
    }
    // New draws go after the existing records in source order; nothing is sorted by date.
    for (const ParsedDraw* draw : appended)
        records.push_back(draw->record);
    outcome.taken += int(appended.size());

    // A final progress call of 1 of 1 gives one last chance to cancel before writing.
    if (progress && !progress(1, 1)) {
        outcome.status = Outcome::Status::Cancelled;
        return outcome;
    }
    const Message::Icon icon =
        parsed.bad.empty() && outcome.overCap == 0 ? Message::Icon::Information : Message::Icon::Exclamation;
    // With nothing taken the archive is not rewritten, but the closing message still reports the
    // present and bad counts.
    if (outcome.taken == 0) {
        outcome.status = Outcome::Status::Unchanged;
        outcome.message = Message::info(closingText(outcome, parsed.bad), Title, icon);
        return outcome;
    }

    // A record appended takes the place of a stray piece after the last whole record, as a single save would.
    QByteArray content(qsizetype(records.size()) * ArchiveRecord::Size, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        records[i].encode(content.data() + qsizetype(i) * ArchiveRecord::Size);
    // Without new records the old tail is written back unchanged after the records.
    if (appended.empty())
        content += tail;
    // QSaveFile writes to a temporary file and replaces lotto.sav only on commit, so a failed
    // write leaves the old archive intact.
    QSaveFile output(ArchiveFile::path());
    if (!output.open(QIODevice::WriteOnly) || output.write(content) != content.size() || !output.commit()) {
        outcome.message = refusal(QStringLiteral("Das Ziehungsarchiv %1 konnte nicht geschrieben werden: %2\rEs wurde "
                                                 "nichts geändert.")
                                      .arg(quoted(QDir::toNativeSeparators(ArchiveFile::path())),
                                           FailureReason::forFileWrite(ArchiveFile::path(), output.errorString())));
        return outcome;
    }
    // Written means the archive was replaced; the message lists the counts and the first bad
    // lines.
    outcome.status = Outcome::Status::Written;
    outcome.message = Message::info(closingText(outcome, parsed.bad), Title, icon);
    return outcome;
}

} // namespace DrawImport
