#include "archive/draw_export.h"

#include "app/failure_reason.h"
#include "archive/archive_file.h"
#include "archive/ole_date.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>

namespace DrawExport {

namespace {

// Super 6 and Spiel 77 with their leading zeros, as the archive frame shows them. A value that has
// no such form is written as it stands; the import reports it.
QByteArray sideGame(double value, int digits) {
    const double highest = std::pow(10.0, digits) - 1;
    if (std::isfinite(value) && value >= 0 && value <= highest && value == std::trunc(value))
        return QByteArray::number(qint64(value)).rightJustified(digits, '0');
    return QByteArray::number(value, 'g', 17);
}

} // namespace

QByteArray csv(const std::vector<ArchiveRecord>& records) {
    QByteArray out;
    out.reserve(qsizetype(records.size() + 1) * 48);
    out += Header;
    out += "\r\n";
    for (const ArchiveRecord& record : records) {
        // A record without a readable date keeps its line; the date field stays empty.
        if (const auto date = OleDate::toDate(record.Datum))
            out += date->toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        for (qint16 value : record.Zahlen) {
            out += ';';
            out += QByteArray::number(value);
        }
        out += ';';
        out += sideGame(record.Super6, 6);
        out += ';';
        out += sideGame(record.Spiel77, 7);
        out += "\r\n";
    }
    return out;
}

std::optional<QString> Ziehungen_Exportieren(const QString& file) {
    std::optional<std::vector<ArchiveRecord>> records;
    {
        ArchiveFile archive;
        records = archive.readAll();
        if (!records)
            return archive.failure() ? archive.failure()->description
                                     : QStringLiteral("Das Ziehungsarchiv kann nicht gelesen werden.");
    }
    const QByteArray content = csv(*records);
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(content) != content.size() || !output.commit())
        return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
            .arg(QDir::toNativeSeparators(file), FailureReason::forFileWrite(file, output.errorString()));
    return std::nullopt;
}

} // namespace DrawExport
