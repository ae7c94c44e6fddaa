#pragma once

#include "tips/ticket_marks.h"

#include <QGroupBox>

#include <array>

class AppState;
class EntryField;
class MainMenu;
class QCheckBox;
class QLabel;
class QListView;
class QMouseEvent;
class QPushButton;
class SuperzahlBox;
class TicketWidget;
class TipListModel;

// The frame "Meine Tipp´s": the entry of a new tip (number fields or the ticket), the two tip
// lists and their buttons, and the menu entries that act on the tips: deleting all, the tip
// files, the capacity limit, colours, entry mode and list order.
class TipPanel : public QGroupBox {
    Q_OBJECT

public:
    TipPanel(AppState& state, MainMenu& menu, QWidget* parent);
    ~TipPanel() override;

    // Start-up: the options of the tip area as stored (list order, limit, colours, entry mode).
    void load();
    // Refills both lists from the store.
    void Tips_Lesen();
    // When another running copy changed the tips, the lists show the store again; the selected tip
    // (by its text) and the entry fields stay.
    void followOtherCopies();
    // The window grew by `pixels` beyond its designed height: the lists take the room.
    void setExtraHeight(int pixels);

    // The tip list shown: Liste_Tips while "Sortiert" is checked, else Liste_Tips2.
    QListView* shownList() const;
    // The text at the shown list's selected position, empty when nothing is selected.
    QString selectedTipText() const;
    const TicketMarks& ticketMarks() const { return m_marks; }
    // The captions the help texts quote, as they read now: "mein neuer Tipp", "Zufallstipp",
    // "Aufnehmen", "Löschen".
    QStringList captions() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void TippEingabe_Click(int index);
    void cmd_Loeschen1_Click();
    void cmd_Aufnehmen_Click();
    void GeTipt_Click(int index);
    void ColorTipp_Click(int index);
    void Max_Anzahl_Click(int index);
    void cmd_Loeschen_Click();
    void Menue_Clean_Click();
    void cmd_Zufall_Click();
    void Tool_Aendern_Click();
    void Check_Tauschen_Click();
    void Menue_Sort_Click(int index);
    void txt_TipEingabe_KeyUp(int index, int keyCode);
    void Zahlen_Ex_Click();
    void Zahlen_Im_Click();
    void cmd_Paste_Click();
    void cmd_Print_Click();

private:
    void build();
    void connectHandlers();
    void arrange();
    void paintEntryColours();
    void showTicketMark(int index);
    void showTipRow(QListView* list, int row);
    void listMousePress(QListView* list, QMouseEvent* event);
    bool replaceEditedTip(const QString& oldText, const QString& newText);
    bool ticketMode() const;

    AppState& m_state;
    MainMenu& m_menu;
    TicketMarks m_marks;
    int m_extraHeight = 0;

    QLabel* m_caption = nullptr;           // LabelText(0)
    QWidget* m_fieldRow = nullptr;         // Picture1(0)
    std::array<EntryField*, 6> m_fields{}; // txt_TipEingabe(0) … (5)
    TicketWidget* m_ticket = nullptr;
    QLabel* m_superzahlCaption = nullptr; // txt_Superzahl
    SuperzahlBox* m_superzahl = nullptr;  // txt_TipEingabeS
    QPushButton* m_aufnehmen = nullptr;
    QPushButton* m_paste = nullptr;
    QPushButton* m_clearEntry = nullptr; // cmd_Löschen1
    QLabel* m_listHeading = nullptr;     // txt_Tipps
    QListView* m_sortedList = nullptr;   // Liste_Tips
    QListView* m_internalList = nullptr; // Liste_Tips2
    TipListModel* m_sortedModel = nullptr;
    TipListModel* m_internalModel = nullptr;
    QCheckBox* m_tauschen = nullptr; // Check_Tauschen
    QPushButton* m_zufall = nullptr;
    QPushButton* m_loeschen = nullptr; // cmd_Löschen
    QPushButton* m_print = nullptr;
};
