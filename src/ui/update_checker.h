#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

// Fetches the version file from the update server. The call returns when the answer is in or the
// time is up; meanwhile the window repaints but takes no input, so the calling handler stays one
// action to its end.
class UpdateChecker {
public:
    explicit UpdateChecker(QUrl url, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The body as text; empty when the fetch failed (no connection, time-out, an error status).
    QString fetch() const;

private:
    QUrl m_url;
    std::chrono::milliseconds m_timeout;
};
