#pragma once

#include <QString>

#include <optional>

// The number of tips the list may hold (module MaxGrenzeTipps). 0 until start-up sets it.
class MaxGrenzeTipps {
public:
    static constexpr int EntryCount = 5;

    double Grenze() const { return m_grenze; }
    void setGrenze(double limit) { m_grenze = limit; }

    // Limit of menu entry Max_Anzahl(k): 100, 1000, 5000, 10000, 30000.
    static int limitOf(int index);
    // The menu entry stored under "Tolls"/"MaxGrenze". Anything but "0" … "4" means the default
    // entry 1, so a damaged value never leaves the list refusing every tip.
    static int indexFromStored(const QString& text);
    // A list of `count` tips is full when count > limit − 1.
    bool isFull(qsizetype count) const { return double(count) > m_grenze - 1; }

private:
    double m_grenze = 0;
};
