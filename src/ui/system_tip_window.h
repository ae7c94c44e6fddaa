#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class MaxGrenzeTipps;
class Prompt;
class QComboBox;
class QLabel;
class QPushButton;
class SettingsStore;
class TipLists;

// "Systemtipp aufnehmen…": a ticket of 49 boxes on which 7 to 14 numbers are marked, a Superzahl,
// the system's name, its number of tips and its stake; "Aufnehmen" takes every 6-number
// combination into the tip list at once.
class SystemTipWindow : public QWidget {
    Q_OBJECT

public:
    // `tauschen` tells whether "Reihenfolge tauschen" is checked when the tips are added.
    SystemTipWindow(SettingsStore& store, TipLists& tips, const MaxGrenzeTipps& capacity, Prompt& prompt,
                    std::function<bool()> tauschen, QWidget* parent = nullptr);

    // The marked numbers, ascending.
    std::vector<int> marked() const;

signals:
    // After `count` tips were taken into the lists and the store.
    void tipsAdded(int count);

private:
    void zahlGeklickt();
    void anzeigen();
    void aufnehmen();
    void leeren();

    SettingsStore& m_store;
    TipLists& m_tips;
    const MaxGrenzeTipps& m_capacity;
    Prompt& m_prompt;
    std::function<bool()> m_tauschen;

    std::vector<QPushButton*> m_zahlen; // index n − 1 for number n
    QComboBox* m_superzahl = nullptr;
    QLabel* m_system = nullptr;
    QLabel* m_anzahl = nullptr;
    QLabel* m_einsatz = nullptr;
    QLabel* m_hinweis = nullptr;
    QPushButton* m_aufnehmen = nullptr;
};
