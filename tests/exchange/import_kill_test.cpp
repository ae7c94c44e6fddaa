/*
 * Checks that an import interrupted by SIGKILL never leaves part of its result in the settings
 * store. A reference store is first imported to completion to learn what the whole import leaves.
 * Child processes are then forked to run the same import on the real store and are killed after a
 * shrinking delay. After each attempt the parent reopens the store and compares its Tip entries
 * with the state before the import and with the complete state, restoring the earlier state
 * whenever the import got through.
 */
#include "app/capacity_limit.h"
#include "exchange/datei_tools.h"
#include "exchange/tip_file.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds a tip text from i, each number zero-padded to two digits: for i = 13 it is "07  13  21
// 31  41  49  - 3". The texts repeat every 420 values of i, so the file holds duplicates.
QString tipText(int i) {
    return QStringLiteral("%1  %2  %3  %4  %5  %6  - %7")
        .arg(i % 7 + 1, 2, 10, QLatin1Char('0'))
        .arg(i % 5 + 10, 2, 10, QLatin1Char('0'))
        .arg(i % 3 + 20, 2, 10, QLatin1Char('0'))
        .arg(i % 4 + 30, 2, 10, QLatin1Char('0'))
        .arg(i % 6 + 40, 2, 10, QLatin1Char('0'))
        .arg(49)
        .arg(i % 10);
}

// Replaces the whole Tip section with the given entries. A failed open ends only this helper,
// through the gtest assertion.
void storeEntries(const QString& path, const QList<SettingsStore::Entry>& entries) {
    SettingsStore store;
    ASSERT_TRUE(store.open(path).ok);
    store.remove("Tip");
    for (const auto& [key, value] : entries)
        store.write("Tip", key, value);
}

void importInto(const QString& storePath, const QString& filePath) {
    SettingsStore store;
    store.open(storePath);
    TipLists lists;
    lists.Tips_Lesen(store, false);
    // The limit matches the 30000 records written to the file.
    MaxGrenzeTipps capacity;
    capacity.setGrenze(30000);
    DateiTools::Tips_Importieren(store, lists, filePath, 1, capacity, false);
}

// A process killed while importing leaves the store as it was before the import began, or, when
// the kill came after the import was stored, as the whole import left it: never a part of it.
TEST(ImportKilled, StoreKeepsItsStateBeforeTheImport) {
    QTemporaryDir dir;
    const QString storePath = dir.filePath("store.sqlite");
    const QString filePath = dir.filePath("viele.lotto");
    {
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 30000; ++i)
            file.write(TipFile::encodeRecord(tipText(i)));
    }
    const QList<SettingsStore::Entry> before = {{"Tip0", "01  02  03  04  05  06  - 0"},
                                                {"Tip2", "10  20  30  40  41  42  - 1"}};
    // What the import leaves when nothing stops it.
    const QString wholePath = dir.filePath("whole.sqlite");
    // The complete result is built on a separate store, so the real store can start every attempt
    // from the earlier state.
    storeEntries(wholePath, before);
    importInto(wholePath, filePath);
    QList<SettingsStore::Entry> whole;
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(wholePath).ok);
        whole = store.entries("Tip");
    }
    ASSERT_GT(whole.size(), before.size());

    storeEntries(storePath, before);
    bool killedBeforeStoring = false;
    // Each attempt halves the delay (60, 30, 15, 7, 3 and 1 ms) until one kill lands before the
    // import is stored.
    for (int attempt = 0, delayMs = 60; attempt < 6 && !killedBeforeStoring; ++attempt, delayMs /= 2) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child reports through the pipe that it is running, then imports. _exit ends it
        // without running the atexit handlers or static destructors of the forked process.
        if (child == 0) {
            close(started[0]);
            const char signal = 's';
            (void)!write(started[1], &signal, 1);
            importInto(storePath, filePath);
            _exit(0);
        }
        close(started[1]);
        char signal = 0;
        (void)!read(started[0], &signal, 1);
        close(started[0]);
        usleep(useconds_t(delayMs) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        QList<SettingsStore::Entry> after;
        {
            SettingsStore store;
            ASSERT_TRUE(store.open(storePath).ok);
            after = store.entries("Tip");
        }
        // Only a kill by signal with the store unchanged counts. A normal exit with an unchanged
        // store falls to the check against whole and fails there.
        if (WIFSIGNALED(status) && after == before) {
            killedBeforeStoring = true;
        } else {
            // Finished, or killed once it was stored: the whole import is there. Try again sooner.
            ASSERT_EQ(after, whole) << "attempt " << attempt << ", killed after " << delayMs << " ms";
            storeEntries(storePath, before);
        }
    }
    EXPECT_TRUE(killedBeforeStoring) << "the import was always stored before it could be killed";
}

} // namespace
