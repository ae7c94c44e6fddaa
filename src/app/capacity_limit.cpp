#include "app/capacity_limit.h"

int MaxGrenzeTipps::limitOf(int index) {
    static constexpr int limits[EntryCount] = {100, 1000, 5000, 10000, 30000};
    return index >= 0 && index < EntryCount ? limits[index] : 0;
}

int MaxGrenzeTipps::indexFromStored(const QString& text) {
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('4'))
        return text.at(0).unicode() - '0';
    return 1;
}
