#include "tips/tip_lists.h"

#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_mask.h"
#include "tips/tip_text.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <system_error>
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

// A text in exactly the form the program writes tips ("03  11  17  28  40  49  - 5") as one
// integer that orders such texts as the texts compare: the six numbers in six bits each, first
// number highest, then the Superzahl digit. NoTipKey for any other text, and for numbers past 63.
constexpr std::uint64_t NoTipKey = ~std::uint64_t(0);
constexpr int TipKeyBits = 6 * 6 + 4;

template <typename Unit> std::uint64_t tipKey(const Unit* s, qsizetype size) {
    using TipMask::Detail::unitValue;
    if (size != TipText::Length)
        return NoTipKey;
    std::uint64_t key = 0;
    unsigned bad = 0;
    for (int i = 0; i < TipText::NumberCount; ++i) {
        const int at = TipText::numberOffset(i);
        const unsigned hi = unitValue(s[at]) - u'0';
        const unsigned lo = unitValue(s[at + 1]) - u'0';
        const unsigned value = hi * 10 + lo;
        bad |= unsigned(hi > 9) | unsigned(lo > 9) | unsigned(value > 63);
        bad |= (unitValue(s[at + 2]) ^ u' ') | (unitValue(s[at + 3]) ^ u' ');
        key = (key << 6) | (value & 63);
    }
    // "- " before the Superzahl.
    bad |= (unitValue(s[24]) ^ u'-') | (unitValue(s[25]) ^ u' ');
    const unsigned superzahl = unitValue(s[TipText::SuperzahlOffset]) - u'0';
    bad |= unsigned(superzahl > 9);
    key = (key << 4) | (superzahl & 15);
    return bad != 0 ? NoTipKey : key;
}

std::uint64_t tipKey(const QString& text) {
    return tipKey(text.constData(), text.size());
}

// The positions 0 .. n-1 ordered by their tip keys, equal keys in position order. Each key goes
// with its position into one word, so that a least-significant-digit radix sort, stable by
// nature, moves eight bytes per entry and pass. At 30,000 tips several times faster than a
// comparison sort.
constexpr int PositionBits = 64 - TipKeyBits;

std::vector<qsizetype> orderByTipKeys(const std::vector<std::uint64_t>& keys) {
    constexpr int Bits = 10;
    constexpr int Passes = (TipKeyBits + Bits - 1) / Bits;
    constexpr size_t Buckets = size_t(1) << Bits;
    const size_t n = keys.size();
    Q_ASSERT(n < (size_t(1) << PositionBits));
    std::vector<std::uint64_t> entries(n);
    for (size_t i = 0; i < n; ++i)
        entries[i] = (keys[i] << PositionBits) | i;
    if (n < 1000) {
        std::sort(entries.begin(), entries.end());
    } else {
        std::vector<std::uint32_t> starts(Buckets * Passes, 0);
        const auto bucket = [](std::uint64_t entry, int pass) {
            return size_t(entry >> (PositionBits + pass * Bits)) & (Buckets - 1);
        };
        for (const std::uint64_t entry : entries) {
            for (int pass = 0; pass < Passes; ++pass)
                ++starts[size_t(pass) * Buckets + bucket(entry, pass)];
        }
        std::vector<std::uint64_t> sorted(n);
        for (int pass = 0; pass < Passes; ++pass) {
            std::uint32_t* start = starts.data() + size_t(pass) * Buckets;
            // A pass whose bits are the same for every entry would leave the order as it is.
            if (std::count(start, start + Buckets, std::uint32_t(n)) == 1)
                continue;
            std::uint32_t sum = 0;
            for (size_t b = 0; b < Buckets; ++b)
                sum += std::exchange(start[b], sum);
            for (const std::uint64_t entry : entries)
                sorted[start[bucket(entry, pass)]++] = entry;
            entries.swap(sorted);
        }
    }
    std::vector<qsizetype> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = qsizetype(entries[i] & ((std::uint64_t(1) << PositionBits) - 1));
    return order;
}

// The order of a list of well-formed tips, from their keys; false when a text has none.
bool tipFormOrder(const QString* texts, qsizetype n, std::vector<qsizetype>& order) {
    if (size_t(n) >= (size_t(1) << PositionBits))
        return false;
    std::vector<std::uint64_t> keys(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        keys[size_t(i)] = tipKey(texts[i]);
        if (keys[size_t(i)] == NoTipKey)
            return false;
    }
    order = orderByTipKeys(keys);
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

// Many ASCII texts as QStrings over one shared allocation: one allocation for the thousands of
// tips of a read, where each text of its own would cost one, and freeing them as many again.
// Each text is followed by the zero that ends every QString's data. The references the strings
// hold are counted in advance, so making one costs no atomic operation; a string that is changed
// is copied first, as any shared QString is, so no text ever reaches into another's place.
class SharedTexts {
public:
    // Room for `units` UTF-16 units, terminators included, and exactly `references` strings.
    SharedTexts(qsizetype units, qsizetype references)
        : m_block(units, Qt::Uninitialized)
        , m_next(reinterpret_cast<char16_t*>(m_block.data()))
        , m_left(references) {
        Q_ASSERT(references <= std::numeric_limits<int>::max() - 1);
        if (references > 0)
            m_block.data_ptr().d_ptr()->ref_.fetchAndAddRelaxed(int(references));
    }
    SharedTexts(const SharedTexts&) = delete;
    SharedTexts& operator=(const SharedTexts&) = delete;
    ~SharedTexts() { Q_ASSERT(m_left == 0); }

    // Copies a non-empty ASCII text in; where it starts.
    char16_t* put(QByteArrayView ascii) {
        char16_t* at = m_next;
        for (qsizetype i = 0; i < ascii.size(); ++i)
            at[i] = char16_t(static_cast<unsigned char>(ascii[i]));
        at[ascii.size()] = u'\0';
        m_next += ascii.size() + 1;
        return at;
    }
    // One of the strings counted in advance, over a text put in before.
    QString adopt(char16_t* at, qsizetype size) {
        Q_ASSERT(m_left > 0);
        --m_left;
        return QString(QString::DataPointer(m_block.data_ptr().d_ptr(), at, size));
    }
    QString adopt(const QString& shared) {
        return adopt(const_cast<char16_t*>(reinterpret_cast<const char16_t*>(shared.constData())), shared.size());
    }

private:
    QString m_block;
    char16_t* m_next;
    qsizetype m_left;
};

// Notes that the canonical key with `index` holds (delta +1) or no longer holds (-1) `text`.
void markKey(std::vector<std::uint64_t>& usedIndexes, int& emptyIndexed, int index, const QString& text, int delta) {
    if (index < 0)
        return;
    if (text.isEmpty()) {
        emptyIndexed += delta;
        return;
    }
    if (index >= IndexBitsLimit)
        return;
    const size_t word = size_t(index) / 64;
    if (word >= usedIndexes.size())
        usedIndexes.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t(1) << (index % 64);
    if (delta > 0)
        usedIndexes[word] |= bit;
    else
        usedIndexes[word] &= ~bit;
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
    markKey(m_usedIndexes, m_emptyIndexed, index, text, delta);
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

TipLists::Reading TipLists::readRows(const SettingsStore::RawEntries& rows) {
    Reading r;
    const qsizetype n = rows.size();
    // First what each text is, from its bytes. The texts the program writes are ASCII: they need
    // no decoding, and only an ASCII capital can change under case folding.
    enum : std::uint8_t { Ascii = 1, Capital = 2 };
    std::vector<std::uint8_t> kinds(static_cast<size_t>(n));
    qsizetype units = 0;
    qsizetype shared = 0;
    // The sort keys of the texts, while every text has one.
    std::vector<std::uint64_t> sortKeys;
    bool keyed = size_t(n) < (size_t(1) << PositionBits);
    if (keyed)
        sortKeys.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView value = rows.value(i);
        unsigned char high = 0;
        bool capital = false;
        for (const char c : value) {
            high |= static_cast<unsigned char>(c);
            capital |= static_cast<unsigned char>(c - 'A') < 26;
        }
        const bool ascii = high < 0x80;
        kinds[size_t(i)] = std::uint8_t((ascii ? Ascii : 0) | (capital ? Capital : 0));
        if (ascii && !value.isEmpty()) {
            units += value.size() + 1;
            ++shared;
        }
        if (keyed) {
            const std::uint64_t sortKey = ascii ? tipKey(value.data(), value.size()) : NoTipKey;
            keyed = sortKey != NoTipKey;
            sortKeys.push_back(sortKey);
        }
    }

    // Each shared text is held by the stored entries and the internal view, and by the sorted
    // view when it is made here (every text is then a tip, so ASCII and not empty).
    SharedTexts texts(units, shared * 2 + (keyed ? n : 0));
    r.stored.reserve(size_t(n));
    r.internal.texts.reserve(n);
    r.internal.masks.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView key = rows.key(i);
        const QByteArrayView value = rows.value(i);
        const bool ascii = kinds[size_t(i)] & Ascii;
        QString text;
        QString listed;
        std::uint64_t mask = 0;
        if (ascii && !value.isEmpty()) {
            char16_t* at = texts.put(value);
            text = texts.adopt(at, value.size());
            listed = texts.adopt(at, value.size());
            mask = TipMask::ofUnits(value.data(), value.size());
        } else {
            text = ascii ? QString::fromLatin1(value) : QString::fromUtf8(value);
            listed = text;
            mask = TipMask::of(text);
        }
        const int index = canonicalIndexOf(key);
        markKey(r.usedIndexes, r.emptyIndexed, index, text, +1);
        if (ascii ? (kinds[size_t(i)] & Capital) != 0 : foldingChanges(text))
            ++r.foldable;
        r.internal.texts.append(std::move(listed));
        r.internal.masks.push_back(mask);
        r.stored.push_back({std::move(text), mask, index, index < 0 ? QString::fromUtf8(key) : QString()});
    }
    if (keyed) {
        r.sorted.texts.reserve(n);
        r.sorted.masks.reserve(size_t(n));
        for (const qsizetype i : orderByTipKeys(sortKeys)) {
            const QString& text = r.internal.texts.at(i);
            r.sorted.texts.append(texts.adopt(text));
            r.sorted.masks.push_back(r.internal.masks[size_t(i)]);
        }
        r.sortedReady = true;
    }
    return r;
}

void TipLists::prefetch(const SettingsStore& store) {
    if (m_prefetch.reading.valid() || !store.isOpen())
        return;
    // As Tips_Lesen takes it: before the tips.
    const std::optional<qint64> version = store.dataVersion();
    std::optional<SettingsStore::RawEntries> rows = store.tryRawEntries(Keys::Tip);
    if (!rows)
        return;
    try {
        m_prefetch.reading = std::async(std::launch::async, [rows = std::move(*rows)] { return readRows(rows); });
    } catch (const std::system_error&) {
        // No thread to be had: Tips_Lesen reads as always.
        return;
    }
    m_prefetch.store = &store;
    m_prefetch.version = version;
    m_prefetch.changes = store.changeCount(Keys::Tip);
}

void TipLists::Tips_Lesen(const SettingsStore& store, bool tauschen) {
    std::optional<Reading> reading;
    if (m_prefetch.reading.valid()) {
        Reading fetched = m_prefetch.reading.get();
        // A change of the tips through this store since would be missing from it; changes of
        // other connections are in it, or are read again through the version taken before.
        if (m_prefetch.store == &store && store.changeCount(Keys::Tip) == m_prefetch.changes) {
            reading = std::move(fetched);
            m_seenVersion = m_prefetch.version;
        }
        m_prefetch.store = nullptr;
    }
    if (!reading) {
        // Taken before the tips: a change another copy stores in between is read again next time.
        m_seenVersion = store.dataVersion();
        reading = readRows(store.rawEntries(Keys::Tip));
    }

    beginReset(View::Sorted);
    beginReset(View::Internal);
    forgetAll();
    m_internal = std::move(reading->internal);
    m_stored = std::move(reading->stored);
    m_usedIndexes = std::move(reading->usedIndexes);
    m_emptyIndexed = reading->emptyIndexed;
    m_foldable = reading->foldable;
    if (reading->sortedReady) {
        m_sorted = std::move(reading->sorted);
        m_order = Order::Ascending;
    } else {
        m_sorted = m_internal;
        m_order = Order::Unsorted;
    }
    m_internalIsStored = true;
    if (m_drehenTips2) {
        m_drehenTips2 = false;
        std::reverse(m_internal.texts.begin(), m_internal.texts.end());
        std::reverse(m_internal.masks.begin(), m_internal.masks.end());
        m_internalIsStored = m_internal.texts.size() < 2;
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
