#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include "tips/tip_mask.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

TEST_F(TipListsTest, ManyTipsReadAreSortedAsATextSortSortsThem) {
    // Every digit of the form varies (numbers up to 99 are not valid tips but sort by their digits
    // all the same), and a small pool makes equal tips common.
    std::mt19937 rng(1212);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    QStringList pool;
    for (int i = 0; i < 1500; ++i) {
        QString text;
        for (int k = 0; k < 6; ++k)
            text += QStringLiteral("%1  ").arg(below(100), 2, 10, QLatin1Char('0'));
        pool.append(text + QStringLiteral("- ") + QString::number(below(10)));
    }
    QStringList stored;
    for (int i = 0; i < 5000; ++i)
        stored.append(pool.at(below(int(pool.size()))));
    {
        SettingsStore::Transaction t(store);
        storeTips(stored);
        ASSERT_TRUE(t.commit());
    }
    QStringList expected = stored;
    std::stable_sort(expected.begin(), expected.end());
    for (const bool tauschen : {false, true}) {
        lists.Tips_Lesen(store, tauschen);
        QStringList want = expected;
        if (tauschen)
            std::reverse(want.begin(), want.end());
        ASSERT_EQ(lists.sorted(), want) << "getauscht " << tauschen;
        ASSERT_EQ(lists.internal(), stored);
        for (qsizetype i = 0; i < want.size(); ++i)
            ASSERT_EQ(lists.masks(TipLists::View::Sorted)[size_t(i)], TipMask::of(want[i])) << "row " << i;
    }
}

} // namespace
