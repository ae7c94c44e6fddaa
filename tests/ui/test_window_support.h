#pragma once

#include "settings/settings_store.h"
#include "ui/main_window.h"
#include "ui/recording_prompt_support.h"

#include <QList>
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
