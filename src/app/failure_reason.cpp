/*
 * Sorts why a file or the SQLite store failed into one Cause and words it as a German sentence. A
 * cause comes from an SQLite result code, an errno value, or the error text Qt produced. That text
 * is matched back to an errno by comparing it with qt_error_string of each known number. The read
 * and write helpers first check what QFileInfo shows about the path and only then use that text,
 * falling back to a caller-supplied sentence for unknown causes.
 */
#include "app/failure_reason.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

namespace FailureReason {

// Other, None and any value outside the enum all fall through to the generic sentence.
QString text(Cause cause) {
    switch (cause) {
    case Cause::Locked:
        return QStringLiteral("Die Datei ist gesperrt, ein anderes Programm benutzt sie gerade.");
    case Cause::DiskFull:
        return QStringLiteral("Der Datenträger ist voll.");
    case Cause::ReadOnly:
        return QStringLiteral("Die Datei oder ihr Ordner ist schreibgeschützt.");
    case Cause::Damaged:
        return QStringLiteral("Die Datei ist beschädigt.");
    case Cause::IoError:
        return QStringLiteral("Ein-/Ausgabefehler beim Zugriff auf den Datenträger.");
    case Cause::IsFolder:
        return QStringLiteral("Das ist ein Ordner, keine Datei.");
    case Cause::NotFound:
        return QStringLiteral("Die Datei oder ihr Ordner wurde nicht gefunden.");
    case Cause::AccessDenied:
        return QStringLiteral("Zugriff verweigert.");
    case Cause::NewerVersion:
        return QStringLiteral("Die Datei stammt von einer neueren Version des Programms und wird nur gelesen.");
    case Cause::Other:
    case Cause::None:
        break;
    }
    return QStringLiteral("Unbekannter Fehler.");
}

Cause fromSqlite(int resultCode) {
    // Masking with 0xff reduces an extended code to its primary code. SQLITE_IOERR_LOCK therefore
    // reaches the IOERR case, where the full code is still compared so it is reported as Locked.
    switch (resultCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return Cause::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Cause::Locked;
    case SQLITE_FULL:
        return Cause::DiskFull;
    case SQLITE_READONLY:
        return Cause::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Cause::Damaged;
    case SQLITE_IOERR:
        return (resultCode == SQLITE_IOERR_LOCK) ? Cause::Locked : Cause::IoError;
    case SQLITE_CANTOPEN:
        return Cause::NotFound;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Cause::AccessDenied;
    default:
        return Cause::Other;
    }
}

Cause fromErrno(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return Cause::None;
    case EACCES:
    case EPERM:
        return Cause::AccessDenied;
    case EROFS:
        return Cause::ReadOnly;
    // A quota overrun and a file that is too large are both reported as a full disk. EDQUOT is
    // included only where the platform defines it.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return Cause::DiskFull;
    case EIO:
        return Cause::IoError;
    case EISDIR:
        return Cause::IsFolder;
    case ENOENT:
    case ENOTDIR:
        return Cause::NotFound;
    case EBUSY:
    case ETXTBSY:
    // A temporarily unavailable resource is reported as locked.
    case EAGAIN:
        return Cause::Locked;
    default:
        return Cause::Other;
    }
}

Cause fromFileErrorText(const QString& platformText) {
    if (platformText.isEmpty())
        return Cause::None;
    // If two numbers produced the same text, the first one in this list would win.
    static const int known[] = {EACCES, EPERM,  EROFS,   ENOSPC, EFBIG,   EIO,
                                EISDIR, ENOENT, ENOTDIR, EBUSY,  ETXTBSY, EAGAIN,
#ifdef EDQUOT
                                EDQUOT
#endif
    };
    for (const int number : known) {
        // The match is exact, so any other text, including the same text with extra wording, gives
        // Other.
        if (platformText == qt_error_string(number))
            return fromErrno(number);
    }
    return Cause::Other;
}

QString forFileError(const QString& platformText, const QString& fallback) {
    const Cause cause = fromFileErrorText(platformText);
    // An empty text (None) and an unmatched text (Other) both give the fallback.
    return cause == Cause::None || cause == Cause::Other ? fallback : text(cause);
}

// Checks run in this order: a missing path, a folder, a file that is not regular, an unreadable
// file, and only then the platform text.
QString forFileRead(const QString& fileName, const QString& platformText) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("Die Datei wurde nicht gefunden.");
    if (info.isDir())
        return text(Cause::IsFolder);
    if (!info.isFile())
        return QStringLiteral("Das ist keine gewöhnliche Datei.");
    if (!info.isReadable())
        return QStringLiteral("Die Datei darf nicht gelesen werden.");
    return forFileError(platformText, QStringLiteral("Die Datei kann nicht gelesen werden."));
}

QString forFileWrite(const QString& fileName, const QString& platformText) {
    const QFileInfo info(fileName);
    if (info.isDir())
        return text(Cause::IsFolder);
    // The parent folder must exist. A file that does not exist yet skips the write-protection
    // check and goes on to the platform text.
    if (!QFileInfo(info.absolutePath()).isDir())
        return QStringLiteral("Der Ordner existiert nicht.");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    return forFileError(platformText, QStringLiteral("Die Datei kann nicht geschrieben werden."));
}

} // namespace FailureReason
