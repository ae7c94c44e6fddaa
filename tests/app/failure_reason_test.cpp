/*
 * Checks how FailureReason turns failures into causes and German texts. It covers the system's
 * English error strings for file operations, SQLite result codes, and the rule that every cause
 * text is a full sentence.
 */
#include "app/failure_reason.h"

#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

namespace {

using FailureReason::Cause;

// The system's English texts, as Qt gives them for a failed file operation, become German reasons.
TEST(FailureReason, FileErrorsGetTheirGermanReason) {
    // Each entry pairs an errno value with the German reason expected for it.
    const struct {
        int number;
        const char* reason;
    } cases[] = {
        {EROFS, "Die Datei oder ihr Ordner ist schreibgeschützt."},
        {ENOSPC, "Der Datenträger ist voll."},
        {EFBIG, "Der Datenträger ist voll."},
        {EDQUOT, "Der Datenträger ist voll."},
        {EIO, "Ein-/Ausgabefehler beim Zugriff auf den Datenträger."},
        {EISDIR, "Das ist ein Ordner, keine Datei."},
        {EACCES, "Zugriff verweigert."},
        {ENOENT, "Die Datei oder ihr Ordner wurde nicht gefunden."},
    };
    // The English text comes from qt_error_string on the running system, so the mapping is checked
    // against the wording the platform actually gives.
    for (const auto& c : cases) {
        const QString english = qt_error_string(c.number);
        // "?" is passed as the fallback, so an unmatched text shows up as "?" in the failure.
        EXPECT_EQ(FailureReason::forFileError(english, "?"), QString::fromUtf8(c.reason)) << english.toStdString();
    }
    // An error with no German reason, and an empty text, both return the fallback unchanged.
    EXPECT_EQ(FailureReason::forFileError(qt_error_string(EXDEV), "Fallback"), "Fallback");
    EXPECT_EQ(FailureReason::forFileError(QString(), "Fallback"), "Fallback");
}

// A lock is told apart from every other cause: only a lock gets the hint about another program.
TEST(FailureReason, SqliteResultsGetTheirCause) {
    // Extended codes are mapped by their meaning, not their primary code: SQLITE_IOERR_LOCK counts
    // as Locked and not as IoError.
    const std::pair<int, Cause> cases[] = {
        {SQLITE_BUSY, Cause::Locked},         {SQLITE_BUSY_SNAPSHOT, Cause::Locked},
        {SQLITE_LOCKED, Cause::Locked},       {SQLITE_FULL, Cause::DiskFull},
        {SQLITE_READONLY, Cause::ReadOnly},   {SQLITE_READONLY_DBMOVED, Cause::ReadOnly},
        {SQLITE_CORRUPT, Cause::Damaged},     {SQLITE_NOTADB, Cause::Damaged},
        {SQLITE_IOERR_WRITE, Cause::IoError}, {SQLITE_IOERR_LOCK, Cause::Locked},
        {SQLITE_CANTOPEN, Cause::NotFound},   {SQLITE_CONSTRAINT, Cause::Other},
    };
    // On failure, the code is printed beside the expectation.
    for (const auto& [code, cause] : cases)
        EXPECT_EQ(FailureReason::fromSqlite(code), cause) << code;
    EXPECT_TRUE(FailureReason::text(Cause::Locked).contains("gesperrt"));
    // Every cause, including Other, must end in a full stop, so the texts can be joined into
    // longer messages.
    for (const Cause cause : {Cause::Locked, Cause::DiskFull, Cause::ReadOnly, Cause::Damaged, Cause::IoError,
                              Cause::IsFolder, Cause::NotFound, Cause::AccessDenied, Cause::NewerVersion, Cause::Other})
        EXPECT_TRUE(FailureReason::text(cause).endsWith('.')) << FailureReason::text(cause).toStdString();
}

} // namespace
