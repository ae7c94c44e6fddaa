/*
 * Tests importing draw lists into lotto.sav and exporting the archive back to CSV. Each test
 * writes its input into the fixture's temporary directory and runs Ziehungen_Importieren with the
 * recording ask(). It then compares the archive byte for byte with records built by RecordBytes
 * and checks the closing message. Parametrised suites cover the accepted CSV and JSON layouts,
 * single bad lines, and which optional fields a file carries. Further tests cover the replace
 * question, the record cap, cancelling, refused permissions and an export-import round trip.
 */
#include "archive/archive_file.h"
#include "archive/draw_export.h"
#include "archive/draw_import.h"

#include "archive_fixture_support.h"
#include "file_permissions.h"
#include "record_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using RecordBytes::ole;
using RecordBytes::record;
using Status = DrawImport::Outcome::Status;

// The path is built from this source file's location, not the working directory, because SetUp
// moves the working directory into a temporary folder.
const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");

// The two draws every accepted layout below describes.
QByteArray twoDraws() {
    // Empty or missing Zusatzzahl and Superzahl cells end up as 0 in the second record, and a
    // Super 6 text such as 000042 is stored as 42.
    return record({3, 12, 13, 16, 23, 41, 7, 5}, ole(QDate(2026, 12, 2)), 123456, 1234567) +
           record({1, 2, 3, 4, 5, 49, 0, 0}, ole(QDate(2026, 12, 5)), 42, 0);
}

class DrawImportTest : public ArchiveTest {
protected:
    // The input is written under a name other than lotto.sav, so it never overwrites the archive
    // being tested.
    QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("ziehungen.csv")) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    DrawImport::Outcome import(const QByteArray& bytes, const DrawImport::Progress& progress = {}) {
        return DrawImport::Ziehungen_Importieren(writeFile(bytes), ask(), progress);
    }
};

struct Layout {
    const char* name;
    QByteArray text;
};

class AcceptedLayout : public DrawImportTest, public ::testing::WithParamInterface<Layout> {};

// The archive starts absent, so every layout must produce exactly twoDraws and ask no question.
TEST_P(AcceptedLayout, GivesTheSameRecords) {
    const DrawImport::Outcome outcome = import(GetParam().text);
    EXPECT_EQ(outcome.status, Status::Written);
    EXPECT_EQ(archive().toHex(), twoDraws().toHex());
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Fertig. 2 Ziehungen übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft.");
    EXPECT_EQ(outcome.message->title, "Ziehungen importieren");
    EXPECT_TRUE(unexpected().isEmpty()); // no question
}

// Columns are matched by name, in any letter case and any order, and short names such as z1, sz
// and ZZ are accepted. The second layout also shows that the ISO form 2026-12-05 is taken next to
// dd.MM.yyyy. Test names use the case index because gtest allows only letters, digits and
// underscores in them, while the layout names hold spaces and commas.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AcceptedLayout,
    ::testing::Values(
        Layout{"semicolon", "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\r\n"
                            "02.12.2026;3;12;13;16;23;41;7;5;123456;1234567\r\n"
                            "05.12.2026;01;02;03;04;05;49;0;0;000042;0000000\r\n"},
        Layout{"comma, short names, other order, no Zusatzzahl column",
               "z1,Z2,z3,Z4,z5,Z6,DATUM,sz,Super6,Spiel77,ZZ\n3,12,13,16,23,41,02.12.2026,5,123456,1234567,7\n"
               "1,2,3,4,5,49,2026-12-05,,42,,\n"},
        Layout{"tab, d.M.yyyy, blank lines, an unknown column",
               "Datum\tWochentag\tZahl1\tZahl2\tZahl3\tZahl4\tZahl5\tZahl6\tZusatzzahl\tSuperzahl\tSuper6\tSpiel77\n\n"
               "2.12.2026\tMi\t3\t12\t13\t16\t23\t41\t7\t5\t123456\t1234567\n\n"
               "5.12.2026\tSa\t1\t2\t3\t4\t5\t49\t\t\t42\t\n"},
        Layout{"byte order mark, quotes, blanks around fields",
               "\xEF\xBB\xBF\"Datum\"; \"Zahl1\";Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\r\n"
               "\"02.12.2026\"; 3 ;12;13;16;23;41;7;5;123456;1234567\r\n"
               "05.12.2026;1;2;3;4;5;49;;;42;\r\n"},
        Layout{"JSON of the public archive",
               R"({"data":[{"id":1,"date":"02.12.2026","Lottozahl":[3,12,13,16,23,41],"Zusatzzahl":7,"Superzahl":5,)"
               R"("Super6":"123456","Spiel77":1234567},)"
               R"({"id":2,"date":"05.12.2026","Lottozahl":[1,2,3,4,5,49],"Super6":42}]})"}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::to_string(info.index); });

struct BadCase {
    QByteArray line;
    const char* reason;
};

class BadLineCase : public DrawImportTest, public ::testing::WithParamInterface<BadCase> {};

// A bad line is skipped and named with its line number; the good lines around it are taken.
TEST_P(BadLineCase, IsSkippedAndReported) {
    // The bad line sits between the header and two good draws. It is the third line of the file,
    // so every expected reason follows "Zeile 3".
    const QByteArray text = "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\n"
                            "02.12.2026;3;12;13;16;23;41;7;5;123456;1234567\n" +
                            GetParam().line + "\n05.12.2026;1;2;3;4;5;49;;;42;\n";
    const DrawImport::Outcome outcome = import(text);
    EXPECT_EQ(outcome.status, Status::Written);
    EXPECT_EQ(archive().toHex(), twoDraws().toHex());
    EXPECT_EQ(outcome.bad, 1);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, QStringLiteral("Fertig. 2 Ziehungen übernommen, 0 schon vorhanden, 1 Zeile "
                                                    "fehlerhaft:\rZeile 3: ") +
                                         QString::fromUtf8(GetParam().reason));
    EXPECT_EQ(outcome.message->icon, Message::Icon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineCase,
    ::testing::Values(
        BadCase{"31.02.2026;1;2;3;4;5;6;;;;", "Datum „31.02.2026“ ist kein Datum der Form TT.MM.JJJJ oder JJJJ-MM-TT"},
        BadCase{"12/09/2026;1;2;3;4;5;6;;;;", "Datum „12/09/2026“ ist kein Datum der Form TT.MM.JJJJ oder JJJJ-MM-TT"},
        BadCase{"09.12.2026;1;2;3;4;5;50;;;;", "Zahl „50“ ist keine Zahl von 1 bis 49"},
        BadCase{"09.12.2026;0;2;3;4;5;6;;;;", "Zahl „0“ ist keine Zahl von 1 bis 49"},
        BadCase{"09.12.2026;1;2;x;4;5;6;;;;", "Zahl „x“ ist keine Zahl von 1 bis 49"},
        BadCase{"09.12.2026;1;2;;4;5;6;;;;", "Zahl „“ ist keine Zahl von 1 bis 49"},
        BadCase{"09.12.2026;1;2;3;4;5;3;;;;", "die Zahl 3 steht doppelt"},
        BadCase{"09.12.2026;1;2;3;4;5;6;50;;;", "Zusatzzahl „50“ ist keine Zahl von 0 bis 49"},
        BadCase{"09.12.2026;1;2;3;4;5;6;6;;;", "die Zusatzzahl 6 steht schon unter den sechs Zahlen"},
        BadCase{"09.12.2026;1;2;3;4;5;6;7;10;;", "Superzahl „10“ ist keine Zahl von 0 bis 9"},
        BadCase{"09.12.2026;1;2;3;4;5;6;7;-1;;", "Superzahl „-1“ ist keine Zahl von 0 bis 9"},
        BadCase{"09.12.2026;1;2;3;4;5;6;7;1;1234567;", "Super 6 „1234567“ hat nicht höchstens sechs Ziffern"},
        BadCase{"09.12.2026;1;2;3;4;5;6;7;1;;12345678", "Spiel 77 „12345678“ hat nicht höchstens sieben Ziffern"},
        BadCase{"09.12.2026;1;2;3;4;5;6", "zu wenige Felder (7 statt 11)"},
        BadCase{"02.12.2026;1;2;3;4;5;6;;;;", "das Datum steht schon in Zeile 2"},
        BadCase{"09.12.1600;1;2;3;4;5;6;;;;",
                "Datum „09.12.1600“ ist kein Datum der Form TT.MM.JJJJ oder JJJJ-MM-TT"}));

// JSON entries are counted from 1. The bare string "nichts" is the fourth entry and is reported
// like the entry with only five numbers. Super6 may be given as a string with leading zeros, and
// entries lacking optional fields are still taken.
TEST_F(DrawImportTest, JsonEntriesAreReportedByTheirNumber) {
    const DrawImport::Outcome outcome =
        import(R"({"data":[{"date":"02.12.2026","Lottozahl":[3,12,13,16,23,41],"Zusatzzahl":7,"Superzahl":5,)"
               R"("Super6":123456,"Spiel77":1234567},{"date":"03.12.2026","Lottozahl":[1,2,3,4,5]},)"
               R"({"date":"04.12.2026","Lottozahl":[1,2,3,4,5,6.5]},"nichts",)"
               R"({"date":"05.12.2026","Lottozahl":[1,2,3,4,5,49],"Super6":"000042"}]})");
    EXPECT_EQ(archive().toHex(), twoDraws().toHex());
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Fertig. 2 Ziehungen übernommen, 0 schon vorhanden, 3 Zeilen fehlerhaft:\r"
                                     "Eintrag 2: „Lottozahl“ hält nicht sechs Zahlen\r"
                                     "Eintrag 3: Zahl „6.5“ ist keine Zahl von 1 bis 49\r"
                                     "Eintrag 4: „Lottozahl“ hält nicht sechs Zahlen");
}

TEST_F(DrawImportTest, TheFirstTenBadLinesAreNamed) {
    QByteArray text = "Datum;Z1;Z2;Z3;Z4;Z5;Z6\n";
    for (int i = 0; i < 12; ++i)
        text += "kein Datum;1;2;3;4;5;6\n";
    const DrawImport::Outcome outcome = import(text);
    // Nothing was taken, so the status is Unchanged and no archive file is created at all.
    EXPECT_EQ(outcome.status, Status::Unchanged);
    EXPECT_EQ(outcome.bad, 12);
    const QStringList lines = outcome.message->text.split(u'\r');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "Fertig. 0 Ziehungen übernommen, 0 schon vorhanden, 12 Zeilen fehlerhaft:");
    EXPECT_TRUE(lines[1].startsWith("Zeile 2: "));
    EXPECT_TRUE(lines[10].startsWith("Zeile 11: "));
    EXPECT_EQ(lines[11], "… und 2 weitere");
    EXPECT_EQ(archive(), QByteArray()); // nothing taken, nothing written
}

// Empty text, a header lacking Zahl6, cut-off JSON and JSON without "data" each fail as a whole
// with a critical box. The archive written beforehand must stay byte for byte.
TEST_F(DrawImportTest, FilesThatAreNoDrawListAreRefused) {
    writeArchive(twoDraws());
    for (const QByteArray& text :
         {QByteArray(""), QByteArray("Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5\n1.1.2020;1;2;3;4;5"),
          QByteArray("{\"data\":[1,2"), QByteArray("{\"draws\":[]}")}) {
        const DrawImport::Outcome outcome = import(text);
        EXPECT_EQ(outcome.status, Status::Failed) << text.constData();
        ASSERT_TRUE(outcome.message);
        EXPECT_EQ(outcome.message->icon, Message::Icon::Critical);
        EXPECT_TRUE(outcome.message->text.startsWith("Die Datei „"));
    }
    // section(u'\r', 1) keeps everything after the first carriage return, which is the explanation
    // that follows the file line.
    EXPECT_EQ(import("Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5\n").message->text.section(u'\r', 1),
              "In der ersten Zeile fehlt die Spalte „Zahl6“. Erwartet wird eine Kopfzeile wie "
              "„Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6“ oder die JSON-Form des Ziehungsarchivs.");
    const DrawImport::Outcome missing =
        DrawImport::Ziehungen_Importieren(m_dir.filePath(QStringLiteral("fehlt.csv")), ask());
    EXPECT_EQ(missing.status, Status::Failed);
    EXPECT_TRUE(missing.message->text.startsWith("Die Datei „"));
    EXPECT_EQ(archive().toHex(), twoDraws().toHex());
}

// The first run writes 5031 records of 40 bytes each. The second run finds every date stored with
// the same values, so it writes nothing and asks no question.
TEST_F(DrawImportTest, TheRealArchiveIsTakenOnceAndThenFoundPresent) {
    DrawImport::Outcome outcome = DrawImport::Ziehungen_Importieren(RealJson, ask());
    ASSERT_EQ(outcome.status, Status::Written);
    EXPECT_EQ(outcome.message->text, "Fertig. 5031 Ziehungen übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft.");
    const QByteArray first = archive();
    ASSERT_EQ(first.size(), 5031 * 40);
    // The first draw had no Superzahl yet; the last one has 3.
    EXPECT_EQ(first.left(40).toHex(), record({3, 12, 13, 16, 23, 41, 0, 0}, ole(QDate(1955, 10, 9))).toHex());
    EXPECT_EQ(first.right(40).toHex(), record({3, 5, 10, 14, 25, 49, 0, 3}, ole(QDate(2026, 7, 22))).toHex());

    outcome = DrawImport::Ziehungen_Importieren(RealJson, ask());
    EXPECT_EQ(outcome.status, Status::Unchanged);
    EXPECT_EQ(outcome.message->text, "Fertig. 0 Ziehungen übernommen, 5031 schon vorhanden, 0 Zeilen fehlerhaft.");
    EXPECT_EQ(archive(), first);
    EXPECT_TRUE(unexpected().isEmpty());
}

// Stored: 02.12. (other numbers), 03.12. (the same), 04.12. (not in the file). The file adds 05.12.
class ReplaceQuestion : public DrawImportTest {
protected:
    // In this fixture storedOther and fileOther differ on 02.12., same matches the file's 03.12.
    // line exactly, untouched has no line in the file, and added is new. The file lists its lines
    // out of date order.
    const QByteArray storedOther = record({9, 10, 11, 12, 13, 14, 0, 1}, ole(QDate(2026, 12, 2)));
    const QByteArray same = record({1, 2, 3, 4, 5, 6, 7, 8}, ole(QDate(2026, 12, 3)), 5, 6);
    const QByteArray untouched = record({20, 21, 22, 23, 24, 25, 26, 2}, ole(QDate(2026, 12, 4)));
    const QByteArray fileOther = record({3, 12, 13, 16, 23, 41, 7, 5}, ole(QDate(2026, 12, 2)), 123456, 1234567);
    const QByteArray added = record({1, 2, 3, 4, 5, 49, 0, 0}, ole(QDate(2026, 12, 5)), 42, 0);
    const QByteArray text = "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\n"
                            "05.12.2026;1;2;3;4;5;49;;;42;\n"
                            "03.12.2026;1;2;3;4;5;6;7;8;5;6\n"
                            "02.12.2026;3;12;13;16;23;41;7;5;123456;1234567\n";
    // The expected box is a question whose default button is No.
    const Message question =
        Message::question("1 Ziehung ist schon mit anderen Zahlen gespeichert. Ersetzen?",
                          QStringLiteral("Ziehungen importieren"), Message::Icon::Question, Message::Button::No);
};

// With No, the stored 02.12. record is kept and the new draw is appended after the stored records.
// The closing message counts the kept draw and the identical one as already present, giving 1
// taken and 2 present.
TEST_F(ReplaceQuestion, NoKeepsTheStoredDraw) {
    writeArchive(storedOther + same + untouched);
    answer(Message::Button::No);
    const DrawImport::Outcome outcome = import(text);
    EXPECT_EQ(archive().toHex(), (storedOther + same + untouched + added).toHex());
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], question);
    EXPECT_EQ(outcome.message->text, "Fertig. 1 Ziehung übernommen, 2 schon vorhanden, 0 Zeilen fehlerhaft.");
}

// With Yes, the 02.12. record is overwritten where it stands rather than appended. It then counts
// as taken, giving 2 taken, and only the identical 03.12. counts as present.
TEST_F(ReplaceQuestion, YesReplacesInPlace) {
    writeArchive(storedOther + same + untouched);
    answer(Message::Button::Yes);
    const DrawImport::Outcome outcome = import(text);
    EXPECT_EQ(archive().toHex(), (fileOther + same + untouched + added).toHex());
    EXPECT_EQ(outcome.message->text, "Fertig. 2 Ziehungen übernommen, 1 schon vorhanden, 0 Zeilen fehlerhaft.");
}

// Stored 05.12. and 02.12. both differ from the file, yet a single question with No as default
// covers both.
TEST_F(ReplaceQuestion, ManyConflictsAreOneQuestion) {
    writeArchive(record({9, 10, 11, 12, 13, 14, 0, 1}, ole(QDate(2026, 12, 5))) + storedOther);
    answer(Message::Button::No);
    import(text);
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "2 Ziehungen sind schon mit anderen Zahlen gespeichert. Ersetzen?");
    EXPECT_EQ(shown[0].defaultButton, Message::Button::No);
}

// A file that lacks the Zusatzzahl, Super 6 or Spiel 77 (the public JSON lacks all three) neither
// differs from a stored draw in them nor overwrites them; the six numbers agree in any order.
struct CarriedCase {
    const char* name;
    QByteArray file;
    std::optional<Message::Button> answer; // the replace question is asked
    QByteArray expected;                   // lotto.sav afterwards
    const char* closing;
};

// StoredFull has every field set. StoredAsTyped holds its six numbers unsorted, with 6 as
// Zusatzzahl and Superzahl 0.
const QByteArray StoredFull = record({3, 12, 13, 16, 23, 41, 7, 5}, ole(QDate(2026, 12, 2)), 123456, 1234567);
const QByteArray StoredAsTyped = record({49, 1, 2, 3, 4, 5, 6, 0}, ole(QDate(2026, 12, 5)), 42, 7);

// This lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const CarriedCase& c, std::ostream* out) {
    *out << c.name;
}

class CarriedValues : public DrawImportTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedValues, AreTheOnlyOnesComparedAndReplaced) {
    const CarriedCase& c = GetParam();
    writeArchive(StoredFull + StoredAsTyped);
    if (c.answer)
        answer(*c.answer);
    const DrawImport::Outcome outcome = import(c.file);
    EXPECT_EQ(archive().toHex(), c.expected.toHex());
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, QString::fromUtf8(c.closing));
    const auto shown = takeShown();
    ASSERT_EQ(shown.size(), c.answer ? 1u : 0u);
    if (c.answer) {
        EXPECT_EQ(shown[0].text, "1 Ziehung ist schon mit anderen Zahlen gespeichert. Ersetzen?");
    }
    EXPECT_TRUE(unexpected().isEmpty());
}

// In case 2 the reordered six numbers agree with the stored ones and only Superzahl 9 differs,
// while 05.12. without a Superzahl agrees with the stored 0. In case 3 the numbers 1 to 5 and 48
// replace the stored six, the stored Zusatzzahl 6 and Super 6 42 are carried over, and Spiel 77
// "0000008" becomes 8. In case 4 the new six include 6, the stored Zusatzzahl, so the Zusatzzahl
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Files, CarriedValues,
    ::testing::Values(
        CarriedCase{"public JSON that agrees",
                    R"({"data":[{"date":"02.12.2026","Lottozahl":[3,12,13,16,23,41],"Superzahl":5},)"
                    R"({"date":"05.12.2026","Lottozahl":[1,2,3,4,5,49],"Superzahl":0}]})",
                    std::nullopt, StoredFull + StoredAsTyped,
                    "Fertig. 0 Ziehungen übernommen, 2 schon vorhanden, 0 Zeilen fehlerhaft."},
        CarriedCase{"public JSON with another Superzahl, Ja",
                    R"({"data":[{"date":"02.12.2026","Lottozahl":[41,3,12,13,16,23],"Superzahl":9},)"
                    R"({"date":"05.12.2026","Lottozahl":[1,2,3,4,5,49]}]})",
                    Message::Button::Yes,
                    record({3, 12, 13, 16, 23, 41, 7, 9}, ole(QDate(2026, 12, 2)), 123456, 1234567) + StoredAsTyped,
                    "Fertig. 1 Ziehung übernommen, 1 schon vorhanden, 0 Zeilen fehlerhaft."},
        CarriedCase{"JSON with other numbers, Ja",
                    R"({"data":[{"date":"05.12.2026","Lottozahl":[1,2,3,4,5,48],"Spiel77":"0000008"}]})",
                    Message::Button::Yes,
                    StoredFull + record({1, 2, 3, 4, 5, 48, 6, 0}, ole(QDate(2026, 12, 5)), 42, 8),
                    "Fertig. 1 Ziehung übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft."},
        CarriedCase{"JSON with other numbers that hold the stored Zusatzzahl, Ja",
                    R"({"data":[{"date":"05.12.2026","Lottozahl":[1,2,3,4,5,6],"Superzahl":0}]})", Message::Button::Yes,
                    StoredFull + record({1, 2, 3, 4, 5, 6, 0, 0}, ole(QDate(2026, 12, 5)), 42, 7),
                    "Fertig. 1 Ziehung übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft."},
        CarriedCase{"CSV with empty cells that agrees",
                    "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\n"
                    "02.12.2026;3;12;13;16;23;41;;;;\n05.12.2026;1;2;3;4;5;49;6;;000042;\n",
                    std::nullopt, StoredFull + StoredAsTyped,
                    "Fertig. 0 Ziehungen übernommen, 2 schon vorhanden, 0 Zeilen fehlerhaft."},
        CarriedCase{"CSV with only Super 6, Nein",
                    "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Super6\n02.12.2026;3;12;13;16;23;41;654321\n", Message::Button::No,
                    StoredFull + StoredAsTyped,
                    "Fertig. 0 Ziehungen übernommen, 1 schon vorhanden, 0 Zeilen fehlerhaft."},
        CarriedCase{"CSV with only Super 6, Ja", "Datum;Z1;Z2;Z3;Z4;Z5;Z6;Super6\n02.12.2026;3;12;13;16;23;41;654321\n",
                    Message::Button::Yes,
                    record({3, 12, 13, 16, 23, 41, 7, 5}, ole(QDate(2026, 12, 2)), 654321, 1234567) + StoredAsTyped,
                    "Fertig. 1 Ziehung übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft."}),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return std::to_string(info.index); });

// The archive holds MaxRecords − 1 records, one per day from 1700. Of the three new draws only
// 02.12.2026 fits and is appended at the end; the other two are counted in overCap and named in a
// second message line.
TEST_F(DrawImportTest, TheRecordCapHolds) {
    QByteArray full;
    for (int i = 0; i < ArchiveFile::MaxRecords - 1; ++i)
        full += record({1, 2, 3, 4, 5, 6, 0, 0}, ole(QDate(1700, 1, 1).addDays(i)));
    writeArchive(full);
    const DrawImport::Outcome outcome = import("Datum;Z1;Z2;Z3;Z4;Z5;Z6\n02.12.2026;1;2;3;4;5;6\n"
                                               "03.12.2026;1;2;3;4;5;6\n04.12.2026;1;2;3;4;5;6\n");
    EXPECT_EQ(outcome.status, Status::Written);
    EXPECT_EQ(outcome.overCap, 2);
    EXPECT_EQ(archive().size(), qint64(ArchiveFile::MaxRecords) * 40);
    EXPECT_EQ(archive().right(40).toHex(), record({1, 2, 3, 4, 5, 6, 0, 0}, ole(QDate(2026, 12, 2))).toHex());
    EXPECT_EQ(outcome.message->text, "Fertig. 1 Ziehung übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft.\r"
                                     "2 Ziehungen passen nicht mehr in das Archiv (höchstens 32767 Ziehungen) und "
                                     "wurden nicht übernommen.");
}

// The callback cancels by returning false. With stopAt 0 it stops once more than 1000 entries are
// done; with stopAt 1 it refuses the call where done equals total and total is 1. Either way no
// box appears and the single stored record stays unchanged.
TEST_F(DrawImportTest, CancellingWritesNothing) {
    writeArchive(twoDraws().left(40));
    // While reading the file, and at the last moment before writing.
    for (const int stopAt : {0, 1}) {
        int calls = 0;
        const DrawImport::Outcome outcome =
            DrawImport::Ziehungen_Importieren(RealJson, ask(), [&](qint64 done, qint64 total) {
                ++calls;
                return !(stopAt == 0 ? done > 1000 : done == total && total == 1);
            });
        EXPECT_EQ(outcome.status, Status::Cancelled);
        EXPECT_FALSE(outcome.message);
        EXPECT_GT(calls, 4);
        EXPECT_EQ(archive().toHex(), twoDraws().left(40).toHex());
    }
    EXPECT_TRUE(takeShown().empty());
}

// The archive is made read-only for its owner. If it still opens for writing, permissions are not
// enforced for this process and the test is skipped. Owner write rights are restored before any
// check, and the refused import must leave the old bytes.
TEST_F(DrawImportTest, ARefusedArchiveIsNotReplaced) {
    writeArchive(twoDraws().left(40));
    QFile::setPermissions(archivePath(), QFileDevice::ReadOwner);
    DrawImport::Outcome outcome;
    {
        const PermissionsEnforced enforced;
        if (QFile(archivePath()).open(QIODevice::ReadWrite))
            GTEST_SKIP() << "running with rights that ignore file permissions";
        outcome = DrawImport::Ziehungen_Importieren(RealJson, ask());
    }
    QFile::setPermissions(archivePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(outcome.status, Status::Failed);
    EXPECT_EQ(outcome.message->icon, Message::Icon::Critical);
    EXPECT_EQ(archive().toHex(), twoDraws().left(40).toHex());
}

// Three records follow the real 5031: both twoDraws records and one with every field at its
// maximum. The export has a header line, 5034 data lines and an empty piece after the last line
// feed, so splitting gives 5031 + 3 + 2 pieces.
TEST_F(DrawImportTest, ExportThenImportGivesTheSameArchive) {
    // The real draws, then draws with every field in use.
    ASSERT_EQ(DrawImport::Ziehungen_Importieren(RealJson, ask()).status, Status::Written);
    QByteArray original =
        archive() + twoDraws() + record({49, 1, 48, 2, 47, 3, 46, 9}, ole(QDate(2027, 1, 2)), 999999, 9999999);
    writeArchive(original);
    const QString csv = m_dir.filePath(QStringLiteral("export.csv"));
    ASSERT_EQ(DrawExport::Ziehungen_Exportieren(csv), std::nullopt);

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5031 + 3 + 2);
    EXPECT_EQ(lines[0], "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;Zusatzzahl;Superzahl;Super6;Spiel77\r");
    EXPECT_EQ(lines[1], "09.10.1955;3;12;13;16;23;41;0;0;000000;0000000\r");
    EXPECT_EQ(lines[5031 + 2], "05.12.2026;1;2;3;4;5;49;0;0;000042;0000000\r");
    EXPECT_EQ(lines[5031 + 3], "02.01.2027;49;1;48;2;47;3;46;9;999999;9999999\r");
    EXPECT_EQ(lines.last(), "");

    // The archive is deleted, so the import rebuilds it from the CSV alone. Byte equality then
    // shows that the export keeps every field of these records.
    ASSERT_TRUE(QFile::remove(archivePath()));
    const DrawImport::Outcome outcome = DrawImport::Ziehungen_Importieren(csv, ask());
    EXPECT_EQ(outcome.message->text, "Fertig. 5034 Ziehungen übernommen, 0 schon vorhanden, 0 Zeilen fehlerhaft.");
    EXPECT_EQ(archive(), original);
}

// Exporting into a folder that does not exist must fail with a message and leave no file at that
// path.
TEST_F(DrawImportTest, ExportIntoAMissingFolderKeepsNothingHalfWritten) {
    writeArchive(twoDraws());
    const auto failure = DrawExport::Ziehungen_Exportieren(m_dir.filePath(QStringLiteral("fehlt/export.csv")));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith("Die Datei „")) << failure->toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("fehlt/export.csv"))));
}

} // namespace

namespace {

// Import and export in a folder that refuses new files: the reason is the German one, never the system's.
TEST_F(DrawImportTest, AWriteProtectedFolderIsReportedInGerman) {
    writeArchive(twoDraws().left(40));
    const QString csv = writeFile("Datum;Z1;Z2;Z3;Z4;Z5;Z6\n05.12.2026;1;2;3;4;5;49\n");
    const QString exported = m_dir.filePath(QStringLiteral("export.csv"));
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // The temporary directory keeps read and search rights but loses write rights, so the existing
    // archive stays readable while no new file can be created in the folder.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    DrawImport::Outcome outcome;
    std::optional<QString> exportFailure;
    bool bites = false;
    {
        const PermissionsEnforced enforced;
        bites = PermissionsEnforced::bites(m_dir.path());
        // The import and export run only when PermissionsEnforced::bites confirms the restriction
        // takes effect for this process.
        if (bites) {
            outcome = DrawImport::Ziehungen_Importieren(csv, ask());
            exportFailure = DrawExport::Ziehungen_Exportieren(exported);
        }
    }
    // Write rights are restored before the skip as well, so the directory is writable again
    // whatever the outcome.
    QFile::setPermissions(m_dir.path(), writable);
    if (!bites)
        GTEST_SKIP() << "running with rights that ignore file permissions";

    EXPECT_EQ(outcome.status, Status::Failed);
    ASSERT_TRUE(outcome.message);
    // Both failures must use the German access-denied text with the native path. The import must
    // add that nothing was changed, and the export must leave no file behind.
    EXPECT_EQ(outcome.message->text, QStringLiteral("Das Ziehungsarchiv „%1“ konnte nicht geschrieben werden: Zugriff "
                                                    "verweigert.\rEs wurde nichts geändert.")
                                         .arg(QDir::toNativeSeparators(archivePath())));
    EXPECT_EQ(archive().toHex(), twoDraws().left(40).toHex());
    ASSERT_TRUE(exportFailure);
    EXPECT_EQ(*exportFailure, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Zugriff verweigert.")
                                  .arg(QDir::toNativeSeparators(exported)));
    EXPECT_FALSE(QFile::exists(exported));
}

} // namespace
