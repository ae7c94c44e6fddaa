#pragma once

#include <QString>

// Why the settings store or a file could not be used, and the one German sentence for each cause.
namespace FailureReason {

enum class Cause {
    None,
    Locked,
    DiskFull,
    ReadOnly,
    Damaged,
    IoError,
    IsFolder,
    NotFound,
    AccessDenied,
    NewerVersion,
    Other
};

// The German reason, one sentence ending with a full stop.
QString text(Cause cause);

// From an SQLite result code (primary or extended).
Cause fromSqlite(int resultCode);
// From a system error number (errno).
Cause fromErrno(int errorNumber);
// From the text Qt gives for a failed file operation (QFileDevice::errorString()): Qt words it
// from the system's error number, so it is matched against the text of each known number.
Cause fromFileErrorText(const QString& platformText);

// The German text for a failed file operation; `fallback` when the cause is not known.
QString forFileError(const QString& platformText, const QString& fallback);

// Why `fileName` could not be read or written, in German: what the path itself shows first (a
// folder in its place, a missing folder, a write-protected file), else the cause behind
// `platformText` (QFileDevice::errorString()). Every file the program reads or writes as a whole
// reports its failure through these two.
QString forFileRead(const QString& fileName, const QString& platformText);
QString forFileWrite(const QString& fileName, const QString& platformText);

} // namespace FailureReason
