#pragma once

#include "archive/draw_update.h"
#include "ui/draw_fetcher.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

class Prompt;

class QWidget;
class SettingsStore;

// "Ziehungen aktualisieren": fetches the stored address while the window goes on, shows a progress
// dialog with "Abbrechen" once the fetch takes longer than ShowProgressAfter, merges the answer into
// lotto.sav and shows the closing message or the reason nothing was changed.
class DrawUpdater : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds ShowProgressAfter{500};

    DrawUpdater(SettingsStore& store, Prompt& prompt, QWidget* window, DrawFetcher::Limits limits = {});

    // Starts an update of the archive; nothing happens while one is running.
    void start();
    bool isRunning() const { return m_running; }
    DrawFetcher& fetcher() { return *m_fetcher; }
    // The progress dialog while it is shown, else null.
    QProgressDialog* progressDialog() const { return m_progress; }

signals:
    // After the closing message (or the refusal) was shown; also after a cancel, which shows none.
    void finished(const DrawUpdate::Result& result);

private:
    void showProgress();
    void fetched(const DrawFetcher::Result& fetched);
    void closeProgress();

    SettingsStore& m_store;
    Prompt& m_prompt;
    QWidget* m_window = nullptr;
    DrawFetcher* m_fetcher = nullptr;
    QTimer m_progressTimer;
    QPointer<QProgressDialog> m_progress;
    QString m_source;
    bool m_running = false;
};
