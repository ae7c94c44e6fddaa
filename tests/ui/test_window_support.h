#pragma once

#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/archive_panel.h"
#include "ui/draw_panel.h"
#include "ui/main_window.h"
#include "ui/recording_prompt_support.h"
#include "ui/tip_panel.h"

#include <QList>
#include <QListView>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// Platform doubles: a fixed clock, scripted chance, scripted dialogs, recorded requests.
struct FakePlatform {
    QDateTime now = QDateTime(QDate(2026, 12, 5), QTime(19, 42, 7));
    std::deque<double> randomValues; // used first, then `fallbackRandom`
    double fallbackRandom = 0.5;
    std::optional<QColor> chosenColor;
    QString openFileAnswer;
    QString saveFileAnswer;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<QUrl> openedUrls;
    int beeps = 0;
    // The print dialog: sets up the printer (a PDF file, pages, copies) and answers; none: cancelled.
    std::function<bool(QPrinter&, int pageCount)> printDialog;
    QList<int> printDialogPageCounts;
};

// A real main window on a temporary store, in a temporary working directory.
// Fill the store through store() before create(); every box is answered by prompt.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();

    SettingsStore& store() { return m_store; }
    RecordingPrompt& prompt() { return m_prompt; }
    FakePlatform& fake() { return *m_fake; }
    QString dirPath() const { return m_dir.path(); }
    QString storePath() const { return m_storePath; }

    // Builds the window (start-up runs in its constructor).
    MainWindow& create();
    MainWindow& window() { return *m_window; }
    // Ends the window without the shutdown handler being asked to save again.
    void destroy();
    // Closes and rebuilds on the same store: a second start.
    MainWindow& restart();

    // Stores tips "Tip0", "Tip1", … in this order.
    void storeTips(const QStringList& tips);

    Platform platform();

private:
    QTemporaryDir m_dir;
    QString m_storePath;
    QString m_oldCwd;
    SettingsStore m_store;
    RecordingPrompt m_prompt;
    std::shared_ptr<FakePlatform> m_fake = std::make_shared<FakePlatform>();
    std::unique_ptr<MainWindow> m_window;
};

// Texts of a list view's model, top to bottom.
QStringList listTexts(const QListView* view);

class ArchivePanel;
class DrawPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TipPanel;

// The controls of a main window, found by their object names and held under those names.
struct MainWindowControls {
    explicit MainWindowControls(MainWindow& w);

    TipPanel* tipPanel = nullptr;
    DrawPanel* drawPanel = nullptr;
    ArchivePanel* archivePanel = nullptr;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame_Archiv = nullptr;
    std::array<QWidget*, 2> Picture1{};
    std::array<QLineEdit*, 15> txt_TipEingabe{}; // index 6 does not exist
    QComboBox* txt_TipEingabeS = nullptr;
    QLabel* txt_Superzahl = nullptr;
    std::array<QLabel*, 5> LabelText{}; // 0, 1, 2, 4
    std::array<QLabel*, 98> GeTipt{};
    QWidget* ticket = nullptr;
    QListView* Liste_Tips = nullptr;
    QListView* Liste_Tips2 = nullptr;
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
    QPushButton* cmd_Gewinnklassen = nullptr;

    QLabel* Label2 = nullptr;
    std::array<QLabel*, 3> Label4{};
    QLineEdit* txt_Super6 = nullptr;
    QLineEdit* txt_Spiel77 = nullptr;
    QDateEdit* ZiehungDatum = nullptr;
    QPushButton* cmd_Load = nullptr;
    QPushButton* cmd_Save = nullptr;
    QListView* alle_Ziehungen = nullptr;
    QPushButton* cmd_ReMore = nullptr;

    QLabel* Logo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmd_More = nullptr;
    QPushButton* cmd_Ende = nullptr;

    std::array<QMenu*, 3> Menue{};
    QMenu* Menue_sonstiges = nullptr;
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

// The controls of `w`, found once per window.
MainWindowControls& ui(MainWindow& w);
// Enables the eight "Zeigen" buttons, as after an evaluation.
void enableZeigen(MainWindow& w);
// A caption as the user reads it: without the "&" that marks its access key.
QString visibleCaption(QString text);
