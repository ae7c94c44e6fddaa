// Thousands of single changes through the incremental path of the tip lists, each checked against
// what reading the store afresh gives and against what the views were told. With a second writer,
// another connection (another running copy) changes the store between the steps.
#include "folded_order.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_list_model.h"
#include "tips/tip_lists.h"
#include "tips/tip_mask.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Replays what a view is told (rows inserted, removed, reset) on its own copy of the texts.
class ViewCopy {
public:
    explicit ViewCopy(TipListModel& model)
        : m_model(model) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row)
                m_texts.insert(row, m_model.index(row, 0).data().toString());
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { m_texts.remove(first, last - first + 1); });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            m_texts.clear();
            for (int row = 0; row < m_model.rowCount(); ++row)
                m_texts.append(m_model.index(row, 0).data().toString());
        });
    }
    const QStringList& texts() const { return m_texts; }

private:
    TipListModel& m_model;
    QStringList m_texts;
};

QStringList storeOrder(const SettingsStore& store) {
    QStringList texts;
    for (const auto& entry : store.entries(Keys::Tip))
        texts.append(entry.second);
    return texts;
}

struct Start {
    const char* name;
    QList<QPair<QString, QString>> entries; // stored before the lists are read
    bool secondWriter = false;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class TipListsRandomTest : public ::testing::TestWithParam<Start> {};

const QList<QPair<QString, QString>> OddKeys = {{"Tip1", "01  02  03  04  05  06  - 0"},
                                                {"Tip07", "01  02  03  04  05  06  - 0"},
                                                {"Tip3", ""},
                                                {"Tipx", "07  08  09  10  11  12  - 1"}};

TEST_P(TipListsRandomTest, EveryChangeLeavesTheListsAsAFreshReadWouldShowThem) {
    QTemporaryDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok);
    for (const auto& [key, value] : GetParam().entries)
        store.write(Keys::Tip, key, value);

    TipLists lists;
    TipListModel sortedModel(lists, TipLists::View::Sorted);
    TipListModel internalModel(lists, TipLists::View::Internal);
    ViewCopy sortedView(sortedModel);
    ViewCopy internalView(internalModel);

    bool tauschen = false;
    lists.Tips_Lesen(store, tauschen);
    QStringList internal = storeOrder(store); // what Liste_Tips2 must show

    std::mt19937 rng(20261212);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Numbers from a small pool, so that equal tips are common.
    const auto randomTip = [&] {
        std::vector<int> numbers;
        while (numbers.size() < 6) {
            const int v = 1 + below(9);
            if (std::find(numbers.begin(), numbers.end(), v) == numbers.end())
                numbers.push_back(v);
        }
        std::sort(numbers.begin(), numbers.end());
        QString text;
        for (int v : numbers)
            text += QStringLiteral("%1  ").arg(v, 2, 10, QLatin1Char('0'));
        return text + QStringLiteral("- ") + QString::number(below(3));
    };
    const auto randomListed = [&] { return lists.sorted().at(below(lists.count())); };

    SettingsStore other;
    ASSERT_TRUE(other.open(dir.filePath("s.sqlite")).ok);
    // The other copy adds under the store's first free key, deletes a key or rewrites one in place.
    const auto otherChanges = [&] {
        const QList<SettingsStore::Entry> entries = other.entries(Keys::Tip);
        const int roll = below(3);
        if (roll == 0 || entries.isEmpty())
            return other.write(Keys::Tip, Keys::tip(other.firstFreeTipIndex(Keys::Tip)), randomTip());
        const QString key = entries.at(below(int(entries.size()))).first;
        return roll == 1 ? other.remove(Keys::Tip, key) : other.write(Keys::Tip, key, randomTip());
    };

    for (int step = 0; step < 3000; ++step) {
        const int roll = below(100);
        QString what;
        // Before a change of the tips only: reordering does not look at the store.
        if (GetParam().secondWriter && roll < 90 && below(4) == 0) {
            ASSERT_TRUE(otherChanges());
            // The change reads the lists again first.
            internal = storeOrder(store);
            what = QStringLiteral("after the other copy's change, ");
        }
        std::optional<TipLists::Rows> rows;
        QString placed;
        if (roll < 40 || lists.count() < 3) {
            placed = randomTip();
            what += QStringLiteral("add ") + placed;
            const QStringList before = storeOrder(store);
            const QString key = Keys::tip(store.firstFreeTipIndex(Keys::Tip));
            rows = lists.add(store, placed, tauschen);
            ASSERT_TRUE(rows) << what.toStdString();
            ASSERT_EQ(store.read(Keys::Tip, key), placed) << what.toStdString() << " under the first free key";
            const QStringList after = storeOrder(store);
            // A new key joins the store's order at its end; a rewritten one is read afresh.
            if (after == before + QStringList{placed})
                internal.append(placed);
            else
                internal = after;
        } else if (roll < 65) {
            const QString text = randomListed();
            what += QStringLiteral("delete ") + text;
            ASSERT_TRUE(lists.remove(store, text, 30000, tauschen)) << what.toStdString();
            internal = storeOrder(store);
        } else if (roll < 90) {
            const QString old = randomListed();
            placed = randomTip();
            what += QStringLiteral("edit ") + old + QStringLiteral(" to ") + placed;
            rows = lists.replace(store, old, placed, 30000, tauschen);
            ASSERT_TRUE(rows) << what.toStdString();
            internal = storeOrder(store);
        } else {
            tauschen = !tauschen;
            what = tauschen ? QStringLiteral("reorder, getauscht") : QStringLiteral("reorder");
            lists.tauschen(tauschen);
            if (tauschen)
                std::reverse(internal.begin(), internal.end());
        }
        const std::string context = "step " + std::to_string(step) + ": " + what.toStdString();

        TipLists fresh;
        fresh.Tips_Lesen(store, tauschen);
        ASSERT_EQ(lists.sorted(), fresh.sorted()) << context;
        ASSERT_EQ(lists.sorted(), foldedOrder(storeOrder(store), tauschen)) << context;
        ASSERT_EQ(lists.internal(), internal) << context;
        ASSERT_EQ(lists.firstFreeIndex(), store.firstFreeTipIndex(Keys::Tip)) << context;
        for (const TipLists::View view : {TipLists::View::Sorted, TipLists::View::Internal}) {
            const QStringList& texts = lists.texts(view);
            ASSERT_EQ(lists.masks(view).size(), size_t(texts.size())) << context;
            for (qsizetype i = 0; i < texts.size(); ++i)
                ASSERT_EQ(lists.masks(view)[size_t(i)], TipMask::of(texts[i])) << context << ", row " << i;
        }
        ASSERT_EQ(sortedView.texts(), lists.sorted()) << context;
        ASSERT_EQ(internalView.texts(), lists.internal()) << context;
        if (rows) {
            ASSERT_EQ(lists.sorted().value(rows->sorted), placed) << context;
            ASSERT_EQ(lists.internal().value(rows->internal), placed) << context;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, TipListsRandomTest,
    ::testing::Values(Start{"Empty", {}},
                      // Keys no change of the program writes: one not canonical, one holding the empty text.
                      Start{"OddKeys", OddKeys}, Start{"EmptyWithSecondWriter", {}, true},
                      Start{"OddKeysWithSecondWriter", OddKeys, true}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

} // namespace
