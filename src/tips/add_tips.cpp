/*
 * Takes a batch of tip texts into the list, all or none. The whole batch is refused when it is
 * larger than the free places under the floored capacity limit. Texts already listed are named in
 * one question through the caller's `ask`, and any answer but Yes drops them. The remaining texts
 * go into the store in one transaction, under the lowest free keys that freeKeys finds. The lists
 * change only after the commit: they are appended to, or read again from the store when an
 * empty-text key was reused, and then reversed and sorted once.
 */
#include "tips/add_tips.h"

#include "app/capacity_limit.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QLocale>
#include <QSet>

#include <cmath>
#include <vector>

namespace AddTips {

namespace {

QString count(qsizetype n) {
    // Uses German digit grouping, e.g. 3003 becomes "3.003".
    return QLocale(QLocale::German, QLocale::Germany).toString(qint64(n));
}

// The index of a key written the canonical way ("Tip" and 1 to 9 digits without leading zeros), else -1.
int canonicalIndex(QByteArrayView key) {
    // Counts the digits after "Tip". More than nine digits are refused, so the index stays within
    // int. "Tip0" gives 0, while "Tip07" and "Tipx" give -1.
    const qsizetype digits = key.size() - 3;
    if (digits < 1 || digits > 9 || !key.startsWith("Tip") || (digits > 1 && key[3] == '0'))
        return -1;
    int index = 0;
    for (qsizetype i = 3; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9')
            return -1;
        index = index * 10 + (key[i] - '0');
    }
    return index;
}

// The `wanted` lowest indexes whose key "Tip<index>" is missing or holds the empty text: where
// that many single adds would put their tips, one after the other.
struct FreeKeys {
    std::vector<int> indexes;
    // One of them is a key that holds the empty text: written, it keeps its place in the store.
    bool rewritesAKey = false;
};

FreeKeys freeKeys(const SettingsStore& store, qsizetype wanted) {
    const qsizetype entries = store.count(Keys::Tip);
    // Every free index taken lies below entries + wanted.
    const qsizetype range = entries + wanted;
    enum : char { Free, Used, Empty };
    std::vector<char> state(size_t(range), Free);
    store.forEachEntry(Keys::Tip, [&](QByteArrayView key, const QString& text) {
        // Keys that are not canonical, or lie at or above the range, never block an index.
        const int index = canonicalIndex(key);
        if (index >= 0 && index < range)
            state[size_t(index)] = text.isEmpty() ? Empty : Used;
    });
    FreeKeys keys;
    keys.indexes.reserve(size_t(wanted));
    // The scan stops as soon as `wanted` indexes are collected, so they come out ascending.
    for (qsizetype i = 0; i < range && qsizetype(keys.indexes.size()) < wanted; ++i) {
        if (state[size_t(i)] != Used) {
            keys.indexes.push_back(int(i));
            keys.rewritesAKey = keys.rewritesAKey || state[size_t(i)] == Empty;
        }
    }
    return keys;
}

} // namespace

Message capacityRefusal(qsizetype wanted, qsizetype free) {
    // Singular for exactly one place. Any other count, 0 included, is grouped and plural.
    const QString places = free == 1 ? QStringLiteral("1 Platz") : count(free) + QStringLiteral(" Plätze");
    return Message::info(QStringLiteral("Die Liste hat nur noch %1 frei, es sollen aber %2 Tipps aufgenommen werden.\r"
                                        "Es wurde kein Tipp aufgenommen.")
                             .arg(places, count(wanted)),
                         QStringLiteral("Sorry"), Message::Icon::Critical);
}

Message duplicateQuestion(const QStringList& listed) {
    QString text = listed.size() == 1
                       ? QStringLiteral("Dieser Tipp ist bereits in der Liste drin:")
                       : QStringLiteral("Diese %1 Tipps sind bereits in der Liste drin:").arg(count(listed.size()));
    // At most NamedDuplicates texts are listed, each on its own line. Example: 13 listed texts
    // give 10 names and "… und 3 weitere".
    for (qsizetype i = 0; i < listed.size() && i < NamedDuplicates; ++i)
        text += QLatin1Char('\r') + listed[i];
    if (listed.size() > NamedDuplicates)
        text += QStringLiteral("\r… und %1 weitere").arg(count(listed.size() - NamedDuplicates));
    text += listed.size() == 1 ? QStringLiteral("\rTrotzdem noch einmal einfügen?")
                               : QStringLiteral("\rTrotzdem noch einmal einfügen? Mit „Nein“ werden sie übersprungen.");
    return Message::question(text, QStringLiteral("Schon drin.."), Message::Icon::Question, Message::Button::No);
}

Outcome Tips_Aufnehmen(SettingsStore& store, TipLists& tips, const MaxGrenzeTipps& capacity, const QStringList& texts,
                       bool tauschen, const Ask& ask) {
    Outcome outcome;
    // An empty batch returns nothing added and no message.
    if (texts.isEmpty())
        return outcome;
    // A list of L tips is full when it holds L or more.
    const double limit = std::floor(capacity.Grenze());
    // Example: a limit of 100.7 floors to 100, so 98 tips leave 2 free places. At or above the
    // limit, no place is free.
    const qsizetype free = limit > tips.count() ? qsizetype(limit) - tips.count() : 0;
    // The capacity check uses the whole batch before any duplicates are dropped.
    if (texts.size() > free) {
        outcome.message = capacityRefusal(texts.size(), free);
        return outcome;
    }

    QSet<QString> listed;
    {
        // With the wanted texts in a set, one pass over the sorted list finds every text that is
        // already listed.
        const QSet<QString> wanted(texts.begin(), texts.end());
        for (const QString& text : tips.sorted()) {
            if (wanted.contains(text))
                listed.insert(text);
        }
    }
    QStringList adding = texts;
    if (!listed.isEmpty()) {
        // Each listed text is named once, in the order of its first appearance in `texts`.
        QStringList named;
        for (const QString& text : texts) {
            if (listed.contains(text) && !named.contains(text))
                named.append(text);
        }
        if (ask(duplicateQuestion(named)) != Message::Button::Yes) {
            // Drops every copy of a listed text. Copies inside the batch that are not yet listed
            // all stay.
            adding.removeIf([&](const QString& text) { return listed.contains(text); });
            if (adding.isEmpty()) {
                outcome.message = Message::info(
                    QStringLiteral("Alle Tipps stehen bereits in der Liste; es wurde keiner aufgenommen."),
                    QStringLiteral("Schon drin.."), Message::Icon::Information);
                return outcome;
            }
        }
    }

    // Keys are sought only for the texts that remain.
    const FreeKeys keys = freeKeys(store, adding.size());
    QList<QPair<QString, QString>> stored;
    stored.reserve(adding.size());
    {
        SettingsStore::Transaction transaction(store);
        for (qsizetype i = 0; i < adding.size(); ++i) {
            // The i-th remaining text goes to the i-th free index, as single adds would place
            // them.
            const QString key = Keys::tip(keys.indexes[size_t(i)]);
            if (!store.write(Keys::Tip, key, adding[i]))
                return outcome;
            stored.append({adding[i], key});
        }
        if (!transaction.commit())
            return outcome;
    }
    // The lists then show the store's order again, as single adds leave them.
    if (keys.rewritesAKey)
        tips.Tips_Lesen(store, tauschen);
    else
        tips.appendAll(stored);
    // Reverses the internal list only when a reversal was noted, then sorts the sorted list once
    // for the whole batch.
    tips.Tips2_Drehen();
    tips.Tips_Sortieren(tauschen);
    outcome.added = int(adding.size());
    return outcome;
}

} // namespace AddTips
