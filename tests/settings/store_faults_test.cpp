#include "settings/settings_store.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process holds the store's write lock for `seconds`; returns its pid once the lock is held.
pid_t lockInChild(const QString& path, int seconds) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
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

TEST(SettingsStoreFaults, LockedByAnotherProcessWaitsThenReportsAndLosesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    SettingsStore store;
    ASSERT_TRUE(store.open(path).ok);
    store.write("Tip", "Tip0", "01  02  03  04  05  06  - 0");
    QStringList reports;
    store.setWriteFailureHandler([&](const QString& error) { reports.append(error); });

    const pid_t child = lockInChild(path, 5);
    ASSERT_GT(child, 0);
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(store.write("Tip", "Tip1", "10  20  30  40  41  42  - 1"));
    EXPECT_GE(waited.elapsed(), 2500) << "waits for the other program first";
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains("locked")) << reports.first().toStdString();
    EXPECT_EQ(store.read("Tip", "Tip0"), "01  02  03  04  05  06  - 0");

    int status = 0;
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
    const pid_t child = lockInChild(path, 1);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(store.write("Tolls", "Sort", "1"));
    EXPECT_FALSE(reported);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(store.read("Tolls", "Sort"), "1");
}

} // namespace
