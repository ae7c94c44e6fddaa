#pragma once

#include "app/message.h"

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

    // Choosing menu entry `index` while the list holds `count` tips: the refusal when the tips
    // would not fit (entry 4 never refuses).
    static std::optional<Message> countRefusal(int index, qsizetype count);
    // Raising to 5.000 entries or more asks first. It is compared with the entry in effect: the
    // one start-up takes from the stored text, so a missing or damaged value counts as entry 1.
    static bool needsConfirmation(int index, const QString& stored);
    // `caption` is the menu entry's caption, "30.000 Einträge".
    static Message confirmation(const QString& caption);

private:
    double m_grenze = 0;
};
