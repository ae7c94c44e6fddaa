#include "tips/tip_lists.h"

#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_mask.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace {

// Indexes from here on cannot be the first free one of any list the program keeps (at most
// 30,000 tips), so they need no bit.
constexpr int IndexBitsLimit = 1 << 20;

char16_t unit(QChar c) {
    return c.unicode();
}
char16_t unit(char c) {
    return char16_t(static_cast<unsigned char>(c));
}

// The index of a key written the canonical way: "Tip" and 1 to 9 digits without leading zeros.
template <typename Text> int canonicalIndexOf(const Text& key) {
    const qsizetype digits = key.size() - 3;
    if (digits < 1 || digits > 9 || unit(key[0]) != u'T' || unit(key[1]) != u'i' || unit(key[2]) != u'p' ||
        (digits > 1 && unit(key[3]) == u'0'))
        return -1;
    int index = 0;
    for (qsizetype i = 3; i < key.size(); ++i) {
        const char16_t c = unit(key[i]);
        if (c < u'0' || c > u'9')
            return -1;
        index = index * 10 + (c - u'0');
    }
    return index;
}

int canonicalIndex(const QString& key) {
    return canonicalIndexOf(key);
}

// Whether case folding changes the text; the tips the program writes are digits, blanks and a hyphen.
bool foldingChanges(const QString& text) {
    // One pass without early exits screens out the usual text; it runs once per tip at start-up.
    // Only a text with an ASCII capital or a unit beyond ASCII is folded to see.
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    char16_t suspect = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        suspect |= char16_t(char16_t(s[i] - u'A') < 26) | char16_t(s[i] & 0xFF80);
    return suspect != 0 && text.toCaseFolded() != text;
}

// The first 28 UTF-16 units of a text (a whole tip) in seven words, so that the comparisons of a
// sort are integer comparisons; units past the end count as 0 and leave the decision to the texts.
constexpr int SortWords = 7;
struct SortKey {
    std::uint64_t word[SortWords];
    qsizetype index;
};

// A text in exactly the form the program writes tips ("03  11  17  28  40  49  - 5") as its 13
// digits, four bits each: between such texts the digits alone decide the order. -1 for any other text.
std::int64_t tipDigits(const QString& text) {
    constexpr char Form[] = "dd  dd  dd  dd  dd  dd  - d";
    constexpr size_t Size = sizeof(Form) - 1;
    if (text.size() != qsizetype(Size))
        return -1;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    std::uint64_t digits = 0;
    unsigned bad = 0;
    // Unrolled, each position's test is known when compiling.
#pragma GCC unroll 32
    for (size_t i = 0; i < Size; ++i) {
        if (Form[i] == 'd') {
            const unsigned d = unsigned(s[i]) - u'0';
            bad |= unsigned(d > 9);
            digits = (digits << 4) | (d & 15);
        } else {
            bad |= unsigned(s[i]) ^ unsigned(Form[i]);
        }
    }
    return bad != 0 ? -1 : std::int64_t(digits);
}

// Sorts (digits, position) pairs by their digits, stable: four counting passes over 13 bits each
// of the 52 bits that 13 digits take. A few times faster than a comparison sort at 30,000 tips.
void sortByDigits(std::vector<std::pair<std::int64_t, qsizetype>>& entries) {
    constexpr int Bits = 13;
    constexpr int Passes = 4;
    constexpr size_t Buckets = size_t(1) << Bits;
    static_assert(Bits * Passes >= 13 * 4);
    if (entries.size() < 1000) {
        // Positions break ties, so this order is the stable one too.
        std::sort(entries.begin(), entries.end());
        return;
    }
    std::vector<size_t> starts(Buckets * Passes, 0);
    for (const auto& entry : entries) {
        for (int pass = 0; pass < Passes; ++pass)
            ++starts[size_t(pass) * Buckets + ((std::uint64_t(entry.first) >> (pass * Bits)) & (Buckets - 1))];
    }
    std::vector<std::pair<std::int64_t, qsizetype>> sorted(entries.size());
    for (int pass = 0; pass < Passes; ++pass) {
        size_t* start = starts.data() + size_t(pass) * Buckets;
        // A pass whose bits are the same for every entry would leave the order as it is.
        if (std::count(start, start + Buckets, entries.size()) == 1)
            continue;
        size_t sum = 0;
        for (size_t b = 0; b < Buckets; ++b)
            sum += std::exchange(start[b], sum);
        for (const auto& entry : entries)
            sorted[start[(std::uint64_t(entry.first) >> (pass * Bits)) & (Buckets - 1)]++] = entry;
        entries.swap(sorted);
    }
}

// The order of a list of well-formed tips: one integer per text.
bool tipFormOrder(const QString* keys, qsizetype n, std::vector<qsizetype>& order) {
    std::vector<std::pair<std::int64_t, qsizetype>> digits(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        digits[size_t(i)] = {tipDigits(keys[i]), i};
        if (digits[size_t(i)].first < 0)
            return false;
    }
    // Equal digits are equal texts; a stable sort keeps them in their present order.
    sortByDigits(digits);
    order.reserve(size_t(n));
    for (const auto& entry : digits)
        order.push_back(entry.second);
    return true;
}

// The positions of keys[0 .. n) in ascending order, equal keys in their present order: exactly
// what std::stable_sort with QString's operator< gives.
std::vector<qsizetype> stableOrder(const QString* keys, qsizetype n) {
    if (std::vector<qsizetype> order; tipFormOrder(keys, n, order))
        return order;
    std::vector<SortKey> sortKeys(static_cast<size_t>(n));
    bool packed = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& text = keys[i];
        const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype size = text.size();
        SortKey& key = sortKeys[size_t(i)];
        key.index = i;
        for (int w = 0; w < SortWords; ++w) {
            std::uint64_t word = 0;
            for (int k = 0; k < 4; ++k) {
                const qsizetype at = w * 4 + k;
                const char16_t unit = at < size ? s[at] : u'\0';
                // Surrogates are left to QString's own comparison.
                packed = packed && unit < 0xD800;
                word = (word << 16) | unit;
            }
            key.word[w] = word;
        }
    }
    const auto textLess = [keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; };
    if (packed) {
        std::sort(sortKeys.begin(), sortKeys.end(), [&](const SortKey& a, const SortKey& b) {
            for (int w = 0; w < SortWords; ++w) {
                if (a.word[w] != b.word[w])
                    return a.word[w] < b.word[w];
            }
            if (textLess(a.index, b.index))
                return true;
            if (textLess(b.index, a.index))
                return false;
            return a.index < b.index;
        });
    } else {
        std::stable_sort(sortKeys.begin(), sortKeys.end(),
                         [&](const SortKey& a, const SortKey& b) { return textLess(a.index, b.index); });
    }
    std::vector<qsizetype> order;
    order.reserve(size_t(n));
    for (const SortKey& key : sortKeys)
        order.push_back(key.index);
    return order;
}

template <typename T> void insertAt(std::vector<T>& v, int row, const T& value) {
    v.insert(v.begin() + row, value);
}

} // namespace

TipLists::Observer::~Observer() {
    if (m_observed)
        m_observed->removeObserver(this);
}

TipLists::~TipLists() {
    for (Observer* observer : m_observers)
        observer->m_observed = nullptr;
}

void TipLists::addObserver(Observer* observer) {
    if (observer->m_observed)
        observer->m_observed->removeObserver(observer);
    observer->m_observed = this;
    m_observers.push_back(observer);
}

void TipLists::removeObserver(Observer* observer) {
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it == m_observers.end())
        return;
    observer->m_observed = nullptr;
    m_observers.erase(it);
}

void TipLists::beginReset(View view) {
    if (!m_quiet)
        for (Observer* observer : m_observers)
            observer->beginReset(view);
}

void TipLists::endReset(View view) {
    if (!m_quiet)
        for (Observer* observer : m_observers)
            observer->endReset(view);
}

void TipLists::resetModels() {
    beginReset(View::Sorted);
    endReset(View::Sorted);
    beginReset(View::Internal);
    endReset(View::Internal);
}

void TipLists::insertRow(View view, int row, const QString& text, std::uint64_t mask) {
    List& l = view == View::Sorted ? m_sorted : m_internal;
    if (!m_quiet)
        for (Observer* observer : m_observers)
            observer->beginInsert(view, row);
    l.texts.insert(row, text);
    insertAt(l.masks, row, mask);
    if (!m_quiet)
        for (Observer* observer : m_observers)
            observer->endInsert(view);
}

void TipLists::removeRow(View view, int row) {
    List& l = view == View::Sorted ? m_sorted : m_internal;
    if (!m_quiet)
        for (Observer* observer : m_observers)
            observer->beginRemove(view, row);
    l.texts.removeAt(row);
    l.masks.erase(l.masks.begin() + row);
    if (!m_quiet)
        for (Observer* observer : m_observers)
            observer->endRemove(view);
}

void TipLists::useKey(int index, const QString& text, int delta) {
    if (index < 0)
        return;
    if (text.isEmpty()) {
        m_emptyIndexed += delta;
        return;
    }
    if (index >= IndexBitsLimit)
        return;
    const size_t word = size_t(index) / 64;
    if (word >= m_usedIndexes.size())
        m_usedIndexes.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t(1) << (index % 64);
    if (delta > 0)
        m_usedIndexes[word] |= bit;
    else
        m_usedIndexes[word] &= ~bit;
}

void TipLists::countText(const QString& text, int delta) {
    if (foldingChanges(text))
        m_foldable += delta;
}

int TipLists::firstFreeIndex() const {
    for (size_t w = 0; w < m_usedIndexes.size(); ++w) {
        if (m_usedIndexes[w] != ~std::uint64_t(0))
            return int(w * 64 + size_t(std::countr_one(m_usedIndexes[w])));
    }
    return int(m_usedIndexes.size() * 64);
}

void TipLists::forgetAll() {
    m_sorted = {};
    m_internal = {};
    m_stored.clear();
    m_usedIndexes.clear();
    m_emptyIndexed = 0;
    m_foldable = 0;
}

void TipLists::Tips_Lesen(const SettingsStore& store, bool tauschen) {
    beginReset(View::Sorted);
    beginReset(View::Internal);
    forgetAll();

    // Taken before the tips: a change another copy stores in between is read again next time.
    m_seenVersion = store.dataVersion();
    store.forEachEntry(Keys::Tip, [this](QByteArrayView key, const QString& text) {
        const int index = canonicalIndexOf(key);
        const std::uint64_t mask = TipMask::of(text);
        m_stored.push_back({text, mask, index, index < 0 ? QString::fromUtf8(key) : QString()});
        useKey(index, text, +1);
        countText(text, +1);
        m_internal.texts.append(text);
        m_internal.masks.push_back(mask);
    });
    const qsizetype n = m_internal.texts.size();
    m_sorted = m_internal;
    m_internalIsStored = true;
    m_order = Order::Unsorted;
    if (m_drehenTips2) {
        m_drehenTips2 = false;
        std::reverse(m_internal.texts.begin(), m_internal.texts.end());
        std::reverse(m_internal.masks.begin(), m_internal.masks.end());
        m_internalIsStored = n < 2;
    }
    sortList(tauschen);
    endReset(View::Internal);
    endReset(View::Sorted);
}

void TipLists::Tips2_Drehen() {
    if (!m_drehenTips2)
        return;
    m_drehenTips2 = false;
    beginReset(View::Internal);
    std::reverse(m_internal.texts.begin(), m_internal.texts.end());
    std::reverse(m_internal.masks.begin(), m_internal.masks.end());
    if (m_internal.texts.size() > 1)
        m_internalIsStored = false;
    endReset(View::Internal);
}

void TipLists::Tips_Sortieren(bool tauschen) {
    beginReset(View::Sorted);
    sortList(tauschen);
    endReset(View::Sorted);
}

void TipLists::sortList(bool tauschen) {
    const Order wanted = tauschen ? Order::Descending : Order::Ascending;
    const qsizetype n = m_sorted.texts.size();
    if (m_foldable == 0 && m_order != Order::Unsorted) {
        // Texts that compare equal are then the same text, so sorting a sorted list again gives the
        // same texts in the same places, and the other direction is the reverse.
        if (m_order != wanted) {
            std::reverse(m_sorted.texts.begin(), m_sorted.texts.end());
            std::reverse(m_sorted.masks.begin(), m_sorted.masks.end());
        }
    } else {
        // Case-insensitive ascending order, equal texts in their present order. Only texts that
        // folding changes are compared in their folded form.
        std::vector<QString> folded;
        if (m_foldable > 0) {
            folded.reserve(size_t(n));
            for (const QString& text : std::as_const(m_sorted.texts))
                folded.push_back(foldingChanges(text) ? text.toCaseFolded() : text);
        }
        const QString* keys = m_foldable > 0 ? folded.data() : m_sorted.texts.constData();
        const std::vector<qsizetype> order = stableOrder(keys, n);
        List result;
        result.texts.reserve(n);
        result.masks.reserve(size_t(n));
        const auto take = [&](qsizetype i) {
            result.texts.append(m_sorted.texts.at(i));
            result.masks.push_back(m_sorted.masks[size_t(i)]);
        };
        if (tauschen)
            std::for_each(order.rbegin(), order.rend(), take);
        else
            std::for_each(order.begin(), order.end(), take);
        m_sorted = std::move(result);
    }
    m_order = wanted;
}

void TipLists::append(const QString& text, const QString& key) {
    const std::uint64_t mask = TipMask::of(text);
    if (!key.isNull()) {
        const int index = canonicalIndex(key);
        const auto it =
            index >= 0 && m_emptyIndexed > 0
                ? std::find_if(m_stored.begin(), m_stored.end(), [&](const Stored& s) { return s.index == index; })
                : m_stored.end();
        if (it != m_stored.end()) {
            // The store rewrote the key where it stands; the view shows the text at its end.
            useKey(index, it->text, -1);
            it->text = text;
            it->mask = mask;
            m_internalIsStored = false;
        } else {
            m_stored.push_back({text, TipMask::of(text), index, index < 0 ? key : QString()});
        }
        useKey(index, text, +1);
    } else {
        m_internalIsStored = false;
    }
    countText(text, +1);
    insertRow(View::Internal, int(m_internal.texts.size()), text, mask);
    insertRow(View::Sorted, int(m_sorted.texts.size()), text, mask);
    if (m_sorted.texts.size() > 1)
        m_order = Order::Unsorted;
}

void TipLists::appendAll(const QList<QPair<QString, QString>>& tips) {
    beginReset(View::Sorted);
    beginReset(View::Internal);
    m_quiet = true;
    for (const auto& [text, key] : tips)
        append(text, key);
    m_quiet = false;
    endReset(View::Internal);
    endReset(View::Sorted);
}

void TipLists::clear() {
    beginReset(View::Sorted);
    beginReset(View::Internal);
    forgetAll();
    m_internalIsStored = true;
    m_order = Order::Unsorted;
    endReset(View::Internal);
    endReset(View::Sorted);
}

void TipLists::tauschen(bool checked) {
    if (checked)
        Drehen_Vormerken();
    Tips2_Drehen();
    Tips_Sortieren(checked);
}

bool TipLists::quickSortedChanges(bool tauschen) const {
    return m_foldable == 0 && m_order == (tauschen ? Order::Descending : Order::Ascending);
}

int TipLists::sortedInsertRow(const QString& text) const {
    // Where sorting the list with `text` appended would put it: after its equals.
    const auto& t = m_sorted.texts;
    const auto it = m_order == Order::Ascending
                        ? std::upper_bound(t.begin(), t.end(), text)
                        : std::partition_point(t.begin(), t.end(), [&](const QString& e) { return text < e; });
    return int(it - t.begin());
}

int TipLists::sortedRowOf(const QString& text) const {
    const auto& t = m_sorted.texts;
    const auto it = m_order == Order::Ascending
                        ? std::lower_bound(t.begin(), t.end(), text)
                        : std::partition_point(t.begin(), t.end(), [&](const QString& e) { return text < e; });
    return it != t.end() && *it == text ? int(it - t.begin()) : -1;
}

bool TipLists::contains(const QString& text) const {
    if (m_foldable == 0 && m_order != Order::Unsorted)
        return sortedRowOf(text) >= 0;
    return m_sorted.texts.contains(text);
}

int TipLists::storedLowest(const QString& text, int maxIndex) const {
    // The masks rule out nearly every other text without looking at it.
    const std::uint64_t mask = TipMask::of(text);
    int found = -1;
    for (size_t p = 0; p < m_stored.size(); ++p) {
        const Stored& s = m_stored[p];
        if (s.mask == mask && s.index >= 0 && s.index <= maxIndex &&
            (found < 0 || s.index < m_stored[size_t(found)].index) && s.text == text)
            found = int(p);
    }
    return found;
}

void TipLists::internalFromStored() {
    m_internal = {};
    m_internal.texts.reserve(qsizetype(m_stored.size()));
    m_internal.masks.reserve(m_stored.size());
    for (const Stored& s : m_stored) {
        m_internal.texts.append(s.text);
        m_internal.masks.push_back(s.mask);
    }
    m_internalIsStored = true;
}

bool TipLists::followStore(const SettingsStore& store, bool tauschen) {
    const std::optional<qint64> version = store.dataVersion();
    if (!version || version == m_seenVersion)
        return false;
    Tips_Lesen(store, tauschen);
    return true;
}

QString TipLists::keyOf(const Stored& stored) {
    return stored.index >= 0 ? Keys::tip(stored.index) : stored.oddKey;
}

// Every change below runs in one transaction of the store: once it has begun, no other running
// copy of the program can store anything until it ends. Inside it the lists first catch up with
// what another copy stored, and each write is checked by the store all the same: a key is written
// only while it is free and deleted only while it holds the text the lists show. Where the store
// says otherwise, it chooses the key itself and the lists are read again.

std::optional<TipLists::Rows> TipLists::add(SettingsStore& store, const QString& text, bool tauschen) {
    using Checked = SettingsStore::Checked;
    SettingsStore::Transaction transaction(store);
    followStore(store, tauschen);
    const int index = firstFreeIndex();
    // A key that holds the empty text is rewritten where it stands in the store's order.
    bool reread = m_drehenTips2 ||
                  (m_emptyIndexed > 0 &&
                   std::any_of(m_stored.begin(), m_stored.end(), [&](const Stored& s) { return s.index == index; }));
    Checked written = store.writeIfFree(Keys::Tip, Keys::tip(index), text);
    if (written == Checked::Changed) {
        reread = true;
        written = store.write(Keys::Tip, Keys::tip(store.firstFreeTipIndex(Keys::Tip)), text) ? Checked::Done
                                                                                              : Checked::Failed;
    }
    if (written != Checked::Done || !transaction.commit())
        return std::nullopt;

    Rows rows;
    if (reread) {
        Tips_Lesen(store, tauschen);
        rows.internal = int(m_internal.texts.lastIndexOf(text));
        rows.sorted = int(m_sorted.texts.indexOf(text));
        return rows;
    }
    const std::uint64_t mask = TipMask::of(text);
    m_stored.push_back({text, mask, index, {}});
    useKey(index, text, +1);
    countText(text, +1);
    rows.internal = int(m_internal.texts.size());
    insertRow(View::Internal, rows.internal, text, mask);
    if (quickSortedChanges(tauschen)) {
        rows.sorted = sortedInsertRow(text);
        insertRow(View::Sorted, rows.sorted, text, mask);
    } else {
        insertRow(View::Sorted, int(m_sorted.texts.size()), text, mask);
        m_order = Order::Unsorted;
        Tips_Sortieren(tauschen);
        rows.sorted = int(m_sorted.texts.indexOf(text));
    }
    return rows;
}

bool TipLists::remove(SettingsStore& store, const QString& text, int maxIndex, bool tauschen) {
    using Checked = SettingsStore::Checked;
    SettingsStore::Transaction transaction(store);
    followStore(store, tauschen);
    const int p = text.isEmpty() || m_drehenTips2 ? -1 : storedLowest(text, maxIndex);
    const Checked removed =
        p < 0 ? Checked::Changed : store.removeIfHolding(Keys::Tip, keyOf(m_stored[size_t(p)]), text);
    if (removed == Checked::Failed)
        return false;
    if (removed == Checked::Changed) {
        // The empty text also matches keys that are missing: the store works that out, and the
        // lists then show what it holds, whether it deleted something or not.
        store.removeLowestTip(Keys::Tip, text, maxIndex);
        transaction.commit();
        Tips_Lesen(store, tauschen);
        return true;
    }
    if (!transaction.commit())
        return false;

    const Stored gone = m_stored[size_t(p)];
    m_stored.erase(m_stored.begin() + p);
    useKey(gone.index, gone.text, -1);
    countText(gone.text, -1);
    if (m_internalIsStored) {
        removeRow(View::Internal, p);
    } else {
        beginReset(View::Internal);
        internalFromStored();
        endReset(View::Internal);
    }
    const int row = quickSortedChanges(tauschen) ? sortedRowOf(text) : -1;
    if (row >= 0) {
        removeRow(View::Sorted, row);
    } else {
        beginReset(View::Sorted);
        m_sorted = m_internal;
        m_order = Order::Unsorted;
        sortList(tauschen);
        endReset(View::Sorted);
    }
    return true;
}

std::optional<TipLists::Rows> TipLists::replace(SettingsStore& store, const QString& oldText, const QString& newText,
                                                int maxIndex, bool tauschen) {
    using Checked = SettingsStore::Checked;
    SettingsStore::Transaction transaction(store);
    followStore(store, tauschen);

    // The lists decide the keys only in the plain case; otherwise, and wherever the store finds
    // them wrong, the store does and the lists are read again.
    bool reread = oldText.isEmpty() || m_drehenTips2 || m_emptyIndexed > 0;
    bool failed = false;
    bool oldGone = false;
    bool newStored = false;
    const int p = reread ? -1 : storedLowest(oldText, maxIndex);
    const Stored gone = p >= 0 ? m_stored[size_t(p)] : Stored{};
    int index = -1;
    if (!reread) {
        const Checked removed = p < 0 ? Checked::Done : store.removeIfHolding(Keys::Tip, keyOf(gone), oldText);
        failed = removed == Checked::Failed;
        oldGone = removed == Checked::Done;
        if (oldGone) {
            useKey(gone.index, gone.text, -1);
            index = firstFreeIndex();
            useKey(gone.index, gone.text, +1);
            const Checked written = store.writeIfFree(Keys::Tip, Keys::tip(index), newText);
            failed = written == Checked::Failed;
            newStored = written == Checked::Done;
        }
        reread = !failed && !newStored;
    }
    if (reread && !failed) {
        if (!oldGone)
            store.removeLowestTip(Keys::Tip, oldText, maxIndex);
        failed = !store.write(Keys::Tip, Keys::tip(store.firstFreeTipIndex(Keys::Tip)), newText);
    }
    if (failed || !transaction.commit())
        return std::nullopt;
    if (reread) {
        Tips_Lesen(store, tauschen);
        return Rows{int(m_sorted.texts.indexOf(newText)), int(m_internal.texts.lastIndexOf(newText))};
    }

    const std::uint64_t mask = TipMask::of(newText);
    if (p >= 0) {
        m_stored.erase(m_stored.begin() + p);
        useKey(gone.index, gone.text, -1);
        countText(gone.text, -1);
    }
    m_stored.push_back({newText, mask, index, {}});
    useKey(index, newText, +1);
    countText(newText, +1);

    Rows rows;
    if (m_internalIsStored) {
        if (p >= 0)
            removeRow(View::Internal, p);
        rows.internal = int(m_internal.texts.size());
        insertRow(View::Internal, rows.internal, newText, mask);
    } else {
        beginReset(View::Internal);
        internalFromStored();
        endReset(View::Internal);
        rows.internal = int(m_internal.texts.size()) - 1;
    }
    const int oldRow = quickSortedChanges(tauschen) && p >= 0 ? sortedRowOf(oldText) : -1;
    if (quickSortedChanges(tauschen) && (p < 0 || oldRow >= 0)) {
        if (oldRow >= 0)
            removeRow(View::Sorted, oldRow);
        rows.sorted = sortedInsertRow(newText);
        insertRow(View::Sorted, rows.sorted, newText, mask);
    } else {
        beginReset(View::Sorted);
        m_sorted = m_internal;
        m_order = Order::Unsorted;
        sortList(tauschen);
        endReset(View::Sorted);
        rows.sorted = int(m_sorted.texts.indexOf(newText));
    }
    return rows;
}

bool TipLists::removeAll(SettingsStore& store, bool tauschen) {
    SettingsStore::Transaction transaction(store);
    const std::optional<qint64> version = store.dataVersion();
    if (version && version != m_seenVersion) {
        // Another copy changed the store: only the tips these lists show go, each while its key
        // still holds it; what the other copy stored stays and is shown.
        for (const Stored& s : m_stored) {
            if (store.removeIfHolding(Keys::Tip, keyOf(s), s.text) == SettingsStore::Checked::Failed)
                return false;
        }
        if (!transaction.commit())
            return false;
        Tips_Lesen(store, tauschen);
        return true;
    }
    if (!store.remove(Keys::Tip) || !transaction.commit())
        return false;
    clear();
    return true;
}
