#pragma once

#include "app/capacity_limit.h"
#include "draw/evaluation.h"
#include "draw/prize_class_result.h"
#include "tips/ticket_marks.h"
#include "tips/tip_lists.h"
#include "ui/platform.h"
#include "ui/tip_printer.h"

#include <QMainWindow>
#include <QPointer>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStringListModel;
class QTimer;
class QWidget;

class Prompt;
class SettingsStore;
class TipListModel;

// The main window "Lotto". Controls carry their historic names as object names, members of a
// control array as "name(index)". Handlers keep the names of control and event.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(SettingsStore& store, Prompt& prompt, Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- start-up, shutdown, window width
    void Form_Load();
    void cmd_Ende_Click();
    void cmd_More_Click();
    void cmd_ReMore_Click();

    // ---- tip lists
    void Tips_Lesen();
    void Tips2_Drehen();
    void Tips_Sortieren();
    void Drehen_Vormerken();
    void Check_Tauschen_Click();
    void Menue_Sort_Click(int index);
    // The shown tip list: Liste_Tips while "Sortiert" is checked, else Liste_Tips2.
    QListView* shownList() const;
    // The text at the shown list's selected position, empty when nothing is selected.
    QString selectedTipText() const;
    void refreshTipViews();
    void setTipCountPanel();

    // ==== tip entry, adding, deleting, random tip, editing, capacity limit (main_window_entry.cpp)
    void TippEingabe_Click(int index);
    void cmd_Loeschen1_Click();
    void paintEntryColours();
    void cmd_Aufnehmen_Click();
    void Menue_Clean_Click();
    // A click on front box `index` (0 to 48) of the ticket.
    void GeTipt_Click(int index);
    void ColorTipp_Click(int index);
    void Max_Anzahl_Click(int index);
    // Delete the selected tip of the shown list (also Tool_Löschen).
    void cmd_Loeschen_Click();
    void cmd_Zufall_Click();
    // Opens Form_Ändern for the selected tip of the shown list.
    void Tool_Aendern_Click();
    // Key codes as EntryKeys describes them.
    void txt_TipEingabe_KeyUp(int index, int keyCode);
    void txt_TipEingabeS_KeyUp(int keyCode);
    // Form_Ändern saved: the old tip text leaves the store, the new one takes the first free key.
    // False when the store refused the change (nothing changed).
    bool replaceEditedTip(const QString& oldText, const QString& newText);
    const TicketMarks& ticketMarks() const { return m_marks; }
    // ==== end of tip entry

    // ==== draw evaluation, hit lists, counters (main_window_draw.cpp)
    void cmd_Ziehung_Click();
    // Pads and checks the draw fields; false after it has shown its refusal.
    bool Ziehung_Pruefen();
    void Ziehung_Merken();
    void Ziehung_Leeren();
    void Trefferliste_Zeigen(int klasse);
    void cmd_Reset_Click();
    void cmd_Reset2_Click();
    void cmd_Uebernahme_Click();
    void cmd_PasteAuswertung_Click();
    // Counts and hit lists of the last evaluation; the hit lists keep the positions of that moment.
    const Auswertungsergebnis& trefferlisten() const { return m_trefferlisten; }
    // ==== end of draw evaluation

    // ==== archive and statistics (main_window_archive.cpp)
    // Refills alle_Ziehungen and returns the number of stored draws.
    int Archiv_Auflisten();
    // Refills alle_Ziehungen and shows the count in the caption of Frame_Archiv.
    void Frame_Archiv_Aktualisieren();
    void Ziehung_Laden();
    void Ziehung_Speichern();
    void cmd_Load_Click();
    void cmd_Save_Click();
    void ZiehungDatum_Change();
    void alle_Ziehungen_Click(int row);
    void Warnung_Click();
    // Opens the statistics window, or brings it to the front when it is open.
    void Auswertung_Click();
    // The open statistics window, or null.
    class StatisticsWindow* statisticsWindow() const;
    // ==== end of archive

    // ==== tip files, pasting tips, printing (main_window_exchange.cpp)
    void Zahlen_Ex_Click();
    void Zahlen_Im_Click();
    void cmd_Paste_Click();
    void cmd_Print_Click();
    // The printer "Drucken" uses; tests replace it.
    DefaultPrinter& defaultPrinter() { return m_defaultPrinter; }
    // ==== end of tip files

    // ==== help, info, update check (main_window_info.cpp)
    void Menue_Hilfe_Click(int index);
    void Logo_Click();
    void New_Version_Click();
    void zurWebseite_Click();
    // Where the update check fetches the version file; tests point it at their own server.
    void setUpdateUrl(const QUrl& url) { m_updateUrl = url; }
    QUrl updateUrl() const { return m_updateUrl; }
    // ==== end of help

    // ---- access for the handlers of every part
    SettingsStore& store() { return m_store; }
    Prompt& prompt() { return m_prompt; }
    Platform& platform() { return m_platform; }
    TipLists& tipLists() { return m_tips; }
    MaxGrenzeTipps& capacity() { return m_capacity; }
    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text);
    void setZeigenEnabled(bool enabled);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void buildFrame2();
    void buildFrame1();
    void buildFrame3();
    void buildOutside();
    void buildMenus();
    void buildStatusBar();
    void arrangeCounterColumns();
    void arrangeWidths();
    void connectHandlers();
    void reportWriteFailure(const QString& error);
    // Writes an option unless the store holds exactly that value already; false when it could not be stored.
    bool storeOption(const QString& section, const QString& key, const QString& value);
    void updateLockPanels(quint32 nativeModifiers);
    void listMousePress(QListView* list, QMouseEvent* event);

    // Each area wires its own controls; called once from the constructor.
    void connectEntryHandlers();
    void connectDrawHandlers();
    void connectArchiveHandlers();
    void connectExchangeHandlers();
    void connectInfoHandlers();
    void connectPrizeHandlers();
    // Key and mouse events of the entry controls; true when the event was consumed.
    bool entryEventFilter(QObject* watched, QEvent* event);

    SettingsStore& m_store;
    Prompt& m_prompt;
    Platform m_platform;
    TipLists m_tips;
    MaxGrenzeTipps m_capacity;
    bool m_writeFailureShown = false;
    bool m_ending = false;

    // ---- state of the tip entry area
    TicketMarks m_marks;
    // Where the last Enter went down; its release acts only there.
    const QObject* m_enterPressedOn = nullptr;
    void showTicketMark(int index);
    // Selects `row` of a tip list and scrolls it into view.
    void showTipRow(QListView* list, int row);
    void followOtherCopies();
    int entryFieldIndex(const QObject* watched) const;

    // ---- window widths in pixels: narrow shows "Meine Tipp´s" and "Ziehung", wide all three frames
    int m_narrowWidth = 0;
    int m_wideWidth = 0;

    // ---- state of the draw area
    DrawFields::Texts drawFieldTexts() const;
    void setDrawFieldTexts(const DrawFields::Texts& texts);
    Auswertungsergebnis m_trefferlisten;

    // ---- today's prize classes and draws without Zusatzzahl (main_window_prizes.cpp)
    void OhneZusatzzahl_Click();
    void Gewinnklassen_Click();
    bool ohneZusatzzahl() const;
    // While the option is on the Zusatzzahl field is empty and disabled.
    void zusatzzahlFeldEinrichten();
    // The tips changed or were evaluated: the window shows the new state.
    void setGewinnklassenstand(Gewinnklassenstand stand);
    QAction* m_ohneZusatzzahl = nullptr;
    QAction* m_gewinnklassenMenu = nullptr;
    QPushButton* m_cmdGewinnklassen = nullptr;
    QPointer<class PrizeClassesWindow> m_gewinnklassen;
    Gewinnklassenstand m_gewinnklassenstand;

    // ---- state of the archive area
    QList<QDate> m_archiveDates;          // the date of each line of alle_Ziehungen, invalid for lines naming none
    qint64 m_archiveRecordsInFile = 0;    // records lotto.sav holds, also those beyond the ones in use
    qint64 m_archiveLongFileReported = 0; // the file length the long-file message was last shown for
    QPointer<class StatisticsWindow> m_statistics;

    // ---- draw history: importing and exporting draws, checking the tips against the archive
    // (main_window_history.cpp)
    void connectHistoryHandlers();
    void Ziehungen_Importieren_Click();
    void Ziehungen_Exportieren_Click();
    void Archiv_Pruefen_Click();
    QAction* m_ziehungenImportieren = nullptr;
    QAction* m_ziehungenExportieren = nullptr;
    QAction* m_archivPruefen = nullptr;
    QPointer<class ArchiveCheckWindow> m_archiveCheck;

    // ---- state of the exchange area
    DefaultPrinter m_defaultPrinter = DefaultPrinter::qt();

    // ---- state of the info area
    QUrl m_updateUrl; // set to the production address in connectInfoHandlers()

public:
    // ---- controls, by their historic names (index 6 of txt_TipEingabe does not exist)
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame_Archiv = nullptr;
    std::array<QWidget*, 2> Picture1{};
    std::array<QLineEdit*, 15> txt_TipEingabe{};
    QComboBox* txt_TipEingabeS = nullptr;
    QLabel* txt_Superzahl = nullptr;
    std::array<QLabel*, 5> LabelText{}; // 0, 1, 2, 4
    std::array<QLabel*, 98> GeTipt{};
    QListView* Liste_Tips = nullptr;
    QListView* Liste_Tips2 = nullptr;
    TipListModel* m_tipsModel = nullptr;
    TipListModel* m_tips2Model = nullptr;
    QCheckBox* Check_Tauschen = nullptr;
    QLabel* txt_Tipps = nullptr;
    QPushButton* cmd_Aufnehmen = nullptr;
    QPushButton* cmd_Zufall = nullptr;
    QPushButton* cmd_Loeschen = nullptr;
    QPushButton* cmd_Loeschen1 = nullptr;
    QPushButton* cmd_Paste = nullptr;
    QPushButton* cmd_Print = nullptr;

    QPushButton* cmd_Ziehung = nullptr;
    std::array<QLabel*, 10> Label3{}; // 0–6, 8, 9
    std::array<QLabel*, 2> Label{};
    std::array<QLabel*, 16> Label_Auswerter{};
    std::array<QPushButton*, 8> cmd_Zeigen{};
    QPushButton* cmd_Reset = nullptr;
    QPushButton* cmd_Reset2 = nullptr;
    QPushButton* cmd_Uebernahme = nullptr;
    QPushButton* cmd_neu = nullptr;
    QPushButton* cmd_PasteAuswertung = nullptr;

    QLabel* Label2 = nullptr;
    std::array<QLabel*, 3> Label4{};
    QLineEdit* txt_Super6 = nullptr;
    QLineEdit* txt_Spiel77 = nullptr;
    QDateEdit* ZiehungDatum = nullptr;
    QPushButton* cmd_Load = nullptr;
    QPushButton* cmd_Save = nullptr;
    QListView* alle_Ziehungen = nullptr;
    QStringListModel* m_archiveModel = nullptr;
    QPushButton* cmd_ReMore = nullptr;

    QLabel* Logo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmd_More = nullptr;
    QPushButton* cmd_Ende = nullptr;
    std::array<QLabel*, 5> m_panels{};
    QTimer* m_clock = nullptr;

    // ---- menus
    std::array<QMenu*, 3> Menue{};
    QMenu* Menue_sonstiges = nullptr;
    QMenu* Menue_Grenze = nullptr;
    QMenu* MenueColor = nullptr;
    QMenu* Eingabeart = nullptr;
    QMenu* Menue_Internet = nullptr;
    QMenu* Menue_Tools = nullptr;
    QAction* Menue_Clean = nullptr;
    std::array<QAction*, 2> Menue_TipClean{};
    std::array<QAction*, 5> Max_Anzahl{};
    std::array<QAction*, 2> ColorTipp{};
    QAction* Zahlen_Ex = nullptr;
    QAction* Zahlen_Im = nullptr;
    QAction* Menue_Ende = nullptr;
    std::array<QAction*, 2> Menue_Sort{};
    std::array<QAction*, 2> TippEingabe{};
    std::array<QAction*, 5> Menue_Hilfe{};
    QAction* Menue_Info = nullptr;
    QAction* Auswertung = nullptr;
    QAction* zurWebseite = nullptr;
    QAction* New_Version = nullptr;
    QAction* Warnung = nullptr;
    QAction* Tool_Loeschen = nullptr;
    QAction* Tool_Aendern = nullptr;
};
