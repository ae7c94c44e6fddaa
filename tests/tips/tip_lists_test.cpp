#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString A = "01  02  03  04  05  06  - 0";
const QString B = "10  20  30  40  41  42  - 1";
const QString C = "11  12  13  14  15  16  - 9";

class TipListsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok); }
    void storeTips(const QStringList& tips) {
        for (int i = 0; i < tips.size(); ++i)
            store.write("Tip", QStringLiteral("Tip%1").arg(i), tips[i]);
    }
    QTemporaryDir dir;
    SettingsStore store;
    TipLists lists;
};

TEST_F(TipListsTest, EmptyStoreGivesEmptyLists) {
    lists.Tips_Lesen(store, false);
    EXPECT_EQ(lists.count(), 0);
    EXPECT_TRUE(lists.internal().isEmpty());
}

TEST_F(TipListsTest, SortedViewOrdersTextsInternalViewKeepsStoreOrder) {
    storeTips({B, A, B});
    lists.Tips_Lesen(store, false);
    EXPECT_EQ(lists.sorted(), QStringList({A, B, B}));
    EXPECT_EQ(lists.internal(), QStringList({B, A, B}));
}

TEST_F(TipListsTest, ReversingTurnsSortedViewAndInternalViewOnce) {
    storeTips({B, C, A});
    lists.Tips_Lesen(store, false);

    lists.tauschen(true);
    EXPECT_EQ(lists.sorted(), QStringList({C, B, A}));
    EXPECT_EQ(lists.internal(), QStringList({A, C, B}));

    lists.tauschen(false);
    EXPECT_EQ(lists.sorted(), QStringList({A, B, C}));
    EXPECT_EQ(lists.internal(), QStringList({A, C, B})) << "stays reversed until the next reload";

    lists.Tips_Lesen(store, false);
    EXPECT_EQ(lists.internal(), QStringList({B, C, A}));
}

TEST_F(TipListsTest, PendingReversalIsUsedUpByTheNextReorder) {
    lists.Drehen_Vormerken();
    lists.Tips2_Drehen(); // on the still empty list, as start-up does
    storeTips({B, C, A});
    lists.Tips_Lesen(store, true);
    EXPECT_EQ(lists.internal(), QStringList({B, C, A}));
    EXPECT_EQ(lists.sorted(), QStringList({C, B, A}));
}

TEST_F(TipListsTest, MalformedTextsAreListedAsTheyAreAndSortIgnoringCase) {
    storeTips({"zz kaputt", A, "", "Abc", "abd", "ABC"});
    lists.Tips_Lesen(store, false);
    // "Abc" and "ABC" compare equal ignoring case and keep their store order.
    EXPECT_EQ(lists.sorted(), QStringList({"", A, "Abc", "ABC", "abd", "zz kaputt"}));
    lists.Tips_Sortieren(true);
    EXPECT_EQ(lists.sorted(), QStringList({"zz kaputt", "abd", "ABC", "Abc", A, ""}));
}

TEST_F(TipListsTest, AppendGoesToTheEndOfBothLists) {
    storeTips({B});
    lists.Tips_Lesen(store, false);
    lists.append(A);
    EXPECT_EQ(lists.sorted(), QStringList({B, A}));
    EXPECT_EQ(lists.internal(), QStringList({B, A}));
    lists.Tips_Sortieren(false);
    EXPECT_EQ(lists.sorted(), QStringList({A, B}));
}

} // namespace
