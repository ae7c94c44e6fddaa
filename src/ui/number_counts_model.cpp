/*
 * Keeps a copy of the statistics, emits changed on each replacement and finds the highest count.
 */
#include "ui/number_counts_model.h"

void NumberCountsModel::setStatistics(const NumberStatistics& statistics) {
    m_statistics = statistics;
    emit changed();
}

int NumberCountsModel::highestCount() const {
    int highest = 0;
    for (int n = 1; n <= NumberStatistics::Numbers; ++n)
        highest = qMax(highest, count(n));
    return highest;
}
