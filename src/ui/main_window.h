#pragma once

#include "ui/platform.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <array>
#include <memory>

class AppState;
class ArchiveCheckWindow;
class ArchivePanel;
class DrawPanel;
class MainMenu;
class MainStatusBar;
class PrizeClassesWindow;
class Prompt;
class QLabel;
class QPushButton;
class SettingsStore;
class StatisticsWindow;
class SystemTipWindow;
class TipPanel;

// The main window "Lotto": composes the three frames (TipPanel, DrawPanel, ArchivePanel) and the
// menus, runs start-up and "Ende", toggles the two widths and opens the other windows.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(SettingsStore& store, Prompt& prompt, Platform platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // "Ende": the totals, the date and the side games are stored, then every window closes.
    void cmd_Ende_Click();

    // What the panels share: store, tip lists, last evaluation, options.
    AppState& state() { return *m_state; }
    // Where the update check fetches the version file; tests point it at their own server.
    void setUpdateUrl(const QUrl& url);
    QUrl updateUrl() const;
    QString statusPanelText(int panel) const;
    // The open statistics window, or null.
    StatisticsWindow* statisticsWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void cmd_More_Click();
    void cmd_ReMore_Click();
    void Auswertung_Click();
    void Gewinnklassen_Click();
    void Archiv_Pruefen_Click();
    void Systemtipp_Click();

private:
    void buildUi();
    void buildOutside();
    void arrangeWidths();
    void connectHandlers();
    void Form_Load();
    // Places the frames and the controls under them for the window's current height.
    void arrangeHeight();

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainMenu> m_menu;
    TipPanel* m_tipPanel = nullptr;
    DrawPanel* m_drawPanel = nullptr;
    ArchivePanel* m_archivePanel = nullptr;
    QLabel* m_logo = nullptr;
    QPushButton* m_statistik = nullptr; // Command1
    QPushButton* m_ende = nullptr;      // cmd_Ende
    QPushButton* m_more = nullptr;      // cmd_More
    MainStatusBar* m_statusBar = nullptr;
    QPointer<StatisticsWindow> m_statistics;
    QPointer<PrizeClassesWindow> m_gewinnklassen;
    QPointer<ArchiveCheckWindow> m_archiveCheck;
    QPointer<SystemTipWindow> m_systemtipp;
    bool m_ending = false;
    // Window widths in pixels: narrow shows "Meine Tipp´s" and "Ziehung", wide all three frames.
    int m_narrowWidth = 0;
    int m_wideWidth = 0;
    // The designed height of the central area; the window may grow beyond it.
    int m_designedHeight = 0;
};
