// This week's draw from the menu into the draw fields, and a system tip into the main window's lists.
#include "archive/ole_date.h"
#include "settings/keys.h"
#include "ui/draw_fetcher.h"
#include "ui/draw_updater.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Found next to the source file through __FILE__, so it is read regardless of the working
// directory TestWindow sets.
const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");

// Serves one body to every request.
class OneBodyServer : public QObject {
public:
    // Listens on a free localhost port. Each connection gets one reply once its first data
    // arrives: a 200 header with the body's length, the body, then a disconnect.
    explicit OneBodyServer(QByteArray body)
        : m_body(std::move(body)) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The "answered" property keeps a request that arrives in several reads from
                    // being answered twice.
                    if (!socket->readAll().isEmpty() && !socket->property("answered").toBool()) {
                        socket->setProperty("answered", true);
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                      QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n");
                        socket->write(m_body);
                        socket->disconnectFromHost();
                    }
                });
                // Each socket deletes itself once the client has gone.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // The port is the one listen() picked, so the address is only valid while the server lives.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/draws.json").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_body;
};

QByteArray realDraws() {
    QFile file(RealJson);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class WeeklyFeaturesTest : public QObject {
    Q_OBJECT

private slots:
    void updatingPutsTheNewestDrawIntoTheFieldsAndTheList() {
        const QByteArray body = realDraws();
        QVERIFY(!body.isEmpty());
        OneBodyServer server(body);
        TestWindow t;
        // Written before create(), so the window starts with the local server as its source of
        // draws.
        t.store().write(Keys::Tolls, Keys::ZiehungenQuelle, server.url());
        MainWindow& w = t.create();
        auto* updater = w.findChild<DrawUpdater*>(QStringLiteral("Ziehungen_Abruf"));
        QVERIFY(updater);
        // The address is plain http, which the fetcher accepts only after this call.
        updater->fetcher().setPlainHttpAllowedForTests(true);
        QSignalSpy done(updater, &DrawUpdater::finished);
        // One Ok for the single summary message the update shows.
        t.prompt().answerOk();
        w.findChild<QAction*>(QStringLiteral("Ziehungen_Aktualisieren"))->trigger();
        // Waits up to 20 seconds for the fetch and import to finish.
        QVERIFY(done.wait(20000));

        QStringList fields;
        // Fields 7–14 hold the draw: six numbers, then the Zusatzzahl field (13, empty here), then
        // the Superzahl.
        for (int i = 7; i <= 14; ++i)
            fields << ui(w).txt_TipEingabe[size_t(i)]->text();
        QCOMPARE(fields, (QStringList{"03", "05", "10", "14", "25", "49", "", "3"}));
        QCOMPARE(ui(w).ZiehungDatum->date(), QDate(2026, 7, 22));
        QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (5031 Datensätze)"));
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text,
                 QStringLiteral("5.031 neue Ziehungen übernommen, die neueste vom Mittwoch, 22.Juli 2026."));
        QVERIFY(t.prompt().unexpected().isEmpty());
    }

    void aSystemTipFromTheMenuFillsTheListsAndOutdatesTheEvaluation() {
        TestWindow t;
        MainWindow& w = t.create();
        enableZeigen(w);
        w.findChild<QAction*>(QStringLiteral("Systemtipp_Aufnehmen"))->trigger();
        QWidget* system = w.findChild<QWidget*>(QStringLiteral("Systemtipp"));
        QVERIFY(system && system->isVisible());
        // Seven chosen numbers give each six-number subset as one tip: C(7,6) = 7 tips, all with
        // Superzahl 4.
        for (int n : {1, 2, 3, 4, 5, 6, 7})
            system->findChild<QPushButton*>(QStringLiteral("Systemzahl(%1)").arg(n))->click();
        auto* superzahl = system->findChild<QComboBox*>(QStringLiteral("txt_SystemSuperzahl"));
        superzahl->setCurrentIndex(superzahl->findText(QStringLiteral("4")));
        system->findChild<QPushButton*>(QStringLiteral("cmd_Aufnehmen"))->click();

        QCOMPARE(listTexts(ui(w).Liste_Tips).size(), 7);
        QCOMPARE(listTexts(ui(w).Liste_Tips).first(), QStringLiteral("01  02  03  04  05  06  - 4"));
        QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 7"));
        // enableZeigen ran first, so a disabled button shows that adding the tips outdated the
        // evaluation.
        QVERIFY(!ui(w).cmd_Zeigen[0]->isEnabled());
        QCOMPARE(t.store().entries(Keys::Tip).size(), 7);
        QVERIFY(t.prompt().unexpected().isEmpty());
    }
};

QTEST_MAIN(WeeklyFeaturesTest)
#include "weekly_features_test.moc"
