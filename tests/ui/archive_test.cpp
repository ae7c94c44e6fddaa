/*
 * Tests the draw archive frame of the main window against a lotto.sav file in the working
 * directory. Each test prepares the file with writeArchive, creates the window through TestWindow,
 * fills the date, the eight draw fields and the Super6 and Spiel 77 fields, then clicks save or
 * load. Answers to the questions the window asks are queued on the prompt before the click that
 * asks them. Afterwards the shown messages are taken and compared, and unexpected() confirms that
 * nothing was asked beyond the script. Sizes are checked as 40 bytes per stored record.
 */
#include "archive/file_permissions.h"
#include "data/real_draws.h"
#include "ui/test_window_support.h"

#include "archive/archive_record.h"
#include "archive/ole_date.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

namespace {

// The Saturday is a draw day. The Thursday and the Sunday are not, so they raise the weekday
// warnings that the option controls.
const QDate Saturday(2026, 12, 5);
const QDate Thursday(2026, 12, 3);
const QDate Sunday(2026, 12, 6);

// Only the fields the tests need are set. The date is stored as an OLE date, and the side games
// default to 0. In the real-draw test the eighth number carries the Superzahl and the seventh is
// 0.
ArchiveRecord draw(const QDate& date, std::array<qint16, 8> zahlen, double super6 = 0, double spiel77 = 0) {
    ArchiveRecord record;
    record.Zahlen = zahlen;
    record.Datum = OleDate::fromDate(date);
    record.Super6 = super6;
    record.Spiel77 = spiel77;
    return record;
}

// Records are encoded back to back, each ArchiveRecord::Size bytes long, replacing any earlier
// file. QVERIFY and QCOMPARE inside this void helper return only from the helper, not from the
// calling test.
void writeArchive(const std::vector<ArchiveRecord>& records) {
    QByteArray bytes(qsizetype(records.size()) * ArchiveRecord::Size, '\0');
    for (size_t i = 0; i < records.size(); ++i)
        records[i].encode(bytes.data() + i * ArchiveRecord::Size);
    QFile file(QStringLiteral("lotto.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// QFileInfo reports 0 both for a missing file and for an empty one, so tests that need the file to
// exist check QFile::exists separately.
qint64 archiveSize() {
    return QFileInfo(QStringLiteral("lotto.sav")).size();
}

// Twelve Saturdays before the test's Saturday.
std::vector<ArchiveRecord> twelveDraws() {
    // Runs from i = 12 down to 1, so the records are in date order, from 84 days before the
    // Saturday to 7 days before it. None falls on the Saturday itself, which makes saving on that
    // date a new entry.
    std::vector<ArchiveRecord> records;
    for (int i = 12; i >= 1; --i)
        records.push_back(draw(Saturday.addDays(-7 * i), {1, 2, 3, 4, 5, 6, 7, 0}));
    return records;
}

// The draw fields are txt_TipEingabe[7] to [14]. texts.value(i) yields an empty string past the
// end of the list, so fillDraw(w, {}) clears all eight.
void fillDraw(MainWindow& w, const QStringList& texts) {
    for (int i = 0; i < 8; ++i)
        ui(w).txt_TipEingabe[7 + i]->setText(texts.value(i));
}

QStringList drawTexts(MainWindow& w) {
    QStringList texts;
    for (int i = 7; i <= 14; ++i)
        texts.append(ui(w).txt_TipEingabe[i]->text());
    return texts;
}

// visualRect is only valid for a row that is laid out and visible, which is why the clicking test
// shows the window before calling this.
void clickRow(QListView* view, int row) {
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QVERIFY(rect.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

class ArchiveFrameTest : public QObject {
    Q_OBJECT

private slots:
    void startupShowsTheStoredDrawsAndTheirCount();
    void startupWithoutArchive();
    void savingANewDateAsksAndAppends();
    void aQuestionAnsweredNoSavesNothing();
    void weekdayQuestionDependsOnTheOption();
    void pickerWarnsAtOnceOnlyWithTheOption();
    void overwritingAsksAndKeepsTheCount();
    void loadingAsksThenFillsTheFields();
    void loadingAnUnknownDateChangesNothing();
    void loadingADamagedRecordLeavesNothingOfTheDrawBefore();
    void clickingALineSetsOnlyTheDate();
    void warningOptionIsStored();
    void sideGameFieldsTakeOnlyDigits();
    void folderWithoutWritePermission();
};

void ArchiveFrameTest::startupShowsTheStoredDrawsAndTheirCount() {
    TestWindow t;
    const std::vector<RealDraw> real = realDraws();
    // The count, the first line and the last line pin the real-draw data set. The frame title
    // repeats the same record count.
    QCOMPARE(real.size(), size_t(5031));
    std::vector<ArchiveRecord> records;
    for (const RealDraw& d : real) {
        const auto& n = d.numbers;
        records.push_back(draw(d.date, {qint16(n[0]), qint16(n[1]), qint16(n[2]), qint16(n[3]), qint16(n[4]),
                                        qint16(n[5]), 0, qint16(d.superzahl)}));
    }
    writeArchive(records);
    MainWindow& w = t.create();
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (5031 Datensätze)"));
    const QStringList lines = listTexts(ui(w).alle_Ziehungen);
    QCOMPARE(lines.size(), 5031);
    QCOMPARE(lines.first(), QStringLiteral("09. Oktober 1955"));
    QCOMPARE(lines.last(), QStringLiteral("22. Juli 2026"));
    QVERIFY(t.prompt().shown().isEmpty());
}

void ArchiveFrameTest::startupWithoutArchive() {
    TestWindow t;
    MainWindow& w = t.create();
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (0 Datensätze)"));
    QCOMPARE(listTexts(ui(w).alle_Ziehungen), QStringList{QStringLiteral("keine Daten gefunden...")});
    // Starting without an archive creates an empty lotto.sav.
    QVERIFY(QFile::exists(QStringLiteral("lotto.sav")));
    QCOMPARE(archiveSize(), 0);
}

void ArchiveFrameTest::savingANewDateAsksAndAppends() {
    TestWindow t;
    writeArchive(twelveDraws());
    MainWindow& w = t.create();
    ui(w).ZiehungDatum->setDate(Saturday);
    fillDraw(w, {"03", "11", "17", "28", "40", "49", "05", "3"});
    ui(w).txt_Super6->setText(QStringLiteral("12345"));
    ui(w).txt_Spiel77->setText(QStringLiteral("1234567"));

    // The first Yes answers the Super6 question, asked because "12345" has only five digits; that
    // question defaults to No. The second Yes answers the save question, which defaults to Yes.
    t.prompt().answerYes();
    t.prompt().answerYes();
    QTest::mouseClick(ui(w).cmd_Save, Qt::LeftButton);
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], Message::question(QStringLiteral("In dem Feld Spiel Super6 sind keine 6 Zahlen eingetragen, "
                                                        "soll mit der Speicherung fort gefahren werden?"),
                                         std::nullopt, Message::Icon::Question, Message::Button::No));
    QCOMPARE(shown[1], Message::question(QStringLiteral("Soll die Ziehung als \"Samstag, 05.Dezember 2026\" "
                                                        "abgespeichert werden?"),
                                         QStringLiteral("Speichern"), Message::Icon::Question, Message::Button::Yes));
    QVERIFY(t.prompt().unexpected().isEmpty());

    // Twelve earlier records plus the new one, appended at the end.
    QCOMPARE(archiveSize(), 13 * 40);
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (13 Datensätze)"));
    QCOMPARE(listTexts(ui(w).alle_Ziehungen).last(), QStringLiteral("05. Dezember 2026"));

    // The draw comes back as it was typed.
    fillDraw(w, {});
    ui(w).txt_Super6->clear();
    ui(w).txt_Spiel77->clear();
    // Loading asks one question. The numbers come back without leading zeros, for example "03"
    // becomes "3", and Super6 is padded to six digits, so 12345 shows as "012345".
    t.prompt().answerYes();
    QTest::mouseClick(ui(w).cmd_Load, Qt::LeftButton);
    QCOMPARE(drawTexts(w), (QStringList{"3", "11", "17", "28", "40", "49", "5", "3"}));
    QCOMPARE(ui(w).txt_Super6->text(), QStringLiteral("012345"));
    QCOMPARE(ui(w).txt_Spiel77->text(), QStringLiteral("1234567"));
}

void ArchiveFrameTest::aQuestionAnsweredNoSavesNothing() {
    TestWindow t;
    MainWindow& w = t.create();
    ui(w).ZiehungDatum->setDate(Saturday);
    fillDraw(w, {"03", "11", "17", "28", "40", "49", "05", "3"});

    // Both side-game fields empty: the Spiel 77 question comes first.
    t.prompt().answerNo();
    ui(w).cmd_Save->click();
    QCOMPARE(t.prompt().take().at(0).text,
             QStringLiteral("In dem Feld Spiel 77 sind keine 7 Zahlen eingetragen, soll mit der Speicherung fort "
                            "gefahren werden?"));
    QCOMPARE(archiveSize(), 0);

    // Yes to the Spiel 77 question, Yes to the Super6 question, and No to the final save question.
    // All three prompts are shown and nothing is written.
    t.prompt().answerYes();
    t.prompt().answerYes();
    t.prompt().answerNo();
    ui(w).cmd_Save->click();
    QCOMPARE(t.prompt().take().size(), 3);
    QCOMPARE(archiveSize(), 0);
    QVERIFY(t.prompt().unexpected().isEmpty());

    // Saving with empty side-game fields stores 0, and the fields then show it.
    t.prompt().answerYes();
    t.prompt().answerYes();
    t.prompt().answerYes();
    ui(w).cmd_Save->click();
    QCOMPARE(archiveSize(), 40);
    QCOMPARE(ui(w).txt_Super6->text(), QStringLiteral("0"));
    QCOMPARE(ui(w).txt_Spiel77->text(), QStringLiteral("0"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void ArchiveFrameTest::weekdayQuestionDependsOnTheOption() {
    TestWindow t;
    MainWindow& w = t.create();
    ui(w).txt_Super6->setText(QStringLiteral("123456"));
    ui(w).txt_Spiel77->setText(QStringLiteral("1234567"));
    // Turns the weekday option on. A save on the Thursday then asks a single combined question
    // that names the weekday and defaults to No.
    ui(w).Warnung->trigger();
    QVERIFY(ui(w).Warnung->isChecked());

    ui(w).ZiehungDatum->setDate(Thursday);
    // Setting the Thursday with the option on already showed the picker's warning, and clear()
    // discards it before the save is checked.
    t.prompt().clear();
    t.prompt().answerNo();
    ui(w).cmd_Save->click();
    const QList<Message> warned = t.prompt().take();
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned[0], Message::question(QStringLiteral("Der angegebene Datum ist kein Samstag bzw. Mittwoch.\rSoll "
                                                         "die Ziehung trotzdem als \"Donnerstag, 03.Dezember 2026\" "
                                                         "abgespeichert werden?"),
                                          QStringLiteral("Speichern"), Message::Icon::Question, Message::Button::No));

    ui(w).ZiehungDatum->setDate(Saturday);
    t.prompt().answerNo();
    ui(w).cmd_Save->click();
    const QList<Message> plain = t.prompt().take();
    QCOMPARE(plain.size(), 1);
    QCOMPARE(plain[0].defaultButton, Message::Button::Yes);
    QVERIFY(plain[0].text.startsWith(QStringLiteral("Soll die Ziehung als \"Samstag, 05.Dezember 2026\"")));

    // With the option off again, the Thursday gets the plain question with default Yes. Every save
    // here was answered No, so the archive stays empty.
    ui(w).Warnung->trigger();
    ui(w).ZiehungDatum->setDate(Thursday);
    t.prompt().answerNo();
    ui(w).cmd_Save->click();
    QCOMPARE(t.prompt().take().at(0).defaultButton, Message::Button::Yes);
    QVERIFY(t.prompt().unexpected().isEmpty());
    QCOMPARE(archiveSize(), 0);
}

void ArchiveFrameTest::pickerWarnsAtOnceOnlyWithTheOption() {
    TestWindow t;
    MainWindow& w = t.create();
    // Without the option, moving the picker to days that are not draw days shows nothing.
    ui(w).ZiehungDatum->setDate(Sunday);
    ui(w).ZiehungDatum->setDate(Thursday);
    QVERIFY(t.prompt().shown().isEmpty());

    ui(w).Warnung->trigger();
    t.prompt().answerOk();
    // With the option on, the info appears as soon as the date changes, and the date is kept, not
    // reset.
    ui(w).ZiehungDatum->setDate(Sunday);
    QCOMPARE(t.prompt().take(), (QList<Message>{Message::info(QStringLiteral("Dieser Datum ist kein Samstag bzw. "
                                                                             "Mittwoch"))}));
    QCOMPARE(ui(w).ZiehungDatum->date(), Sunday);
    ui(w).ZiehungDatum->setDate(Saturday);
    // The day before the Thursday is a Wednesday, a draw day, so no warning is shown.
    ui(w).ZiehungDatum->setDate(QDate(2026, 12, 2));
    QVERIFY(t.prompt().shown().isEmpty());

    // Stepping with the arrow key counts as a change.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ui(w).ZiehungDatum->setFocus();
    ui(w).ZiehungDatum->setCurrentSection(QDateTimeEdit::DaySection);
    t.prompt().answerOk();
    // Up in the day section steps from that Wednesday to the Thursday, and this raises one warning
    // just as setDate does.
    QTest::keyClick(ui(w).ZiehungDatum, Qt::Key_Up);
    QCOMPARE(ui(w).ZiehungDatum->date(), QDate(2026, 12, 3));
    QCOMPARE(t.prompt().take().size(), 1);
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void ArchiveFrameTest::overwritingAsksAndKeepsTheCount() {
    TestWindow t;
    std::vector<ArchiveRecord> records = twelveDraws();
    records.push_back(draw(Saturday, {1, 2, 3, 4, 5, 6, 7, 0}));
    writeArchive(records);
    MainWindow& w = t.create();
    ui(w).ZiehungDatum->setDate(Saturday);
    ui(w).txt_Super6->setText(QStringLiteral("123456"));
    ui(w).txt_Spiel77->setText(QStringLiteral("1234567"));
    fillDraw(w, {"10", "20", "30", "40", "41", "42", "43", "9"});

    // Yes answers the save question and No answers the following overwrite question, titled
    // "Frage", so the count stays at 13.
    t.prompt().answerYes();
    t.prompt().answerNo();
    ui(w).cmd_Save->click();
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].title, std::optional<QString>(QStringLiteral("Frage")));
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (13 Datensätze)"));

    // Confirming both questions replaces the stored record instead of appending: the size stays 13
    // × 40 and loading returns the new numbers.
    t.prompt().answerYes();
    t.prompt().answerYes();
    ui(w).cmd_Save->click();
    QCOMPARE(archiveSize(), 13 * 40);
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (13 Datensätze)"));
    fillDraw(w, {});
    t.prompt().answerYes();
    ui(w).cmd_Load->click();
    QCOMPARE(drawTexts(w), (QStringList{"10", "20", "30", "40", "41", "42", "43", "9"}));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void ArchiveFrameTest::loadingAsksThenFillsTheFields() {
    TestWindow t;
    // Super6 123 shows as "000123" and a Spiel 77 of 0 shows as seven zeros. Each is padded to its
    // game's digit count.
    writeArchive({draw(Saturday, {3, 7, 12, 19, 33, 45, 8, 0}, 123, 0)});
    MainWindow& w = t.create();
    ui(w).ZiehungDatum->setDate(Saturday);
    fillDraw(w, {"01", "02", "03", "04", "05", "06", "07", "1"});

    // Load always asks first, with default Yes. Answering No leaves the typed fields untouched.
    t.prompt().answerNo();
    QTest::mouseClick(ui(w).cmd_Load, Qt::LeftButton);
    QCOMPARE(
        t.prompt().take(),
        (QList<Message>{Message::question(QStringLiteral("Soll die Ziehung vom 05.12.2026 jetzt geladen werden?"),
                                          QStringLiteral("Laden"), Message::Icon::Question, Message::Button::Yes)}));
    QCOMPARE(drawTexts(w), (QStringList{"01", "02", "03", "04", "05", "06", "07", "1"}));

    t.prompt().answerYes();
    QTest::mouseClick(ui(w).cmd_Load, Qt::LeftButton);
    QCOMPARE(t.prompt().take().size(), 1);
    QCOMPARE(drawTexts(w), (QStringList{"3", "7", "12", "19", "33", "45", "8", "0"}));
    QCOMPARE(ui(w).txt_Super6->text(), QStringLiteral("000123"));
    QCOMPARE(ui(w).txt_Spiel77->text(), QStringLiteral("0000000"));
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (1 Datensätze)"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void ArchiveFrameTest::loadingAnUnknownDateChangesNothing() {
    TestWindow t;
    writeArchive({draw(Saturday, {3, 7, 12, 19, 33, 45, 8, 0})});
    MainWindow& w = t.create();
    ui(w).ZiehungDatum->setDate(Thursday);
    fillDraw(w, {"01", "02", "03", "04", "05", "06", "07", "1"});
    // Yes to the load question and Ok to the "Suche Erfolglos" info, which names the searched
    // date. The typed fields remain as they were.
    t.prompt().answerYes();
    t.prompt().answerOk();
    ui(w).cmd_Load->click();
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].title, std::optional<QString>(QStringLiteral("Suche Erfolglos")));
    QVERIFY(shown[1].text.contains(QStringLiteral("03.12.2026")));
    QCOMPARE(drawTexts(w), (QStringList{"01", "02", "03", "04", "05", "06", "07", "1"}));
}

void ArchiveFrameTest::loadingADamagedRecordLeavesNothingOfTheDrawBefore() {
    TestWindow t;
    // The second record holds values the fields cannot show, such as -5, 300 and 128 among the
    // numbers, and 1e7 and -1 for the side games.
    writeArchive({draw(Saturday, {3, 7, 12, 19, 33, 45, 8, 0}, 123, 4567),
                  draw(Thursday, {-5, 11, 300, 20, 30, 40, 128, 12}, 1e7, -1)});
    MainWindow& w = t.create();
    ui(w).ZiehungDatum->setDate(Saturday);
    t.prompt().answerYes();
    ui(w).cmd_Load->click();
    QCOMPARE(drawTexts(w), (QStringList{"3", "7", "12", "19", "33", "45", "8", "0"}));

    ui(w).ZiehungDatum->setDate(Thursday);
    t.prompt().answerYes();
    t.prompt().answerOk();
    ui(w).cmd_Load->click();
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 3);
    // The third message shown names the error. The earlier Saturday load makes sure that stale
    // values would be noticed if any were left.
    QVERIFY(shown[2].text.startsWith(QStringLiteral("Der Fehler ID: 6")));
    // The fields the record cannot fill are empty, never the Saturday's values.
    QCOMPARE(drawTexts(w), (QStringList{"", "11", "", "20", "30", "40", "", ""}));
    QCOMPARE(ui(w).txt_Super6->text(), QString());
    QCOMPARE(ui(w).txt_Spiel77->text(), QString());
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void ArchiveFrameTest::clickingALineSetsOnlyTheDate() {
    TestWindow t;
    MainWindow& w = t.create();
    ui(w).cmd_More->click();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The placeholder of an empty archive names no date.
    ui(w).ZiehungDatum->setDate(Thursday);
    clickRow(ui(w).alle_Ziehungen, 0);
    QCOMPARE(ui(w).ZiehungDatum->date(), Thursday);

    writeArchive({draw(QDate(1955, 10, 9), {3, 12, 13, 16, 23, 41, 0, 0}), draw(Saturday, {1, 2, 3, 4, 5, 6, 7, 0})});
    // Reloads the list from the file that was rewritten while the window was running. The rows
    // follow the file's order, so row 0 is the older draw.
    ui(w).archivePanel->Frame_Archiv_Aktualisieren();
    fillDraw(w, {"01", "02", "03", "04", "05", "06", "07", "1"});
    clickRow(ui(w).alle_Ziehungen, 1);
    QCOMPARE(ui(w).ZiehungDatum->date(), Saturday);
    clickRow(ui(w).alle_Ziehungen, 0);
    QCOMPARE(ui(w).ZiehungDatum->date(), QDate(1955, 10, 9));
    // Clicking rows sets only the date. The typed draw stays, and no question is asked.
    QCOMPARE(drawTexts(w), (QStringList{"01", "02", "03", "04", "05", "06", "07", "1"}));
    QVERIFY(t.prompt().shown().isEmpty());
}

void ArchiveFrameTest::warningOptionIsStored() {
    TestWindow t;
    MainWindow& w = t.create();
    QVERIFY(!ui(w).Warnung->isChecked());
    ui(w).Warnung->trigger();
    // The option is stored as the text "True" or "False" under LottoZiehung/ErrorDay and is read
    // back as checked after a restart. Two triggers return it to checked, and a third stores
    // "False".
    QCOMPARE(t.store().read(QStringLiteral("LottoZiehung"), QStringLiteral("ErrorDay")), QStringLiteral("True"));
    MainWindow& second = t.restart();
    QVERIFY(ui(second).Warnung->isChecked());
    ui(second).Warnung->trigger();
    ui(second).Warnung->trigger();
    QVERIFY(ui(second).Warnung->isChecked());
    ui(second).Warnung->trigger();
    QCOMPARE(t.store().read(QStringLiteral("LottoZiehung"), QStringLiteral("ErrorDay")), QStringLiteral("False"));
}

void ArchiveFrameTest::sideGameFieldsTakeOnlyDigits() {
    TestWindow t;
    MainWindow& w = t.create();
    ui(w).cmd_More->click();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (QLineEdit* field : {ui(w).txt_Super6, ui(w).txt_Spiel77}) {
        field->clear();
        field->setFocus();
        // Of the typed characters only the digits 1, 2 and 3 arrive. Letters, punctuation, the
        // space and the umlaut key event are all dropped, while Backspace, Left and Delete still
        // edit as usual.
        QTest::keyClicks(field, QStringLiteral("1a-2 #3."));
        QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
        QApplication::sendEvent(field, &umlaut);
        QCOMPARE(field->text(), QStringLiteral("123"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("1"));

        // Pasted text is not filtered.
        QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("1x9"));
    }
}

// The working folder is made read-only for its owner. PermissionsEnforced::bites decides whether
// that actually blocks writes here; if it does not, write permission is restored before skipping.
void ArchiveFrameTest::folderWithoutWritePermission() {
    TestWindow t;
    const QString folder = QDir(t.dirPath()).filePath(QStringLiteral("schreibgeschuetzt"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir::setCurrent(folder));
    QFile(folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        PermissionsEnforced enforced;
        if (!PermissionsEnforced::bites(folder)) {
            QFile(folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("file permissions are not enforced here");
        }
        // Startup cannot create lotto.sav, so the frame shows the empty placeholder. Saving then
        // ends with a critical "Fehler" message, and no file is left behind.
        MainWindow& w = t.create();
        QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (0 Datensätze)"));
        QCOMPARE(listTexts(ui(w).alle_Ziehungen), QStringList{QStringLiteral("keine Daten gefunden...")});

        ui(w).ZiehungDatum->setDate(Saturday);
        ui(w).txt_Super6->setText(QStringLiteral("123456"));
        ui(w).txt_Spiel77->setText(QStringLiteral("1234567"));
        fillDraw(w, {"03", "11", "17", "28", "40", "49", "05", "3"});
        t.prompt().answerYes();
        t.prompt().answerOk();
        ui(w).cmd_Save->click();
        const QList<Message> shown = t.prompt().take();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].title, std::optional<QString>(QStringLiteral("Fehler")));
        QCOMPARE(shown[1].icon, Message::Icon::Critical);
        QVERIFY(shown[1].text.contains(QStringLiteral("nicht gespeichert")));
        QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (0 Datensätze)"));
        QVERIFY(!QFile::exists(QStringLiteral("lotto.sav")));
        QVERIFY(t.prompt().unexpected().isEmpty());
        t.destroy();
    }
    // Write permission is restored after the window is destroyed, so the temporary directory can
    // be removed.
    QFile(folder).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The test class is declared in this .cpp file, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(ArchiveFrameTest)
#include "archive_test.moc"
