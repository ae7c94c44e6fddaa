/*
 * Checks DateiTools, which exports the store's "Tip" entries to a file of 74-byte records and
 * imports such files back into the store and the TipLists. Export writes the entries in store
 * order and must leave the previous file as it was on any failure, with no temporary file behind.
 * Import fills the lowest free "Tip<n>" keys and stops at the capacity limit or at the first bad
 * record. It returns messages split into those shown before and after the lists are refreshed.
 * After every import the lists must match what the store really holds.
 */
#include "app/capacity_limit.h"
#include "archive/file_permissions.h"
#include "archive/file_size_cap.h"
#include "exchange/datei_tools.h"
#include "qt_printers.h"
#include "settings/settings_store.h"
#include "tip_file_fixtures.h"
#include "tips/tip_lists.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using Fixture::bytes;

namespace {

const Message::Icon Info = Message::Icon::Information;
const Message::Icon Stop = Message::Icon::Critical;

// Expected messages; each test compares whole Message values, with text, title and icon.
Message box(const QString& text, const QString& title, Message::Icon icon) {
    return Message::info(text, title, icon);
}
Message fertig(int loaded) {
    return box(QStringLiteral("Fertig.\r%1 Datensätze wurden geladen.").arg(loaded), "Fertig", Info);
}
Message invalidRecord(int loaded) {
    return box(QStringLiteral("Datei ist keine gültige Lottodatei !\rVorgang wird abgebrochen.\r\r%1 Datensätze "
                              "wurden geladen.")
                   .arg(loaded),
               "Fehler", Stop);
}
// A file that cannot be opened is reported with 0 loaded records and the reason appended.
Message openFailure(const QString& reason) {
    return box(QStringLiteral("0 Datensätze wurden geladen, jedoch sind Fehler aufgetreten.\rFehler: ") + reason,
               "Fertig", Info);
}
// Expected once the capacity limit leaves a tip out.
const Message Full = box("Liste ist voll, kann keine weiteren Tips aufnehmen.", "Sorry", Stop);

class DateiToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(store.open(dir.filePath("store.sqlite")).ok);
        // Each test starts with room for 1000 tips unless it sets a smaller limit.
        capacity.setGrenze(1000);
    }

    QString writeFile(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }
    // A missing file reads as "<missing>", so comparisons fail visibly instead of matching empty
    // content.
    QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void storeTips(const QList<QPair<QString, QString>>& keysAndTips) {
        for (const auto& [key, tip] : keysAndTips)
            store.write("Tip", key, tip);
        // The lists are read back from the store so that they start in step with it.
        lists.Tips_Lesen(store, false);
    }
    DateiTools::ImportResult import(const QString& path) {
        // Picks the mode from whether the lists hold tips: 0 when empty, 1 otherwise. Tests that
        // need another mode call Tips_Importieren directly.
        const int anhaengen = lists.count() == 0 ? 0 : 1;
        return DateiTools::Tips_Importieren(store, lists, path, anhaengen, capacity, false);
    }
    QStringList storedTips() const {
        QStringList values;
        for (const auto& entry : store.entries("Tip"))
            values.append(entry.second);
        return values;
    }
    // Both lists hold exactly the stored tips, the internal-order list in the store's order.
    void expectConsistent() {
        QStringList stored = storedTips();
        // The internal list must equal the store's values in order. The sorted list must match
        // only as a multiset, so both are sorted before the comparison.
        EXPECT_EQ(lists.internal(), stored);
        QStringList sorted = lists.sorted();
        sorted.sort();
        stored.sort();
        EXPECT_EQ(sorted, stored);
    }

    QTemporaryDir dir;
    SettingsStore store;
    TipLists lists;
    MaxGrenzeTipps capacity;
};

TEST_F(DateiToolsTest, ExportWritesTheStoreOrderAndReplacesALongerFile) {
    // Store order, not key order: Tip2 was written first.
    storeTips({{"Tip2", Fixture::TipB}, {"Tip0", Fixture::TipA}, {"Tip1", Fixture::TipC}});
    // Ten records' worth of old bytes: after the export the file must hold only the three new
    // records, with no old tail.
    const QString path = writeFile("alt.lotto", QByteArray(10 * 74, 'x'));

    const auto result = DateiTools::Tips_Exportieren(store, path);

    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.written, 3);
    // Store order is B, A, C, although the keys would sort as A, C, B.
    EXPECT_EQ(readFile(path), bytes(Fixture::RecordB) + bytes(Fixture::RecordA) + bytes(Fixture::RecordC));
    EXPECT_EQ(result.message, box("Speichern fertig.\r3 Datensätze wurden gespeichert", "Fertig", Info));
    // Hidden files are listed too, so a leftover temporary file beside the target would show.
    EXPECT_EQ(QDir(dir.path()).entryList({"alt*"}, QDir::Files | QDir::Hidden), QStringList({"alt.lotto"}))
        << "no temporary file is left behind";
}

TEST_F(DateiToolsTest, ExportThatCannotWriteSaysWhyAndTouchesNothing) {
    storeTips({{"Tip0", Fixture::TipA}});
    // A folder whose name looks like a tip file.
    QDir(dir.path()).mkdir("ordner.lotto");
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {dir.filePath("fehlt/tips.lotto"), "Der Ordner existiert nicht."},
        {dir.filePath("ordner.lotto"), "Das ist ein Ordner, keine Datei."},
    };
    for (const auto& c : cases) {
        const auto result = DateiTools::Tips_Exportieren(store, c.path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, box("Das Speichern war Fehlerhaft.\rFehler: " + c.reason, "Fertig", Info));
    }
    // The export creates no missing folder and writes nothing into the folder it was given.
    EXPECT_FALSE(QFile::exists(dir.filePath("fehlt")));
    EXPECT_TRUE(QDir(dir.filePath("ordner.lotto")).isEmpty());
}

TEST_F(DateiToolsTest, ExportIntoAReadOnlyFolderKeepsThePreviousFile) {
    storeTips({{"Tip0", Fixture::TipA}});
    QDir(dir.path()).mkdir("nurlesen");
    const QString path = dir.filePath("nurlesen/tips.lotto");
    const QByteArray previous = "die alte Datei";
    writeFile("nurlesen/tips.lotto", previous);
    // Read and execute only, so no file can be created or replaced in the folder.
    QFile::setPermissions(dir.filePath("nurlesen"), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced enforced;
        if (!PermissionsEnforced::bites(dir.filePath("nurlesen")))
            GTEST_SKIP() << "file permissions do not apply to this process";
        const auto result = DateiTools::Tips_Exportieren(store, path);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.message.text.startsWith("Das Speichern war Fehlerhaft."))
            << result.message.text.toStdString();
    }
    // Write access goes back so the file can be read and the temporary directory removed.
    QFile::setPermissions(dir.filePath("nurlesen"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), previous);
}

TEST_F(DateiToolsTest, ExportOntoAFullDiskSaysSoInGermanAndKeepsThePreviousFile) {
    QList<QPair<QString, QString>> tips;
    for (int i = 0; i < 200; ++i)
        tips.append({QStringLiteral("Tip%1").arg(i), Fixture::TipA});
    storeTips(tips);
    const QByteArray previous = "die alte Datei";
    const QString path = writeFile("voll.lotto", previous);
    {
        // 200 records of 74 bytes make 14800 bytes, beyond the 4096 given to FileSizeCap, and the
        // export must report a full disk.
        const FileSizeCap cap(4096);
        ASSERT_TRUE(cap.ok());
        const auto result = DateiTools::Tips_Exportieren(store, path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message,
                  box("Das Speichern war Fehlerhaft.\rFehler: Der Datenträger ist voll.", "Fertig", Info));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), previous);
}

TEST_F(DateiToolsTest, ImportIntoEmptyListStoresRecordRUnderTipRMinus1) {
    // Record 1 lands under Tip0, record 2 under Tip1 and so on, in file order.
    const QString path =
        writeFile("t.lotto", bytes(Fixture::RecordB) + bytes(Fixture::RecordA) + bytes(Fixture::RecordC));

    const auto result = import(path);

    EXPECT_EQ(result.loaded, 3);
    // Nothing goes wrong, so no message comes before the refresh.
    EXPECT_TRUE(result.beforeRefresh.isEmpty());
    EXPECT_EQ(result.afterRefresh, QList<Message>{fertig(3)});
    const QList<SettingsStore::Entry> expected = {
        {"Tip0", Fixture::TipB}, {"Tip1", Fixture::TipA}, {"Tip2", Fixture::TipC}};
    EXPECT_EQ(store.entries("Tip"), expected);
    EXPECT_EQ(lists.internal(), QStringList({Fixture::TipB, Fixture::TipA, Fixture::TipC}));
    EXPECT_EQ(lists.sorted(), QStringList({Fixture::TipC, Fixture::TipA, Fixture::TipB}));
}

TEST_F(DateiToolsTest, ImportKeepingTipsFillsTheLowestFreeKeysAndDoublesKnownTips) {
    // Keys 1 and 3 are free and are filled first; the third record takes Tip5, after the highest
    // key. The new entries follow the old ones in store order, and tips already listed are added
    // again.
    storeTips({{"Tip0", Fixture::TipA}, {"Tip2", Fixture::TipB}, {"Tip4", Fixture::TipC}});
    const QString path =
        writeFile("t.lotto", bytes(Fixture::RecordA) + bytes(Fixture::RecordC) + bytes(Fixture::RecordB));

    const auto result = import(path);

    EXPECT_EQ(result.afterRefresh, QList<Message>{fertig(3)});
    const QList<SettingsStore::Entry> expected = {{"Tip0", Fixture::TipA}, {"Tip2", Fixture::TipB},
                                                  {"Tip4", Fixture::TipC}, {"Tip1", Fixture::TipA},
                                                  {"Tip3", Fixture::TipC}, {"Tip5", Fixture::TipB}};
    EXPECT_EQ(store.entries("Tip"), expected);
    EXPECT_EQ(lists.sorted().count(Fixture::TipA), 2);
    EXPECT_EQ(lists.sorted().count(Fixture::TipB), 2);
    expectConsistent();
}

// The key search runs in memory; it must give what reading "Tip0", "Tip1", … one by one gives.
TEST_F(DateiToolsTest, FreeKeySearchMatchesTheKeyByKeyLoop) {
    capacity.setGrenze(100);
    QByteArray file;
    for (int i = 0; i < 30; ++i)
        file += bytes(i % 2 ? Fixture::RecordA : Fixture::RecordC);
    const QString path = writeFile("t.lotto", file);
    // Keys that are not just "Tip" followed by a plain number up to 100: leading zero, sign, lower
    // case, suffix, no number, blank, a number too big, one above 100. The reference never reads
    // them as numbered slots, so the import must not either.
    const QStringList odd = {"Tip01", "Tip-1", "tip4", "Tip5x", "Tip", "Tip 6", "Tip99999999999", "Tip150"};

    for (quint32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        SettingsStore reference;
        ASSERT_TRUE(reference.open(":memory:").ok);
        store.remove("Tip");
        for (int n = 0; n < 40; ++n) {
            const int pick = random.bounded(100);
            const QString key = pick < 10 ? odd.at(pick % odd.size()) : QStringLiteral("Tip%1").arg(random.bounded(80));
            // About one value in five is empty. The reference loop treats an empty value as a free
            // key, so the import must reuse those keys too.
            const QString value = random.bounded(5) == 0 ? QString() : Fixture::TipB;
            store.write("Tip", key, value);
            reference.write("Tip", key, value);
        }
        lists.Tips_Lesen(store, false);
        // With no tips read, the import would run in mode 0, which the reference loop below does
        // not model.
        if (lists.count() == 0)
            continue;
        const int before = lists.count();

        const auto result = import(path);

        const int taken = result.loaded;
        // With a limit of 100, the import takes all 30 records or only what still fits.
        EXPECT_EQ(taken, qMin(30, 100 - before));
        for (int r = 0; r < taken; ++r) {
            // Reference: each taken record goes to the first of Tip0 … Tip100 whose value is
            // empty, and records alternate C, A as in the file.
            for (int i = 0; i <= 100; ++i) {
                if (reference.read("Tip", QStringLiteral("Tip%1").arg(i)).isEmpty()) {
                    reference.write("Tip", QStringLiteral("Tip%1").arg(i), r % 2 ? Fixture::TipA : Fixture::TipC);
                    break;
                }
            }
        }
        // Keys, values and store order must all agree.
        EXPECT_EQ(store.entries("Tip"), reference.entries("Tip"));
    }
}

TEST_F(DateiToolsTest, TakesWhatFitsAndSaysTheListIsFullOnlyWhenATipWasLeftOut) {
    capacity.setGrenze(100);
    const struct {
        int records;
        QList<Message> before;
        QString done;
    } cases[] = {
        {5, {Full}, "Fertig.\r2 Datensätze wurden geladen.\rNicht geladen, weil die Liste voll ist: 3"},
        {2, {}, "Fertig.\r2 Datensätze wurden geladen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        store.remove("Tip");
        // 98 tips leave room for exactly 2.
        for (int i = 0; i < 98; ++i)
            store.write("Tip", QStringLiteral("Tip%1").arg(i), Fixture::TipB);
        lists.Tips_Lesen(store, false);
        QByteArray file;
        for (int i = 0; i < c.records; ++i)
            file += bytes(Fixture::RecordA);

        const auto result = import(writeFile("t.lotto", file));

        EXPECT_EQ(result.beforeRefresh, c.before);
        EXPECT_EQ(result.afterRefresh, QList<Message>{box(c.done, "Fertig", Info)});
        // 5 records leave 3 out and bring the Full message; 2 records fit and bring none.
        EXPECT_EQ(result.leftOut, c.records - 2);
        EXPECT_EQ(lists.count(), 100);
        expectConsistent();
    }
}

TEST_F(DateiToolsTest, SkipsTheTipsAlreadyListedEachAsOftenAsItIsListed) {
    storeTips({{"Tip0", Fixture::TipA}, {"Tip1", Fixture::TipB}});
    // File order is A, C, A, B, B, a record without the hyphen, A. A and B are listed once each,
    // so only the first A and the first B count as already listed.
    const QString path =
        writeFile("t.lotto", bytes(Fixture::RecordA) + bytes(Fixture::RecordC) + bytes(Fixture::RecordA) +
                                 bytes(Fixture::RecordB) + bytes(Fixture::RecordB) + bytes(Fixture::RecordNoHyphen) +
                                 bytes(Fixture::RecordA));
    // The record without the hyphen ends the file for the count as for the import.
    EXPECT_EQ(DateiTools::alreadyListed(path, lists), 2);
    EXPECT_EQ(DateiTools::skipListedQuestion(2).defaultButton, Message::Button::Yes);

    capacity.setGrenze(4);
    // The trailing true skips the listed tips, and a limit of 4 with 2 listed leaves room for 2.
    // Trace: A skipped, C taken, A taken, B skipped, B finds no room, and the bad record ends the
    // import.
    const auto result = DateiTools::Tips_Importieren(store, lists, path, 1, capacity, false, true);

    EXPECT_EQ(result.loaded, 2); // C and the second A; the second B finds no room
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(result.leftOut, 1);
    EXPECT_EQ(lists.internal(), QStringList({Fixture::TipA, Fixture::TipB, Fixture::TipC, Fixture::TipA}));
    Message invalid = invalidRecord(2);
    invalid.text +=
        QStringLiteral("\rÜbersprungen, weil bereits in der Liste: 2\rNicht geladen, weil die Liste voll ist: 1");
    // Full comes first, then the bad-record message with the skip and left-out counts appended.
    EXPECT_EQ(result.beforeRefresh, QList<Message>({Full, invalid}));
    expectConsistent();
}

// Every kind of bad file ends with its message; what came before the bad record stays, and the
// lists show exactly what the store holds.
TEST_F(DateiToolsTest, BadFilesEndWithTheirMessageAndKeepWhatCameBefore) {
    const QByteArray a = bytes(Fixture::RecordA);
    QDir(dir.path()).mkdir("ordner");
    const QString fifo = dir.filePath("pipe.lotto");
    // A named pipe, which the import must refuse to open.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // Cut files do not count as bad: 20 bytes of a record are dropped without a word, while 37
    // bytes already count as a loaded record. All zero bytes fail on the first record.
    const struct {
        const char* what;
        QString path;
        int loaded;
        QList<Message> before;
        QList<Message> after;
    } cases[] = {
        {"empty", writeFile("leer.lotto", {}), 0, {}, {fertig(0)}},
        {"cut inside the tip field", writeFile("cut1.lotto", a + a.left(20)), 1, {}, {fertig(1)}},
        {"cut right after the tip field", writeFile("cut2.lotto", a + a.left(37)), 2, {}, {fertig(2)}},
        {"all zero bytes", writeFile("null.lotto", QByteArray(3 * 74, '\0')), 0, {invalidRecord(0)}, {}},
        {"blank at character 25",
         writeFile("blank.lotto", a + bytes(Fixture::RecordNoHyphen) + a),
         1,
         {invalidRecord(1)},
         {}},
        {"folder", dir.filePath("ordner"), 0, {openFailure("Das ist ein Ordner, keine Datei.")}, {}},
        {"vanished", dir.filePath("weg.lotto"), 0, {openFailure("Die Datei wurde nicht gefunden.")}, {}},
        {"named pipe", fifo, 0, {openFailure("Das ist keine gewöhnliche Datei.")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.remove("Tip");
        // Emptied lists make each import run in mode 0.
        lists.clear();

        const auto result = import(c.path);

        EXPECT_EQ(result.loaded, c.loaded);
        EXPECT_EQ(result.beforeRefresh, c.before);
        EXPECT_EQ(result.afterRefresh, c.after);
        EXPECT_EQ(lists.count(), c.loaded);
        expectConsistent();
    }
}

TEST_F(DateiToolsTest, UnreadableFileIsAnOpenFailure) {
    const QString path = writeFile("gesperrt.lotto", bytes(Fixture::RecordA));
    // Write only for the owner, so reading must fail.
    QFile::setPermissions(path, QFile::WriteOwner);
    PermissionsEnforced enforced;
    // The probe shows whether the permission takes effect; if the file still opens, the test is
    // skipped.
    if (QFile probe(path); probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "file permissions do not apply to this process";
    const auto result = import(path);
    EXPECT_EQ(result.beforeRefresh, QList<Message>{openFailure("Die Datei darf nicht gelesen werden.")});
    EXPECT_EQ(lists.count(), 0);
}

TEST_F(DateiToolsTest, HundredMegabytesOfRandomBytesEndQuickly) {
    QRandomGenerator random(4711);
    // A 1 MiB chunk gets new random words for each of the 100 megabytes; fillRange takes the size
    // in 32-bit words.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    const QString path = dir.filePath("zufall.lotto");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int mb = 0; mb < 100; ++mb) {
        random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        if (mb == 0) {
            // Every record of the first megabyte carries the hyphen: the list fills up first.
            for (qsizetype at = 26; at < chunk.size(); at += 74)
                chunk[at] = '-';
        }
        ASSERT_EQ(file.write(chunk), chunk.size());
    }
    file.close();

    // The tips past the limit are counted up to the first record without the hyphen.
    auto result = import(path);
    // The first 1000 records with the hyphen fill the list.
    EXPECT_EQ(result.loaded, 1000);
    // The first megabyte holds 1048576 / 74 = 14169 whole records plus the start of the next,
    // whose byte 26 also falls inside it. So at least 14170 - 1000 = 13170 tips are left out.
    EXPECT_GE(result.leftOut, 1048576 / 74 + 1 - 1000);
    ASSERT_EQ(result.beforeRefresh.size(), 2);
    EXPECT_EQ(result.beforeRefresh[0], Full);
    EXPECT_TRUE(result.beforeRefresh[1].text.startsWith(invalidRecord(1000).text))
        << result.beforeRefresh[1].text.toStdString();
    // The left-out count ends the bad-record message.
    EXPECT_TRUE(result.beforeRefresh[1].text.endsWith(
        QStringLiteral("\rNicht geladen, weil die Liste voll ist: %1").arg(result.leftOut)));
    expectConsistent();

    // Without the hyphens the first record already ends the import.
    QFile rewrite(path);
    ASSERT_TRUE(rewrite.open(QIODevice::ReadWrite));
    // Replaces the hyphen of the very first record.
    rewrite.seek(26);
    rewrite.write("x");
    rewrite.close();
    store.remove("Tip");
    lists.clear();
    result = import(path);
    EXPECT_EQ(result.beforeRefresh, QList<Message>{invalidRecord(0)});
    EXPECT_EQ(lists.count(), 0);
}

// When the store refuses the writes, the lists are read back from it: they never show tips the
// store does not hold, and the message says how many really arrived.
TEST_F(DateiToolsTest, StoreThatFailsMidwayLeavesListsMatchingTheStore) {
    sqlite3* db = nullptr;
    // Opens the store's database file with SQLite directly to add a trigger on inserts into its
    // entries table.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(store.path()).constData(), &db), SQLITE_OK);
    // Writing "Tip2" throws the whole transaction away; later writes stand on their own.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER fail BEFORE INSERT ON entries WHEN NEW.key = 'Tip2'"
                           " BEGIN SELECT RAISE(ROLLBACK, 'voll'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    QByteArray file;
    for (int i = 0; i < 5; ++i)
        file += bytes(Fixture::RecordA);

    const auto result = import(writeFile("t.lotto", file));

    // Tip0 and Tip1 are lost with the rolled-back transaction, along with Tip2.
    EXPECT_EQ(store.count("Tip"), 2); // Tip3 and Tip4
    EXPECT_EQ(result.loaded, 2);
    // The count is what the store holds, not what was read from the file.
    EXPECT_EQ(result.afterRefresh,
              QList<Message>{box("2 Datensätze wurden geladen, jedoch sind Fehler aufgetreten.\rFehler: Die Tipps "
                                 "konnten nicht alle gespeichert werden.",
                                 "Fertig", Info)});
    expectConsistent();
}

// Another running copy stored tips after this one read its (empty) lists: the import adds to
// them instead of writing its records over them, and the lists show both.
TEST_F(DateiToolsTest, ImportIntoListsAnotherCopyFilledMeanwhileKeepsItsTips) {
    // The lists are read while the store is still empty, so the import runs in mode 0.
    lists.Tips_Lesen(store, false);
    {
        SettingsStore other;
        ASSERT_TRUE(other.open(dir.filePath("store.sqlite")).ok);
        // other goes out of scope at the end of the block, before the import.
        other.write("Tip", "Tip0", Fixture::TipC);
    }
    const QString path = writeFile("zwei.lotto", bytes(Fixture::RecordA) + bytes(Fixture::RecordB));

    const auto result = import(path);

    EXPECT_EQ(result.afterRefresh, QList<Message>{fertig(2)});
    // Tip0 from the other copy stays, and the two records take Tip1 and Tip2.
    EXPECT_EQ(store.entries("Tip"),
              (QList<SettingsStore::Entry>{{"Tip0", Fixture::TipC}, {"Tip1", Fixture::TipA}, {"Tip2", Fixture::TipB}}));
    expectConsistent();
}

TEST_F(DateiToolsTest, ExportThenImportGivesTheSameTipsInTheSameOrder) {
    QList<QPair<QString, QString>> tips;
    const QStringList texts = {Fixture::TipB, Fixture::TipA, Fixture::TipC, Fixture::TipA, Fixture::TipC};
    for (int i = 0; i < texts.size(); ++i)
        tips.append({QStringLiteral("Tip%1").arg(i * 3), texts.at(i)});
    storeTips(tips);
    const QString path = dir.filePath("rund.lotto");
    ASSERT_TRUE(DateiTools::Tips_Exportieren(store, path).ok);

    SettingsStore other;
    ASSERT_TRUE(other.open(dir.filePath("other.sqlite")).ok);
    TipLists otherLists;
    const auto result = DateiTools::Tips_Importieren(other, otherLists, path, 0, capacity, false);

    EXPECT_EQ(result.afterRefresh, QList<Message>{fertig(5)});
    QStringList imported;
    for (const auto& entry : other.entries("Tip"))
        imported.append(entry.second);
    EXPECT_EQ(imported, texts);
    EXPECT_EQ(other.entries("Tip").last().first, "Tip4");
}

} // namespace
