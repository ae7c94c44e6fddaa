/*
 * Exercises the settings store through its public calls on a fresh SQLite file in a temporary
 * folder per test: defaults for missing keys, values kept exactly across a reopen, the insertion
 * order of a section, removal, transactions, the first free Tip index, checked writes and deletes,
 * the data version seen by other connections, and a file that is no database. The fixture opens
 * the store before each test, so a test that closes it must reopen the same path before using it
 * again.
 */
#include "settings/settings_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Stops the test before its body runs when the temporary folder or the store cannot be set up,
    // since every test needs an open store at path.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("store.sqlite"));
        ASSERT_TRUE(store.open(path).ok);
    }
    QTemporaryDir dir;
    // Kept so a test can reopen the same file or open a second connection on it.
    QString path;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, ReadsDefaultForMissingKeyAndSection) {
    // A section with no keys yields the given default, and writing another key of the section must
    // not make Date appear.
    EXPECT_EQ(store.read("Tolls", "Date", "??"), "??");
    store.write("Tolls", "Time", "19:42");
    EXPECT_EQ(store.read("Tolls", "Date", "??"), "??");
    EXPECT_EQ(store.read("Tolls", "Time", "??:??"), "19:42");
}

TEST_F(SettingsStoreTest, KeepsValuesByteForByteAcrossReopen) {
    // Blanks at either end, the empty text, non-ASCII letters, a CR LF pair and SQL syntax must
    // all come back exactly, so none may be trimmed, re-encoded or run as SQL.
    const QString values[] = {
        "  leading", "trailing  ", " both ", "", "Umlaute äöüß´", "x\r\ny", "'; DROP TABLE entries; --"};
    int i = 0;
    for (const QString& value : values)
        store.write("S", QStringLiteral("K%1").arg(i++), value);
    // Reading after a close and reopen shows the values were in the file.
    store.close();
    ASSERT_TRUE(store.open(path).ok);
    i = 0;
    for (const QString& value : values)
        EXPECT_EQ(store.read("S", QStringLiteral("K%1").arg(i++), "default"), value);
}

// The write to another section must not show up, and rewriting Tip1 changes its value but not its
// place: the order stays Tip5, Tip1, Tip3, neither sorted by key nor with Tip1 moved last.
TEST_F(SettingsStoreTest, EnumeratesInInsertionOrderAndRewrittenKeyKeepsItsPlace) {
    store.write("Tip", "Tip5", "a");
    store.write("Tip", "Tip1", "b");
    store.write("Other", "X", "x");
    store.write("Tip", "Tip3", "c");
    store.write("Tip", "Tip1", "B");
    const QList<SettingsStore::Entry> expected = {{"Tip5", "a"}, {"Tip1", "B"}, {"Tip3", "c"}};
    EXPECT_EQ(store.entries("Tip"), expected);
    EXPECT_EQ(store.count("Tip"), 3);
}

TEST_F(SettingsStoreTest, RemovesKeyOrWholeSectionSilently) {
    store.write("LottoZiehung", "Color0", "1");
    store.write("LottoZiehung", "Color1", "2");
    store.write("Tolls", "Sort", "1");
    // Removing a key that does not exist still returns true.
    EXPECT_TRUE(store.remove("LottoZiehung", "Missing"));
    EXPECT_TRUE(store.remove("LottoZiehung", "Color0"));
    // A removed key reads as the caller's default again, while its neighbour in the section stays.
    EXPECT_EQ(store.read("LottoZiehung", "Color0", "12648447"), "12648447");
    EXPECT_EQ(store.read("LottoZiehung", "Color1"), "2");
    EXPECT_TRUE(store.remove("LottoZiehung"));
    EXPECT_TRUE(store.entries("LottoZiehung").isEmpty());
    // A missing section also counts as removed, and no other section is touched.
    EXPECT_TRUE(store.remove("NoSuchSection"));
    EXPECT_EQ(store.read("Tolls", "Sort"), "1");
}

TEST_F(SettingsStoreTest, TransactionCommitsOrRollsBack) {
    {
        SettingsStore::Transaction transaction(store);
        store.write("Tip", "Tip0", "kept");
        EXPECT_TRUE(transaction.commit());
    }
    {
        // This transaction is destroyed without a commit, so its write is gone once the scope
        // closes.
        SettingsStore::Transaction transaction(store);
        store.write("Tip", "Tip1", "dropped");
    }
    EXPECT_EQ(store.read("Tip", "Tip0"), "kept");
    EXPECT_FALSE(store.contains("Tip", "Tip1"));
}

// The first free key is the first of Tip0 … TipN that is missing or empty.
struct FreeKeyCase {
    // Written into section Tip in this order before the search.
    std::vector<std::pair<QString, QString>> entries;
    int expected;
};

class FirstFreeTipIndex : public SettingsStoreTest, public ::testing::WithParamInterface<FreeKeyCase> {};

// Checks the store's answer and also checks each expected index against a plain key-by-key loop,
// so the cases themselves are verified.
TEST_P(FirstFreeTipIndex, MatchesKeyByKeySearch) {
    for (const auto& [key, value] : GetParam().entries)
        store.write("Tip", key, value);
    EXPECT_EQ(store.firstFreeTipIndex("Tip"), GetParam().expected);

    // The loop the rule describes, as a reference.
    const int n = store.count("Tip");
    int reference = 0;
    // Runs up to n inclusive: with Tip0 to Tip2 all filled, n is 3 and Tip3 reads empty, giving 3.
    for (int i = 0; i <= n; ++i) {
        if (store.read("Tip", QStringLiteral("Tip%1").arg(i)).isEmpty()) {
            reference = i;
            break;
        }
    }
    EXPECT_EQ(reference, GetParam().expected);
}

// An empty section gives 0, a gap at Tip1 gives 1, a key holding the empty text is free, write
// order does not matter, and keys that only look indexed (Tip01, Tipx, Tip1x, Tip, Tip-1, an
// overlong number, lowercase tip1) fill no slot.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFreeTipIndex,
    ::testing::Values(
        FreeKeyCase{{}, 0}, FreeKeyCase{{{"Tip0", "a"}, {"Tip2", "b"}}, 1},
        FreeKeyCase{{{"Tip0", "a"}, {"Tip1", "b"}, {"Tip2", "c"}}, 3}, FreeKeyCase{{{"Tip2", "a"}, {"Tip7", "b"}}, 0},
        FreeKeyCase{{{"Tip0", "a"}, {"Tip1", ""}, {"Tip2", "c"}}, 1},
        FreeKeyCase{{{"Tip0", "a"}, {"Tip01", "b"}, {"Tipx", "c"}}, 1},
        FreeKeyCase{{{"Tip1", "a"}, {"Tip0", "b"}, {"Tip3", "c"}}, 2},
        FreeKeyCase{
            {{"Tip0", "a"}, {"Tip1x", "b"}, {"Tip", "c"}, {"Tip-1", "d"}, {"Tip99999999999", "e"}, {"tip1", "f"}}, 1}));

TEST_F(SettingsStoreTest, RemovesLowestIndexedKeyHoldingTheText) {
    store.write("Tip", "Tip5", "A");
    store.write("Tip", "Tip2", "A");
    store.write("Tip", "Tip3", "B");
    store.write("Tip", "Tip02", "A"); // not a key the program writes
    // Tip2 goes before Tip5 though written later, as the lower index wins; Tip02 is never matched
    // because only the plain form Tip and a number counts.
    EXPECT_EQ(store.removeLowestTip("Tip", "A", 30000), std::optional<QString>("Tip2"));
    EXPECT_EQ(store.removeLowestTip("Tip", "A", 30000), std::optional<QString>("Tip5"));
    EXPECT_EQ(store.removeLowestTip("Tip", "A", 30000), std::nullopt);
    EXPECT_TRUE(store.contains("Tip", "Tip02"));
    // Index 30001 lies above the bound of 30000 passed in, so this text is not found.
    store.write("Tip", "Tip30001", "C");
    EXPECT_EQ(store.removeLowestTip("Tip", "C", 30000), std::nullopt);
}

TEST_F(SettingsStoreTest, RemovingTheEmptyTextDeletesNoStoredTip) {
    store.write("Tip", "Tip0", "A");
    store.write("Tip", "Tip2", "");
    // Tip1 is missing and reads as empty before Tip2 does: nothing existing goes.
    EXPECT_EQ(store.removeLowestTip("Tip", "", 30000), std::nullopt);
    EXPECT_TRUE(store.contains("Tip", "Tip2"));
    // Once Tip1 holds text, Tip2 is the lowest key reading as empty and is removed.
    store.write("Tip", "Tip1", "B");
    EXPECT_EQ(store.removeLowestTip("Tip", "", 30000), std::optional<QString>("Tip2"));
}

// Writes and deletes that hold only while the key is as the caller last saw it.
TEST_F(SettingsStoreTest, CheckedChangesLeaveAKeyThatChangedAlone) {
    using Checked = SettingsStore::Checked;
    store.write("Tip", "Tip0", "A");
    store.write("Tip", "Tip1", "");
    store.write("Tip", "Tip2", "B");

    // Tip0 holds A, so it is not free and the write is refused as Changed; Tip1 with empty text
    // and the missing Tip3 are free.
    EXPECT_EQ(store.writeIfFree("Tip", "Tip0", "X"), Checked::Changed);
    EXPECT_EQ(store.writeIfFree("Tip", "Tip1", "Y"), Checked::Done) << "a key holding the empty text is free";
    EXPECT_EQ(store.writeIfFree("Tip", "Tip3", "Z"), Checked::Done);
    // The delete happens only while the key still holds the given text: Tip2 holds B and Tip4 is
    // missing, so both report Changed.
    EXPECT_EQ(store.removeIfHolding("Tip", "Tip2", "A"), Checked::Changed);
    EXPECT_EQ(store.removeIfHolding("Tip", "Tip4", "A"), Checked::Changed);
    EXPECT_EQ(store.removeIfHolding("Tip", "Tip0", "A"), Checked::Done);
    // The rewritten key kept its place in the store's order.
    EXPECT_EQ(store.entries("Tip"), (QList<SettingsStore::Entry>{{"Tip1", "Y"}, {"Tip2", "B"}, {"Tip3", "Z"}}));
}

TEST_F(SettingsStoreTest, DataVersionMovesOnlyForAnotherConnectionsChange) {
    const std::optional<qint64> start = store.dataVersion();
    ASSERT_TRUE(start);
    store.write("Tip", "Tip0", "A");
    // The connection's own write leaves its version where it was.
    EXPECT_EQ(store.dataVersion(), start) << "the store's own change";

    SettingsStore other;
    ASSERT_TRUE(other.open(path).ok);
    EXPECT_EQ(store.dataVersion(), start) << "another connection that only reads";
    // A write through the second connection moves the version, and asking again with nothing new
    // gives the same value.
    other.write("Tip", "Tip1", "B");
    const std::optional<qint64> after = store.dataVersion();
    EXPECT_NE(after, start);
    EXPECT_EQ(store.dataVersion(), after);

    // The same file opened again is another connection: its versions never match the earlier ones.
    store.close();
    ASSERT_TRUE(store.open(path).ok);
    EXPECT_NE(store.dataVersion(), after);
}

// A file of plain text bytes: open still succeeds, the file moves to another path with its bytes
// unchanged, and a fresh writable store takes the original path.
TEST(SettingsStoreFile, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    const QByteArray garbage = QByteArray("this is not a database, it is somebody's data ").repeated(200);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    SettingsStore store;
    const auto result = store.open(path);
    ASSERT_TRUE(result.ok);
    ASSERT_TRUE(result.keptAside.has_value());
    EXPECT_NE(*result.keptAside, path);
    QFile kept(*result.keptAside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_EQ(store.path(), path);
    EXPECT_TRUE(store.entries("Tip").isEmpty());
    EXPECT_TRUE(store.write("Tip", "Tip0", "x"));
}

} // namespace
