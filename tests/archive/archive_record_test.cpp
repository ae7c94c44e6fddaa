/*
 * Tests the 40-byte archive record and the OLE day count. The record is eight little-endian 16-bit
 * numbers followed by three doubles: Datum, Super6 and Spiel77. The tests decode and encode it,
 * round-trip odd values bit for bit, and convert between QDate and days counted from 30 December
 * 1899, checking fractions and out-of-range values.
 */
#include "archive/archive_record.h"
#include "archive/ole_date.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// 3 7 12 19 33 45, Zusatzzahl 8, Superzahl 3, 5 December 2026, Super 6 123456, Spiel 77 1234567.
const QByteArray Saturday = QByteArray::fromHex("0300 0700 0c00 1300 2100 2d00 0800 0300"
                                                "0000 0000 20a3 e640"
                                                "0000 0000 0024 fe40"
                                                "0000 0000 87d6 3241");

TEST(ArchiveRecord, DecodesEachFieldLittleEndian) {
    ASSERT_EQ(Saturday.size(), ArchiveRecord::Size);
    const ArchiveRecord record = ArchiveRecord::decode(Saturday.constData());
    EXPECT_EQ(record.Zahlen, (std::array<qint16, 8>{3, 7, 12, 19, 33, 45, 8, 3}));
    EXPECT_EQ(record.Datum, 46361.0);
    EXPECT_EQ(record.Super6, 123456.0);
    EXPECT_EQ(record.Spiel77, 1234567.0);
}

TEST(ArchiveRecord, EncodesToTheSameBytes) {
    ArchiveRecord record;
    record.Zahlen = {3, 7, 12, 19, 33, 45, 8, 3};
    record.Datum = 46361.0;
    record.Super6 = 123456.0;
    record.Spiel77 = 1234567.0;
    // The buffer is filled with 0xAA first, so the test passes only if encode writes all 40 bytes;
    // any byte it skipped would still differ from the expected hex.
    QByteArray bytes(ArchiveRecord::Size, '\xAA');
    record.encode(bytes.data());
    EXPECT_EQ(bytes.toHex(' '), Saturday.toHex(' '));
}

// The round trip must keep the raw bits of each field. Arithmetic normalising would lose the NaN
// payload and the sign of -0.0, and the 16-bit fields must keep the full signed range from -32768
// to 32767.
TEST(ArchiveRecord, KeepsNegativeNumbersAndNanBitsUnchanged) {
    // -2 and 300 in the numbers, a NaN date with a payload, an infinite Super 6, -0.0 Spiel 77.
    const QByteArray odd = QByteArray::fromHex("feff 2c01 0080 ff7f 0000 0100 0000 0000"
                                               "0100 0000 0000 f87f"
                                               "0000 0000 0000 f07f"
                                               "0000 0000 0000 0080");
    const ArchiveRecord record = ArchiveRecord::decode(odd.constData());
    EXPECT_EQ(record.Zahlen, (std::array<qint16, 8>{-2, 300, -32768, 32767, 0, 1, 0, 0}));
    EXPECT_TRUE(std::isnan(record.Datum));
    EXPECT_EQ(record.Super6, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(record.Spiel77));
    QByteArray again(ArchiveRecord::Size, '\0');
    record.encode(again.data());
    EXPECT_EQ(again.toHex(' '), odd.toHex(' '));
}

// Day 0 is 30 December 1899, so 1 January 1900 is day 2 and earlier dates are negative. Every case
// is checked in both directions.
TEST(OleDate, CountsDaysFromTheEndOf1899) {
    const struct {
        QDate date;
        double value;
    } cases[] = {
        {QDate(1899, 12, 30), 0},     {QDate(1899, 12, 31), 1},       {QDate(1900, 1, 1), 2},
        {QDate(1899, 12, 29), -1},    {QDate(1955, 10, 9), 20371},    {QDate(2026, 12, 5), 46361},
        {QDate(1601, 1, 1), -109205}, {QDate(9999, 12, 31), 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OleDate::fromDate(c.date), c.value) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(OleDate::toDate(c.value), c.date) << c.value;
    }
}

TEST(OleDate, TakesTheDayOfATimeAndRefusesWhatIsNoDate) {
    // The fraction is the time of day and is dropped. For a negative value the day is the one
    // containing that moment, so -1.25 gives 29 December, the same day as -1.
    EXPECT_EQ(OleDate::toDate(46361.75), QDate(2026, 12, 5));
    EXPECT_EQ(OleDate::toDate(-1.25), QDate(1899, 12, 29)); // 29 Dec, 06:00
    // The two plain numbers are just outside the accepted range. 2958466 is one day after 31
    // December 9999 (2958465 above), and -657435 is one day before 1 January 100 (-657434 below).
    for (const double nonsense : {std::nan(""), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2958466.0, -657435.0})
        EXPECT_FALSE(OleDate::toDate(nonsense).has_value()) << nonsense;
    EXPECT_EQ(OleDate::toDate(-657434.0), QDate(100, 1, 1));
}

} // namespace
