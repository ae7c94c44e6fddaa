/*
 * Checks the small helpers of the application: German date forms, reading stored numbers and truth
 * values, the stored capacity index and its limits, and the message shown after the store was
 * opened. Each test feeds fixed values and compares the exact results.
 */
#include "app/capacity_limit.h"
#include "app/conversion.h"
#include "app/german_date.h"
#include "app/store_report.h"

#include <gtest/gtest.h>

namespace {

// A fixed date is used so the expected weekday and month names can be written out.
TEST(GermanDate, FormsDoNotDependOnTheMachineLocale) {
    const QDate date(2026, 12, 5);
    EXPECT_EQ(GermanDate::shortForm(date), "05.12.2026");
    EXPECT_EQ(GermanDate::longForm(date), "Samstag, 05.Dezember 2026");
    EXPECT_EQ(GermanDate::archiveLine(date), "05. Dezember 2026");
    EXPECT_EQ(GermanDate::lastStart(date), "05.Dez.2026");
    // March checks the month abbreviation that carries an umlaut.
    EXPECT_EQ(GermanDate::lastStart(QDate(2027, 3, 1)), "01.Mär.2027");
    EXPECT_EQ(GermanDate::tipFileName(date), "Zahlen vom 05.Dez 26");
    // Seconds are dropped rather than rounded: 09:05:59 stays 09:05.
    EXPECT_EQ(GermanDate::timeOfDay(QTime(9, 5, 59)), "09:05");
    // Formatting as an ISO date and reading it back gives the same date, and text that is no date
    // gives an invalid one.
    EXPECT_EQ(GermanDate::fromIsoDate(GermanDate::isoDate(date)), date);
    EXPECT_FALSE(GermanDate::fromIsoDate("kaputt").isValid());
}

TEST(Conversion, ReadsStoredNumbersAndTruthValues) {
    EXPECT_EQ(Conversion::toInt("12"), 12);
    EXPECT_EQ(Conversion::toInt(" 1 "), 1);
    EXPECT_EQ(Conversion::toInt("-12648447"), -12648447);
    EXPECT_EQ(Conversion::toInt("abc"), std::nullopt);
    EXPECT_EQ(Conversion::toInt(""), std::nullopt);
    // Eleven digits overflow an int, so toInt refuses them while toInteger accepts them.
    EXPECT_EQ(Conversion::toInt("99999999999"), std::nullopt);
    EXPECT_EQ(Conversion::toInteger("99999999999"), 99999999999LL);
    // Truth words are read without regard to case, and "0" reads as false.
    EXPECT_EQ(Conversion::toBoolean("True"), true);
    EXPECT_EQ(Conversion::toBoolean("false"), false);
    EXPECT_EQ(Conversion::toBoolean("0"), false);
    EXPECT_EQ(Conversion::toBoolean("vielleicht"), std::nullopt);
    EXPECT_EQ(Conversion::toBoolean(Conversion::fromBoolean(true)), true);
}

TEST(CapacityLimit, StoredIndexOutsideTheMenuMeansTheDefaultEntry) {
    // Only the exact texts "0" to "4" are taken as they are. Out-of-range, empty, non-numeric,
    // blank-led and negative texts all fall back to entry 1.
    const std::pair<QString, int> cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3},  {"4", 4},
                                             {"7", 1}, {"", 1},  {"x", 1}, {" 2", 1}, {"-1", 1}};
    for (const auto& [text, index] : cases)
        EXPECT_EQ(MaxGrenzeTipps::indexFromStored(text), index) << text.toStdString();
    EXPECT_EQ(MaxGrenzeTipps::limitOf(0), 100);
    EXPECT_EQ(MaxGrenzeTipps::limitOf(4), 30000);
}

TEST(CapacityLimit, ListIsFullAtTheLimitAndAlwaysWithoutOne) {
    MaxGrenzeTipps limit;
    // Before any limit is set, even zero tips count as full.
    EXPECT_TRUE(limit.isFull(0));
    limit.setGrenze(100);
    EXPECT_FALSE(limit.isFull(99));
    EXPECT_TRUE(limit.isFull(100));
}

TEST(StoreReport, TellsWhereTheUnreadableFileWasKept) {
    SettingsStore::OpenResult result;
    result.ok = true;
    // A successful open with nothing kept aside produces no message.
    EXPECT_EQ(storeOpenReport(result, "/x/store", false), std::nullopt);
    result.keptAside = "/x/store.defekt-1";
    const auto message = storeOpenReport(result, "/x/store", false);
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->text.contains("/x/store.defekt-1"));
    EXPECT_EQ(message->icon, Message::Icon::Exclamation);
    // With the last argument true, the message says that nothing will be saved.
    const auto memory = storeOpenReport(result, "/x/store", true);
    ASSERT_TRUE(memory.has_value());
    EXPECT_TRUE(memory->text.contains("nicht gespeichert"));
}

} // namespace
