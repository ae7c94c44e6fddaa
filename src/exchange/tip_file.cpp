/*
 * Converts tip texts to and from the fixed-length records of a tip file, and reads such a file one
 * record at a time. encodeRecord and tippField write and read the same record layout. isTipRecord
 * and trimBlanks then judge and clean a field read back. TipFileReader::open must succeed before
 * next returns anything, and m_error keeps the reason for the last failed open.
 */
#include "exchange/tip_file.h"

#include "app/failure_reason.h"

#include <QFileInfo>

#include <cerrno>

namespace TipFile {

QByteArray encodeRecord(const QString& tip) {
    // The zero fill supplies the reserved prefix and the filler; only the tip field is overwritten
    // below.
    QByteArray record(RecordLength, '\0');
    // Tip texts are plain ASCII; Latin-1 stands in for the 8-bit code page of the format.
    const QByteArray text = tip.left(TippLength).toLatin1();
    // Short tips are padded with blanks: a 30-character tip fills bytes 2 to 31, and bytes 32 to
    // 36 become blanks.
    for (int i = 0; i < TippLength; ++i)
        record[TippOffset + i] = i < text.size() ? text.at(i) : ' ';
    return record;
}

QString tippField(const QByteArray& record) {
    return QString::fromLatin1(record.mid(TippOffset, TippLength));
}

bool isTipRecord(const QString& field) {
    // The size check keeps at() in range, so a field of 24 characters or fewer is never a tip
    // record.
    return field.size() > HyphenIndex && field.at(HyphenIndex) == QLatin1Char('-');
}

QString trimBlanks(const QString& field) {
    qsizetype first = 0;
    qsizetype last = field.size();
    while (first < last && field.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && field.at(last - 1) == QLatin1Char(' '))
        --last;
    return field.mid(first, last - first);
}

QString withExtension(const QString& fileName, const QString& extension) {
    if (fileName.isEmpty() || fileName.endsWith(extension, Qt::CaseInsensitive))
        return fileName;
    return fileName + extension;
}

QString withDefaultExtension(const QString& fileName) {
    return withExtension(fileName, Extension);
}

} // namespace TipFile

bool TipFileReader::open(const QString& fileName) {
    m_file.close();
    m_error.clear();
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        m_error = FailureReason::forFileRead(fileName, QString());
        return false;
    }
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly)) {
        // The system's own text would be English; a refused permission has a German one.
        m_error = m_file.errorString() == qt_error_string(EACCES)
                      ? QStringLiteral("Die Datei darf nicht gelesen werden.")
                      : FailureReason::forFileRead(fileName, m_file.errorString());
        return false;
    }
    return true;
}

std::optional<QString> TipFileReader::next() {
    if (!m_file.isOpen())
        return std::nullopt;
    char buffer[TipFile::RecordLength];
    const qint64 got = m_file.read(buffer, TipFile::RecordLength);
    // A failed read (-1) or a tail shorter than 37 bytes ends reading, but a last record of 37 to
    // 73 bytes still returns its field.
    if (got < TipFile::PresentLength)
        return std::nullopt;
    return QString::fromLatin1(buffer + TipFile::TippOffset, TipFile::TippLength);
}
