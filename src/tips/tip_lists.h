#pragma once

#include <QStringList>

class SettingsStore;

// The two visible tip lists and their orders: the sorted view (Liste_Tips) and the internal-order
// view (Liste_Tips2). Both always hold the same tip texts.
class TipLists {
public:
    const QStringList& sorted() const { return m_sorted; }
    const QStringList& internal() const { return m_internal; }
    int count() const { return int(m_sorted.size()); }
    bool reversalPending() const { return m_drehenTips2; }

    // Refills both lists from section "Tip" in internal order, then restores both orders.
    void Tips_Lesen(const SettingsStore& store, bool tauschen);
    // Reverses the internal-order view if a reversal is pending.
    void Tips2_Drehen();
    // Puts the sorted view into ascending (or, when tauschen, descending) text order, ignoring case.
    void Tips_Sortieren(bool tauschen);
    void Drehen_Vormerken() { m_drehenTips2 = true; }

    // Appends a tip text at the end of both lists (the orders are restored by the caller).
    void append(const QString& text);
    void clear();

    // The whole Check_Tauschen reordering: pending reversal when checked, then both orders.
    void tauschen(bool checked);

private:
    QStringList m_sorted;
    QStringList m_internal;
    bool m_drehenTips2 = false;
};
