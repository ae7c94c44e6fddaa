#pragma once

// Real faults of the settings store for tests: another process holding the file, a store that is
// full, raw SQLite access to look at what a file holds.

#include <QString>
#include <QStringList>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace StoreFaults {

// Another process opens `path` and holds it for `seconds`: with `readersToo` nobody can even read
// it (exclusive locking mode), otherwise only writing is blocked. Returns the child's pid once the
// lock is held, -1 when it could not be taken.
inline pid_t holdInChild(const QString& path, int seconds, bool readersToo) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        // The test framework's own handlers must not run in the holder.
        signal(SIGTERM, SIG_DFL);
        close(ready[0]);
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_busy_timeout(db, 2000);
        int rc = SQLITE_OK;
        if (readersToo)
            rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        // Reading takes the lock; in exclusive locking mode it is kept after the transaction too.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        const char signal = rc == SQLITE_OK ? 'y' : 'n';
        (void)!write(ready[1], &signal, 1);
        sleep(unsigned(seconds));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    close(ready[1]);
    char signal = 'n';
    (void)!read(ready[0], &signal, 1);
    close(ready[0]);
    return signal == 'y' ? pid : -1;
}

// Ends a holder early and waits for it.
inline void release(pid_t child) {
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
}

// Every SQLite connection opened while a CapPages is alive may grow its file to `pages` pages only:
// writes beyond fail with "database or disk is full", as on a full disk.
class CapPages {
public:
    explicit CapPages(int pages) {
        s_pages = pages;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&apply));
    }
    ~CapPages() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&apply)); }
    CapPages(const CapPages&) = delete;
    CapPages& operator=(const CapPages&) = delete;

private:
    static int apply(sqlite3* db, char**, const void*) {
        const QByteArray sql = "PRAGMA max_page_count=" + QByteArray::number(s_pages);
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
    static inline int s_pages = 0;
};

// Runs SQL on its own connection; the rows' first column, or "ERROR: …".
inline QStringList query(const QString& path, const char* sql) {
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("ERROR: open")};
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            rows.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    }
    if (rc != SQLITE_DONE)
        rows.append(QStringLiteral("ERROR: ") + QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

inline bool exec(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The table exactly as the releases before the mark in the header created it.
inline constexpr const char* TodaysTable = "CREATE TABLE IF NOT EXISTS entries ("
                                           " section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                                           " UNIQUE(section, key))";

} // namespace StoreFaults
