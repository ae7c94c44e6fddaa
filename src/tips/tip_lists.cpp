#include "tips/tip_lists.h"

#include "settings/keys.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <numeric>
#include <vector>

void TipLists::Tips_Lesen(const SettingsStore& store, bool tauschen) {
    clear();
    const auto entries = store.entries(Keys::Tip);
    m_sorted.reserve(entries.size());
    m_internal.reserve(entries.size());
    for (const auto& entry : entries) {
        m_sorted.append(entry.second);
        m_internal.append(entry.second);
    }
    Tips2_Drehen();
    Tips_Sortieren(tauschen);
}

void TipLists::Tips2_Drehen() {
    if (!m_drehenTips2)
        return;
    m_drehenTips2 = false;
    std::reverse(m_internal.begin(), m_internal.end());
}

void TipLists::Tips_Sortieren(bool tauschen) {
    // Case-insensitive ascending order, equal texts in their present order; folding each text once
    // keeps the comparisons cheap for tens of thousands of tips.
    const qsizetype n = m_sorted.size();
    std::vector<QString> folded;
    folded.reserve(n);
    for (const QString& text : std::as_const(m_sorted))
        folded.push_back(text.toCaseFolded());
    std::vector<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return folded[a] < folded[b]; });

    QStringList result;
    result.reserve(n);
    if (tauschen) {
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            result.append(m_sorted.at(*it));
    } else {
        for (qsizetype i : order)
            result.append(m_sorted.at(i));
    }
    m_sorted = std::move(result);
}

void TipLists::append(const QString& text) {
    m_sorted.append(text);
    m_internal.append(text);
}

void TipLists::clear() {
    m_sorted.clear();
    m_internal.clear();
}

void TipLists::tauschen(bool checked) {
    if (checked)
        Drehen_Vormerken();
    Tips2_Drehen();
    Tips_Sortieren(checked);
}
