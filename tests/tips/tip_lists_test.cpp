#include "folded_order.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include "tips/tip_mask.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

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

// A text compares by its folded form when any of its units folds: an ASCII capital or a letter
// beyond ASCII, wherever it stands. Checked after a read, in both directions and after an add.
TEST_F(TipListsTest, TextsThatFoldingChangesSortByTheirFoldedForm) {
    const QList<QStringList> cases = {
        {"\u00C4b", "\u00E4a"},            // only a letter beyond ASCII differs in case
        {"xB", "xa"},                      // the capital is the last unit
        {"\u00E4B", "\u00E4a"},            // beyond ASCII and an ASCII capital
        {"\u00C49", "\u00E41", "\u00C41"}, // equal folded texts keep the store's order
        {"\u00B52", "\u03BC1"},            // the micro sign folds to the small Greek mu
        {"x\u00E4", "XA"},                 // the capital comes first, beyond ASCII after it
    };
    for (const QStringList& texts : cases) {
        SCOPED_TRACE(texts.join(QLatin1Char('|')).toStdString());
        store.remove("Tip");
        storeTips(texts);
        lists.Tips_Lesen(store, false);
        EXPECT_EQ(lists.sorted(), foldedOrder(texts, false));
        lists.Tips_Sortieren(true);
        EXPECT_EQ(lists.sorted(), foldedOrder(texts, true));
        lists.Tips_Sortieren(false);
        // Equal texts now stand as the last sort left them; the new one goes after them.
        const QStringList before = lists.sorted();
        ASSERT_TRUE(lists.add(store, texts.first().toUpper(), false));
        EXPECT_EQ(lists.sorted(), foldedOrder(before + QStringList{texts.first().toUpper()}, false));
    }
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
    // all the same), and a small pool makes equal tips common. Numbers below 64 and numbers up to
    // 99 are sorted along different paths.
    std::mt19937 rng(1212);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (const int limit : {64, 100}) {
        SCOPED_TRACE(limit);
        QStringList pool;
        for (int i = 0; i < 1500; ++i) {
            QString text;
            for (int k = 0; k < 6; ++k)
                text += QStringLiteral("%1  ").arg(below(limit), 2, 10, QLatin1Char('0'));
            pool.append(text + QStringLiteral("- ") + QString::number(below(10)));
        }
        // Besides the tips alone: a few texts of the same length with a point where the form has a
        // blank or the hyphen, or a letter where it has a digit. They sort by their characters, not
        // by their digits.
        struct Spoiler {
            const char* name;
            std::vector<int> positions;
            char replacement;
        };
        const Spoiler spoilers[] = {
            {"tips only", {}, ' '},
            {"point for a blank", {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 24, 25}, '.'},
            {"letter for a digit", {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 26}, 'a'},
        };
        for (const Spoiler& spoiler : spoilers) {
            SCOPED_TRACE(spoiler.name);
            QStringList stored;
            for (int i = 0; i < 5000; ++i)
                stored.append(pool.at(below(int(pool.size()))));
            if (!spoiler.positions.empty()) {
                for (int i = 7; i < 5000; i += 500)
                    stored[i][spoiler.positions[size_t(below(int(spoiler.positions.size())))]] =
                        QLatin1Char(spoiler.replacement);
            }
            store.remove("Tip");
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
    }
}

// What the lists show and know, for comparing two of them.
struct Shown {
    QStringList sorted, internal;
    std::vector<std::uint64_t> sortedMasks, internalMasks;
    int firstFree;
    bool operator==(const Shown&) const = default;
};

Shown shown(const TipLists& lists) {
    return {lists.sorted(), lists.internal(), lists.masks(TipLists::View::Sorted),
            lists.masks(TipLists::View::Internal), lists.firstFreeIndex()};
}

TEST_F(TipListsTest, APrefetchedReadShowsWhatAReadShows) {
    struct Case {
        const char* name;
        QList<QPair<QString, QString>> entries; // key, text
        bool reversalPending;
        bool tauschen;
    };
    const QList<Case> cases = {
        {"nothing stored", {}, false, false},
        {"tips", {{"Tip0", B}, {"Tip1", A}, {"Tip2", C}, {"Tip3", A}}, false, false},
        {"tips getauscht, reversal pending", {{"Tip0", B}, {"Tip1", A}, {"Tip2", C}}, true, true},
        {"gaps, an empty text, odd keys",
         {{"Tip5", C}, {"Tip0", ""}, {"Tip07", A}, {"Tipx", B}, {"Tip2", B}},
         false,
         false},
        {"texts beyond the tip form",
         {{"Tip0", "Zz kaputt"}, {"Tip1", A}, {"Tip2", QStringLiteral("\u00C4b 1")}, {"Tip3", "abc"}},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.remove("Tip");
        for (const auto& [key, text] : c.entries)
            store.write("Tip", key, text);
        TipLists read;
        TipLists prefetched;
        if (c.reversalPending) {
            read.Drehen_Vormerken();
            prefetched.Drehen_Vormerken();
        }
        prefetched.prefetch(store);
        read.Tips_Lesen(store, c.tauschen);
        prefetched.Tips_Lesen(store, c.tauschen);
        ASSERT_EQ(shown(prefetched), shown(read));
        // Both know their order alike.
        read.tauschen(!c.tauschen);
        prefetched.tauschen(!c.tauschen);
        EXPECT_EQ(shown(prefetched), shown(read));
    }
    // A read started and never taken ends with its lists.
    TipLists unused;
    unused.prefetch(store);
}

TEST_F(TipListsTest, APrefetchedReadIsLeftWhenTheTipsChangedSince) {
    storeTips({A, B});
    const std::function<void()> changes[] = {
        [&] { store.write("Tip", "Tip2", C); },
        [&] { store.remove("Tip", "Tip0"); },
        [&] { store.write("Tip", "Tip1", C); },
        [&] { store.remove("Tip"); },
        // The same store opened again after another copy added a tip.
        [&] {
            store.close();
            SettingsStore other;
            ASSERT_TRUE(other.open(dir.filePath("s.sqlite")).ok);
            ASSERT_TRUE(other.write("Tip", "Tip2", C));
            other.close();
            ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok);
        },
    };
    for (const auto& change : changes) {
        store.remove("Tip");
        storeTips({A, B});
        TipLists prefetched;
        prefetched.prefetch(store);
        change();
        prefetched.Tips_Lesen(store, false);
        TipLists read;
        read.Tips_Lesen(store, false);
        EXPECT_EQ(shown(prefetched), shown(read));
    }
}

TEST_F(TipListsTest, AnotherCopysChangeDuringAPrefetchIsFollowedLater) {
    storeTips({A, B});
    lists.prefetch(store);
    // Another copy adds a tip; this copy changes only another section meanwhile.
    SettingsStore other;
    ASSERT_TRUE(other.open(store.path()).ok);
    ASSERT_TRUE(other.write("Tip", "Tip2", C));
    ASSERT_TRUE(store.write("Tolls", "Zeit", "12:00"));
    lists.Tips_Lesen(store, false);
    EXPECT_EQ(lists.internal(), QStringList({A, B})) << "what was read before the other copy's change";
    EXPECT_TRUE(lists.followStore(store, false));
    EXPECT_EQ(lists.internal(), QStringList({A, B, C}));
}

// The texts of one read share their memory; a text kept and changed later is its own.
TEST_F(TipListsTest, TextsKeptFromAReadStayTheirOwn) {
    storeTips({A, B, C});
    lists.Tips_Lesen(store, false);
    QString first = lists.internal().at(0);
    QString middle = lists.internal().at(1);
    QString last = lists.internal().at(2);
    EXPECT_EQ(middle.utf16()[middle.size()], u'\0');
    middle.append(QStringLiteral(" und mehr"));
    middle.prepend(QStringLiteral("vorn "));
    EXPECT_EQ(middle, QStringLiteral("vorn ") + B + QStringLiteral(" und mehr"));
    EXPECT_EQ(lists.internal(), QStringList({A, B, C}));
    EXPECT_EQ(first, A);
    EXPECT_EQ(last, C);

    // With the lists read again and the others gone, the last holder changes its text in place.
    lists.Tips_Lesen(store, false);
    first.clear();
    last.append(QStringLiteral("xyz"));
    last[0] = QLatin1Char('9');
    EXPECT_EQ(last, QStringLiteral("9") + C.mid(1) + QStringLiteral("xyz"));
    EXPECT_EQ(last.utf16()[last.size()], u'\0');
    EXPECT_EQ(lists.internal(), QStringList({A, B, C}));
}

} // namespace
