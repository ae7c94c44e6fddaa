/*
 * Keeps the typed quotes per draw in the settings store, stored as decimal cents joined by ';'.
 * key turns a draw's fields into a sorted tip-text key. read and lesen fetch the quotes under that
 * key, or fall back to the plain Quote keys. speichern writes both in one transaction and trims
 * the section to MaxDraws entries.
 */
#include "draw/quote_archive.h"

#include "draw/money.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_text.h"

#include <algorithm>

namespace QuotenArchiv {

namespace {

// A stored amount in cents; anything unreadable or negative counts as 0.
qint64 cents(QStringView text) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Amounts above MaxCents also read as 0.
    return ok && value >= 0 && value <= Geld::MaxCents ? value : 0;
}

QString joined(const Quoten& quoten) {
    QString text;
    for (size_t k = 0; k < quoten.size(); ++k) {
        if (k > 0)
            text += QLatin1Char(';');
        text += QString::number(quoten[k]);
    }
    return text;
}

} // namespace

QString key(const DrawFields::Texts& fields) {
    std::array<int, 6> numbers{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const QString text = fields[size_t(i)].trimmed();
        // Texts longer than two characters leave ok false, so the whole key becomes empty; an
        // empty field fails toInt the same way.
        numbers[size_t(i)] = text.size() <= 2 ? text.toInt(&ok) : 0;
        if (!ok || numbers[size_t(i)] < 0)
            return QString();
    }
    // Sorting lets the same six numbers typed in any order share one key.
    std::sort(numbers.begin(), numbers.end());
    QString texts[6];
    for (int i = 0; i < 6; ++i)
        texts[i] = QStringLiteral("%1").arg(numbers[size_t(i)], 2, 10, QLatin1Char('0'));
    const QString superzahl = fields[7].trimmed();
    // A Superzahl that is not a single digit is left out of the key instead of emptying it.
    const bool digit = superzahl.size() == 1 && superzahl[0] >= u'0' && superzahl[0] <= u'9';
    return TipText::build(texts, digit ? superzahl : QString());
}

QString rememberedKey(const SettingsStore& store) {
    DrawFields::Texts fields;
    for (int i = 0; i < DrawFields::Count; ++i)
        fields[size_t(i)] = store.read(Keys::Ziehung, Keys::zahl(i));
    return key(fields);
}

std::optional<Quoten> read(const SettingsStore& store, const QString& drawKey) {
    if (drawKey.isEmpty() || !store.contains(Keys::Quoten, drawKey))
        return std::nullopt;
    const QString text = store.read(Keys::Quoten, drawKey);
    const QList<QStringView> parts = QStringView(text).split(u';');
    Quoten quoten{};
    // Missing parts stay 0, and parts beyond the nine classes are ignored.
    for (qsizetype k = 0; k < parts.size() && k < qsizetype(quoten.size()); ++k)
        quoten[size_t(k)] = cents(parts[k]);
    return quoten;
}

Quoten lesen(const SettingsStore& store) {
    if (const auto kept = read(store, rememberedKey(store)))
        return *kept;
    Quoten quoten{};
    for (int k = 1; k <= Gewinnklasse::Count; ++k)
        quoten[size_t(k - 1)] = cents(store.read(Keys::Ziehung, Keys::quote(k), QStringLiteral("0")));
    return quoten;
}

bool speichern(SettingsStore& store, int klasse, const Quoten& quoten) {
    if (klasse < 1 || klasse > Gewinnklasse::Count)
        return false;
    SettingsStore::Transaction transaction(store);
    // The plain key is written even when no draw is remembered.
    bool ok = store.write(Keys::Ziehung, Keys::quote(klasse), QString::number(quoten[size_t(klasse - 1)]));
    const QString drawKey = rememberedKey(store);
    if (!drawKey.isEmpty()) {
        // A rewritten key keeps its place in the section; removed first, it becomes the newest.
        if (store.contains(Keys::Quoten, drawKey))
            ok = ok && store.remove(Keys::Quoten, drawKey);
        const bool any = std::any_of(quoten.begin(), quoten.end(), [](qint64 q) { return q != 0; });
        if (any)
            ok = ok && store.write(Keys::Quoten, drawKey, joined(quoten));
        const int excess = store.count(Keys::Quoten) - MaxDraws;
        if (excess > 0) {
            // With the rewritten entry now last, the first `excess` entries are the oldest ones.
            const QList<SettingsStore::Entry> entries = store.entries(Keys::Quoten);
            for (int i = 0; i < excess && i < entries.size(); ++i)
                ok = ok && store.remove(Keys::Quoten, entries[i].first);
        }
    }
    // Once a step fails, the `ok &&` chain skips the later ones, and a failure returns false
    // without committing the transaction.
    return ok && transaction.commit();
}

} // namespace QuotenArchiv
