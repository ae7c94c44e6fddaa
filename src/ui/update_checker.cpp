#include "ui/update_checker.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

#include <memory>

UpdateChecker::UpdateChecker(QUrl url, std::chrono::milliseconds timeout)
    : m_url(std::move(url))
    , m_timeout(timeout) {}

QString UpdateChecker::fetch() const {
    QNetworkAccessManager network;
    QNetworkRequest request(m_url);
    std::unique_ptr<QNetworkReply> reply(network.get(request));

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Taken as it comes and cut off past the limit, so a flood of data neither fills the memory
    // nor keeps the window waiting.
    QByteArray body;
    bool tooLong = false;
    QNetworkReply* const raw = reply.get();
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [&] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxBodyBytes) {
            tooLong = true;
            raw->abort();
        }
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [&] {
        body += raw->read(MaxBodyBytes + 1 - body.size());
        if (body.size() > MaxBodyBytes) {
            tooLong = true;
            raw->abort();
        }
    });
    deadline.start(m_timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    // An error status means the file is not there: its page is no version text.
    if (tooLong || reply->error() != QNetworkReply::NoError)
        return QString();
    body += reply->read(MaxBodyBytes + 1 - body.size());
    if (body.size() > MaxBodyBytes)
        return QString();
    QStringDecoder decode(QStringDecoder::Utf8);
    return decode(body);
}
