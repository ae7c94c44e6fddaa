#pragma once

#include "draw/prize_balance.h"
#include "draw/prize_class_result.h"

#include <QWidget>

class Prompt;
class PrizeClassesModel;
class QLabel;
class QLineEdit;
class QTableView;
class SettingsStore;

// The window "Gewinnklassen": the last evaluation by today's nine prize classes, the quotes the
// user types for them, the stake and the balance. Not modal; the main window hands it each
// evaluation and empties it when the tips change.
class PrizeClassesWindow : public QWidget {
    Q_OBJECT

public:
    PrizeClassesWindow(SettingsStore& store, Prompt& prompt, QWidget* parent = nullptr);

    void setStand(const Gewinnklassenstand& stand);
    // Reads the quotes of the remembered draw afresh: those kept for it, none when it is cleared.
    void quotenLesen();
    // Lists the tips of class k (1 … 9) in a message box.
    void zeigen(int klasse);

    const PrizeClassesModel* model() const { return m_model; }
    const Gewinnbilanz& bilanz() const { return m_bilanz; }

private:
    void einsatzBestaetigt();
    void quoteAbgelehnt(const QString& text);
    void summenZeigen();
    QLabel* amountLabel(const QString& name);

    SettingsStore& m_store;
    Prompt& m_prompt;
    PrizeClassesModel* m_model = nullptr;
    Gewinnklassenstand m_stand;
    qint64 m_einsatzProTipp = 0;
    Gewinnbilanz m_bilanz;

    QLabel* m_ziehung = nullptr;
    QTableView* m_tabelle = nullptr;
    QLabel* m_tipps = nullptr;
    QLineEdit* m_einsatzFeld = nullptr;
    QLabel* m_einsatz = nullptr;
    QLabel* m_gewinnGesamt = nullptr;
    QLabel* m_bilanzLabel = nullptr;
};
