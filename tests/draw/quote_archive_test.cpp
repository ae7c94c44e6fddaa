/*
 * Checks QuotenArchiv, which keeps the nine quotes of each draw in the Keys::Quoten section under
 * a key made from the draw, and mirrors the quotes of the remembered draw into the older
 * Keys::Ziehung keys. The fixture types a quote the way the user does: remember the draw, read the
 * quotes, change one class, save. The archive holds at most MaxDraws draws and drops the oldest
 * first.
 */
#include "draw/draw_fields.h"
#include "draw/quote_archive.h"
#include "settings/keys.h"
#include "settings/settings_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// i = 123 gives "05", "22" and Superzahl "3". The fourth number stays below 20 up to i = 1099, so
// no two draws share a key.
DrawFields::Texts draw(int i) {
    // A different draw for each i = 0 … 1099.
    return {"01",
            "02",
            "03",
            QStringLiteral("%1").arg(4 + i / 100, 2, 10, QLatin1Char('0')),
            QString::number(20 + (i / 10) % 10),
            "30",
            "",
            QString::number(i % 10)};
}

class QuoteArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok); }
    void typeFor(const DrawFields::Texts& fields, int klasse, qint64 cents) {
        DrawFields::Ziehung_Merken(store, fields);
        QuotenArchiv::Quoten q = QuotenArchiv::lesen(store);
        // Class k sits at index k - 1.
        q[size_t(klasse - 1)] = cents;
        ASSERT_TRUE(QuotenArchiv::speichern(store, klasse, q));
    }
    QTemporaryDir dir;
    SettingsStore store;
};

TEST(QuoteArchiveKey, NumbersInAnyOrderAndFormGiveOneKey) {
    // Numbers are sorted and padded to two digits; only the last field, the Superzahl, ends the
    // key, and the seventh field is left out.
    EXPECT_EQ(QuotenArchiv::key({"49", "3", "40", "11", "28", "17", "5", "5"}), "03  11  17  28  40  49  - 5");
    EXPECT_EQ(QuotenArchiv::key({"03", "11", "17", "28", "40", "49", "", "5"}), "03  11  17  28  40  49  - 5");
    EXPECT_EQ(QuotenArchiv::key({"03", "11", "17", "28", "40", "49", "", ""}), "03  11  17  28  40  49  - ");
    EXPECT_NE(QuotenArchiv::key({"03", "11", "17", "28", "40", "49", "", "4"}),
              QuotenArchiv::key({"03", "11", "17", "28", "40", "49", "", "5"}));
    // A missing or non-numeric number gives no key at all.
    EXPECT_EQ(QuotenArchiv::key({"03", "11", "17", "28", "40", "", "", "5"}), "");
    EXPECT_EQ(QuotenArchiv::key({"03", "11", "17", "28", "40", "x", "", "5"}), "");
    EXPECT_EQ(QuotenArchiv::key({}), "");
}

TEST_F(QuoteArchiveTest, EachDrawKeepsItsOwnQuotesAndTheLegacyKeysFollowTheRememberedDraw) {
    typeFor(draw(0), 3, 333870);
    EXPECT_EQ(store.read(Keys::Ziehung, Keys::quote(3)), "333870");
    typeFor(draw(1), 9, 600);
    EXPECT_EQ(QuotenArchiv::lesen(store)[8], 600);
    EXPECT_EQ(QuotenArchiv::lesen(store)[2], 0);
    // Remembering another draw takes the mirrored quote away.
    EXPECT_FALSE(store.contains(Keys::Ziehung, Keys::quote(3)));

    DrawFields::Ziehung_Merken(store, draw(0));
    EXPECT_EQ(QuotenArchiv::lesen(store)[2], 333870);
    EXPECT_EQ(QuotenArchiv::lesen(store)[8], 0);
    // The entry lists all nine quotes separated by semicolons, class 3 in third place.
    EXPECT_EQ(store.read(Keys::Quoten, "01  02  03  04  20  30  - 0"), "0;0;333870;0;0;0;0;0;0");
}

TEST_F(QuoteArchiveTest, QuotesStoredBeforeTheyWereKeptPerDrawStillShow) {
    DrawFields::Ziehung_Merken(store, draw(5));
    store.write(Keys::Ziehung, Keys::quote(1), "1000000");
    // Only the mirrored key holds this quote; draw 5 has no archive entry.
    EXPECT_EQ(QuotenArchiv::lesen(store)[0], 1000000);
}

TEST_F(QuoteArchiveTest, AllQuotesZeroKeepsNoEntryAndDamagedValuesReadAsZero) {
    typeFor(draw(2), 4, 500);
    typeFor(draw(2), 4, 0);
    // Quotes set back to all zero remove the draw's entry.
    EXPECT_EQ(store.count(Keys::Quoten), 0);
    store.write(Keys::Quoten, QuotenArchiv::key(draw(2)), "12;x;-5;99999999999999;7");
    const QuotenArchiv::Quoten q = QuotenArchiv::lesen(store);
    // Non-numbers, negatives and the too large value read as 0, and so do fields missing at the
    // end.
    EXPECT_EQ(q, (QuotenArchiv::Quoten{12, 0, 0, 0, 7, 0, 0, 0, 0}));
}

TEST_F(QuoteArchiveTest, TheLastThousandDrawsAreKept) {
    {
        SettingsStore::Transaction t(store);
        for (int i = 0; i < QuotenArchiv::MaxDraws; ++i)
            store.write(Keys::Quoten, QuotenArchiv::key(draw(i)), "1;0;0;0;0;0;0;0;0");
        t.commit();
    }
    ASSERT_EQ(store.count(Keys::Quoten), QuotenArchiv::MaxDraws);
    // Draw 0 typed again becomes the newest; the new draw pushes out draw 1, now the oldest.
    typeFor(draw(0), 2, 5);
    typeFor(draw(QuotenArchiv::MaxDraws), 2, 7);
    EXPECT_EQ(store.count(Keys::Quoten), QuotenArchiv::MaxDraws);
    EXPECT_TRUE(store.contains(Keys::Quoten, QuotenArchiv::key(draw(0))));
    EXPECT_FALSE(store.contains(Keys::Quoten, QuotenArchiv::key(draw(1))));
    EXPECT_TRUE(store.contains(Keys::Quoten, QuotenArchiv::key(draw(2))));
    // The newest draw is last in the store's order.
    EXPECT_EQ(store.entries(Keys::Quoten).last().first, QuotenArchiv::key(draw(QuotenArchiv::MaxDraws)));
}

} // namespace
