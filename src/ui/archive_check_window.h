#pragma once

#include "archive/archive_check.h"
#include "ui/platform.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class ArchiveCheckClassModel;
class ArchiveCheckHitsModel;
class ArchiveCheckTipsModel;
class Prompt;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QThread;
class QTimer;

// "Tipps gegen das Archiv prüfen": every tip of the list against every stored draw of a date
// range. The check runs on its own thread; the window stays usable and can cancel it.
class ArchiveCheckWindow : public QWidget {
    Q_OBJECT

public:
    ArchiveCheckWindow(Prompt& prompt, Platform platform, QWidget* parent = nullptr);
    ~ArchiveCheckWindow() override;

    // Where "Prüfen" takes the tips to check, at the moment it is clicked: in the order of the
    // shown list (their numbers count from 1).
    void setTipSource(std::function<QStringList()> source);
    // A fixed list of tips to check from now on.
    void setTips(const QStringList& tips);
    // The tips of the list changed: a shown result no longer describes them.
    void tipsChanged();
    // Sets "von" and "bis" to the first and the last stored date.
    void readArchiveDates();

    void cmd_Pruefen_Click();
    void cmd_Abbrechen_Click();
    void cmd_CsvSpeichern_Click();
    bool isRunning() const { return m_thread != nullptr; }
    // The last finished check, or null.
    std::shared_ptr<const ArchivPruefung::Pruefung> pruefung() const { return m_pruefung; }

signals:
    // A check ended, finished or cancelled.
    void checkEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape cancels a running check, else closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(const std::shared_ptr<ArchivPruefung::Pruefung>& pruefung);
    QStringList currentTips() const;
    void showReady();
    void showResultStatus();
    void stop();
    QTableView* table(const char* name, QSortFilterProxyModel* proxy);

    Prompt& m_prompt;
    Platform m_platform;
    std::function<QStringList()> m_tipSource;
    // The tips changed since the shown check took them; since the running one took them.
    bool m_tipsChangedSinceCheck = false;
    bool m_tipsChangedWhileRunning = false;

    QDateEdit* m_von = nullptr;
    QDateEdit* m_bis = nullptr;
    QPushButton* m_pruefen = nullptr;
    QPushButton* m_abbrechen = nullptr;
    QPushButton* m_csv = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    ArchiveCheckClassModel* m_classModel = nullptr;
    ArchiveCheckHitsModel* m_hitsModel = nullptr;
    ArchiveCheckTipsModel* m_tipsModel = nullptr;
    QSortFilterProxyModel* m_hitsProxy = nullptr;

    QThread* m_thread = nullptr;
    QTimer* m_poll = nullptr;
    std::shared_ptr<ArchivPruefung::Control> m_control;
    std::shared_ptr<const ArchivPruefung::Pruefung> m_pruefung;
};
