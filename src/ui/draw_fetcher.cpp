/*
 * Runs one GET at a time and turns its outcome into a single Result emitted by finished(). start
 * makes the request and connects the reply's signals. The redirect, header, certificate and
 * deadline handlers either let the fetch go on or record a verdict through fail and abort the
 * reply. take appends body bytes as they arrive. done runs when the reply finishes: it uses the
 * verdict if one was set, otherwise it derives the failure from the HTTP status or the network
 * error, otherwise it hands over the body. m_reply, m_body and m_verdict are the state shared
 * between these, and done clears them before it emits.
 */
#include "ui/draw_fetcher.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>

namespace {

// A redirect chain longer than this ends with the reply's own error, which is reported as
// Failure::Other.
constexpr int MaxRedirects = 5;

QString mebibytes(qint64 bytes) {
    // Four significant digits: the default 20 MiB limit reads "20 MiB".
    return QStringLiteral("%1 MiB").arg(double(bytes) / (1024 * 1024), 0, 'g', 4);
}

// Errors that mean the host or the network could not be reached become Failure::NoNetwork; every
// other network error becomes Failure::Other.
bool noNetwork(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

} // namespace

DrawFetcher::DrawFetcher(QObject* parent)
    : DrawFetcher(Limits{}, parent) {}

DrawFetcher::DrawFetcher(Limits limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits) {
    m_deadline.setSingleShot(true);
    // The detail is the limit in seconds, written with German number formatting: 30000 ms gives
    // "30" and 1500 ms gives "1,5".
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        fail(DrawUpdate::Failure::Timeout,
             QLocale(QLocale::German, QLocale::Germany).toString(double(m_limits.timeout.count()) / 1000, 'g', 6));
    });
}

DrawFetcher::~DrawFetcher() {
    // Disconnecting first keeps the abort from running done or emitting finished() while this
    // object is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void DrawFetcher::start(const QUrl& url) {
    // The old reply is cancelled before the body and verdict are cleared for the new fetch.
    if (m_reply)
        cancel();
    m_body.clear();
    m_verdict.reset();

    // Only https is accepted, or http while the test switch is on. A refusal is still emitted
    // queued, so finished() always arrives after start has returned, as it does for a network
    // outcome.
    if (url.scheme() != u"https" && !(m_plainHttpAllowed && url.scheme() == u"http")) {
        Result refused;
        refused.failure = DrawUpdate::Failure::InsecureAddress;
        refused.detail = DrawUpdate::quelleFehler(url.toString()).value_or(QString());
        QMetaObject::invokeMethod(
            this, [this, refused] { emit finished(refused); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    // Each redirect is looked at before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // The archive is always fetched from the network, never served from a cache.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Made at the first fetch: the network stack costs start-up time the window need not spend.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    m_reply = m_network->get(request);
    // The handlers capture this local pointer, so each of them acts only on the reply it was
    // connected to, even after a later start replaces m_reply.
    QNetworkReply* reply = m_reply;

    // Under the user-verified policy a redirect is followed only after redirectAllowed is emitted;
    // any other target fails the fetch, and the reply is aborted.
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& target) {
        if (target.scheme() == u"https") {
            emit reply->redirectAllowed();
            return;
        }
        fail(DrawUpdate::Failure::InsecureRedirect, target.toString());
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Checked as soon as the headers arrive, so a declared oversized body is refused before it
        // is downloaded; without a Content-Length header only take guards the size.
        if (length.isValid() && length.toLongLong() > m_limits.maxBytes)
            fail(DrawUpdate::Failure::TooLarge, mebibytes(m_limits.maxBytes));
    });
    connect(reply, &QNetworkReply::readyRead, this, &DrawFetcher::take);
    connect(reply, &QNetworkReply::downloadProgress, this, &DrawFetcher::progress);
    // Every certificate error ends the fetch, and the reasons are joined with "; ".
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        QStringList reasons;
        for (const QSslError& e : errors)
            reasons.append(e.errorString());
        fail(DrawUpdate::Failure::Certificate, reasons.join(QStringLiteral("; ")));
    });
    connect(reply, &QNetworkReply::finished, this, &DrawFetcher::done);
    // The deadline covers the whole fetch, not idle time; done stops it.
    m_deadline.start(m_limits.timeout);
}

void DrawFetcher::cancel() {
    // Without a running fetch nothing happens and no finished() follows.
    if (!m_reply)
        return;
    // An earlier verdict is kept, so a cancel after TooLarge still reports TooLarge.
    if (!m_verdict) {
        Result cancelled;
        cancelled.cancelled = true;
        m_verdict = cancelled;
    }
    m_reply->abort();
}

void DrawFetcher::take() {
    // Once a verdict is set, further data are left unread.
    if (!m_reply || m_verdict)
        return;
    // Taken as it comes and cut off past the limit, so a flood of data never fills the memory.
    m_body += m_reply->read(m_limits.maxBytes + 1 - m_body.size());
    // With a limit of 100 and 60 bytes held, at most 41 more are read; reaching 101 means the
    // limit was passed.
    if (m_body.size() > m_limits.maxBytes)
        fail(DrawUpdate::Failure::TooLarge, mebibytes(m_limits.maxBytes));
}

void DrawFetcher::fail(DrawUpdate::Failure failure, const QString& detail) {
    // The first failure wins; later ones, and any after done, are ignored.
    if (!m_reply || m_verdict)
        return;
    m_verdict = Result{false, false, {}, failure, detail};
    m_reply->abort();
}

void DrawFetcher::done() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_deadline.stop();
    // Reads whatever is still buffered, so the last bytes are counted and can still cause
    // TooLarge.
    take();
    Result result;
    if (m_verdict) {
        result = *m_verdict;
    } else if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A status of 400 or above is reported with its reason phrase, for example "404 Not
        // Found". A reply without a status gives 0 here and falls to the network-error branch.
        if (status >= 400) {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            result.failure = DrawUpdate::Failure::HttpStatus;
            result.detail =
                reason.isEmpty() ? QString::number(status) : QStringLiteral("%1 %2").arg(status).arg(reason);
        } else {
            result.failure = noNetwork(reply->error()) ? DrawUpdate::Failure::NoNetwork : DrawUpdate::Failure::Other;
            result.detail = reply->errorString();
        }
    } else {
        // Success needs both no verdict and no error.
        result.ok = true;
        result.body = std::move(m_body);
    }
    // The state is cleared before the emit, so a slot on finished() can call start again at once.
    // deleteLater is used because this code runs inside the reply's own signal.
    m_body.clear();
    m_verdict.reset();
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    emit finished(result);
}
