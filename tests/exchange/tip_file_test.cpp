/*
 * Checks the tip-file record: 74 bytes made of two zero bytes, a 35-character text field and 37
 * zero bytes. It also checks how a field is recognised as a tip and trimmed, how save names get
 * the .lotto extension, and how the reader counts records in a file that is cut short.
 */
#include "exchange/tip_file.h"
#include "tip_file_fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(TipFileRecord, EncodesTipTextPaddedBetweenZeroBytes) {
    EXPECT_EQ(TipFile::encodeRecord(Fixture::TipA), Fixture::bytes(Fixture::RecordA));
    EXPECT_EQ(TipFile::encodeRecord(Fixture::TipC), Fixture::bytes(Fixture::RecordC));
}

TEST(TipFileRecord, CutsLongTextAfter35CharactersAndPadsEmptyText) {
    // Forty characters keep only the first 35, and the record stays 74 bytes.
    const QByteArray longRecord = TipFile::encodeRecord(QString(40, QLatin1Char('7')));
    ASSERT_EQ(longRecord.size(), 74);
    EXPECT_EQ(longRecord.mid(2, 35), QByteArray(35, '7'));
    EXPECT_EQ(longRecord.mid(37), QByteArray(37, '\0'));

    const QByteArray empty = TipFile::encodeRecord(QString());
    EXPECT_EQ(empty.left(2), QByteArray(2, '\0'));
    EXPECT_EQ(empty.mid(2, 35), QByteArray(35, ' '));
    EXPECT_EQ(empty.mid(37), QByteArray(37, '\0'));
}

TEST(TipFileRecord, HyphenAtCharacter25DecidesAndBlanksAreTrimmed) {
    // The field keeps its padding: 27 tip characters plus 8 blanks make 35.
    const QString field = TipFile::tippField(Fixture::bytes(Fixture::RecordA));
    EXPECT_EQ(field, Fixture::TipA + QString(8, QLatin1Char(' ')));
    // The hyphen sits at zero-based index 24 of the field. A field of 24 blanks is too short to
    // reach it and is no tip.
    EXPECT_TRUE(TipFile::isTipRecord(field));
    EXPECT_FALSE(TipFile::isTipRecord(TipFile::tippField(Fixture::bytes(Fixture::RecordNoHyphen))));
    EXPECT_FALSE(TipFile::isTipRecord(QString(24, QLatin1Char(' '))));
    // Only blanks are trimmed; the numbers are taken as they stand.
    EXPECT_EQ(TipFile::trimBlanks(QStringLiteral("  \tab  - x   ")), QStringLiteral("\tab  - x"));
}

TEST(TipFileName, AddsTheExtensionUnlessTheNameEndsWithIt) {
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"/d/Zahlen vom 05.Dez 26", "/d/Zahlen vom 05.Dez 26.lotto"},
        {"/d/meine", "/d/meine.lotto"},
        {"/d/meine.lotto", "/d/meine.lotto"},
        {"/d/MEINE.LOTTO", "/d/MEINE.LOTTO"},
        {"/d/alt.txt", "/d/alt.txt.lotto"},
        {"", ""},
    };
    // The .lotto ending is matched without regard to case. Another extension such as .txt stays
    // and gets .lotto after it, and an empty name stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(TipFile::withDefaultExtension(QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected)) << c.typed;
}

// A record is there when its first 37 bytes are: the reader's count for files cut at every kind of place.
TEST(TipFileReader, TakesARecordWhenItsFirst37BytesAreThere) {
    QTemporaryDir dir;
    const QByteArray two = Fixture::bytes(Fixture::RecordA) + Fixture::bytes(Fixture::RecordB);
    const struct {
        qsizetype size;
        int records;
    } cases[] = {{0, 0}, {36, 0}, {37, 1}, {74, 1}, {74 + 36, 1}, {74 + 37, 2}, {148, 2}};
    // The cut points lie around record boundaries: 36 bytes give no record, and 37 (two zero bytes
    // plus the 35-character field) give one. 74 + 37 = 111 bytes give two, so the trailing zero
    // bytes need not be there.
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("cut%1.lotto").arg(c.size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(two.left(c.size));
        file.close();

        TipFileReader reader;
        ASSERT_TRUE(reader.open(path));
        QStringList fields;
        // next() yields fields until it yields nothing at the end of the file.
        while (const auto field = reader.next())
            fields.append(*field);
        EXPECT_EQ(fields.size(), c.records) << "size " << c.size;
        if (c.records >= 1) {
            EXPECT_EQ(TipFile::trimBlanks(fields.first()), Fixture::TipA);
        }
        if (c.records == 2) {
            EXPECT_EQ(TipFile::trimBlanks(fields.at(1)), Fixture::TipB);
        }
    }
}

} // namespace
