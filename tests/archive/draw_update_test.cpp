/*
 * Tests the merge of a draw list in JSON into the archive file. Each test hands
 * DrawUpdate::Ziehungen_Aktualisieren a body: the full data file, a shortened copy from
 * firstDraws, or broken bytes. It also scripts the fixture's answer to the replace question, then
 * checks the returned status and counts, the message text and the archive bytes. The cases cover
 * an empty archive, one lacking only the newest ten draws, broken bodies and one draw stored with
 * other numbers. The last test checks where the source address comes from and which addresses
 * quelleFehler rejects.
 */
#include "archive/archive_record.h"
#include "archive/draw_update.h"
#include "archive/ole_date.h"
#include "settings/keys.h"
#include "settings/settings_store.h"

#include "archive_fixture_support.h"
#include "record_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Status = DrawUpdate::Result::Status;

// The path is built from this source file's folder, so it holds whatever the working directory is.
const QString RealJson =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/lotto-draws-1955-2026.json");
// The tests hand the body in directly; this address only names the source and is expected back,
// quoted, in the failure text.
const QString Source = QStringLiteral("https://example.org/ziehungen.json");

// An unreadable data file gives empty bytes, which the update rejects as a body without draws.
QByteArray realBody() {
    QFile file(RealJson);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The served archive with only its first `count` draws.
QByteArray firstDraws(int count) {
    // The count is cut from the end of the data array, so firstDraws(5021) drops the last ten of
    // 5031 entries; the next test expects exactly those ten, the newest included, as new.
    QJsonObject root = QJsonDocument::fromJson(realBody()).object();
    QJsonArray data = root.value(QStringLiteral("data")).toArray();
    while (data.size() > count)
        data.removeLast();
    root.insert(QStringLiteral("data"), data);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The fixture provides the archive file, its bytes and the scripted answers; ask() is what the
// update uses to put its replace question.
class DrawUpdateTest : public ArchiveTest {
protected:
    DrawUpdate::Result update(const QByteArray& body) {
        return DrawUpdate::Ziehungen_Aktualisieren(body, Source, ask());
    }
};

// 5031 draws into an empty archive: every draw is added and the file grows by one record size per
// draw.
TEST_F(DrawUpdateTest, RealArchiveIntoAnEmptyArchiveTakesEveryDrawAndNamesTheNewest) {
    const DrawUpdate::Result result = update(realBody());
    EXPECT_EQ(result.status, Status::Written);
    EXPECT_EQ(result.added, 5031);
    ASSERT_TRUE(result.message);
    // The count is written with a dot as thousands separator (5.031), and the newest draw is named
    // by weekday and date.
    EXPECT_EQ(result.message->text, "5.031 neue Ziehungen übernommen, die neueste vom Mittwoch, 22.Juli 2026.");
    EXPECT_EQ(result.message->title, DrawUpdate::Title);
    EXPECT_EQ(result.message->icon, Message::Icon::Information);
    EXPECT_EQ(archive().size(), 5031 * ArchiveRecord::Size);
    ASSERT_TRUE(result.newest);
    EXPECT_EQ(result.newest->Zahlen, (std::array<qint16, 8>{3, 5, 10, 14, 25, 49, 0, 3}));
    EXPECT_EQ(OleDate::toDate(result.newest->Datum), QDate(2026, 7, 22));
    EXPECT_TRUE(unexpected().isEmpty());
}

TEST_F(DrawUpdateTest, ArchiveHoldingAllButTheLastTenGainsExactlyTen) {
    // Precondition: the shortened archive must load completely before the full body is merged over
    // it.
    ASSERT_EQ(update(firstDraws(5021)).added, 5021);
    const QByteArray before = archive();

    const DrawUpdate::Result result = update(realBody());
    EXPECT_EQ(result.status, Status::Written);
    EXPECT_EQ(result.added, 10);
    EXPECT_EQ(result.replaced, 0);
    EXPECT_EQ(result.message->text, "10 neue Ziehungen übernommen, die neueste vom Mittwoch, 22.Juli 2026.");
    const QByteArray after = archive();
    EXPECT_EQ(after.size(), 5031 * ArchiveRecord::Size);
    // The ten new draws are only appended; every record already stored keeps its bytes and offset.
    EXPECT_EQ(after.left(before.size()), before) << "the stored draws keep their bytes and places";

    // Once more: nothing new, and the file is not written again.
    const DrawUpdate::Result again = update(realBody());
    // A second merge of the same body finds nothing new, reports Unchanged and leaves the bytes
    // identical.
    EXPECT_EQ(again.status, Status::Unchanged);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.message->text, "Keine neuen Ziehungen: das Archiv ist auf dem neuesten Stand. Die neueste Ziehung "
                                   "ist vom Mittwoch, 22.Juli 2026.");
    EXPECT_EQ(archive(), after);
    EXPECT_TRUE(unexpected().isEmpty());
}

TEST_F(DrawUpdateTest, ABodyWithoutDrawsChangesNothing) {
    // One stored record is the baseline that every failed body must leave untouched.
    writeArchive(RecordBytes::record({1, 2, 3, 4, 5, 6, 7, 8}, RecordBytes::ole(QDate(2026, 12, 5)), 1, 2));
    const QByteArray before = archive();
    // The bodies are truncated JSON, HTML, JSON without a data array and an empty body; each must
    // fail the same way.
    for (const QByteArray& body : {QByteArray("{\"data\":[{\"date\":"), QByteArray("<html>Not found</html>"),
                                   QByteArray("{\"draws\":[]}"), QByteArray()}) {
        const DrawUpdate::Result result = update(body);
        EXPECT_EQ(result.status, Status::Failed) << body.constData();
        ASSERT_TRUE(result.message);
        // Only the first and last sentences are fixed, joined by \r; the part between them may
        // vary with the body.
        EXPECT_TRUE(result.message->text.startsWith("Die Antwort von „https://example.org/ziehungen.json“ enthält "
                                                    "keine Ziehungen, die sich übernehmen lassen.\r"))
            << result.message->text.toStdString();
        EXPECT_TRUE(result.message->text.endsWith("\rEs wurde nichts geändert."));
        EXPECT_EQ(result.message->title, DrawUpdate::Title);
        EXPECT_EQ(archive(), before);
    }
}

// A failed merge must not create an archive file that did not exist before.
TEST_F(DrawUpdateTest, AFailedMergeLeavesAMissingArchiveMissing) {
    ASSERT_FALSE(QFile::exists(archivePath()));
    EXPECT_EQ(update("kein JSON").status, Status::Failed);
    EXPECT_FALSE(QFile::exists(archivePath()));
}

TEST_F(DrawUpdateTest, ADrawStoredWithOtherNumbersIsReplacedOnlyAfterTheQuestion) {
    // 22.07.2026 stored with other numbers.
    const QByteArray own = RecordBytes::record({1, 2, 3, 4, 5, 6, 0, 0}, RecordBytes::ole(QDate(2026, 7, 22)), 0, 0);
    writeArchive(own);
    answer(Message::Button::No);
    // With No, exactly one question is asked for the single clash; the other 5030 draws are added
    // and the stored record stays first.
    const DrawUpdate::Result kept = update(realBody());
    const std::vector<Message> shown = takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "1 Ziehung ist schon mit anderen Zahlen gespeichert. Ersetzen?");
    EXPECT_EQ(shown[0].title, DrawUpdate::Title);
    EXPECT_EQ(kept.added, 5030);
    EXPECT_EQ(kept.replaced, 0);
    EXPECT_EQ(archive().left(ArchiveRecord::Size), own);

    // The archive is reset to the one clashing record so the Yes run starts from the same state.
    writeArchive(own);
    answer(Message::Button::Yes);
    const DrawUpdate::Result replaced = update(realBody());
    EXPECT_EQ(replaced.replaced, 1);
    EXPECT_TRUE(replaced.message->text.endsWith("\r1 gespeicherte Ziehung wurde durch die der Quelle ersetzt."));
    // With Yes, the source's numbers replace the record at offset 0 rather than being appended.
    EXPECT_EQ(ArchiveRecord::decode(archive().constData()).Zahlen, (std::array<qint16, 8>{3, 5, 10, 14, 25, 49, 0, 3}));
}

// This test runs without the archive fixture: a fresh settings file in a temporary folder gives
// the default address until the key is written.
TEST(DrawUpdateSource, DefaultAddressAndOnlyHttpsAccepted) {
    QTemporaryDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.filePath("s.sqlite")).ok);
    EXPECT_EQ(DrawUpdate::quelle(store),
              "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json");
    store.write(Keys::Tolls, Keys::ZiehungenQuelle, "https://example.org/a.json");
    EXPECT_EQ(DrawUpdate::quelle(store), "https://example.org/a.json");

    // quelleFehler returns no value for an acceptable address; surrounding spaces, a port and a
    // query are accepted.
    EXPECT_FALSE(DrawUpdate::quelleFehler("https://example.org/a.json"));
    EXPECT_FALSE(DrawUpdate::quelleFehler("  https://example.org:8443/x?y=1  "));
    // Rejected are other schemes, a missing scheme, a missing host and empty or blank text.
    for (const char* bad : {"http://example.org/a.json", "ftp://example.org/a", "file:///etc/passwd",
                            "example.org/a.json", "https://", "https:///pfad", "", "   "})
        EXPECT_TRUE(DrawUpdate::quelleFehler(QString::fromUtf8(bad))) << bad;
    // The error text quotes the rejected address and names the default address as an example.
    EXPECT_EQ(*DrawUpdate::quelleFehler("http://example.org/a.json"),
              "„http://example.org/a.json“ ist keine gültige HTTPS-Adresse. Die Ziehungen werden nur über HTTPS "
              "geladen, zum Beispiel von "
              "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_complete.json.");
}

} // namespace
