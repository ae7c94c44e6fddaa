#pragma once

#include <QStringList>

#include <algorithm>

// What the sorted view must show for `texts` in their present order: case-insensitive ascending,
// equal texts in their present order; reversed when getauscht.
inline QStringList foldedOrder(QStringList texts, bool tauschen) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
    if (tauschen)
        std::reverse(texts.begin(), texts.end());
    return texts;
}
