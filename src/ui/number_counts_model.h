#pragma once

#include "archive/number_statistics.h"

#include <QObject>

// The counts the statistics window shows: its labels and its bar chart read them from here.
class NumberCountsModel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const NumberStatistics& statistics() const { return m_statistics; }
    void setStatistics(const NumberStatistics& statistics);

    int count(int number) const { return m_statistics.count(number); }
    bool isTop(int number) const { return m_statistics.isTop(number); }
    int highestCount() const;

signals:
    void changed();

private:
    NumberStatistics m_statistics;
};
