#pragma once

#include "archive/draw_update.h"
#include "archive/load_save.h"
#include "draw/draw_fields.h"

#include <QDate>
#include <QGroupBox>

#include <array>
#include <functional>

class AppState;
class DrawUpdater;
class MainMenu;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStringListModel;
class SettingsStore;
struct ShutdownState;

// The frame "Speichern & Laden": the side games, the draw date and the draws stored in lotto.sav,
// with the menu entries that read or write that file (importing and exporting draws, the weekday
// warning).
class ArchivePanel : public QGroupBox {
    Q_OBJECT

public:
    // `drawTexts` gives the draw as the draw fields hold it, for saving.
    ArchivePanel(AppState& state, MainMenu& menu, std::function<DrawFields::Texts()> drawTexts, QWidget* parent);

    // Start-up: side games, the archive date and the weekday warning, as stored.
    void load();
    // What "Ende" stores of this frame: the archive date and the side games.
    void fillShutdownState(ShutdownState& state) const;
    // Reads lotto.sav again: the list and the count in the frame's caption.
    void Frame_Archiv_Aktualisieren();
    // The wide window shows the frame, the narrow one hides it; its "narrow" button works only while shown.
    void setShown(bool shown);
    // The window grew by `pixels` beyond its designed height: the list takes the room.
    void setExtraHeight(int pixels);

public slots:
    void Ziehungen_Importieren_Click();
    void Ziehungen_Aktualisieren_Click();

signals:
    // A draw loaded from the archive: each given field takes its text.
    void drawLoaded(const std::array<std::optional<QString>, DrawFields::Count>& zahlen);
    void narrowRequested();

private slots:
    void cmd_Load_Click();
    void cmd_Save_Click();
    void ZiehungDatum_Change();
    void alle_Ziehungen_Click(int row);
    void Warnung_Click();
    void Ziehungen_Exportieren_Click();
    void Quelle_der_Ziehungen_Click();
    void updateFinished(const DrawUpdate::Result& result);

private:
    void build();
    void arrange();
    void connectHandlers();
    int Archiv_Auflisten();
    // Selects the newest draw of the list and scrolls to it.
    void showNewestDraw();
    void Ziehung_Laden();
    void Ziehung_Speichern();

    AppState& m_state;
    MainMenu& m_menu;
    std::function<DrawFields::Texts()> m_drawTexts;
    int m_extraHeight = 0;
    int m_extraWidth = 0;

    QList<QDate> m_archiveDates;          // the date of each line of alle_Ziehungen, invalid for lines naming none
    qint64 m_archiveRecordsInFile = 0;    // records lotto.sav holds, also those beyond the ones in use
    qint64 m_archiveLongFileReported = 0; // the file length the long-file message was last shown for

    QLabel* m_explanation = nullptr;     // Label2
    std::array<QLabel*, 3> m_captions{}; // Label4(0) … (2)
    QLineEdit* m_super6 = nullptr;       // txt_Super6
    QLineEdit* m_spiel77 = nullptr;      // txt_Spiel77
    QGroupBox* m_archiveFrame = nullptr; // Frame_Archiv
    QDateEdit* m_date = nullptr;         // ZiehungDatum
    QPushButton* m_load = nullptr;       // cmd_Load
    QPushButton* m_save = nullptr;       // cmd_Save
    QListView* m_list = nullptr;         // alle_Ziehungen
    QStringListModel* m_listModel = nullptr;
    QPushButton* m_narrow = nullptr; // cmd_ReMore
    DrawUpdater* m_updater = nullptr;
};
