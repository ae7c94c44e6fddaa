#pragma once

#include "archive/draw_update.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the published draw archive without blocking the window: the answer arrives through
// finished(). At most `timeout` in all and `maxBytes` of body; redirects only to HTTPS addresses;
// a certificate the system does not trust ends the fetch (its errors are never ignored).
class DrawFetcher : public QObject {
    Q_OBJECT

public:
    struct Limits {
        std::chrono::milliseconds timeout = std::chrono::seconds(30);
        qint64 maxBytes = 20 * 1024 * 1024;
    };

    struct Result {
        bool ok = false;
        bool cancelled = false;
        QByteArray body;
        DrawUpdate::Failure failure = DrawUpdate::Failure::Other;
        QString detail;
    };

    explicit DrawFetcher(QObject* parent = nullptr);
    explicit DrawFetcher(Limits limits, QObject* parent = nullptr);
    ~DrawFetcher() override;

    // Tests serve from a local plain-HTTP server; the program itself fetches over HTTPS only.
    // Redirects must lead to HTTPS either way.
    void setPlainHttpAllowedForTests(bool allowed) { m_plainHttpAllowed = allowed; }
    const Limits& limits() const { return m_limits; }

    // Starts fetching `url`; a fetch still running is cancelled first.
    void start(const QUrl& url);
    // Ends the running fetch; finished() reports it as cancelled.
    void cancel();
    bool isRunning() const { return !m_reply.isNull(); }

signals:
    // `total` is -1 while the size is unknown.
    void progress(qint64 received, qint64 total);
    void finished(const DrawFetcher::Result& result);

private:
    void fail(DrawUpdate::Failure failure, const QString& detail);
    void done();
    void take();

    Limits m_limits;
    bool m_plainHttpAllowed = false;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    // Set once the fetch is decided before the reply ends (too large, time-out, cancel, redirect).
    std::optional<Result> m_verdict;
};
