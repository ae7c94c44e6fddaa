/*
 * Drives the settings store into real failures, namely another process holding the SQLite file
 * against writers or even readers, a database capped in size, files or folders without permission,
 * a folder in place of the file, foreign databases and a newer version's store, and checks what
 * each call returns, which reports reach the handler set with setWriteFailureHandler, and what the
 * file on disk still holds. The disk is inspected through separate raw SQLite connections from the
 * support header, so results reflect the file rather than the store's own view. Lock holders run
 * as child processes that signal once the lock is theirs.
 */
#include "archive/file_permissions.h"
#include "settings/settings_store.h"
#include "settings/store_fault_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(SettingsStoreFaults, LockedByAnotherProcessWaitsThenReportsAndLosesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    SettingsStore store;
    ASSERT_TRUE(store.open(path).ok);
    // Stored before the lock so the later read shows nothing was lost.
    store.write("Tip", "Tip0", "01  02  03  04  05  06  - 0");
    QStringList reports;
    store.setWriteFailureHandler([&](const QString& error) { reports.append(error); });

    // The child blocks writers for five seconds, longer than the store waits, so the write must
    // first wait at least 2.5 seconds and then fail with exactly one report.
    const pid_t child = StoreFaults::holdInChild(path, 5, false);
    ASSERT_GT(child, 0);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(store.write("Tip", "Tip1", "10  20  30  40  41  42  - 1"));
    EXPECT_GE(waited.elapsed(), 2500) << "waits for the other program first";
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains("gesperrt")) << reports.first().toStdString();
    // Only writing is blocked, so reading still works and returns the earlier value.
    EXPECT_EQ(store.read("Tip", "Tip0"), "01  02  03  04  05  06  - 0");

    int status = 0;
    // Once the holder has exited on its own, the same write succeeds, and no second report is
    // made.
    waitpid(child, &status, 0);
    EXPECT_TRUE(store.write("Tip", "Tip1", "10  20  30  40  41  42  - 1"));
    EXPECT_EQ(store.count("Tip"), 2);
    EXPECT_EQ(reports.size(), 1);
}

TEST(SettingsStoreFaults, ShortLockIsWaitedOutSilently) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    SettingsStore store;
    ASSERT_TRUE(store.open(path).ok);
    bool reported = false;
    store.setWriteFailureHandler([&](const QString&) { reported = true; });
    // A one-second hold ends while the store is still waiting, so the write succeeds and nothing
    // is reported.
    const pid_t child = StoreFaults::holdInChild(path, 1, false);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(store.write("Tolls", "Sort", "1"));
    EXPECT_FALSE(reported);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(store.read("Tolls", "Sort"), "1");
}

// A read while another program holds the file even for readers: tried once more after the wait,
// then reported; never the default in silence. While the program has the file open in its own
// (WAL) journal mode nobody can take it from readers, so this store is one it only reads: a
// newer version's store in the older journal mode.
TEST(SettingsStoreFaults, ReadWhileHeldIsTriedAgainThenReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    // Built with raw SQLite: today's table, an application id and a user_version of 7, and one row
    // to read; the store opens this file only for reading, as asserted below.
    ASSERT_TRUE(StoreFaults::exec(path, (QByteArray(StoreFaults::TodaysTable) +
                                         "; PRAGMA application_id = 1363307627; PRAGMA user_version = 7;"
                                         " INSERT INTO entries VALUES ('Tolls', 'MaxGrenze', '4')")
                                            .constData()));
    SettingsStore store;
    // A 500 ms wait keeps both tries of a read well inside the 30-second hold.
    store.setBusyTimeout(500);
    ASSERT_TRUE(store.open(path).ok);
    ASSERT_TRUE(store.isReadOnly());
    QStringList reports;
    store.setWriteFailureHandler([&](const QString& error) { reports.append(error); });

    pid_t child = StoreFaults::holdInChild(path, 30, true);
    ASSERT_GT(child, 0);
    // The read returns the caller's default, reports once, and records Locked as the last failure.
    EXPECT_EQ(store.read("Tolls", "MaxGrenze", "1"), "1");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains("gesperrt")) << reports.first().toStdString();
    EXPECT_EQ(store.lastFailure(), FailureReason::Cause::Locked);
    // Asking for the data version while held also fails, returning no value and adding a second
    // report.
    EXPECT_FALSE(store.dataVersion());
    EXPECT_EQ(reports.size(), 2);
    StoreFaults::release(child);

    // Freed during the first wait: the second try reads the value, and nothing is reported.
    reports.clear();
    child = StoreFaults::holdInChild(path, 30, true);
    ASSERT_GT(child, 0);
    // Releases the holder from another thread while the read is still waiting; the retry then
    // finds the stored 4 and nothing is reported.
    std::thread freeing([child] {
        std::this_thread::sleep_for(std::chrono::milliseconds(750));
        StoreFaults::release(child);
    });
    EXPECT_EQ(store.read("Tolls", "MaxGrenze", "1"), "4");
    freeing.join();
    EXPECT_TRUE(reports.isEmpty()) << reports.join(' ').toStdString();
}

// What a file holds, as another program sees it.
QStringList allValues(const QString& path) {
    // One row per entry as section/key=value in rowid order, so comparisons also check that rows
    // kept their place.
    return StoreFaults::query(path, "SELECT section || '/' || key || '=' || value FROM entries ORDER BY rowid");
}

QStringList filesIn(const QString& dir) {
    // Files and folders without . and .., to see whether the store left a kept-aside copy or
    // anything else beside the file.
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST(SettingsStoreFaults, HeldAtOpeningIsBusyNeverDamaged) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    {
        SettingsStore first;
        ASSERT_TRUE(first.open(path).ok);
        first.write("Tip", "Tip0", "01  02  03  04  05  06  - 0");
    }
    const pid_t child = StoreFaults::holdInChild(path, 30, true);
    ASSERT_GT(child, 0);
    SettingsStore store;
    // A short wait so that opening a held file gives up quickly.
    store.setBusyTimeout(200);
    const auto held = store.open(path);
    // A file held at opening makes open fail as busy: nothing is kept aside, no file named defekt
    // appears, and the store stays closed.
    EXPECT_FALSE(held.ok);
    EXPECT_TRUE(held.busy);
    EXPECT_FALSE(held.keptAside.has_value());
    EXPECT_TRUE(held.error.contains("gesperrt")) << held.error.toStdString();
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(filesIn(dir.path()).filter("defekt"), QStringList());
    StoreFaults::release(child);

    // The same object opens the file read-write once the holder is gone and finds the earlier
    // value.
    const auto opened = store.open(path);
    ASSERT_TRUE(opened.ok);
    EXPECT_FALSE(opened.busy);
    EXPECT_FALSE(opened.readOnly);
    EXPECT_EQ(store.read("Tip", "Tip0"), "01  02  03  04  05  06  - 0");
}

TEST(SettingsStoreFaults, FullStoreRefusesWithGermanReasonAndKeepsWhatWasStored) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    // Every connection opened from here may grow its file to 8 pages only, so writes soon fail as
    // on a full disk.
    const StoreFaults::CapPages cap(8);
    SettingsStore store;
    ASSERT_TRUE(store.open(path).ok);
    QStringList reports;
    store.setWriteFailureHandler([&](const QString& reason) { reports.append(reason); });
    int stored = 0;
    const QString filler(200, QLatin1Char('x'));
    // Counts only writes that succeed, until the first report; the limit of 1000 ends the loop if
    // the store never fills, and the assertion below then fails.
    while (reports.isEmpty() && stored < 1000) {
        if (store.write("Tip", QStringLiteral("Tip%1").arg(stored), filler))
            ++stored;
    }
    ASSERT_EQ(reports.size(), 1) << "the store never filled";
    EXPECT_EQ(reports.first(), "Der Datenträger ist voll.");
    EXPECT_EQ(store.lastFailure(), FailureReason::Cause::DiskFull);

    // A transaction stores all or nothing.
    {
        // The small Super6 write inside this transaction must not be stored either, because the
        // commit fails as a whole.
        SettingsStore::Transaction transaction(store);
        store.write("LottoZiehung", "Super6", "123456");
        for (int i = 0; i < 50; ++i)
            store.write("Tip", QStringLiteral("Tip%1").arg(stored + i), filler);
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(store.read("LottoZiehung", "Super6", "-"), "-");
    store.close();
    // After reopening, exactly the writes that succeeded before the store filled are in the file.
    ASSERT_TRUE(store.open(path).ok);
    EXPECT_EQ(store.count("Tip"), stored);
}

// A transaction that could not begin stores none of its writes, even when the other program lets go
// of the file while the user reads the report (its writes would otherwise be stored one by one).
TEST(SettingsStoreFaults, TransactionThatCouldNotBeginStoresNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    SettingsStore store;
    // A 200 ms wait so the transaction's start fails quickly against the 30-second hold.
    store.setBusyTimeout(200);
    ASSERT_TRUE(store.open(path).ok);
    store.write("LottoZiehung", "Super6", "111111");
    const pid_t child = StoreFaults::holdInChild(path, 30, false);
    ASSERT_GT(child, 0);
    QStringList reports;
    // The handler frees the file at the first report, so the store could now write; the
    // transaction's later writes must still fail, and without further reports.
    store.setWriteFailureHandler([&](const QString& reason) {
        reports.append(reason);
        if (reports.size() == 1)
            StoreFaults::release(child);
    });
    {
        SettingsStore::Transaction transaction(store);
        EXPECT_FALSE(store.write("LottoZiehung", "Super6", "222222"));
        EXPECT_FALSE(store.write("LottoZiehung", "Spiel77", "3333333"));
        EXPECT_FALSE(store.remove("LottoZiehung", "Super6"));
        EXPECT_FALSE(transaction.commit());
    }
    ASSERT_EQ(reports.size(), 1) << "one report for the whole transaction";
    EXPECT_TRUE(reports.first().contains("gesperrt")) << reports.first().toStdString();
    // A raw read shows the file holds only the value from before the transaction.
    EXPECT_EQ(allValues(path), QStringList{"LottoZiehung/Super6=111111"});
    // The next change stores again.
    EXPECT_TRUE(store.write("LottoZiehung", "Super6", "444444"));
}

// A store file the user may not even read is named as such, not as missing, and left as it is.
TEST(SettingsStoreFaults, UnreadableStoreIsReportedAsAccessDenied) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    {
        SettingsStore first;
        ASSERT_TRUE(first.open(path).ok);
        first.write("Tip", "Tip0", "01  02  03  04  05  06  - 0");
    }
    const QStringList before = allValues(path);
    // Takes every permission away from the file.
    QFile::setPermissions(path, QFile::Permissions());
    {
        PermissionsEnforced enforced;
        // Where the file can still be opened despite having no permissions, nothing can be checked
        // and the test is skipped.
        if (QFile unreadable(path); unreadable.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "permissions do not apply here";
        SettingsStore store;
        const auto result = store.open(path);
        // The store then runs in memory with an empty path, reports access denied and keeps
        // nothing aside.
        EXPECT_TRUE(store.path().isEmpty()) << "runs on a store in memory";
        EXPECT_FALSE(result.keptAside.has_value());
        EXPECT_EQ(result.error, "Zugriff verweigert.");
    }
    // Gives owner read and write back so a raw connection can show the file is unchanged and alone
    // in its folder.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(allValues(path), before);
    EXPECT_EQ(filesIn(dir.path()), QStringList{"store.sqlite"});
}

// A database of another program or another layout is never adopted: it is kept aside unchanged.
TEST(SettingsStoreFaults, ForeignDatabaseIsKeptAsideUnchanged) {
    // A table named entries with other columns, an unrelated table, the right table with another
    // application id, and the right table beside an extra table: each must count as foreign.
    const char* foreign[] = {
        "CREATE TABLE entries (id INTEGER PRIMARY KEY, title TEXT); INSERT INTO entries(title) VALUES ('fremd')",
        "CREATE TABLE photos (id INTEGER PRIMARY KEY, file TEXT); INSERT INTO photos(file) VALUES ('urlaub.jpg')",
        "PRAGMA application_id = 1234; CREATE TABLE entries (section TEXT NOT NULL, key TEXT NOT NULL,"
        " value TEXT NOT NULL, UNIQUE(section, key)); INSERT INTO entries VALUES ('a', 'b', 'c')",
        "CREATE TABLE entries (section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, UNIQUE(section, key));"
        "CREATE TABLE other (x); INSERT INTO entries VALUES ('a', 'b', 'c')",
    };
    for (const char* sql : foreign) {
        SCOPED_TRACE(sql);
        QTemporaryDir dir;
        const QString path = dir.filePath("store.sqlite");
        ASSERT_TRUE(StoreFaults::exec(path, sql));
        QByteArray before;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        SettingsStore store;
        const auto result = store.open(path);
        ASSERT_TRUE(result.ok);
        ASSERT_TRUE(result.keptAside.has_value());
        QFile kept(*result.keptAside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The kept file matches the old one byte for byte.
        EXPECT_EQ(kept.readAll(), before);
        EXPECT_TRUE(store.write("Tip", "Tip0", "x"));
        EXPECT_EQ(store.entries("Tip").size(), 1);
        store.close();
        // The new file at the old path carries the store's own application id.
        EXPECT_EQ(StoreFaults::query(path, "PRAGMA application_id"),
                  QStringList{QString::number(SettingsStore::ApplicationId)});
    }
}

TEST(SettingsStoreFaults, StoreOfANewerVersionIsOnlyRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    {
        SettingsStore first;
        ASSERT_TRUE(first.open(path).ok);
        first.write("Tip", "Tip0", "01  02  03  04  05  06  - 0");
    }
    // Raises user_version to 2, above the 1 the store sets when it marks a file (see the next
    // test).
    ASSERT_TRUE(StoreFaults::exec(path, "PRAGMA user_version = 2"));
    SettingsStore store;
    const auto result = store.open(path);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.readOnly);
    EXPECT_TRUE(result.newerVersion);
    EXPECT_FALSE(result.keptAside.has_value());
    EXPECT_EQ(store.read("Tip", "Tip0"), "01  02  03  04  05  06  - 0");
    QStringList reports;
    store.setWriteFailureHandler([&](const QString& reason) { reports.append(reason); });
    // Both the write and the remove are refused, each with its own report naming the newer
    // version.
    EXPECT_FALSE(store.write("Tip", "Tip1", "x"));
    EXPECT_FALSE(store.remove("Tip"));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports.first().contains("neueren Version")) << reports.first().toStdString();
    store.close();
    // Neither the version nor the data changed on disk.
    EXPECT_EQ(StoreFaults::query(path, "PRAGMA user_version"), QStringList{"2"});
    EXPECT_EQ(allValues(path), QStringList{"Tip/Tip0=01  02  03  04  05  06  - 0"});
}

TEST(SettingsStoreFaults, StoreOfTodaysReleaseIsMarkedAndKeepsEveryValue) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    // A file of the kind today's release writes: WAL journal, today's table, no application id or
    // user_version set, and values with blanks plus a Tip07 key holding the empty text.
    const QByteArray sql = QByteArray("PRAGMA journal_mode=WAL;") + StoreFaults::TodaysTable +
                           ";INSERT INTO entries VALUES ('Tip', 'Tip0', '01  02  03  04  05  06  - 0'),"
                           " ('Tolls', 'MaxGrenze', '4'), ('LottoZiehung', 'Super6', ' 12345 '),"
                           " ('Tip', 'Tip2', '07  08  09  10  11  12  - 9'), ('Tip', 'Tip07', '')";
    ASSERT_TRUE(StoreFaults::exec(path, sql.constData()));
    const QStringList before = allValues(path);
    ASSERT_EQ(before.size(), 5);

    SettingsStore store;
    const auto result = store.open(path);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.keptAside.has_value());
    EXPECT_FALSE(result.readOnly);
    EXPECT_EQ(store.read("LottoZiehung", "Super6"), " 12345 ");
    EXPECT_TRUE(store.write("Tip", "Tip1", "x"));
    store.close();
    // Opening marks the file with the application id and user_version 1 and keeps every old row in
    // place, with the new row after them.
    EXPECT_EQ(StoreFaults::query(path, "PRAGMA application_id"),
              QStringList{QString::number(SettingsStore::ApplicationId)});
    EXPECT_EQ(StoreFaults::query(path, "PRAGMA user_version"), QStringList{"1"});
    EXPECT_EQ(allValues(path), before + QStringList{"Tip/Tip1=x"});
    EXPECT_EQ(filesIn(dir.path()).filter("defekt"), QStringList());
}

TEST(SettingsStoreFaults, FolderInPlaceOfTheFileIsKeptAside) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    // A folder with content at the store's path: open moves it aside whole, its content included,
    // and starts a fresh store.
    ASSERT_TRUE(QDir().mkpath(path + "/inhalt"));
    SettingsStore store;
    const auto result = store.open(path);
    ASSERT_TRUE(result.ok);
    ASSERT_TRUE(result.keptAside.has_value());
    EXPECT_TRUE(QFileInfo(*result.keptAside + "/inhalt").isDir());
    EXPECT_TRUE(store.write("Tip", "Tip0", "x"));
}

// A store that cannot be written (the file or its folder) is read and shown; changes are refused.
TEST(SettingsStoreFaults, ReadOnlyStoreIsReadAndRefusesChanges) {
    // Runs once with the folder made read-only and once with only the file made read-only.
    for (const bool folderReadOnly : {true, false}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        QTemporaryDir dir;
        const QString folder = dir.filePath("config");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/store.sqlite";
        {
            SettingsStore first;
            ASSERT_TRUE(first.open(path).ok);
            first.write("Tip", "Tip0", "01  02  03  04  05  06  - 0");
            first.write("Tolls", "MaxGrenze", "4");
        }
        const QStringList before = allValues(path);
        const QString locked = folderReadOnly ? folder : path;
        // Owner read and execute only: on the folder this blocks creating files in it, and on the
        // file it blocks writing.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);
        {
            PermissionsEnforced enforced;
            // Skipped when PermissionsEnforced::bites is false for the folder.
            if (folderReadOnly && !PermissionsEnforced::bites(folder))
                GTEST_SKIP() << "permissions do not apply here";
            SettingsStore store;
            const auto result = store.open(path);
            ASSERT_TRUE(result.ok);
            EXPECT_TRUE(result.readOnly);
            EXPECT_FALSE(result.keptAside.has_value());
            EXPECT_EQ(store.path(), path);
            EXPECT_EQ(store.read("Tip", "Tip0"), "01  02  03  04  05  06  - 0");
            EXPECT_EQ(store.read("Tolls", "MaxGrenze"), "4");
            QStringList reports;
            store.setWriteFailureHandler([&](const QString& reason) { reports.append(reason); });
            EXPECT_FALSE(store.write("Tip", "Tip1", "x"));
            SettingsStore::Transaction transaction(store);
            // Committing even an empty transaction fails on a store opened only for reading.
            EXPECT_FALSE(transaction.commit());
            ASSERT_FALSE(reports.isEmpty());
            EXPECT_TRUE(reports.first().contains("schreibgeschützt")) << reports.first().toStdString();
        }
        // Restores owner write so the raw connection can compare the file with its state before.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(allValues(path), before);
        // Nothing was added to the folder, neither a kept-aside copy nor a leftover journal.
        EXPECT_EQ(filesIn(folder), QStringList{"store.sqlite"});
    }
}

} // namespace
