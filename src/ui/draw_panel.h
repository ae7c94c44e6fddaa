#pragma once

#include "draw/draw_fields.h"

#include <QGroupBox>

#include <array>
#include <optional>

class AppState;
class EntryField;
class MainMenu;
class QLabel;
class QPushButton;
class SettingsStore;

// The frame "Ziehung": the draw fields, the evaluation, the current and total counters, the hit
// lists ("Zeigen"), the counter buttons and the draw options of the menu.
class DrawPanel : public QGroupBox {
    Q_OBJECT

public:
    DrawPanel(AppState& state, MainMenu& menu, QWidget* parent);

    // Start-up: the totals, the last draw typed in and the draw option, as stored.
    void load();
    // The totals ("gesamt"), as "Ende" stores them.
    std::array<QString, 8> totals() const;

    DrawFields::Texts drawTexts() const;
    // The captions the help texts quote, as they read now: "gezogene Zahlen", the evaluation
    // button, "Zeigen".
    QStringList captions() const;
    // A draw loaded from the archive: each given field takes its text, the others stay.
    void showDraw(const std::array<std::optional<QString>, DrawFields::Count>& zahlen);

signals:
    void gewinnklassenRequested();

private slots:
    void cmd_Ziehung_Click();
    void Ziehung_Leeren();
    void Trefferliste_Zeigen(int klasse);
    void cmd_Reset_Click();
    void cmd_Reset2_Click();
    void cmd_Uebernahme_Click();
    void cmd_PasteAuswertung_Click();
    void OhneZusatzzahl_Click();
    void txt_TipEingabe_KeyUp(int index, int keyCode);

private:
    void build();
    void arrangeCounterColumns();
    void connectHandlers();
    // Pads and checks the draw fields; false after it has shown its refusal.
    bool Ziehung_Pruefen();
    void setDrawTexts(const DrawFields::Texts& texts);
    void setZeigenEnabled(bool enabled);
    void resetCurrent();
    // Stores the option "Ziehung ohne Zusatzzahl" and applies it; false when it could not be stored.
    bool setOhneZusatzzahl(bool on);
    // While the option is on the Zusatzzahl field is empty and disabled.
    void zusatzzahlFeldEinrichten();
    EntryField* field(int index) const { return m_fields.at(size_t(index - DrawFields::First)); }

    AppState& m_state;
    MainMenu& m_menu;

    QWidget* m_fieldRow = nullptr;                         // Picture1(1)
    std::array<QLabel*, 3> m_captions{};                   // LabelText(1), (4), (2)
    std::array<EntryField*, DrawFields::Count> m_fields{}; // txt_TipEingabe(7) … (14)
    QPushButton* m_paste = nullptr;                        // cmd_PasteAuswertung
    QPushButton* m_neu = nullptr;                          // cmd_neu
    QPushButton* m_auswerten = nullptr;                    // cmd_Ziehung
    std::array<QLabel*, 2> m_heads{};                      // Label(0) "gesamt", Label(1) "aktuell"
    std::array<QLabel*, 10> m_classCaptions{};             // Label3(0) … (9), (7) missing
    std::array<QLabel*, 16> m_counters{};                  // Label_Auswerter: 0–7 current, 8–15 totals
    std::array<QPushButton*, 8> m_zeigen{};                // cmd_Zeigen(0) … (7)
    QPushButton* m_uebernahme = nullptr;                   // cmd_Übernahme
    QPushButton* m_reset = nullptr;                        // cmd_Reset
    QPushButton* m_reset2 = nullptr;                       // cmd_Reset2
    QPushButton* m_gewinnklassen = nullptr;                // cmd_Gewinnklassen
};
