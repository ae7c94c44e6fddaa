#pragma once

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The menu bar and the pop-up menu over the tip list, built in one place. Entries carry their
// historic object names; each caption has an access key (the underlined letter), its text stays.
// The panels and the window connect to the entries they answer.
class MainMenu {
public:
    MainMenu(QMenuBar* bar, QWidget* owner);

    // "Lotto"
    QMenu* lotto = nullptr;
    QAction* clean = nullptr;                  // Menü_Clean
    std::array<QAction*, 2> tipClean{};        // Menü_TipClean(0), (1)
    std::array<QAction*, 5> maxAnzahl{};       // Max_Anzahl(0) … (4)
    std::array<QAction*, 2> colorTipp{};       // ColorTipp(0), (1)
    QAction* zahlenEx = nullptr;               // Zahlen_Ex
    QAction* zahlenIm = nullptr;               // Zahlen_Im
    QAction* ziehungenImportieren = nullptr;   // Ziehungen_Importieren
    QAction* ziehungenExportieren = nullptr;   // Ziehungen_Exportieren
    QAction* ziehungenAktualisieren = nullptr; // Ziehungen_Aktualisieren
    QAction* quelleDerZiehungen = nullptr;     // Quelle_der_Ziehungen
    QAction* ende = nullptr;                   // Menü_Ende
    // "Tipp Anordnung"
    QMenu* anordnung = nullptr;
    std::array<QAction*, 2> sort{};        // Menü_Sort(0), (1)
    std::array<QAction*, 2> tippEingabe{}; // TippEingabe(0), (1)
    QAction* ohneZusatzzahl = nullptr;     // Ohne_Zusatzzahl
    QAction* systemtipp = nullptr;         // Systemtipp_Aufnehmen
    // "Hilfe"
    QMenu* hilfe = nullptr;
    std::array<QAction*, 5> hilfeThemen{}; // Menü_Hilfe(0) … (4)
    // The topics that came later: prize classes, the draw history, the archive check (Menü_Hilfe(5) … (7)).
    std::array<QAction*, 3> hilfeSpaeter{};
    QAction* info = nullptr; // Menü_Info
    // "sonstiges"
    QMenu* sonstiges = nullptr;
    QAction* auswertung = nullptr;    // Auswertung
    QAction* gewinnklassen = nullptr; // Gewinnklassen_Menü
    QAction* archivPruefen = nullptr; // Archiv_Pruefen
    QAction* zurWebseite = nullptr;   // zurWebseite
    QAction* newVersion = nullptr;    // New_Version
    QAction* warnung = nullptr;       // Warnung
    // The pop-up over the tip list (Menü_Tools), not in the bar.
    QMenu* tools = nullptr;
    QAction* toolLoeschen = nullptr; // Tool_Löschen
    QAction* toolAendern = nullptr;  // Tool_Ändern
};
