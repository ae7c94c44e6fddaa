#include "archive/archive_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Failure numbers as the program has always reported them.
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int PermissionDenied = 70;
constexpr int PathAccess = 75;

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

} // namespace

QString ArchiveFile::path() {
    QString directory = QDir::currentPath();
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory + QStringLiteral("lotto.sav");
}

ArchiveFile::ArchiveFile() {
    const QString file = path();
    m_file.setFileName(file);
    if (m_file.open(QIODevice::ReadWrite)) {
        m_state = State::Writable;
        return;
    }
    const QFileInfo info(file);
    if (!info.exists()) {
        m_state = State::Absent;
        m_failure = ArchiveFailure{PathAccess, QStringLiteral("Das Ziehungsarchiv %1 kann nicht angelegt werden, "
                                                              "der Ordner ist schreibgeschützt oder nicht erreichbar.")
                                                   .arg(quoted(file))};
        return;
    }
    if (m_file.open(QIODevice::ReadOnly)) {
        m_state = State::ReadOnly;
        m_failure = ArchiveFailure{
            PermissionDenied, QStringLiteral("Das Ziehungsarchiv %1 ist schreibgeschützt und kann nur gelesen werden.")
                                  .arg(quoted(file))};
        return;
    }
    m_state = State::Unreadable;
    m_failure = ArchiveFailure{
        PermissionDenied,
        QStringLiteral("Das Ziehungsarchiv %1 kann nicht geöffnet werden: Zugriff verweigert.").arg(quoted(file))};
}

ArchiveFile::~ArchiveFile() {
    m_file.close();
}

std::optional<std::vector<ArchiveRecord>> ArchiveFile::readAll() {
    std::vector<ArchiveRecord> records;
    if (m_state == State::Absent)
        return records;
    if (m_state == State::Unreadable)
        return std::nullopt;

    m_file.unsetError();
    QByteArray bytes;
    if (m_file.seek(0))
        bytes = m_file.read(qint64(MaxRecords) * ArchiveRecord::Size);
    if (m_file.error() != QFileDevice::NoError) {
        m_failure = ArchiveFailure{
            DeviceIo,
            QStringLiteral("Das Ziehungsarchiv %1 kann nicht gelesen werden.").arg(quoted(m_file.fileName()))};
        return std::nullopt;
    }
    const qsizetype whole = bytes.size() / ArchiveRecord::Size;
    records.reserve(size_t(whole));
    for (qsizetype n = 0; n < whole; ++n)
        records.push_back(ArchiveRecord::decode(bytes.constData() + n * ArchiveRecord::Size));
    return records;
}

qint64 ArchiveFile::recordsInFile() const {
    return m_state == State::Absent || m_state == State::Unreadable ? 0 : m_file.size() / ArchiveRecord::Size;
}

bool ArchiveFile::write(int number, const ArchiveRecord& record) {
    if (m_state != State::Writable)
        return false;
    char bytes[ArchiveRecord::Size];
    record.encode(bytes);
    m_file.unsetError();
    if (number < 1 || number > MaxRecords || !m_file.seek(qint64(number - 1) * ArchiveRecord::Size) ||
        m_file.write(bytes, ArchiveRecord::Size) != ArchiveRecord::Size || !m_file.flush()) {
        m_failure = ArchiveFailure{DeviceIo, QStringLiteral("Die Ziehung konnte nicht in das Ziehungsarchiv %1 "
                                                            "geschrieben werden.")
                                                 .arg(quoted(m_file.fileName()))};
        return false;
    }
    return true;
}

std::optional<ArchiveFailure> ArchiveFile::remove() {
    const QString file = path();
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return ArchiveFailure{FileNotFound, QStringLiteral("Datei nicht gefunden")};
    if (QFile::remove(file))
        return std::nullopt;
    return ArchiveFailure{
        PermissionDenied,
        QStringLiteral("Das Ziehungsarchiv %1 kann nicht gelöscht werden: Zugriff verweigert.").arg(quoted(file))};
}
