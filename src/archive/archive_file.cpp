/*
 * Opens "lotto.sav" in the current directory once and records the file's state: writable,
 * read-only, absent, or unusable, along with a failure number and a German message. readAll and
 * write then act only in the states that allow them. An absent file reads as empty, an unusable
 * one reads as a failure, and only a writable file is written. The archive is a run of fixed-size
 * records, and record n sits at offset (n − 1) × Size. A later read or write failure replaces the
 * stored failure.
 */
#include "archive/archive_file.h"

#include "app/failure_reason.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Failure numbers as the program has always reported them.
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int PermissionDenied = 70;
constexpr int PathAccess = 75;

// Wraps the path in double quotes and uses the platform's native separators.
QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

} // namespace

// Resolved against the current directory at the time of the call. A slash is added only when one
// is missing, for example at a root folder.
QString ArchiveFile::path() {
    QString directory = QDir::currentPath();
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory + QStringLiteral("lotto.sav");
}

ArchiveFile::ArchiveFile() {
    const QString file = path();
    m_file.setFileName(file);
    const QFileInfo info(file);
    // A folder at that path is never opened.
    if (info.isDir()) {
        m_state = State::Unreadable;
        m_failure = ArchiveFailure{
            PermissionDenied, QStringLiteral("Das Ziehungsarchiv %1 kann nicht geöffnet werden: ").arg(quoted(file)) +
                                  FailureReason::text(FailureReason::Cause::IsFolder)};
        return;
    }
    // Unbuffered: a write that fails must not linger in a buffer and reach the file later.
    if (m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_state = State::Writable;
        return;
    }
    // The file neither opened nor existed, so it could not be created.
    if (!info.exists()) {
        m_state = State::Absent;
        m_failure = ArchiveFailure{PathAccess, QStringLiteral("Das Ziehungsarchiv %1 kann nicht angelegt werden, "
                                                              "der Ordner ist schreibgeschützt oder nicht erreichbar.")
                                                   .arg(quoted(file))};
        return;
    }
    // The file exists but cannot be written, so a read-only open is tried.
    if (m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_state = State::ReadOnly;
        m_failure = ArchiveFailure{
            PermissionDenied, QStringLiteral("Das Ziehungsarchiv %1 ist schreibgeschützt und kann nur gelesen werden.")
                                  .arg(quoted(file))};
        return;
    }
    m_state = State::Unreadable;
    m_failure = ArchiveFailure{
        PermissionDenied, QStringLiteral("Das Ziehungsarchiv %1 kann nicht geöffnet werden: ").arg(quoted(file)) +
                              FailureReason::forFileError(m_file.errorString(), QStringLiteral("Zugriff verweigert."))};
}

ArchiveFile::~ArchiveFile() {
    m_file.close();
}

std::optional<std::vector<ArchiveRecord>> ArchiveFile::readAll() {
    std::vector<ArchiveRecord> records;
    // An absent archive is empty rather than failed.
    if (m_state == State::Absent)
        return records;
    if (m_state == State::Unreadable)
        return std::nullopt;

    // The error is reset so that the check below reflects this read only.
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
    // A partial trailing record is ignored: two and a half records' worth of bytes yield two
    // records.
    const qsizetype whole = bytes.size() / ArchiveRecord::Size;
    records.reserve(size_t(whole));
    for (qsizetype n = 0; n < whole; ++n)
        records.push_back(ArchiveRecord::decode(bytes.constData() + n * ArchiveRecord::Size));
    return records;
}

qint64 ArchiveFile::recordsInFile() const {
    // Integer division counts whole records only.
    return m_state == State::Absent || m_state == State::Unreadable ? 0 : m_file.size() / ArchiveRecord::Size;
}

bool ArchiveFile::write(int number, const ArchiveRecord& record) {
    if (m_state != State::Writable)
        return false;
    char bytes[ArchiveRecord::Size];
    record.encode(bytes);
    m_file.unsetError();
    // The size is taken before writing so that a failed append can be cut back.
    const qint64 sizeBefore = m_file.size();
    // A short write is retried for the rest: that either finishes the record or names the cause.
    const auto writeWhole = [&] {
        qint64 written = 0;
        while (written < ArchiveRecord::Size) {
            const qint64 now = m_file.write(bytes + written, ArchiveRecord::Size - written);
            if (now <= 0)
                return false;
            written += now;
        }
        return true;
    };
    // The range check runs first, so a record number outside 1 to MaxRecords fails without
    // touching the file.
    if (number < 1 || number > MaxRecords || !m_file.seek(qint64(number - 1) * ArchiveRecord::Size) || !writeWhole() ||
        !m_file.flush()) {
        const QString reason = m_file.errorString();
        // A record only partly appended (the disk filled up) is no record: the file ends with the
        // last whole one again.
        const qint64 whole = sizeBefore - sizeBefore % ArchiveRecord::Size;
        if (m_file.size() > whole)
            m_file.resize(whole);
        QString description = QStringLiteral("Die Ziehung konnte nicht in das Ziehungsarchiv %1 geschrieben werden.")
                                  .arg(quoted(m_file.fileName()));
        // The cause is appended only when the file error maps to a non-empty reason.
        if (const QString why = FailureReason::forFileError(reason, QString()); !why.isEmpty())
            description += QLatin1Char(' ') + why;
        m_failure = ArchiveFailure{DeviceIo, description};
        return false;
    }
    return true;
}

std::optional<ArchiveFailure> ArchiveFile::remove() {
    const QString file = path();
    const QFileInfo info(file);
    // A dangling symlink does not count as existing but can still be removed, so both checks are
    // made.
    if (!info.exists() && !info.isSymLink())
        return ArchiveFailure{FileNotFound, QStringLiteral("Datei nicht gefunden")};
    QFile archive(file);
    if (archive.remove())
        return std::nullopt;
    // A folder at the path gets its own reason instead of the file error.
    const QString reason =
        info.isDir() ? FailureReason::text(FailureReason::Cause::IsFolder)
                     : FailureReason::forFileError(archive.errorString(), QStringLiteral("Zugriff verweigert."));
    return ArchiveFailure{PermissionDenied,
                          QStringLiteral("Das Ziehungsarchiv %1 kann nicht gelöscht werden: ").arg(quoted(file)) +
                              reason};
}
