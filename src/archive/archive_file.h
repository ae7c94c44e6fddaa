#pragma once

#include "archive/archive_record.h"

#include <QFile>
#include <QString>

#include <optional>
#include <vector>

// Why an archive operation could not do its work.
struct ArchiveFailure {
    int number = 0;      // the number the load error box names
    QString description; // a German sentence the save error box and the deletion show
};

// The draw archive lotto.sav in the current working directory. Constructing an ArchiveFile opens
// the archive (creating a missing file empty), destroying it closes the file, so no handle
// outlives one operation. Records are only read, overwritten or appended; the file is shortened only
// to take off a record that could not be appended whole.
class ArchiveFile {
public:
    static constexpr int MaxRecords = 32767;

    // The current directory, a separator unless it ends with one, "lotto.sav"; built anew each time.
    static QString path();

    ArchiveFile();
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    // Open for reading and writing.
    bool isWritable() const { return m_state == State::Writable; }
    // Records can be read: also when the file is missing and cannot be created, which reads as empty.
    bool isReadable() const { return m_state != State::Unreadable; }
    // Why the archive is not writable, not readable, or the last read or write failed.
    const std::optional<ArchiveFailure>& failure() const { return m_failure; }

    // Whole records 1 … MaxRecords in file order; a trailing piece shorter than a record is no record.
    // Nothing when the file cannot be read.
    std::optional<std::vector<ArchiveRecord>> readAll();
    // Whole records in the file, also those beyond MaxRecords that readAll leaves out.
    qint64 recordsInFile() const;
    // Writes record `number` (counted from 1) and flushes it to the file.
    bool write(int number, const ArchiveRecord& record);

    // Deletes lotto.sav; the failure when it could not.
    static std::optional<ArchiveFailure> remove();

private:
    enum class State { Writable, ReadOnly, Absent, Unreadable };

    QFile m_file;
    State m_state = State::Absent;
    std::optional<ArchiveFailure> m_failure;
};
