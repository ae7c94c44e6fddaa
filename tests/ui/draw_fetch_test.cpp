// "Ziehungen aktualisieren" against a local HTTP server, and the dialog "Quelle der Ziehungen".
#include "archive/archive_record.h"
#include "archive/ole_date.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/draw_source_dialog.h"
#include "ui/draw_updater.h"
#include "ui/recording_prompt_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The data path is built from this source file's own directory, so it is found even though init()
// changes the working directory to a temporary one.
const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");
constexpr qint64 MiB = 1024 * 1024;

// Returns an empty array when the file cannot be opened. init() requires more than 300000 bytes,
// so a missing data file fails every test at that point.
QByteArray realBody() {
    QFile file(RealJson);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A plain HTTP/1.1 server on 127.0.0.1 that answers each path the way the test says.
class TestServer : public QObject {
public:
    using Handler = std::function<void(QTcpSocket*)>;

    TestServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_connections;
                // readyRead may deliver the request in pieces, so the bytes are appended in
                // m_request until "\r\n\r\n" arrives; only then is the request line inspected.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request[socket] += socket->readAll();
                    const QByteArray& request = m_request[socket];
                    if (!request.contains("\r\n\r\n"))
                        return;
                    // For "GET /real HTTP/1.1" the second space-separated field is "/real".
                    // value(1) yields an empty path for a malformed line, which then gets the 404.
                    const QByteArray path = request.split(' ').value(1);
                    // Dropping the readyRead connection makes the handler run once per connection,
                    // even if the client sends more bytes later.
                    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
                    if (m_handlers.contains(path))
                        m_handlers[path](socket);
                    else
                        respond(socket, "404 Not Found", "<html>nicht da</html>");
                });
                // Each socket deletes itself once the peer or respond() has closed the connection.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path));
    }
    // A second registration for the same path replaces the first, as the tests do with "/invalid"
    // and "/stall".
    void on(const QByteArray& path, Handler handler) { m_handlers[path] = std::move(handler); }
    // Counts accepted connections. The redirect and HTTPS-only tests use it to prove how many
    // requests reached the server.
    int connections() const { return m_connections; }

    // Sends a complete response with Content-Length and "Connection: close", then closes after the
    // queued bytes are written. Each line in extraHeaders must already end in "\r\n".
    static void respond(QTcpSocket* socket, const QByteArray& status, const QByteArray& body,
                        const QByteArray& extraHeaders = {}) {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
        socket->disconnectFromHost();
    }

private:
    QTcpServer m_server;
    QHash<QByteArray, Handler> m_handlers;
    QHash<QTcpSocket*, QByteArray> m_request;
    int m_connections = 0;
};

// The most the event loop may stand still. The sanitizers make every instruction several times
// dearer; the limit holds for the optimised program.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 MaxStallMs = 200;
#else
// A stall is the longest gap between two ticks of LoopWatch's timer. The failure tests and the
// real-data tests require it to stay below this bound.
constexpr qint64 MaxStallMs = 50;
#endif

// The longest time the event loop went without running a 5 ms timer.
class LoopWatch {
public:
    // Must be created just before the work it watches starts. Gaps are only measured while the
    // event loop runs, and run() reads the result right after waiting.
    LoopWatch() {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        // restart() returns the time since the previous tick and starts a new interval, so
        // m_longest keeps the largest gap.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// Three encoded records, seven days apart, whose first number is 1, 2 and 3. Failure tests write
// them as an existing archive so that "unchanged byte for byte" compares real content.
QByteArray someRecords() {
    QByteArray bytes;
    for (int i = 0; i < 3; ++i) {
        ArchiveRecord r;
        r.Zahlen = {qint16(1 + i), 12, 13, 16, 23, 41, 7, 5};
        r.Datum = OleDate::fromDate(QDate(1980, 1, 5).addDays(7 * i));
        r.Super6 = 123456;
        // One zeroed buffer of exactly ArchiveRecord::Size bytes per record, filled by encode()
        // and appended, so the result is 3 * Size bytes.
        QByteArray one(ArchiveRecord::Size, '\0');
        r.encode(one.data());
        bytes += one;
    }
    return bytes;
}

} // namespace

// Every test runs with the temporary directory as its working directory, so the relative
// "lotto.sav" used by archive() and writeArchive() lives there.
class DrawFetchTest : public QObject {
    Q_OBJECT

private:
    // A single directory serves all tests of this object, which is why init() deletes "lotto.sav"
    // before each test.
    QTemporaryDir m_dir;
    // Restored in cleanup() so that the next test and the directory's removal do not depend on the
    // changed working directory.
    QString m_oldCwd;
    std::unique_ptr<SettingsStore> m_store;
    // Records every message shown. cleanup() fails the test if any message arrived that the test
    // did not answer.
    RecordingPrompt m_prompt;
    std::unique_ptr<QWidget> m_window;
    // Recreated for each test, so every test gets its own port, its own handlers and a connection
    // count that starts at zero.
    std::unique_ptr<TestServer> m_server;

    // A missing file reads as "(missing)" instead of an empty array. Comparisons before and after
    // therefore also catch a file that was created or deleted.
    QByteArray archive() const {
        QFile file(QStringLiteral("lotto.sav"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Truncates, so the archive holds exactly `bytes` afterwards.
    void writeArchive(const QByteArray& bytes) {
        QFile file(QStringLiteral("lotto.sav"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Runs one update of `url`; the result, the longest stall of the event loop on the way.
    DrawUpdate::Result run(const QString& url, DrawFetcher::Limits limits = {}, bool plainHttpAllowed = true,
                           qint64* longestMs = nullptr) {
        // The updater takes its source from this setting, so the URL goes through the same path a
        // user's choice would.
        m_store->write(Keys::Tolls, Keys::ZiehungenQuelle, url);
        DrawUpdater updater(*m_store, m_prompt, m_window.get(), limits);
        // The test server speaks plain HTTP. Without this allowance every fetch is refused before
        // connecting, as theProgramItselfFetchesOverHttpsOnly shows.
        updater.fetcher().setPlainHttpAllowedForTests(plainHttpAllowed);
        std::optional<DrawUpdate::Result> result;
        connect(&updater, &DrawUpdater::finished, this, [&](const DrawUpdate::Result& r) { result = r; });
        // The closing message or the refusal.
        m_prompt.answerOk();
        LoopWatch watch;
        updater.start();
        // qWaitFor keeps the event loop running, which both the fetch and the LoopWatch timer
        // need. After 20 s the default Result is returned, which the callers' status checks
        // reject.
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
            return {};
        if (longestMs)
            *longestMs = watch.longestMs();
        return result.value_or(DrawUpdate::Result{});
    }

    // A failed update: the message, the archive unchanged byte for byte, the window never stalled.
    void expectFailure(const QString& url, const QString& text, DrawFetcher::Limits limits = {}) {
        // Captured before the update so that a failed update can be shown to leave the archive
        // exactly as it was, including a missing file.
        const QByteArray before = archive();
        qint64 longest = 0;
        const DrawUpdate::Result result = run(url, limits, true, &longest);
        QCOMPARE(result.status, DrawUpdate::Result::Status::Failed);
        const QList<Message> shown = m_prompt.take();
        QCOMPARE(shown.size(), 1);
        // "\r" separates lines in these messages. Every failure ends with the sentence that
        // nothing was changed.
        QCOMPARE(shown[0].text, text + QStringLiteral("\rEs wurde nichts geändert."));
        QCOMPARE(shown[0].title, QStringLiteral("Ziehungen aktualisieren"));
        QCOMPARE(archive(), before);
        QVERIFY2(longest < MaxStallMs, qPrintable(QStringLiteral("event loop blocked %1 ms").arg(longest)));
    }

private slots:
    // Each test starts with no archive, a freshly opened settings store without the Tolls group,
    // an empty prompt record and a new server that already serves the real data under "/real".
    void init() {
        QVERIFY(m_dir.isValid());
        m_oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QFile::remove(QStringLiteral("lotto.sav"));
        m_store = std::make_unique<SettingsStore>();
        // The settings file sits in the temporary directory, so stored sources do not leak between
        // test runs outside it.
        QVERIFY(m_store->open(m_dir.filePath(QStringLiteral("s.sqlite"))).ok);
        m_store->remove(Keys::Tolls);
        m_prompt.clear();
        m_window = std::make_unique<QWidget>();
        m_server = std::make_unique<TestServer>();
        const QByteArray body = realBody();
        QCOMPARE(body.size() > 300000, true);
        // The body is captured by value, so every request to "/real" returns the same full
        // document.
        m_server->on("/real", [body](QTcpSocket* s) { TestServer::respond(s, "200 OK", body); });
    }
    // The prompt is checked first. The server is then destroyed before the window and the store,
    // and the working directory is restored last.
    void cleanup() {
        QVERIFY2(m_prompt.unexpected().isEmpty(), qPrintable(m_prompt.unexpected().join(u'|')));
        m_server.reset();
        m_window.reset();
        m_store.reset();
        QDir::setCurrent(m_oldCwd);
    }

    // init() removed the archive, so every record in the data is new. The archive's size must be
    // 5031 records, and the last one starts at offset 5030 * ArchiveRecord::Size.
    void realArchiveIntoAnEmptyArchive() {
        qint64 longest = 0;
        const DrawUpdate::Result result = run(m_server->url("/real"), {}, true, &longest);
        QCOMPARE(result.status, DrawUpdate::Result::Status::Written);
        QCOMPARE(result.added, 5031);
        QCOMPARE(m_prompt.take().value(0).text,
                 QStringLiteral("5.031 neue Ziehungen übernommen, die neueste vom Mittwoch, 22.Juli 2026."));
        const QByteArray stored = archive();
        QCOMPARE(stored.size(), 5031 * ArchiveRecord::Size);
        const ArchiveRecord last = ArchiveRecord::decode(stored.constData() + 5030 * ArchiveRecord::Size);
        QCOMPARE(last.Zahlen, (std::array<qint16, 8>{3, 5, 10, 14, 25, 49, 0, 3}));
        QCOMPARE(OleDate::toDate(last.Datum), QDate(2026, 7, 22));
        QVERIFY(result.newest);
        QCOMPARE(result.newest->Zahlen, last.Zahlen);
        QVERIFY2(longest < MaxStallMs, qPrintable(QStringLiteral("event loop blocked %1 ms").arg(longest)));
    }

    // The ten newest entries are cut from the real data and served as "/older". Filling from it
    // gives 5031 - 10 = 5021 records; the full data then adds only the missing ten.
    void archiveHoldingAllButTheLastTenGainsTen() {
        QJsonObject root = QJsonDocument::fromJson(realBody()).object();
        QJsonArray data = root.value(QStringLiteral("data")).toArray();
        for (int i = 0; i < 10; ++i)
            data.removeLast();
        root.insert(QStringLiteral("data"), data);
        const QByteArray older = QJsonDocument(root).toJson(QJsonDocument::Compact);
        m_server->on("/older", [older](QTcpSocket* s) { TestServer::respond(s, "200 OK", older); });
        QCOMPARE(run(m_server->url("/older")).added, 5021);
        m_prompt.take();
        const QByteArray before = archive();

        qint64 longest = 0;
        const DrawUpdate::Result result = run(m_server->url("/real"), {}, true, &longest);
        QCOMPARE(result.added, 10);
        QCOMPARE(m_prompt.take().value(0).text,
                 QStringLiteral("10 neue Ziehungen übernommen, die neueste vom Mittwoch, 22.Juli 2026."));
        QCOMPARE(archive().size(), 5031 * ArchiveRecord::Size);
        // The first 5021 records stay byte for byte the same, so the update only appends.
        QCOMPARE(archive().left(before.size()), before);
        QVERIFY2(longest < MaxStallMs, qPrintable(QStringLiteral("event loop blocked %1 ms").arg(longest)));
    }

    // Both cases check the default 20 MiB limit: once by counting the body as it arrives, once
    // from the announced length alone.
    void bodyOverTwentyMebibytesIsRefused() {
        writeArchive(someRecords());
        // No length announced: the body is counted as it comes.
        m_server->on("/flood", [](QTcpSocket* s) {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"data\":[");
            // The count is shared because the lambda is copied into the bytesWritten connection
            // and also called directly.
            auto sent = std::make_shared<qint64>(0);
            const QByteArray chunk(MiB, ' ');
            auto more = [s, sent, chunk] {
                // Keeps at most about 2 MiB queued and stops at 21 MiB, one MiB past the limit.
                // bytesWritten calls this again as the queue drains, so the body never has to sit
                // in memory at once.
                while (s->bytesToWrite() < 2 * MiB && *sent < 21 * MiB) {
                    s->write(chunk);
                    *sent += chunk.size();
                }
                // Closes only after everything has been sent, so the client's own limit, and not
                // the end of the stream, must end the fetch.
                if (*sent >= 21 * MiB && s->bytesToWrite() == 0)
                    s->disconnectFromHost();
            };
            QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
            more();
        });
        expectFailure(m_server->url("/flood"),
                      QStringLiteral("Die Antwort von „%1“ ist größer als 20 MiB und wurde verworfen.")
                          .arg(m_server->url("/flood")));
        // A length announced above the limit ends the fetch before the body.
        m_server->on("/announced", [](QTcpSocket* s) {
            // 20971521 is 20 * 1048576 + 1, one byte over the limit. Only the headers and the
            // start of the body are sent and the connection stays open, so the fetch must end on
            // the header alone.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 20971521\r\nConnection: close\r\n\r\n{\"data\":[");
        });
        expectFailure(m_server->url("/announced"),
                      QStringLiteral("Die Antwort von „%1“ ist größer als 20 MiB und wurde verworfen.")
                          .arg(m_server->url("/announced")));
    }

    void stalledServerEndsAtTheTimeLimit() {
        writeArchive(someRecords());
        m_server->on("/stall", [](QTcpSocket* s) {
            // Announces 100000 bytes but sends only a few and never closes, so only the timeout
            // can end the fetch.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n{\"data\":[");
        });
        QElapsedTimer clock;
        clock.start();
        expectFailure(
            m_server->url("/stall"),
            QStringLiteral("„%1“ hat nicht innerhalb von 0,3 Sekunden geantwortet.").arg(m_server->url("/stall")),
            DrawFetcher::Limits{std::chrono::milliseconds(300), 20 * MiB});
        QVERIFY(clock.elapsed() < 5000);
        // The defaults used by every other test: 30 s and 20 MiB.
        QCOMPARE(DrawFetcher::Limits{}.timeout, std::chrono::milliseconds(30000));
        QCOMPARE(DrawFetcher::Limits{}.maxBytes, 20 * MiB);
    }

    void redirectToPlainHttpIsRefused() {
        writeArchive(someRecords());
        const QString target = m_server->url("/real");
        m_server->on("/moved", [target](QTcpSocket* s) {
            // Empty body and a Location pointing to the plain-HTTP "/real". The redirect must be
            // refused even though plain HTTP was allowed for the first request.
            TestServer::respond(s, "302 Found", {}, "Location: " + target.toUtf8() + "\r\n");
        });
        expectFailure(m_server->url("/moved"),
                      QStringLiteral("„%1“ leitet auf die Adresse „%2“ weiter. Die Ziehungen werden nur über HTTPS "
                                     "geladen.")
                          .arg(m_server->url("/moved"), target));
        // Exactly one connection: the redirect target was never requested.
        QCOMPARE(m_server->connections(), 1);
    }

    void invalidJsonChangesNothing() {
        writeArchive(someRecords());
        // The JSON is cut off after a key. Only the start and the end of the message are checked,
        // because the reader's detail text in between is not fixed here.
        m_server->on("/invalid", [](QTcpSocket* s) { TestServer::respond(s, "200 OK", "{\"data\":[{\"date\":"); });
        const QByteArray before = archive();
        const DrawUpdate::Result result = run(m_server->url("/invalid"));
        QCOMPARE(result.status, DrawUpdate::Result::Status::Failed);
        const QString text = m_prompt.take().value(0).text;
        QVERIFY2(text.startsWith(QStringLiteral("Die Antwort von „%1“ enthält keine Ziehungen, die sich übernehmen "
                                                "lassen.\rDie JSON-Datei ist nicht lesbar")
                                     .arg(m_server->url("/invalid"))),
                 qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("\rEs wurde nichts geändert.")));
        QCOMPARE(archive(), before);
    }

    void notFoundAndNoNetworkChangeNothing() {
        writeArchive(someRecords());
        // No handler is registered for "/missing", so the server's 404 answer is the failure.
        expectFailure(m_server->url("/missing"),
                      QStringLiteral("„%1“ antwortet mit dem Fehler 404 Not Found.").arg(m_server->url("/missing")));

        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString nowhere = QStringLiteral("http://127.0.0.1:%1/x.json").arg(closed.serverPort());
        closed.close();
        expectFailure(nowhere, QStringLiteral("Keine Verbindung zu „%1“. Bitte prüfen Sie die Internetverbindung und "
                                              "versuchen Sie es später noch einmal.")
                                   .arg(nowhere));
    }

    // With no archive present, a failed update must not create an empty file.
    void failureLeavesAMissingArchiveMissing() {
        m_server->on("/invalid", [](QTcpSocket* s) { TestServer::respond(s, "200 OK", "nichts"); });
        run(m_server->url("/invalid"));
        m_prompt.take();
        QVERIFY(!QFile::exists(QStringLiteral("lotto.sav")));
    }

    void theProgramItselfFetchesOverHttpsOnly() {
        writeArchive(someRecords());
        const QByteArray before = archive();
        // Plain HTTP not allowed, as in the program itself: the address is refused before any
        // connection, which the count of zero confirms.
        const DrawUpdate::Result result = run(m_server->url("/real"), {}, false);
        QCOMPARE(result.status, DrawUpdate::Result::Status::Failed);
        QCOMPARE(m_prompt.take().value(0).text,
                 QStringLiteral("„%1“ ist keine gültige HTTPS-Adresse. Die Ziehungen werden nur über HTTPS geladen, "
                                "zum Beispiel von "
                                "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json.\r"
                                "Es wurde nichts geändert.")
                     .arg(m_server->url("/real")));
        QCOMPARE(m_server->connections(), 0);
        QCOMPARE(archive(), before);
    }

    // The updater is built without run(), because the test must act while the update is still
    // running. No answer is queued, since a cancelled update shows no message.
    void progressDialogAfterHalfASecondAndAbbrechen() {
        writeArchive(someRecords());
        const QByteArray before = archive();
        m_server->on("/stall", [](QTcpSocket* s) {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n{\"data\":[");
        });
        m_store->write(Keys::Tolls, Keys::ZiehungenQuelle, m_server->url("/stall"));
        m_window->show();
        // The default limits apply, so the 30 s timeout cannot fire before the test clicks
        // Abbrechen.
        DrawUpdater updater(*m_store, m_prompt, m_window.get());
        updater.fetcher().setPlainHttpAllowedForTests(true);
        std::vector<DrawUpdate::Result> finished;
        connect(&updater, &DrawUpdater::finished, this, [&](const DrawUpdate::Result& r) { finished.push_back(r); });
        QElapsedTimer clock;
        clock.start();
        updater.start();
        QVERIFY(updater.isRunning());
        // After 300 ms there is no dialog yet. QTRY_VERIFY then waits for it, and the clock must
        // have reached about half a second, with 20 ms of tolerance.
        QTest::qWait(300);
        QVERIFY(!updater.progressDialog());
        QTRY_VERIFY(updater.progressDialog() && updater.progressDialog()->isVisible());
        QVERIFY(clock.elapsed() >= 480);
        // A screenshot is saved only when the environment variable names a directory.
        if (!qEnvironmentVariableIsEmpty("QUOTENBLICK_SCREENSHOT_DIR"))
            updater.progressDialog()->grab().save(qEnvironmentVariable("QUOTENBLICK_SCREENSHOT_DIR") +
                                                  QStringLiteral("/ziehungen-aktualisieren.png"));
        // The first push button found in the dialog; its text is checked before it is clicked.
        auto* abbrechen = updater.progressDialog()->findChild<QPushButton*>();
        QVERIFY(abbrechen);
        QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
        abbrechen->click();
        // Exactly one finished signal, with status Cancelled. No message, no running update, no
        // dialog left and an unchanged archive.
        QTRY_COMPARE(finished.size(), size_t(1));
        QCOMPARE(finished[0].status, DrawUpdate::Result::Status::Cancelled);
        QVERIFY(m_prompt.shown().isEmpty());
        QVERIFY(!updater.isRunning());
        QVERIFY(!updater.progressDialog());
        QCOMPARE(archive(), before);
    }

    void sourceDialogTakesHttpsAddressesOnly() {
        // With no source stored, the field shows the default HTTPS source.
        DrawSourceDialog dialog(*m_store, m_prompt);
        auto* quelle = dialog.findChild<QLineEdit*>(QStringLiteral("txt_Quelle"));
        QVERIFY(quelle);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quelle der Ziehungen"));
        QCOMPARE(quelle->text(),
                 QStringLiteral("https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json"));

        dialog.show();
        // An http address is refused with a message. The dialog stays open and nothing is stored.
        quelle->setText(QStringLiteral("http://example.org/a.json"));
        m_prompt.answerOk();
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_OK"))->click();
        QCOMPARE(m_prompt.take().value(0).text,
                 QStringLiteral("„http://example.org/a.json“ ist keine gültige HTTPS-Adresse. Die Ziehungen werden nur "
                                "über HTTPS geladen, zum Beispiel von "
                                "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json."));
        QVERIFY(dialog.isVisible());
        QVERIFY(!m_store->contains(Keys::Tolls, Keys::ZiehungenQuelle));

        // Blanks around the address are trimmed, Return accepts the dialog, and only the trimmed
        // address is stored.
        quelle->setText(QStringLiteral(" https://example.org/a.json "));
        QTest::keyClick(quelle, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_store->read(Keys::Tolls, Keys::ZiehungenQuelle), QStringLiteral("https://example.org/a.json"));
        if (!qEnvironmentVariableIsEmpty("QUOTENBLICK_SCREENSHOT_DIR")) {
            DrawSourceDialog shown(*m_store, m_prompt);
            shown.show();
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            shown.grab().save(qEnvironmentVariable("QUOTENBLICK_SCREENSHOT_DIR") +
                              QStringLiteral("/quelle-der-ziehungen.png"));
        }

        DrawSourceDialog again(*m_store, m_prompt);
        again.show();
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("txt_Quelle"))->text(),
                 QStringLiteral("https://example.org/a.json"));
        // The standard button and OK remove the setting instead of storing the default.
        // DrawUpdate::quelle() then falls back to the default source.
        again.findChild<QPushButton*>(QStringLiteral("cmd_Standard"))->click();
        again.findChild<QPushButton*>(QStringLiteral("cmd_OK"))->click();
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QVERIFY(!m_store->contains(Keys::Tolls, Keys::ZiehungenQuelle));
        QCOMPARE(DrawUpdate::quelle(*m_store),
                 QStringLiteral("https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json"));
    }
};

QTEST_MAIN(DrawFetchTest)
#include "draw_fetch_test.moc"
