#pragma once

#include <QMainWindow>

#include <array>
#include <functional>

class NumberChart;
class NumberCountsModel;
class Prompt;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

// The window "Durchschnitt": how often each number occurs in the draw archive, the six most
// frequent numbers, and the deletion of the whole archive. Opened beside the main window, without blocking it.
class StatisticsWindow : public QMainWindow {
    Q_OBJECT

public:
    // `archiveDeleted` runs after a deletion, so the main window can show the emptied archive.
    StatisticsWindow(Prompt& prompt, std::function<void()> archiveDeleted, QWidget* parent = nullptr);

    // Counts the archive afresh (on opening, cmd_Refresh, cmd_Refresh2).
    void refresh();
    void cmd_Loeschen_Click();

    const NumberCountsModel* model() const { return m_model; }

    // ---- controls, by their historic names
    QGroupBox* Frame2 = nullptr;
    std::array<QLabel*, 6> Label3{};
    std::array<QLabel*, 6> Top6{};
    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 49> Label2{};
    std::array<QLabel*, 49> Wert{};
    // The row "Superzahl": how often each Superzahl 0 … 9 came up.
    QLabel* Label_Superzahl = nullptr;
    std::array<QLabel*, 10> Label4{};
    std::array<QLabel*, 10> SZ_Wert{};
    NumberChart* Balken = nullptr;
    QLabel* txt_Ziehungen = nullptr;
    QPushButton* cmd_Refresh2 = nullptr;
    QPushButton* cmd_Close = nullptr;
    QMenu* Menue = nullptr;
    QAction* cmd_Refresh = nullptr;
    QAction* cmd_Loeschen = nullptr;
    QAction* cmd_Importieren = nullptr;

signals:
    // "Ziehungen importieren…": the main window imports and then refreshes this window.
    void importRequested();

private:
    void showCounts();

    Prompt& m_prompt;
    std::function<void()> m_archiveDeleted;
    NumberCountsModel* m_model = nullptr;
};
