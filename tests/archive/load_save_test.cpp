/*
 * Tests LoadSave's listing, loading, saving, statistics and deleting against archive files built
 * byte for byte with RecordBytes::record. Each test writes the file through the ArchiveTest
 * fixture and scripts the answer to any question with answer(). It then calls LoadSave and
 * compares the messages gathered by takeShown() and the resulting file bytes. Each record takes 40
 * bytes, as the sizes checked below show. The cases cover a short tail, damaged values, an archive
 * holding ArchiveFile::MaxRecords records and files longer than that. The permission tests make a
 * folder read-only through ArchivePermissionsTest and skip when the system does not enforce that.
 */
#include "archive/archive_file.h"
#include "archive/archive_frame.h"
#include "archive/load_save.h"

#include "archive_fixture_support.h"
#include "file_permissions.h"
#include "record_bytes.h"

#include <QFile>

#include <cmath>
#include <limits>

namespace {

using RecordBytes::ole;
using RecordBytes::record;

// Saturday and Wednesday are distinct dates of one week; FirstDraw serves as an old date placed
// out of order.
const QDate Saturday(2026, 12, 5);
const QDate Wednesday(2026, 12, 2);
const QDate FirstDraw(1955, 10, 9);

// Texts as typed into the form, leading zeros included ("03", "05"); they are stored as the
// numbers 3 and 5.
const std::array<QString, 8> TypedDraw = {"03", "11", "17", "28", "40", "49", "05", "3"};

// A missing archive lists as empty and is created as a zero-byte file by the listing itself.
TEST_F(ArchiveTest, MissingArchiveReadsAsEmptyAndIsCreated) {
    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    EXPECT_EQ(listing.count, 0);
    EXPECT_EQ(listing.lines, QStringList{"keine Daten gefunden..."});
    // The placeholder line gets one invalid date, so lines and dates stay the same length.
    ASSERT_EQ(listing.dates.size(), 1);
    EXPECT_FALSE(listing.dates.first().isValid());
    ASSERT_TRUE(QFile::exists(archivePath()));
    EXPECT_EQ(QFile(archivePath()).size(), 0);

    const LoadSave::LoadedDraw loaded = LoadSave::Ziehung_Laden(Saturday, ask());
    EXPECT_FALSE(loaded.found);
    EXPECT_FALSE(loaded.zahlen[0].has_value());
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Message::info("Es wurden keine Ziehung vom 05.12.2026 gefunden. Ändern Sie den Datum und "
                                      "versuchen Sie es erneut.",
                                      QStringLiteral("Suche Erfolglos"), Message::Icon::Information));
    // Statistics over an empty archive count no draws.
    EXPECT_EQ(LoadSave::Zahlen_Statistik().drawCount(), 0);
}

// Records are listed in file order, not by date; a 17-byte tail is not a record, is not listed and
// stays in the file.
TEST_F(ArchiveTest, ListsWholeRecordsInFileOrderAndIgnoresAShortTail) {
    writeArchive(record({1, 2, 3, 4, 5, 6, 7, 0}, ole(Saturday)) +
                 record({3, 12, 13, 16, 23, 41, 0, 0}, ole(FirstDraw)) +
                 record({1, 2, 3, 4, 5, 6, 7, 0}, ole(Wednesday)) + QByteArray(17, '\x55'));
    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    EXPECT_EQ(listing.count, 3);
    EXPECT_EQ(listing.lines, (QStringList{"05. Dezember 2026", "09. Oktober 1955", "02. Dezember 2026"}));
    EXPECT_EQ(listing.dates, (QList<QDate>{Saturday, FirstDraw, Wednesday}));
    EXPECT_EQ(archive().size(), 3 * 40 + 17);
}

// A new date is written at the end of the last whole record, so the 13-byte tail is overwritten
// and vanishes.
TEST_F(ArchiveTest, SavingANewDateAppendsOverAShortTail) {
    const QByteArray first =
        record({1, 2, 3, 4, 5, 6, 7, 0}, ole(FirstDraw)) + record({9, 8, 7, 6, 5, 4, 3, 2}, 20000.0);
    writeArchive(first + QByteArray(13, '\x7f'));

    // super6 and spiel77 of the outcome carry a value only when a typed text was not stored as
    // typed; both texts here are valid.
    const auto outcome = LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "012345", "0123456"), ask());
    EXPECT_TRUE(outcome.written);
    EXPECT_FALSE(outcome.super6.has_value());
    EXPECT_FALSE(outcome.spiel77.has_value());
    // 46361.0 is the raw date value of the Saturday (its noon is 46361.5 below), and "012345" is
    // stored as 12345.
    const QByteArray saturday = record({3, 11, 17, 28, 40, 49, 5, 3}, 46361.0, 12345.0, 123456.0);
    EXPECT_EQ(archive().toHex(' '), (first + saturday).toHex(' '));

    // A second new date appends again: four records and no question, since no date was already
    // stored.
    LoadSave::Ziehung_Speichern(Wednesday, drawTexts(TypedDraw, "000000", "0000000"), ask());
    EXPECT_EQ(archive().size(), 4 * 40);
    EXPECT_EQ(LoadSave::Archiv_Auflisten().lines.last(), "02. Dezember 2026");
    EXPECT_TRUE(takeShown().empty());
}

// The stored Saturday lies between two other records, so an overwrite can be checked for keeping
// its offset.
TEST_F(ArchiveTest, OverwritingAsksAndKeepsTheRecordsPlace) {
    const QByteArray before = record({1, 2, 3, 4, 5, 6, 7, 1}, ole(FirstDraw));
    const QByteArray after = record({2, 3, 4, 5, 6, 7, 8, 2}, ole(Wednesday));
    const QByteArray original = before + record({40, 41, 42, 43, 44, 45, 46, 4}, ole(Saturday), 1, 2) + after;
    writeArchive(original);

    answer(Message::Button::No);
    // With No, nothing is written and the file keeps its bytes.
    EXPECT_FALSE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "", ""), ask()).written);
    auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Message::question("Die Ziehung für den 05.12.2026 wurde bereits gespeichert. Soll diese "
                                          "Überschrieben werden?",
                                          QStringLiteral("Frage"), Message::Icon::Question, Message::Button::Yes));
    EXPECT_EQ(archive(), original);

    answer(Message::Button::Yes);
    // With Yes, only the middle 40 bytes change; the records before and after stay identical.
    EXPECT_TRUE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "654321", "7654321"), ask()).written);
    EXPECT_EQ(archive().toHex(' '),
              (before + record({3, 11, 17, 28, 40, 49, 5, 3}, ole(Saturday), 654321, 7654321) + after).toHex(' '));
    // The Yes run asked its overwrite question once as well.
    EXPECT_EQ(takeShown().size(), 1u);
}

// With two records of one date, loading and overwriting both use the first; the second stays
// unchanged at offset 40.
TEST_F(ArchiveTest, TwoRecordsOfOneDateLoadAndOverwriteTheFirst) {
    const QByteArray second = record({11, 12, 13, 14, 15, 16, 17, 8}, ole(Saturday), 222222, 2222222);
    writeArchive(record({1, 2, 3, 4, 5, 6, 7, 9}, ole(Saturday), 111111, 1111111) + second);

    const auto loaded = LoadSave::Ziehung_Laden(Saturday, ask());
    ASSERT_TRUE(loaded.found);
    EXPECT_EQ(loaded.zahlen[0], "1");
    EXPECT_EQ(loaded.zahlen[7], "9");
    EXPECT_EQ(loaded.super6, "111111");

    answer(Message::Button::Yes);
    LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "333333", "3333333"), ask());
    EXPECT_EQ(archive().mid(40), second);
    EXPECT_EQ(archive().left(40), record({3, 11, 17, 28, 40, 49, 5, 3}, ole(Saturday), 333333, 3333333));
}

// Side games are padded with zeros to six and seven digits (123 becomes "000123", 0 becomes
// "0000000"); draw numbers are not padded.
TEST_F(ArchiveTest, LoadingGivesTheTextsOfTheFieldsWithLeadingZerosForTheSideGames) {
    writeArchive(record({3, 7, 12, 19, 33, 45, 8, 0}, ole(Saturday), 123, 0));
    const auto loaded = LoadSave::Ziehung_Laden(Saturday, ask());
    ASSERT_TRUE(loaded.found);
    const std::array<QString, 8> expected = {"3", "7", "12", "19", "33", "45", "8", "0"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(loaded.zahlen[i], expected[i]) << i;
    EXPECT_EQ(loaded.super6, "000123");
    EXPECT_EQ(loaded.spiel77, "0000000");
    EXPECT_TRUE(takeShown().empty());
}

// Dates are matched by exact value, so a record at noon is neither found nor offered for
// overwriting.
TEST_F(ArchiveTest, DatesCompareExactly) {
    // Noon of the Saturday is another date value than the Saturday itself.
    const QByteArray noon = record({1, 2, 3, 4, 5, 6, 7, 0}, 46361.5);
    writeArchive(noon);
    EXPECT_FALSE(LoadSave::Ziehung_Laden(Saturday, ask()).found);
    EXPECT_EQ(takeShown().size(), 1u);

    // Saving therefore appends a second record: 80 bytes, the noon record first and unchanged.
    EXPECT_TRUE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "000000", "0000000"), ask()).written);
    EXPECT_TRUE(takeShown().empty()); // no overwrite question
    EXPECT_EQ(archive().size(), 80);
    EXPECT_EQ(archive().left(40), noon);
}

// Empty texts are stored as 0 even when overwriting a record that held other values; the outcome
// reports "0" for both side games.
TEST_F(ArchiveTest, EmptyFieldsAreStoredAsZeroNeverAsAnotherRecordsValue) {
    writeArchive(record({1, 2, 3, 4, 5, 6, 7, 8}, ole(Saturday), 999999, 9999999));
    answer(Message::Button::Yes);
    const auto outcome =
        LoadSave::Ziehung_Speichern(Saturday, drawTexts({"12", "", "", "", "", "", "", ""}, "", ""), ask());
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.super6, "0");
    EXPECT_EQ(outcome.spiel77, "0");
    EXPECT_EQ(archive(), record({12, 0, 0, 0, 0, 0, 0, 0}, ole(Saturday), 0, 0));
    EXPECT_EQ(takeShown().size(), 1u); // the overwrite question only
}

// Each case puts one invalid text into one field, starting from no archive.
TEST_F(ArchiveTest, AFieldThatHoldsNoNumberIsStoredAsZeroAndReported) {
    const struct {
        int field; // 0 … 7 draw fields, 8 Super 6, 9 Spiel 77
        QString text;
    } cases[] = {{0, "ab"}, {7, "-"}, {8, "12a45"}, {9, "1e99999"}, {3, "99999"}};
    for (const auto& c : cases) {
        QFile::remove(archivePath());
        std::array<QString, 8> zahlen = TypedDraw;
        QString super6 = "111111", spiel77 = "2222222";
        std::array<int, 8> stored = {3, 11, 17, 28, 40, 49, 5, 3};
        double storedSuper6 = 111111, storedSpiel77 = 2222222;
        if (c.field < 8) {
            zahlen[c.field] = c.text;
            stored[c.field] = 0;
        } else if (c.field == 8) {
            super6 = c.text;
            storedSuper6 = 0;
        } else {
            spiel77 = c.text;
            storedSpiel77 = 0;
        }

        // The save still goes through: the bad field is stored as 0, one Fehler message quotes the
        // text, and every other field keeps its typed value.
        EXPECT_TRUE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(zahlen, super6, spiel77), ask()).written);
        const auto shown = takeShown();
        ASSERT_EQ(shown.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(shown[0].title, QStringLiteral("Fehler"));
        EXPECT_EQ(shown[0].icon, Message::Icon::Critical);
        EXPECT_TRUE(shown[0].text.contains(c.text)) << shown[0].text.toStdString();

        EXPECT_EQ(archive(), record(stored, ole(Saturday), storedSuper6, storedSpiel77)) << c.text.toStdString();
    }
}

// An archive already at MaxRecords refuses a new date with an "Archiv voll" message naming the
// limit and the date, but may still overwrite a stored date.
TEST_F(ArchiveTest, AFullArchiveRefusesANewDateButStillOverwrites) {
    QByteArray full;
    full.reserve(ArchiveFile::MaxRecords * 40);
    for (int i = 0; i < ArchiveFile::MaxRecords; ++i)
        full += record({i % 49 + 1, 2, 3, 4, 5, 6, 7, 0}, 10000.0 + i);
    writeArchive(full);

    EXPECT_FALSE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "000000", "0000000"), ask()).written);
    auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Archiv voll"));
    EXPECT_TRUE(shown[0].text.contains("32767")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains("05.12.2026"));
    // EXPECT_TRUE keeps a failure from printing two arrays of about 1.3 MB.
    EXPECT_TRUE(archive() == full);

    // Dates count days from 30.12.1899, so the last record's date is day 10000 + MaxRecords - 1.
    const QDate last = QDate(1899, 12, 30).addDays(10000 + ArchiveFile::MaxRecords - 1);
    answer(Message::Button::Yes);
    EXPECT_TRUE(LoadSave::Ziehung_Speichern(last, drawTexts(TypedDraw, "000001", "0000001"), ask()).written);
    const QByteArray now = archive();
    EXPECT_EQ(now.size(), full.size());
    // The overwrite replaces only the last 40 bytes; the size stays at MaxRecords records.
    EXPECT_TRUE(now.left(full.size() - 40) == full.left(full.size() - 40));
    EXPECT_EQ(now.right(40), record({3, 11, 17, 28, 40, 49, 5, 3}, ole(last), 1, 1));
    EXPECT_EQ(LoadSave::Archiv_Auflisten().count, ArchiveFile::MaxRecords);
}

// A NaN or huge date lists as "(ungültiges Datum)" with an invalid QDate, yet the record still
// counts and is never removed.
TEST_F(ArchiveTest, NonsenseRecordsAreShownAsFarAsTheyGoAndNeverLost) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QByteArray nonsense = record({1, 2, 3, 4, 5, 6, 7, 8}, nan) + record({1, 2, 3, 4, 5, 6, 7, 8}, 1e300) +
                                record({-5, 300, 12, 19, 33, 45, 8, 12}, ole(Saturday), nan, -1) +
                                record({0, 50, -1, 49, 49, 1, 1, 0}, ole(Wednesday), 1e7, 1e300);
    writeArchive(nonsense);

    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    EXPECT_EQ(listing.count, 4);
    EXPECT_EQ(listing.lines,
              (QStringList{"(ungültiges Datum)", "(ungültiges Datum)", "05. Dezember 2026", "02. Dezember 2026"}));
    EXPECT_EQ(listing.dates, (QList<QDate>{QDate(), QDate(), Saturday, Wednesday}));

    // Fields out of range load as empty text; loading a damaged record shows error ID 6 once per
    // load.
    const auto loaded = LoadSave::Ziehung_Laden(Saturday, ask());
    ASSERT_TRUE(loaded.found);
    EXPECT_EQ(loaded.zahlen[0], QString()); // -5
    EXPECT_EQ(loaded.zahlen[1], QString()); // 300
    EXPECT_EQ(loaded.zahlen[2], "12");
    EXPECT_EQ(loaded.zahlen[6], "8");
    EXPECT_EQ(loaded.zahlen[7], QString()); // Superzahl 12
    EXPECT_EQ(loaded.super6, QString());
    EXPECT_EQ(loaded.spiel77, QString());
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Message::info("Der Fehler ID: 6 ist aufgetreten. Wenn das Archiv in einer ältern Version "
                                      "erstellt wurde, können Sie diese zur neuen Version konvertieren. Ein Tool "
                                      "dafür steht auf der Homepage https://quotenblick.example bereit.",
                                      QStringLiteral("Fehler"), Message::Icon::Critical));

    // 50 is shown as a draw number, but -1 is not; super6 1e7 has seven digits and is left empty.
    const auto wednesday = LoadSave::Ziehung_Laden(Wednesday, ask());
    EXPECT_EQ(wednesday.zahlen[1], "50");
    EXPECT_EQ(wednesday.zahlen[2], QString());
    EXPECT_EQ(wednesday.super6, QString()); // seven digits
    EXPECT_EQ(wednesday.spiel77, QString());
    EXPECT_EQ(takeShown().size(), 1u);

    // Only values 1 … 49 of the six numbers and the Zusatzzahl count; the Superzahlen 8 and 12 count
    // nowhere among them, and in the Superzahl row only the 0 of a readable date counts.
    const NumberStatistics statistics = LoadSave::Zahlen_Statistik();
    // count(1) is 4: one each in the first two records and two in the last record's sixth number
    // and Zusatzzahl.
    EXPECT_EQ(statistics.drawCount(), 4);
    EXPECT_EQ(statistics.count(1), 4);
    EXPECT_EQ(statistics.count(8), 1);
    EXPECT_EQ(statistics.count(12), 1);
    EXPECT_EQ(statistics.count(49), 2);
    EXPECT_EQ(statistics.superzahlDraws(), 1);
    EXPECT_EQ(statistics.superzahlCount(0), 1);

    // Saving another date appends after the nonsense records and leaves their bytes as they were.
    EXPECT_TRUE(LoadSave::Ziehung_Speichern(FirstDraw, drawTexts(TypedDraw, "000000", "0000000"), ask()).written);
    EXPECT_EQ(archive().left(nonsense.size()).toHex(), nonsense.toHex());
    EXPECT_EQ(archive().size(), nonsense.size() + 40);
}

// Each case damages chosen fields of one Saturday record; the load must still find it and fill
// every field it can.
TEST_F(ArchiveTest, ADamagedRecordEmptiesTheFieldsItCannotFillAndFillsAllOthers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QByteArray bytes;
        std::array<QString, 8> zahlen;
        QString super6;
        // Per the cases, -1 and 100 empty a draw number and 10 or -32768 empty the Superzahl.
        // 1000000 or -1, NaN and 1e300 empty a side game.
        QString spiel77;
    } cases[] = {
        {"sound",
         record({3, 7, 12, 19, 33, 45, 8, 9}, ole(Saturday), 999999, 9999999),
         {"3", "7", "12", "19", "33", "45", "8", "9"},
         "999999",
         "9999999"},
        {"numberBelow0",
         record({-1, 7, 12, 19, 33, 45, 8, 9}, ole(Saturday), 1, 2),
         {"", "7", "12", "19", "33", "45", "8", "9"},
         "000001",
         "0000002"},
        {"numberAbove99",
         record({3, 7, 12, 19, 33, 100, 8, 9}, ole(Saturday), 1, 2),
         {"3", "7", "12", "19", "33", "", "8", "9"},
         "000001",
         "0000002"},
        {"zusatzzahlAbove99",
         record({3, 7, 12, 19, 33, 45, 32767, 9}, ole(Saturday), 1, 2),
         {"3", "7", "12", "19", "33", "45", "", "9"},
         "000001",
         "0000002"},
        {"superzahlAbove9",
         record({3, 7, 12, 19, 33, 45, 8, 10}, ole(Saturday), 1, 2),
         {"3", "7", "12", "19", "33", "45", "8", ""},
         "000001",
         "0000002"},
        {"superzahlBelow0",
         record({3, 7, 12, 19, 33, 45, 8, -32768}, ole(Saturday), 1, 2),
         {"3", "7", "12", "19", "33", "45", "8", ""},
         "000001",
         "0000002"},
        {"sideGamesOutOfRange",
         record({3, 7, 12, 19, 33, 45, 8, 9}, ole(Saturday), 1000000, -1),
         {"3", "7", "12", "19", "33", "45", "8", "9"},
         "",
         ""},
        {"sideGamesNotNumbers",
         record({3, 7, 12, 19, 33, 45, 8, 9}, ole(Saturday), nan, 1e300),
         {"3", "7", "12", "19", "33", "45", "8", "9"},
         "",
         ""},
        {"everything",
         record({-5, 300, 100, -100, 1000, 999, 128, 99}, ole(Saturday), -nan, -1e9),
         {"", "", "", "", "", "", "", ""},
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeArchive(c.bytes);
        const LoadSave::LoadedDraw loaded = LoadSave::Ziehung_Laden(Saturday, ask());
        ASSERT_TRUE(loaded.found);
        // Every field is set, the ones whose value cannot be shown to an empty text.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(loaded.zahlen[i], std::optional<QString>(c.zahlen[i])) << i;
        EXPECT_EQ(loaded.super6, std::optional<QString>(c.super6));
        EXPECT_EQ(loaded.spiel77, std::optional<QString>(c.spiel77));
        // Only the undamaged case may load without the ID 6 message.
        const bool damaged = std::string(c.name) != "sound";
        const auto shown = takeShown();
        ASSERT_EQ(shown.size(), damaged ? 1u : 0u);
        if (damaged) {
            EXPECT_TRUE(shown[0].text.startsWith("Der Fehler ID: 6 ist aufgetreten.")) << shown[0].text.toStdString();
        }
        // Loading never writes.
        EXPECT_EQ(archive(), c.bytes);
    }
}

// Only the first MaxRecords records are used, while inFile counts every whole record in the file;
// a tail below 40 bytes is not counted.
TEST_F(ArchiveTest, AFileLongerThanTheArchiveSaysHowManyRecordsItHoldsAndWhichAreUsed) {
    const int max = ArchiveFile::MaxRecords;
    const struct {
        qint64 records;
        int tail;
        int count;
        QString caption;
    } cases[] = {
        {0, 0, 0, "Ziehungsarchiv (0 Datensätze)"},
        {3, 17, 3, "Ziehungsarchiv (3 Datensätze)"},
        {max, 39, max, "Ziehungsarchiv (32767 Datensätze)"},
        {max + 1, 0, max, "Ziehungsarchiv (erste 32767 von 32768)"},
        {40000, 25, max, "Ziehungsarchiv (erste 32767 von 40000)"},
    };
    // The caption switches to "erste N von M" only once inFile exceeds MaxRecords; 32767 records
    // plus a 39-byte tail still read as 32767.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        QByteArray bytes;
        bytes.reserve(c.records * 40 + c.tail);
        for (qint64 i = 0; i < c.records; ++i)
            bytes += record({int(i % 49) + 1, 2, 3, 4, 5, 6, 7, 0}, 10000.0 + double(i));
        bytes += QByteArray(c.tail, '\x33');
        writeArchive(bytes);

        const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
        EXPECT_EQ(listing.count, c.count);
        EXPECT_EQ(listing.inFile, c.records);
        // An empty archive still yields one placeholder line, hence qMax(count, 1).
        EXPECT_EQ(listing.lines.size(), qMax(c.count, 1));
        EXPECT_EQ(ArchiveFrame::caption(listing.count, listing.inFile), c.caption);
        // Statistics cover the same first MaxRecords records that the listing uses.
        EXPECT_EQ(LoadSave::Zahlen_Statistik().drawCount(), c.count);
    }
    // The message for an overlong file tells that the remaining records stay in the file
    // unchanged.
    const Message message = ArchiveFrame::longFileMessage(max, 40000);
    EXPECT_EQ(message, Message::info("Das Ziehungsarchiv enthält 40000 Datensätze, das Programm verwendet nur die "
                                     "ersten 32767.\rDie übrigen werden nicht angezeigt und nicht ausgewertet; sie "
                                     "bleiben unverändert in der Datei.",
                                     QStringLiteral("Ziehungsarchiv"), Message::Icon::Exclamation));
}

// ---- permissions

class ArchivePermissionsTest : public ArchiveTest {
protected:
    // The subfolder becomes the current folder, so the archive used by LoadSave lies where
    // lockFolder later takes write permission away.
    void SetUp() override {
        ArchiveTest::SetUp();
        m_folder = m_dir.filePath("schreibgeschuetzt");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        ASSERT_TRUE(QDir::setCurrent(m_folder));
    }
    // The dropped capabilities come back first, then write permission is restored to file and
    // folder, so the fixture can clean up.
    void TearDown() override {
        m_enforced.reset();
        QFile(archivePath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile(m_folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ArchiveTest::TearDown();
    }
    // Takes write permission from the folder; false when permissions are not enforced here.
    bool lockFolder() {
        QFile(m_folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        m_enforced = std::make_unique<PermissionsEnforced>();
        return PermissionsEnforced::bites(m_folder);
    }
    QString m_folder;
    std::unique_ptr<PermissionsEnforced> m_enforced;
};

// Without an archive, a locked folder must not be written to: listing, loading and statistics read
// as empty and saving reports that the file cannot be created.
TEST_F(ArchivePermissionsTest, AFolderWithoutWritePermissionAndNoArchive) {
    if (!lockFolder())
        GTEST_SKIP() << "file permissions are not enforced here";

    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    EXPECT_EQ(listing.count, 0);
    EXPECT_EQ(listing.lines, QStringList{"keine Daten gefunden..."});
    EXPECT_FALSE(LoadSave::Ziehung_Laden(Saturday, ask()).found);
    EXPECT_EQ(takeShown().at(0).title, QStringLiteral("Suche Erfolglos"));
    EXPECT_EQ(LoadSave::Zahlen_Statistik().drawCount(), 0);

    EXPECT_FALSE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "000000", "0000000"), ask()).written);
    auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(shown[0].icon, Message::Icon::Critical);
    EXPECT_TRUE(shown[0].text.contains("kann nicht angelegt werden")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.endsWith("Die Ziehung wurde nicht gespeichert."));
    EXPECT_FALSE(QFile::exists(archivePath()));

    // Deleting asks first and then reports the missing file, so two messages appear and the call
    // still returns true.
    answer(Message::Button::Yes);
    EXPECT_TRUE(LoadSave::Archiv_Loeschen(ask()));
    shown = takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], Message::info("Datei nicht gefunden"));
}

// In a locked folder the existing file may still grow, since appending needs no write permission
// on the folder.
TEST_F(ArchivePermissionsTest, AnArchiveInAFolderWithoutWritePermission) {
    const QByteArray stored = record({3, 7, 12, 19, 33, 45, 8, 3}, ole(Wednesday), 123456, 1234567);
    writeArchive(stored);
    if (!lockFolder())
        GTEST_SKIP() << "file permissions are not enforced here";

    // The file itself may still be written: saving works.
    EXPECT_TRUE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "000000", "0000000"), ask()).written);
    EXPECT_EQ(archive().size(), 80);

    // Read-only file: it is listed and loaded, saving and deleting are refused and nothing changes.
    const QByteArray before = archive();
    // A read-only file is still listed, loaded and counted without any message.
    QFile(archivePath()).setPermissions(QFileDevice::ReadOwner);
    EXPECT_EQ(LoadSave::Archiv_Auflisten().count, 2);
    EXPECT_EQ(LoadSave::Ziehung_Laden(Wednesday, ask()).spiel77, "1234567");
    EXPECT_EQ(LoadSave::Zahlen_Statistik().drawCount(), 2);
    EXPECT_TRUE(takeShown().empty());

    answer(Message::Button::Yes);
    // Saving into the read-only file is refused with a message naming it write-protected.
    EXPECT_FALSE(LoadSave::Ziehung_Speichern(Wednesday, drawTexts(TypedDraw, "000000", "0000000"), ask()).written);
    auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains("schreibgeschützt")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.endsWith("Die Ziehung wurde nicht gespeichert."));

    answer(Message::Button::Yes);
    // Deleting asks, then reports that the file cannot be removed, and the bytes stay as before.
    EXPECT_TRUE(LoadSave::Archiv_Loeschen(ask()));
    shown = takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].text.contains("kann nicht gelöscht werden")) << shown[1].text.toStdString();
    EXPECT_EQ(shown[1].icon, Message::Icon::None);
    EXPECT_EQ(archive(), before);
}

// A file without any permission cannot be read: the listing shows one explanatory line, and
// loading and saving each show an access-denied Fehler message.
TEST_F(ArchivePermissionsTest, AnArchiveThatCannotBeRead) {
    const QByteArray stored = record({3, 7, 12, 19, 33, 45, 8, 3}, ole(Saturday));
    writeArchive(stored);
    QFile(archivePath()).setPermissions(QFileDevice::Permissions());
    if (!lockFolder())
        GTEST_SKIP() << "file permissions are not enforced here";

    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    EXPECT_EQ(listing.count, 0);
    EXPECT_EQ(listing.lines, QStringList{"Das Ziehungsarchiv kann nicht gelesen werden."});
    EXPECT_FALSE(LoadSave::Ziehung_Laden(Saturday, ask()).found);
    EXPECT_FALSE(LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "", ""), ask()).written);
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), 2u);
    for (const Message& message : shown) {
        EXPECT_EQ(message.title, QStringLiteral("Fehler"));
        EXPECT_TRUE(message.text.contains("Zugriff verweigert")) << message.text.toStdString();
    }
    // The dropped capabilities are restored before the stored bytes are read back and compared.
    m_enforced.reset();
    EXPECT_EQ(archive(), stored);
}

} // namespace
