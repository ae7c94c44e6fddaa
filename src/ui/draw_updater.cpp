/*
 * Runs one archive update at a time. start reads the address and arms a single-shot timer. It then
 * starts the fetcher, and the window goes on meanwhile. If the fetch outlasts ShowProgressAfter,
 * the timer builds a window-modal progress dialog whose Abbrechen calls the fetcher's cancel. When
 * the fetcher finishes, fetched closes that dialog and turns the fetch result into a
 * DrawUpdate::Result, merging the body only on success. It shows any message and emits finished.
 * m_running keeps a second start from doing anything until then.
 */
#include "ui/draw_updater.h"

#include "settings/settings_store.h"
#include "ui/prompt.h"

#include <QProgressDialog>
#include <QWidget>

DrawUpdater::DrawUpdater(SettingsStore& store, Prompt& prompt, QWidget* window, DrawFetcher::Limits limits)
    : QObject(window)
    , m_store(store)
    , m_prompt(prompt)
    , m_window(window)
    , m_fetcher(new DrawFetcher(limits, this)) {
    m_progressTimer.setSingleShot(true);
    connect(&m_progressTimer, &QTimer::timeout, this, &DrawUpdater::showProgress);
    connect(m_fetcher, &DrawFetcher::finished, this, &DrawUpdater::fetched);
    connect(m_fetcher, &DrawFetcher::progress, this, [this](qint64 received, qint64 total) {
        // Progress that arrives before the dialog exists is dropped; the dialog starts as a busy
        // indicator.
        if (!m_progress)
            return;
        // Only a known size that fits an int turns the busy bar into a real one; otherwise the
        // range 0–0 set in showProgress stays.
        if (total > 0 && total <= std::numeric_limits<int>::max()) {
            m_progress->setMaximum(int(total));
            m_progress->setValue(int(std::min(received, total)));
        }
    });
}

void DrawUpdater::start() {
    if (m_running)
        return;
    m_running = true;
    m_source = DrawUpdate::quelle(m_store);
    m_progressTimer.start(ShowProgressAfter);
    m_fetcher->start(QUrl(m_source, QUrl::StrictMode));
}

void DrawUpdater::showProgress() {
    // Guards against a timeout after the fetch already ended and against building a second dialog.
    if (!m_running || m_progress)
        return;
    // Made only when needed: a QProgressDialog shows itself on a timer of its own once it exists.
    m_progress = new QProgressDialog(m_window);
    m_progress->setObjectName(QStringLiteral("Fortschritt_Ziehungen"));
    m_progress->setWindowTitle(DrawUpdate::Title);
    m_progress->setLabelText(QStringLiteral("Die Ziehungen werden geladen von\n%1 …").arg(m_source));
    m_progress->setCancelButtonText(QStringLiteral("Abbrechen"));
    m_progress->setWindowModality(Qt::WindowModal);
    // Without these, reaching the maximum would hide or reset the dialog before fetched closes it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // No further delay of its own, since the timer already waited ShowProgressAfter.
    m_progress->setMinimumDuration(0);
    m_progress->setRange(0, 0);
    connect(m_progress, &QProgressDialog::canceled, m_fetcher, &DrawFetcher::cancel);
    m_progress->show();
}

void DrawUpdater::closeProgress() {
    m_progressTimer.stop();
    if (m_progress) {
        // Cuts its connections, so the dialog being closed can no longer call the fetcher's
        // cancel.
        m_progress->disconnect(this);
        m_progress->disconnect(m_fetcher);
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
}

void DrawUpdater::fetched(const DrawFetcher::Result& fetched) {
    closeProgress();
    DrawUpdate::Result result;
    if (fetched.cancelled) {
        result.status = DrawUpdate::Result::Status::Cancelled;
    } else if (!fetched.ok) {
        result.message = DrawUpdate::failureMessage(fetched.failure, m_source, fetched.detail);
    } else {
        // The merge can ask the user questions; the value Prompt::show returns is passed back as
        // the answer.
        result = DrawUpdate::Ziehungen_Aktualisieren(
            fetched.body, m_source, [this](const Message& question) { return m_prompt.show(question); });
    }
    // Cleared before the message and the signal, so a slot on finished can start the next update.
    m_running = false;
    if (result.message)
        m_prompt.show(*result.message);
    emit finished(result);
}
