#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Tip files: fixed 74-byte records without header or trailer, record n at offset (n − 1) × 74.
// A record holds two reserved zero bytes, the tip text in 35 single-byte characters padded with
// blanks, and 37 zero bytes of filler.
namespace TipFile {

constexpr int RecordLength = 74;
constexpr int TippOffset = 2;
constexpr int TippLength = 35;
// A record counts as present when these first bytes of it are in the file.
constexpr int PresentLength = TippOffset + TippLength;
// 0-based index of character 25 of the tip field, the hyphen of a well-formed tip text.
constexpr int HyphenIndex = 24;

// Filter of the file dialogs, in Qt's form.
inline const QString DialogFilter = QStringLiteral("Zahlendatei (*.lotto)");
inline const QString Extension = QStringLiteral(".lotto");

QByteArray encodeRecord(const QString& tip);
// The 35 characters of the tip field as they stand, blanks included.
QString tippField(const QByteArray& record);
// True when character 25 of the tip field is the hyphen.
bool isTipRecord(const QString& field);
// The field without leading and trailing blanks (only blanks: a tab stays).
QString trimBlanks(const QString& field);
// `extension` (".pdf") appended unless the name already ends with it, in any case. A proposed name
// such as "Zahlen vom 05.Dez 26" carries a dot of its own, so only the wanted ending counts.
QString withExtension(const QString& fileName, const QString& extension);
// The same with ".lotto": the open dialog shows only such files.
QString withDefaultExtension(const QString& fileName);

} // namespace TipFile

// Reads a tip file record by record, from the start, without loading it whole.
class TipFileReader {
public:
    // Opens a regular file for reading; anything else (a folder, a pipe, a device) is refused so
    // that reading can neither block nor run without end.
    bool open(const QString& fileName);
    // The German reason after a failed open.
    QString errorText() const { return m_error; }
    // The tip field of the next record; nothing at the end of the file (or when reading fails).
    std::optional<QString> next();

private:
    QFile m_file;
    QString m_error;
};
