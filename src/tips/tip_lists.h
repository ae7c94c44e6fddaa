#pragma once

#include "settings/settings_store.h"

#include <QStringList>

#include <cstdint>
#include <future>
#include <optional>
#include <vector>

// The two visible tip lists and their orders: the sorted view (Liste_Tips) and the internal-order
// view (Liste_Tips2). Both always hold the same tip texts. Next to each list stands each text's
// mask (TipMask::of), so an evaluation need not read the texts again.
//
// The lists also know what the store holds under section "Tip" (each text with its key, in the
// store's own order), so that a single change is applied where it belongs instead of reading
// and sorting everything again. The result is the same as a full reload would give.
class TipLists {
public:
    enum class View { Sorted, Internal };

    // Hears of every row of a view that comes or goes (a list model). It registers itself with
    // addObserver() and is taken off again when either side ends first.
    class Observer {
    public:
        Observer() = default;
        Observer(const Observer&) = delete;
        Observer& operator=(const Observer&) = delete;
        virtual ~Observer();

        virtual void beginInsert(View view, int row) = 0;
        virtual void endInsert(View view) = 0;
        virtual void beginRemove(View view, int row) = 0;
        virtual void endRemove(View view) = 0;
        virtual void beginReset(View view) = 0;
        virtual void endReset(View view) = 0;

    protected:
        // The lists observed; null once they are gone.
        const TipLists* observed() const { return m_observed; }

    private:
        friend class TipLists;
        TipLists* m_observed = nullptr;
    };

    TipLists() = default;
    TipLists(const TipLists&) = delete;
    TipLists& operator=(const TipLists&) = delete;
    ~TipLists();

    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);

    const QStringList& sorted() const { return m_sorted.texts; }
    const QStringList& internal() const { return m_internal.texts; }
    const QStringList& texts(View view) const { return list(view).texts; }
    const std::vector<std::uint64_t>& masks(View view) const { return list(view).masks; }
    int count() const { return int(m_sorted.texts.size()); }
    bool reversalPending() const { return m_drehenTips2; }

    // Refills both lists from section "Tip" in internal order, then restores both orders.
    void Tips_Lesen(const SettingsStore& store, bool tauschen);
    // Reads section "Tip" now and leaves making the lists of it to another thread, for the next
    // Tips_Lesen: at start-up the window is built meanwhile. That Tips_Lesen takes what was read
    // unless the tips were changed through this store since, or the read failed; it reads as
    // always then.
    void prefetch(const SettingsStore& store);
    // Reverses the internal-order view if a reversal is pending.
    void Tips2_Drehen();
    // Puts the sorted view into ascending (or, when tauschen, descending) text order, ignoring case.
    void Tips_Sortieren(bool tauschen);
    void Drehen_Vormerken() { m_drehenTips2 = true; }

    // Appends a tip text at the end of both lists (the orders are restored by the caller). `key`
    // is the store key it was written under, empty when it is not in the store.
    void append(const QString& text, const QString& key = QString());
    // append() for many (text, key) pairs; the views are told once.
    void appendAll(const QList<QPair<QString, QString>>& tips);
    void clear();

    // The whole Check_Tauschen reordering: pending reversal when checked, then both orders.
    void tauschen(bool checked);

    // Whether `text` is listed.
    bool contains(const QString& text) const;

    // Where a changed tip now stands in each view.
    struct Rows {
        int sorted = -1;
        int internal = -1;
    };

    // Each change of the tips below first reads the lists again when another running copy of the
    // program has changed the store since (followStore), and writes only what the lists show:
    // it never replaces or deletes a tip that copy stored.

    // "Aufnehmen": `text` goes into the store under the first free key, then to the end of the
    // internal view and into the sorted view. Nothing changes when the store refuses.
    std::optional<Rows> add(SettingsStore& store, const QString& text, bool tauschen);
    // Deleting: the lowest key 0..maxIndex holding `text` leaves the store, then the lists show the
    // store's order again. False when the store refused (lists unchanged); for the empty text the
    // lists are read again from the store instead.
    bool remove(SettingsStore& store, const QString& text, int maxIndex, bool tauschen);
    // Editing: `oldText` leaves as remove() does and `newText` comes in as add() does, in one
    // transaction. Nothing changes when the store refuses.
    std::optional<Rows> replace(SettingsStore& store, const QString& oldText, const QString& newText, int maxIndex,
                                bool tauschen);
    // Every tip leaves the store, then the lists. False when the store refused (lists unchanged).
    // Tips another copy stored since the lists were read stay, and the lists show them.
    bool removeAll(SettingsStore& store, bool tauschen);

    // Reads the lists again when another copy has changed the store since they last matched it;
    // true when they were read.
    bool followStore(const SettingsStore& store, bool tauschen);

    // The first index whose key "Tip<index>" holds no tip, as SettingsStore::firstFreeTipIndex finds it.
    int firstFreeIndex() const;

    // Tells every observer that both views may have changed entirely.
    void resetModels();

private:
    struct List {
        QStringList texts;
        std::vector<std::uint64_t> masks;
    };
    struct Stored {
        QString text;
        std::uint64_t mask = 0;
        int index = -1; // of a key "Tip<index>" written the canonical way, else -1
        QString oddKey; // the key when it is not written the canonical way
    };
    enum class Order { Unsorted, Ascending, Descending };
    // All that reading section "Tip" gives, made without the lists: on any thread.
    struct Reading {
        List internal; // the texts in the store's order
        List sorted;   // in ascending order, when every text is in the tip form
        bool sortedReady = false;
        std::vector<Stored> stored;
        std::vector<std::uint64_t> usedIndexes;
        int emptyIndexed = 0;
        int foldable = 0;
    };
    struct Prefetch {
        const SettingsStore* store = nullptr;
        std::optional<qint64> version;
        qint64 changes = 0;
        std::future<Reading> reading;
    };
    static Reading readRows(const SettingsStore::RawEntries& rows);

    const List& list(View view) const { return view == View::Sorted ? m_sorted : m_internal; }

    // Empties the lists and what they know of the store, without telling the views.
    void forgetAll();
    void sortList(bool tauschen);
    void insertRow(View view, int row, const QString& text, std::uint64_t mask);
    void removeRow(View view, int row);
    void beginReset(View view);
    void endReset(View view);
    void useKey(int index, const QString& text, int delta);
    void countText(const QString& text, int delta);
    bool quickSortedChanges(bool tauschen) const;
    int sortedInsertRow(const QString& text) const;
    int sortedRowOf(const QString& text) const;
    // The stored entry "remove" takes: lowest index 0..maxIndex holding `text`; -1 when none.
    int storedLowest(const QString& text, int maxIndex) const;
    void internalFromStored();
    static QString keyOf(const Stored& stored);

    List m_sorted;
    List m_internal;
    std::vector<Stored> m_stored;
    bool m_internalIsStored = true; // the internal view shows m_stored in its order
    Order m_order = Order::Ascending;
    int m_foldable = 0;                       // listed texts that case folding changes
    int m_emptyIndexed = 0;                   // canonical keys holding the empty text
    std::vector<std::uint64_t> m_usedIndexes; // bit per canonical index holding a tip
    bool m_drehenTips2 = false;
    // The store's data version when the lists last matched it; nothing before the first read.
    std::optional<qint64> m_seenVersion;
    std::vector<Observer*> m_observers;
    bool m_quiet = false; // a batch tells the observers once, at its end
    Prefetch m_prefetch;  // last: a read still running ends before anything else goes
};
