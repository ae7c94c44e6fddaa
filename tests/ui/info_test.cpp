/*
 * Tests the help, info, website and update-check entries of the main window through a TestWindow
 * whose prompt records each message box instead of showing it. Before an action, each test calls
 * answerOk once for every box it expects. Afterwards it takes the recorded messages and compares
 * their text, title, icon and buttons, and checks that nothing unexpected was shown. Update checks
 * go to a VersionServer on 127.0.0.1. The test sets the server's status, body, delay or silence,
 * points the window at it with setUpdateUrl and triggers "New_Version". The server records the
 * request line and the override cursor that was active while the request was open.
 */
#include "app/program.h"
#include "ui/prompt.h"
#include "ui/test_window_support.h"
#include "ui/update_checker.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Expected for every failed fetch in these tests: an unreachable server, a 404 page, an empty or
// blank body, or a body over the size limit. It always comes with the Critical icon.
const QString cannotReach =
    QStringLiteral("Konnte auf das Internet nicht zugreifen oder Versionsdatei wurde nicht gefunden.");
// Expected for a version equal to or lower than the running one. It is also expected for
// "4.05.0002", which has no closing point.
const QString upToDate = QStringLiteral("Keine neue Version verfügbar, Sie sind auf den neusten Stand.");

// Builds the "newer version" text. The version appears exactly as the test expects it after the
// server's body was read, so a leading BOM and a trailing CRLF must already be gone, while HTML
// tags stay. The "\r" starts a new line in the box.
QString newerText(const QString& version) {
    return QStringLiteral("Die Version ") + version +
           QStringLiteral(" wurde gefunden und liegt zum Download bereit.\rGehen Sie auf die Internetseite "
                          "https://quotenblick.example und laden Sie sich die neue Version Kostenlos herunter.");
}

// The exact info box text. Both "Menü_Info" and a left click on the logo must produce it; "\r"
// separates its lines.
const QString infoText = QStringLiteral("Rizuzirivoz Uzozorevud\r"
                                        "Speziell für Lottogemeinschaften und Vielspieler\r"
                                        "Version 4.05.01\r"
                                        "\r"
                                        "Email: kontakt@quotenblick.example\r"
                                        "Internet: https://quotenblick.example\r"
                                        "Telefon: keine Angabe");

// A tiny HTTP server on 127.0.0.1: answers every GET with the status and body set, or stays silent.
class VersionServer : public QObject {
public:
    // The signal is connected before listen so that no early connection is missed. listen without
    // a port picks a free one, which url() reads back through serverPort.
    VersionServer() {
        connect(&m_server, &QTcpServer::newConnection, this, &VersionServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    // The default path equals the one productionAddressIsTheVersionFileOverHttps expects in the
    // production URL, so the client is exercised on the same path.
    QUrl url(const QString& path = QStringLiteral("/update/version_lotto.txt")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    // The answer's reason phrase is "OK" for 200 and "Not Found" for any other status.
    int status = 200;
    QByteArray body;
    // When true, the request is still recorded and onRequest still runs, but no answer is ever
    // written. This lets the client's time-out be tested.
    bool silent = false;
    // When false, the Content-Length header is left out, so the client can only find the end of
    // the body when the connection closes.
    bool sendLength = true;
    // The delay before the answer, in milliseconds. The answer goes out through a timer, so the
    // event loop keeps running during the wait.
    int delayMs = 0;
    // Runs when a request has come in, before the answer goes out.
    std::function<void()> onRequest;

    // The first line of each complete request, for example "GET /update/version_lotto.txt
    // HTTP/1.1".
    QStringList requestLines;
    // The shape of the application's override cursor at the moment a request completed, or nullopt
    // if none was set. This lets the tests check that the UI shows a wait cursor while it fetches.
    std::optional<Qt::CursorShape> cursorDuringRequest;

private:
    // Drains every pending connection in one call. Each socket is deleted later, once its peer
    // disconnects.
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Collects the bytes of each socket until the blank line that ends the headers. A request that
    // arrives in several pieces is only handled once it is complete.
    void read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        requestLines.append(QString::fromLatin1(buffer.left(buffer.indexOf("\r\n"))));
        // This is read while the client is still waiting for the answer, so it shows the cursor
        // the application set for the duration of the fetch.
        const QCursor* cursor = QApplication::overrideCursor();
        cursorDuringRequest = cursor ? std::optional(cursor->shape()) : std::nullopt;
        if (onRequest)
            onRequest();
        if (silent)
            return;
        // The socket can be deleted through deleteLater after a disconnect before the timer fires.
        // The QPointer then turns null and the lambda does nothing.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(delayMs, this, [this, guarded] {
            if (!guarded)
                return;
            const QByteArray reason = status == 200 ? "OK" : "Not Found";
            // "Connection: close" followed by disconnectFromHost ends the exchange. Without
            // Content-Length, this close is the only end marker the client gets.
            QByteArray answer =
                "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/plain\r\n" +
                (sendLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : QByteArray()) +
                "Connection: close\r\n\r\n" + body;
            guarded->write(answer);
            guarded->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// A port on 127.0.0.1 that nobody listens on.
quint16 closedPort() {
    // Lets the system choose a free port, reads it and closes the listener. A connection to that
    // port is refused as long as nothing else takes it in between.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Looks the action up by object name. It returns null when no action has that name, and callers
// call trigger on the result directly.
QAction* action(MainWindow& window, const QString& name) {
    return window.findChild<QAction*>(name);
}

} // namespace

class InfoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // Each row pairs "Menü_Hilfe(index)" with the title of its box and the start of its text.
    void helpEntriesShowTheirBoxes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("opening");
        QTest::newRow("Meine Tipp´s") << 0 << QStringLiteral("Hilfe zu Meine Tipp´s")
                                      << QStringLiteral("Geben Sie in den 6 Feldern bei \"mein neuer Tipp\" je eine");
        QTest::newRow("Ziehung") << 1 << QStringLiteral("Hilfe zur Ziehung")
                                 << QStringLiteral("Geben Sie in den 6 Feldern bei \"gezogene Zahlen\" die Zahlen");
        QTest::newRow("speichern und laden")
            << 2 << QStringLiteral("Hilfe zum speichern und laden")
            << QStringLiteral("Hier können Sie alle Zahlen in der Tipp-Liste, abspeichern und neu laden.\rWählen");
        QTest::newRow("Ziehungsarchiv") << 3 << QStringLiteral("Hilfe zum Archiv")
                                        << QStringLiteral("Hier werden die Zahlen der Ziehungen gespeichert.");
        QTest::newRow("Tipp ändern") << 4 << QStringLiteral("Tipp Ändern")
                                     << QStringLiteral("Wollen Sie einen Tipp ändern oder löschen");
    }

    // The prompt is cleared after the window is created, so only the box from the triggered help
    // entry is counted.
    void helpEntriesShowTheirBoxes() {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, opening);
        TestWindow t;
        MainWindow& window = t.create();
        t.prompt().clear();
        t.prompt().answerOk();
        action(window, QStringLiteral("Menü_Hilfe(%1)").arg(index))->trigger();
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, std::optional(title));
        QVERIFY2(shown[0].text.startsWith(opening), qPrintable(shown[0].text));
        QCOMPARE(shown[0].icon, Message::Icon::Information);
        QCOMPARE(shown[0].buttons, Message::Buttons::Ok);
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    // The first help text quotes the captions of labels and buttons as they are when the box
    // opens, not captions fixed at start-up.
    void helpQuotesTheCaptionsOfTheMomentTheBoxOpens() {
        TestWindow t;
        MainWindow& window = t.create();
        t.prompt().clear();
        t.prompt().answerOk();
        action(window, QStringLiteral("Menü_Hilfe(0)"))->trigger();
        QCOMPARE(
            t.prompt().take().value(0).text,
            QStringLiteral(
                "Geben Sie in den 6 Feldern bei \"mein neuer Tipp\" je eine Zahl zwischen 1 und 49 ein bzw. 6 Eingaben "
                "bei Lottozettel Einstellung, die Reihenfolge spielt keine Rolle. In das 7te Feld kommt die Superzahl. "
                "Bei drücken auf \"Zufallstipp\" füllen sich alle Felder per Zufall automatisch aus. Sind alle Angaben "
                "eingegeben, drücken Sie auf \"Aufnehmen\". Das Programm kontrolliert, daß keine Zahl doppelt und das "
                "dieser Tipp nicht schon vorhanden ist.\rIm PopUp-Menü kann die Sortierung der Tipps geändert werden. "
                "Um einen Tipp zu löschen, klicken Sie ihn an und drücken auf \"Löschen\" oder klicken Sie den Tipp "
                "doppelt an. Mit der Tastenkompination Strg+ linke Maustaste in der Übersicht, sehen Sie die "
                "Detailansicht eines Tipps. Und \"Drucken\", druckt alle Tipps aus."));

        // Renames the controls whose captions the first two help texts quote. The boxes opened
        // afterwards must quote the new captions.
        window.findChild<QLabel*>(QStringLiteral("LabelText(0)"))->setText(QStringLiteral("Ihr Tipp"));
        window.findChild<QPushButton*>(QStringLiteral("cmd_Zufall"))->setText(QStringLiteral("Glück"));
        window.findChild<QPushButton*>(QStringLiteral("cmd_Aufnehmen"))->setText(QStringLiteral("Nehmen"));
        window.findChild<QPushButton*>(QStringLiteral("cmd_Löschen"))->setText(QStringLiteral("Weg"));
        window.findChild<QLabel*>(QStringLiteral("LabelText(1)"))->setText(QStringLiteral("Ziehung vom Samstag"));
        window.findChild<QPushButton*>(QStringLiteral("cmd_Ziehung"))->setText(QStringLiteral("Los"));
        window.findChild<QPushButton*>(QStringLiteral("cmd_Zeigen(0)"))->setText(QStringLiteral("Liste"));
        // Two OK answers, one for each of the two help boxes that follow.
        t.prompt().answerOk();
        t.prompt().answerOk();
        action(window, QStringLiteral("Menü_Hilfe(0)"))->trigger();
        action(window, QStringLiteral("Menü_Hilfe(1)"))->trigger();
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 2);
        for (const char* piece :
             {"bei \"Ihr Tipp\" je eine", "auf \"Glück\" füllen", "auf \"Nehmen\". Das", "auf \"Weg\" oder klicken"})
            QVERIFY2(shown[0].text.contains(QString::fromUtf8(piece)), piece);
        for (const char* piece :
             {"bei \"Ziehung vom Samstag\" die Zahlen", "auf \"Los\". Das Programm", "Button \"Liste\" zeigen alle"})
            QVERIFY2(shown[1].text.contains(QString::fromUtf8(piece)), piece);
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    void infoEntryAndLogoClickShowTheSameInfoBox() {
        TestWindow t;
        MainWindow& window = t.create();
        // The window is shown and exposed because QTest::mouseClick needs a visible widget to
        // deliver the click to.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        t.prompt().clear();
        t.prompt().answerOk();
        t.prompt().answerOk();
        action(window, QStringLiteral("Menü_Info"))->trigger();
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Logo")), Qt::LeftButton);
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].text, infoText);
        QCOMPARE(shown[0].title, std::optional(QStringLiteral("Infobox")));
        QCOMPARE(shown[0].icon, Message::Icon::Information);
        // The logo click must yield a message equal in every field to the one from the menu entry.
        QCOMPARE(shown[1], shown[0]);

        // Another button over the logo is no click.
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("Logo")), Qt::RightButton);
        // shown() is empty, so the right click opened no box. The two OK answers were both used by
        // the left-button actions.
        QVERIFY(t.prompt().shown().isEmpty());
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    // Each row gives the HTTP status and body the server sends, and the text and icon the box must
    // show.
    void updateCheckAnswersByTheVersionFile_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<Message::Icon>("icon");
        const auto info = Message::Icon::Information;
        QTest::newRow("newer") << 200 << QByteArray("4.06.0001.") << newerText(QStringLiteral("4.06.0001.")) << info;
        // A UTF-8 BOM before the version and a CRLF after it must be ignored. The version in the
        // box is the bare "4.06.0001.".
        QTest::newRow("newer, line end and BOM") << 200
                                                 << QByteArray("\xEF\xBB\xBF"
                                                               "4.06.0001.\r\n")
                                                 << newerText(QStringLiteral("4.06.0001.")) << info;
        QTest::newRow("equal") << 200 << QByteArray("4.05.0001.") << upToDate << info;
        QTest::newRow("no closing point") << 200 << QByteArray("4.05.0002") << upToDate << info;
        // "5.0.0." is newer than the running 4.05 version even though its minor number 0 is lower
        // than 05, because the major number decides first.
        QTest::newRow("major decides") << 200 << QByteArray("5.0.0.") << newerText(QStringLiteral("5.0.0.")) << info;
        QTest::newRow("lower") << 200 << QByteArray("3.99.99.") << upToDate << info;
        // An empty or blank body counts as a failed fetch, not as an old version. It gets the
        // Critical icon.
        QTest::newRow("empty") << 200 << QByteArray() << cannotReach << Message::Icon::Critical;
        QTest::newRow("blanks only") << 200 << QByteArray("   ") << cannotReach << Message::Icon::Critical;
        QTest::newRow("404 page") << 404 << QByteArray("<html><body><h1>404 Not Found</h1></body></html>")
                                  << cannotReach << Message::Icon::Critical;
        // Markup in the body is kept in the message text. serverTextIsShownAsPlainText checks that
        // the real box shows it as text.
        QTest::newRow("HTML body") << 200 << QByteArray("5.0.0. <b>neu</b> <a href=\"x\">hier</a>")
                                   << newerText(QStringLiteral("5.0.0. <b>neu</b> <a href=\"x\">hier</a>")) << info;
    }

    // The check runs to its end inside trigger. When trigger returns, the request has been served,
    // the box recorded and the wait cursor removed again.
    void updateCheckAnswersByTheVersionFile() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(Message::Icon, icon);
        VersionServer server;
        server.status = status;
        server.body = body;
        TestWindow t;
        MainWindow& window = t.create();
        window.setUpdateUrl(server.url());
        t.prompt().clear();
        t.prompt().answerOk();
        action(window, QStringLiteral("New_Version"))->trigger();

        QCOMPARE(server.requestLines, QStringList{QStringLiteral("GET /update/version_lotto.txt HTTP/1.1")});
        QCOMPARE(server.cursorDuringRequest, std::optional(Qt::WaitCursor));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, expected);
        QCOMPARE(shown[0].icon, icon);
        // The update box has no title, unlike the help and info boxes.
        QCOMPARE(shown[0].title, std::nullopt);
        QCOMPARE(shown[0].buttons, Message::Buttons::Ok);
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    void updateCheckReportsAnUnreachableServer() {
        TestWindow t;
        MainWindow& window = t.create();
        // Points at a port nobody listens on, so the connection is refused and the failure box
        // must follow without a long wait.
        window.setUpdateUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/update/version_lotto.txt").arg(closedPort())));
        t.prompt().clear();
        t.prompt().answerOk();
        action(window, QStringLiteral("New_Version"))->trigger();
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, cannotReach);
        QCOMPARE(shown[0].icon, Message::Icon::Critical);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Calls UpdateChecker directly with a 300 ms time-out against a server that never answers.
    // fetch returns an empty string once the time-out has run out.
    void fetchGivesUpAfterItsTimeOut() {
        VersionServer server;
        server.silent = true;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(UpdateChecker(server.url(), std::chrono::milliseconds(300)).fetch(), QString());
        QCOMPARE(server.requestLines.size(), 1);
        // Elapsed time at or above 300 ms shows the checker waited its time-out. Below 5000 ms
        // shows it did not hang.
        QVERIFY2(clock.elapsed() >= 300 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    // A flood of data is cut off at 64 KiB and reported as a failed fetch, without waiting for the rest.
    void floodedVersionFileCountsAsFailedFetch_data() {
        // Each size is tried both with and without Content-Length, so the limit is checked in both
        // ways the client can learn the body's length.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("accepted");
        const QByteArray version = "5.0.0.";
        // Pads "5.0.0." (6 bytes) with 65530 spaces to exactly 65536 bytes. The trailing blanks do
        // not stop the version from being read as newer.
        const QByteArray full = version + QByteArray(64 * 1024 - version.size(), ' ');
        for (const bool length : {true, false}) {
            const char* how = length ? ", announced" : ", unannounced";
            QTest::addRow("64 KiB%s", how) << full << length << true;
            QTest::addRow("64 KiB and one byte%s", how) << full + ' ' << length << false;
            QTest::addRow("20 MB%s", how) << version + QByteArray(20 * 1024 * 1024, 'x') << length << false;
        }
    }

    // The 5 s bound shows the 20 MB body is not read to its end before the fetch is given up.
    void floodedVersionFileCountsAsFailedFetch() {
        QFETCH(QByteArray, body);
        QFETCH(bool, sendLength);
        QFETCH(bool, accepted);
        VersionServer server;
        server.body = body;
        server.sendLength = sendLength;
        TestWindow t;
        MainWindow& window = t.create();
        window.setUpdateUrl(server.url());
        t.prompt().clear();
        t.prompt().answerOk();
        QElapsedTimer clock;
        clock.start();
        action(window, QStringLiteral("New_Version"))->trigger();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, accepted ? newerText(QStringLiteral("5.0.0.")) : cannotReach);
    }

    // The server answers after 300 ms. The test checks that the window keeps painting while the
    // fetch waits for that answer.
    void windowRepaintsWhileTheFetchWaits() {
        VersionServer server;
        server.body = "4.05.0001.";
        server.delayMs = 300;
        TestWindow t;
        MainWindow& window = t.create();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setUpdateUrl(server.url());

        // Counts the logo's paints; the server asks for one and answers only later.
        struct PaintCounter : QObject {
            int paints = 0;
            // Returns false so that each paint is still delivered to the logo after it is counted.
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } counter;
        QLabel* logo = window.findChild<QLabel*>(QStringLiteral("Logo"));
        logo->installEventFilter(&counter);
        // Stays -1 if the 250 ms timer never fired, which also fails the check at the end.
        int paintsBeforeAnswer = -1;
        // Runs when the request arrives. It resets the count, asks the logo for a repaint and
        // reads the count 250 ms later, before the 300 ms answer. A positive count means events
        // were processed during the fetch.
        server.onRequest = [&] {
            counter.paints = 0;
            logo->update();
            QTimer::singleShot(250, &server, [&] { paintsBeforeAnswer = counter.paints; });
        };
        t.prompt().clear();
        t.prompt().answerOk();
        action(window, QStringLiteral("New_Version"))->trigger();
        QCOMPARE(t.prompt().take().value(0).text, upToDate);
        QVERIFY2(paintsBeforeAnswer > 0, qPrintable(QString::number(paintsBeforeAnswer)));
    }

    // Takes the message recorded by the test prompt, then shows it through the real QtPrompt to
    // see how a real QMessageBox renders the tags.
    void serverTextIsShownAsPlainText() {
        VersionServer server;
        server.body = "5.0.0. <b>neu</b>";
        TestWindow t;
        MainWindow& window = t.create();
        window.setUpdateUrl(server.url());
        t.prompt().clear();
        t.prompt().answerOk();
        action(window, QStringLiteral("New_Version"))->trigger();
        const Message message = t.prompt().take().value(0);

        // The real box: the tags stay visible text.
        QtPrompt prompt(&window);
        std::optional<Qt::TextFormat> format;
        QString labelText;
        // A zero timer fires only once the modal box runs its own event loop. The lambda reads the
        // label named "qt_msgbox_label" and accepts the box so that prompt.show returns. If no box
        // is found, format stays nullopt and the next check fails.
        QTimer::singleShot(0, &window, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                format = label->textFormat();
                labelText = label->text();
            }
            box->accept();
        });
        prompt.show(message);
        QCOMPARE(format, std::optional(Qt::PlainText));
        QVERIFY2(labelText.startsWith(QStringLiteral("Die Version 5.0.0. <b>neu</b> wurde gefunden")),
                 qPrintable(labelText));
    }

    void productionAddressIsTheVersionFileOverHttps() {
        TestWindow t;
        MainWindow& window = t.create();
        // The production address must be the constant from Program, served over https, on the same
        // path the local tests use.
        QCOMPARE(window.updateUrl(), QUrl(Program::UpdateUrl));
        QCOMPARE(window.updateUrl().scheme(), QStringLiteral("https"));
        QCOMPARE(window.updateUrl().path(), QStringLiteral("/update/version_lotto.txt"));
    }

    void websiteEntryOpensTheSiteUnderTheWaitCursor() {
        TestWindow t;
        MainWindow& window = t.create();
        std::optional<Qt::CursorShape> cursorWhileOpening;
        QList<QUrl> opened;
        // Replaces the platform's URL opener so that the opened address and the cursor during the
        // call are recorded. It returns false, yet no box may follow.
        window.state().platform().openUrl = [&](const QUrl& url) {
            opened.append(url);
            const QCursor* cursor = QApplication::overrideCursor();
            cursorWhileOpening = cursor ? std::optional(cursor->shape()) : std::nullopt;
            return false; // a browser that did not start is not reported
        };
        t.prompt().clear();
        action(window, QStringLiteral("zurWebseite"))->trigger();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://quotenblick.example"))});
        QCOMPARE(cursorWhileOpening, std::optional(Qt::WaitCursor));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(t.prompt().shown().isEmpty());
    }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because a Q_OBJECT class
// is defined in this .cpp file.
QTEST_MAIN(InfoTest)
#include "info_test.moc"
