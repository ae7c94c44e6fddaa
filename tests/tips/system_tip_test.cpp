/*
 * Checks system tips and adding many tips at once. SystemTip::combinations is compared with a
 * loop-by-loop enumeration of every six-number subset of 7 to 14 numbers, and must return nothing
 * for other inputs. The AddTipsTest fixture feeds such lists through AddTips::Tips_Aufnehmen. It
 * uses a store file in a temporary directory, TipLists read from that store and a capacity limit,
 * and answers questions through a scripted callback. Each case checks the outcome, the questions
 * asked, the store's Tip section and the lists, which must match what adding one by one or reading
 * afresh gives.
 */
#include "app/capacity_limit.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/add_tips.h"
#include "tips/system_tip.h"
#include "tips/tip_lists.h"

#include "../settings/store_fault_support.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Zero-pads to two digits, so 7 becomes "07", matching the number format in tip texts.
QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Every 6 of `numbers` (ascending) written out loop by loop.
QStringList enumerated(const std::vector<int>& v, int superzahl) {
    // The nested indexes a < b < … < f visit each six-subset once in lexicographic order. With
    // ascending input and padded numbers, the result is also sorted as text.
    QStringList tips;
    const int n = int(v.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e)
                        for (int f = e + 1; f < n; ++f)
                            tips.append(two(v[a]) + "  " + two(v[b]) + "  " + two(v[c]) + "  " + two(v[d]) + "  " +
                                        two(v[e]) + "  " + two(v[f]) + "  - " + QString::number(superzahl));
    return tips;
}

TEST(SystemTip, EveryCombinationOnceInTipTextOrderFor7To14Numbers) {
    // These are the six-out-of-n counts for n = 7…14, for example 8·7/2 = 28 for eight numbers;
    // index n − 7 picks the count.
    const int counts[] = {7, 28, 84, 210, 462, 924, 1716, 3003};
    // Spread over the ticket, one- and two-digit numbers mixed, handed over unsorted.
    const std::vector<int> pool = {49, 1, 9, 10, 23, 2, 37, 40, 5, 17, 31, 44, 12, 28};
    // The numbers are handed over unsorted, so the check also proves combinations sorts before
    // combining.
    for (int n = SystemTip::MinNumbers; n <= SystemTip::MaxNumbers; ++n) {
        std::vector<int> numbers(pool.begin(), pool.begin() + n);
        std::vector<int> ascending = numbers;
        std::sort(ascending.begin(), ascending.end());
        const QStringList tips = SystemTip::combinations(numbers, 7);
        EXPECT_EQ(tips.size(), counts[n - 7]) << n;
        EXPECT_EQ(SystemTip::tipCount(n), counts[n - 7]);
        EXPECT_EQ(tips, enumerated(ascending, 7)) << n;
        EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), tips.size());
        EXPECT_TRUE(std::is_sorted(tips.begin(), tips.end()));
    }
    // The first combination of 1–7 is the lowest six, and Superzahl 0 is allowed.
    EXPECT_EQ(SystemTip::combinations({1, 2, 3, 4, 5, 6, 7}, 0).first(), "01  02  03  04  05  06  - 0");
    EXPECT_EQ(SystemTip::name(9), "System 009");
    EXPECT_EQ(SystemTip::name(14), "System 014");
}

TEST(SystemTip, NoTipsForWhatIsNoSystem) {
    // No tips are made for fewer than 7 or more than 14 numbers, a repeated number, 0, 50 or
    // Superzahl 10; tipCount agrees for 6 and 15.
    EXPECT_TRUE(SystemTip::combinations({1, 2, 3, 4, 5, 6}, 1).isEmpty());
    EXPECT_TRUE(SystemTip::combinations({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1).isEmpty());
    EXPECT_TRUE(SystemTip::combinations({1, 2, 3, 4, 5, 6, 6}, 1).isEmpty());
    EXPECT_TRUE(SystemTip::combinations({0, 2, 3, 4, 5, 6, 7}, 1).isEmpty());
    EXPECT_TRUE(SystemTip::combinations({2, 3, 4, 5, 6, 7, 50}, 1).isEmpty());
    EXPECT_TRUE(SystemTip::combinations({1, 2, 3, 4, 5, 6, 7}, 10).isEmpty());
    EXPECT_EQ(SystemTip::tipCount(6), 0);
    EXPECT_EQ(SystemTip::tipCount(15), 0);
}

class AddTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A short busy timeout lets a write against a locked store fail quickly instead of
        // waiting.
        store.setBusyTimeout(100);
        ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok);
        // A high default limit keeps capacity from interfering with tests that do not set their
        // own.
        capacity.setGrenze(1000);
    }
    // Writes texts under the canonical keys from Tip0 up, then reads them into the lists, so both
    // start out in agreement.
    void storeTips(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            store.write(Keys::Tip, Keys::tip(i), texts[i]);
        lists.Tips_Lesen(store, false);
    }
    AddTips::Outcome add(const QStringList& texts) {
        // Every question is recorded, and answers are taken from the queue in order. When the
        // queue is empty the answer is No.
        return AddTips::Tips_Aufnehmen(store, lists, capacity, texts, false, [this](const Message& m) {
            asked.push_back(m);
            if (answers.empty())
                return Message::Button::No;
            const Message::Button b = answers.front();
            answers.pop_front();
            return b;
        });
    }
    QTemporaryDir dir;
    SettingsStore store;
    TipLists lists;
    MaxGrenzeTipps capacity;
    std::vector<Message> asked;
    std::deque<Message::Button> answers;
};

QStringList someTips(int count, int from = 0) {
    QStringList tips;
    for (int i = from; i < from + count; ++i)
        tips.append(QStringLiteral("01  02  03  04  %1  %2  - 0").arg(two(5 + i / 40), two(10 + i % 40)));
    return tips;
}

TEST_F(AddTipsTest, AllOrNothingAgainstTheCapacityLimit) {
    capacity.setGrenze(100);
    storeTips(someTips(80));
    // Eight numbers make 28 tips, against 100 − 80 = 20 free places, so nothing may be added and
    // the message names both counts.
    const QStringList system = SystemTip::combinations({11, 12, 13, 14, 15, 16, 17, 18}, 4); // 28 tips

    const AddTips::Outcome refused = add(system);
    EXPECT_EQ(refused.added, 0);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text, "Die Liste hat nur noch 20 Plätze frei, es sollen aber 28 Tipps aufgenommen "
                                     "werden.\rEs wurde kein Tipp aufgenommen.");
    EXPECT_EQ(refused.message->title, "Sorry");
    EXPECT_EQ(store.count(Keys::Tip), 80);
    EXPECT_EQ(lists.count(), 80);

    // Exactly as many as are free fit.
    store.remove(Keys::Tip);
    // 72 stored plus 28 added fills the limit of 100 exactly. One more tip then meets 0 free
    // places.
    storeTips(someTips(72));
    EXPECT_EQ(add(system).added, 28);
    EXPECT_EQ(lists.count(), 100);
    EXPECT_EQ(store.count(Keys::Tip), 100);
    EXPECT_EQ(*add({someTips(1, 150)}).message, AddTips::capacityRefusal(1, 0));
    EXPECT_TRUE(asked.empty());
}

TEST_F(AddTipsTest, KeysAndListsAsTheSameTipsAddedOneByOne) {
    // Gaps at Tip2 and Tip4, an empty value under Tip6, a key not written the canonical way.
    const QStringList old = someTips(6);
    store.write(Keys::Tip, "Tip0", old[0]);
    store.write(Keys::Tip, "Tip1", old[1]);
    store.write(Keys::Tip, "Tip3", old[2]);
    store.write(Keys::Tip, "Tip5", old[3]);
    store.write(Keys::Tip, "Tip6", "");
    store.write(Keys::Tip, "Tip07", old[4]);
    store.write(Keys::Tip, "Tip8", old[5]);
    // Seven numbers give 7 tips. The reference store receives the same entries and adds the tips
    // one at a time through TipLists::add.
    const QStringList system = SystemTip::combinations({3, 8, 21, 22, 30, 41, 49}, 9);

    QTemporaryDir otherDir;
    SettingsStore other;
    ASSERT_TRUE(other.open(otherDir.filePath("o.sqlite")).ok);
    for (const auto& [key, value] : store.entries(Keys::Tip))
        other.write(Keys::Tip, key, value);
    TipLists oneByOne;
    oneByOne.Tips_Lesen(other, false);
    for (const QString& tip : system)
        ASSERT_TRUE(oneByOne.add(other, tip, false));

    lists.Tips_Lesen(store, false);
    EXPECT_EQ(add(system).added, 7);
    // Adding in one call must leave the same keys, values and list orders as adding one at a time.
    // The first four tips fill Tip2, Tip4, Tip6 and Tip7.
    EXPECT_EQ(store.entries(Keys::Tip), other.entries(Keys::Tip));
    EXPECT_EQ(store.read(Keys::Tip, "Tip2"), system[0]);
    EXPECT_EQ(store.read(Keys::Tip, "Tip4"), system[1]);
    EXPECT_EQ(store.read(Keys::Tip, "Tip6"), system[2]);
    EXPECT_EQ(store.read(Keys::Tip, "Tip7"), system[3]);
    EXPECT_EQ(lists.sorted(), oneByOne.sorted());
    EXPECT_EQ(lists.internal(), oneByOne.internal());
    TipLists reread;
    reread.Tips_Lesen(store, false);
    EXPECT_EQ(lists.sorted(), reread.sorted());
}

TEST_F(AddTipsTest, TipsAlreadyListedAreNamedInOneQuestion) {
    const QStringList system = SystemTip::combinations({1, 2, 3, 4, 5, 6, 7, 8}, 0);
    // system[3] is stored twice, but the question names each duplicate once, in the system's
    // order: system[3] before system[27].
    const QStringList before = {system[27], someTips(1)[0], system[3], system[3]};

    storeTips(before);
    answers = {Message::Button::No};
    // Answering No skips the two duplicates: 28 − 2 = 26 are added and the lists hold 4 + 26 = 30.
    EXPECT_EQ(add(system).added, 26);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Diese 2 Tipps sind bereits in der Liste drin:\r" + system[3] + "\r" + system[27] +
                                 "\rTrotzdem noch einmal einfügen? Mit „Nein“ werden sie übersprungen.");
    EXPECT_EQ(asked[0].title, "Schon drin..");
    EXPECT_EQ(asked[0].buttons, Message::Buttons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, Message::Button::No);
    EXPECT_EQ(lists.count(), 30);
    EXPECT_EQ(lists.sorted().count(system[3]), 2);

    store.remove(Keys::Tip);
    storeTips(before);
    asked.clear();
    // Answering Yes adds all 28, so system[3] is listed three times and the total is 32.
    answers = {Message::Button::Yes};
    EXPECT_EQ(add(system).added, 28);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(lists.count(), 32);
    EXPECT_EQ(lists.sorted().count(system[3]), 3);
    EXPECT_EQ(store.count(Keys::Tip), 32);
}

TEST_F(AddTipsTest, ManyDuplicatesAreNamedUpToTenAndCounted) {
    // When all 84 are already listed, the question names only the first ten and counts the rest:
    // 84 − 10 = 74. Answering No leaves nothing to add and ends with a message saying so.
    const QStringList system = SystemTip::combinations({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0); // 84
    storeTips(system.mid(0, 84));
    answers = {Message::Button::No};
    const AddTips::Outcome outcome = add(system);
    EXPECT_EQ(outcome.added, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.startsWith("Diese 84 Tipps sind bereits in der Liste drin:\r" + system[0] + "\r"));
    EXPECT_TRUE(asked[0].text.contains("\r" + system[9] + "\r… und 74 weitere\r"));
    EXPECT_FALSE(asked[0].text.contains(system[10]));
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Alle Tipps stehen bereits in der Liste; es wurde keiner aufgenommen.");
    EXPECT_EQ(store.count(Keys::Tip), 84);
}

TEST_F(AddTipsTest, AHeldStoreRefusesTheWholeSystemAndTheListsStayAsTheyWere) {
    storeTips(someTips(5));
    const QStringList before = lists.sorted();
    // A child process holds the store file, so the write of all 210 tips fails. Neither the lists
    // nor the store may show any of them, which the direct query confirms.
    const pid_t holder = StoreFaults::holdInChild(store.path(), 10, false);
    ASSERT_GT(holder, 0);
    const AddTips::Outcome outcome = add(SystemTip::combinations({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 2));
    StoreFaults::release(holder);
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(lists.sorted(), before);
    EXPECT_EQ(lists.count(), 5);
    EXPECT_EQ(store.count(Keys::Tip), 5);
    EXPECT_EQ(StoreFaults::query(store.path(), "SELECT count(*) FROM entries WHERE section = 'Tip'"), QStringList{"5"});
}

} // namespace
