#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

// Fetches the version file from the update server. The call returns when the answer is in or the
// time is up; meanwhile the window repaints but takes no input, so the calling handler stays one
// action to its end.
class UpdateChecker {
public:
    // A version file is a few bytes; a longer answer is no version file and counts as a failed fetch.
    static constexpr qint64 MaxBodyBytes = 64 * 1024;

    explicit UpdateChecker(QUrl url, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The body as text; empty when the fetch failed (no connection, time-out, an error status, a
    // body longer than MaxBodyBytes).
    QString fetch() const;

private:
    QUrl m_url;
    std::chrono::milliseconds m_timeout;
};
