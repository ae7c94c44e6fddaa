#include "exchange/clipboard_tip.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(ClipboardTip, TakesThirteenDigitsWithBlanksTabsLineBreaksAndUnicodeSpacesAnywhere) {
    const struct {
        const char* text;
        std::array<const char*, 6> numbers;
        const char* superzahl;
    } cases[] = {
        {"17 03 49 28 11 40 5", {"17", "03", "49", "28", "11", "40"}, "5"},
        {"0311172840495", {"03", "11", "17", "28", "40", "49"}, "5"},
        {"03\t11\t17\t28\t40\t49\t5", {"03", "11", "17", "28", "40", "49"}, "5"},
        {"  0 3 1\t117 2840 49 0\t ", {"03", "11", "17", "28", "40", "49"}, "0"},
        {"01 01 02 03 04 05 6", {"01", "01", "02", "03", "04", "05"}, "6"}, // doubles are the add check's job
        // Copied from a web page or an editor: line breaks and Unicode spaces are blanks.
        {"17 03 49 28 11 40 5\n", {"17", "03", "49", "28", "11", "40"}, "5"},
        {"17 03 49 28 11 40 5\r\n", {"17", "03", "49", "28", "11", "40"}, "5"},
        {"\r\n17 03 49\r28 11 40\n5\r", {"17", "03", "49", "28", "11", "40"}, "5"},
        {"17\u00a003\u00a049\u00a028\u00a011\u00a040\u00a05", {"17", "03", "49", "28", "11", "40"}, "5"},
        {"17\u202f03\u202f49 28\u200711\u200740\t5", {"17", "03", "49", "28", "11", "40"}, "5"},
    };
    for (const auto& c : cases) {
        const auto tip = ClipboardTip::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(tip) << c.text;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(tip->numbers[size_t(i)], QString::fromUtf8(c.numbers[size_t(i)])) << c.text;
        EXPECT_EQ(tip->superzahl, QString::fromUtf8(c.superzahl)) << c.text;
    }
}

TEST(ClipboardTip, RefusesAnythingButThirteenDigitsOfNumbersFrom1To49) {
    const char* cases[] = {
        "17 03 49 28 11 40 5\n17 03 49 28 11 40 5", // two tips are not one
        "17 03 49 28 11 40\n",                      // a line break does not stand for a digit
        "17\u200303 49 28 11 40 5",                 // other spaces stay refused: em space,
        "17\u200b03 49 28 11 40 5",                 // zero-width space,
        "17\u300003 49 28 11 40 5",                 // ideographic space,
        "17\v03 49 28 11 40 5",                     // vertical tab
        "\r\n\u00a0\u202f\u2007",                   // blanks only
        "031117284049",                             // twelve digits
        "03111728404955",                           // fourteen
        "+311172840495",                            // a sign is not a digit
        "03,1117284049",                            // nor a separator
        "0311172840-49",                            //
        "00 11 17 28 40 49 5",                      // numbers outside 1 to 49
        "03 11 17 28 40 50 5",                      //
        "99 11 17 28 40 49 5",                      //
        "０３１１１７２８４０４９５",               // digits of other scripts
        "٠٣١١١٧٢٨٤٠٤٩٥",                            //
        "",                                         //
        " \t ",                                     //
    };
    for (const char* text : cases)
        EXPECT_FALSE(ClipboardTip::parse(QString::fromUtf8(text))) << text;
}

TEST(ClipboardTip, MessagesQuoteTheTextAsItWas) {
    EXPECT_EQ(ClipboardTip::unusableMessage("17 03\t49\n"),
              Message::info("Der Inhalt der Zwischenablage kann nicht verwendet werden.\rgelesen: 17 03\t49\n",
                            std::nullopt, Message::Icon::Critical));
    EXPECT_EQ(ClipboardTip::noTextMessage(), Message::info("Es befindet sich kein Lottotipp in der Zwischenablage.",
                                                           std::nullopt, Message::Icon::Information));
}

} // namespace
