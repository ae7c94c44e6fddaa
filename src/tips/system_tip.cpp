#include "tips/system_tip.h"

#include "tips/tip_text.h"

#include <algorithm>

namespace SystemTip {

int tipCount(int numbers) {
    if (numbers < MinNumbers || numbers > MaxNumbers)
        return 0;
    // n! / (6! (n − 6)!), built up so every step divides evenly.
    qint64 count = 1;
    for (int k = 1; k <= 6; ++k)
        count = count * (numbers - 6 + k) / k;
    return int(count);
}

QString name(int numbers) {
    return QStringLiteral("System %1").arg(numbers, 3, 10, QLatin1Char('0'));
}

QStringList combinations(std::vector<int> numbers, int superzahl) {
    const int n = int(numbers.size());
    if (n < MinNumbers || n > MaxNumbers || superzahl < 0 || superzahl > 9)
        return {};
    std::sort(numbers.begin(), numbers.end());
    if (numbers.front() < 1 || numbers.back() > 49 ||
        std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
        return {};
    QString texts[49];
    for (int v : numbers)
        texts[v - 1] = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    const QString sz = QString::number(superzahl);

    QStringList tips;
    tips.reserve(tipCount(n));
    // Positions into the ascending numbers; advancing them lexicographically gives the tips in
    // ascending text order, since every number has two digits.
    int at[6] = {0, 1, 2, 3, 4, 5};
    for (;;) {
        QString six[6];
        for (int i = 0; i < 6; ++i)
            six[i] = texts[numbers[size_t(at[i])] - 1];
        tips.append(TipText::build(six, sz));
        int i = 5;
        while (i >= 0 && at[i] == n - 6 + i)
            --i;
        if (i < 0)
            break;
        ++at[i];
        for (int j = i + 1; j < 6; ++j)
            at[j] = at[j - 1] + 1;
    }
    return tips;
}

} // namespace SystemTip
