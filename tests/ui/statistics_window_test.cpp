/*
 * Checks the statistics window that the main window opens over the archive file lotto.sav. Each
 * test writes the archive as encoded records, builds the main window through TestWindow, opens the
 * statistics window and then reads its labels, the model and the chart. The archive is read when
 * the window opens and when it is refreshed. A draw saved later, or a file rewritten later, shows
 * only after cmd_Refresh2 or cmd_Refresh. Questions and notices go through the prompt of
 * TestWindow, which records each box and answers it from answers queued beforehand.
 */
#include "ui/number_chart.h"
#include "ui/number_counts_model.h"
#include "ui/statistics_window.h"
#include "ui/test_window_support.h"

#include "archive/archive_record.h"
#include "archive/ole_date.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The draw date of most records. Other records take their dates from it with addDays, so each
// record in an archive has its own date.
const QDate Saturday(2026, 12, 5);

// In the eight values, index 6 is counted among the drawn numbers and index 7 only in the
// Superzahl row. The bytes are encoded into a zero-filled buffer of exactly ArchiveRecord::Size,
// so joining results with + gives an archive of several records.
QByteArray recordBytes(const QDate& date, std::array<qint16, 8> zahlen) {
    ArchiveRecord record;
    record.Zahlen = zahlen;
    record.Datum = OleDate::fromDate(date);
    QByteArray bytes(ArchiveRecord::Size, '\0');
    record.encode(bytes.data());
    return bytes;
}

// Truncate replaces the whole archive. An empty array leaves an empty file, which the tests use
// for an archive without draws. A failed QVERIFY here returns from this helper only.
void writeArchive(const QByteArray& bytes) {
    QFile file(QStringLiteral("lotto.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The six place labels in order, so one list comparison covers every place.
QStringList places(const StatisticsWindow* s) {
    QStringList texts;
    for (const QLabel* label : s->Top6)
        texts.append(label->text());
    return texts;
}

// Opens the window as a user does, with a click on Command1, and finds it by object name among the
// main window's children. Returns null when there is no such child or it never becomes exposed, so
// callers check the result.
StatisticsWindow* open(MainWindow& w) {
    QTest::mouseClick(ui(w).Command1, Qt::LeftButton);
    auto* window = w.findChild<StatisticsWindow*>(QStringLiteral("Durchschnitt"));
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// Closing uses deferred deletion, so the posted deletes must be delivered before a test can see
// the window gone.
void processDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCountsOfTheArchive();
    void superzahlRowCountsTheDrawsThatHaveOne();
    void emptyArchive();
    void openingAgainOnlyRaisesUntilRefresh();
    void closingUnloadsTheWindow();
    void deletingAsksAndEmptiesTheArchive();
    void deletingWithoutArchiveReportsIt();
    void chartDrawsTheModelsCounts();
};

void StatisticsWindowTest::showsTheCountsOfTheArchive() {
    TestWindow t;
    writeArchive(recordBytes(Saturday, {3, 7, 12, 19, 33, 45, 8, 3}));
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("Zahlenstatistik"));
    QVERIFY(!s->isModal());
    // Label indices start at 0 and the shown numbers at 1, so Label2(48) reads "49".
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("01"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label2(48)"))->text(), QStringLiteral("49"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label3(5)"))->text(), QStringLiteral("Zahl 6"));
    QCOMPARE(s->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), QStringLiteral("die 6 häufigsten Zahlen"));
    QCOMPARE(s->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("vorkommen aller Zahlen"));

    // The Superzahl 3 is no drawn 3: it counts in the row "Superzahl" only.
    for (int n : {3, 7, 8, 12, 19, 33, 45})
        QCOMPARE(s->Wert[n - 1]->text(), QStringLiteral("1"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Wert(0)"))->text(), QStringLiteral("0"));
    // All seven counted numbers tie at once and the places fill by ascending number, so 45 gets no
    // place.
    QCOMPARE(places(s), (QStringList{"3 (1x)", "7 (1x)", "8 (1x)", "12 (1x)", "19 (1x)", "33 (1x)"}));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label_Superzahl"))->text(), QStringLiteral("Superzahl"));
    for (int d = 0; d < 10; ++d) {
        QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label4(%1)").arg(d))->text(), QString::number(d));
        // Only digit 3 counts, from the Superzahl of the single record.
        QCOMPARE(s->findChild<QLabel*>(QStringLiteral("SZ_Wert(%1)").arg(d))->text(), QString::number(d == 3 ? 1 : 0));
    }
    // One draw is written as "eine". Two draws read " 2 Ziehungen …", with the same leading space.
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("txt_Ziehungen"))->text(),
             QStringLiteral(" eine Ziehungen wurden gefunden und ausgewertet"));
    // The model also leaves the Superzahl out of the count for 3.
    QCOMPARE(s->model()->count(3), 1);
    QVERIFY(t.prompt().shown().isEmpty());
}

// Of the four records, the one dated 30.11.1991 adds nothing to the Superzahl row. The other three
// add 0, 0 and 9, giving "2" at digit 0 and "1" at digit 9, and the tooltip names 3 draws. Number
// 16 stands at index 6 in the first two records only, so Wert[15] reads "2". The Superzahl 9 is
// not a drawn 9, so Wert[8] stays "0".
void StatisticsWindowTest::superzahlRowCountsTheDrawsThatHaveOne() {
    TestWindow t;
    // The first draw with a Superzahl was on 07.12.1991; the 0 stored before it is no Superzahl.
    writeArchive(recordBytes(QDate(1991, 11, 30), {10, 11, 12, 13, 14, 15, 16, 0}) +
                 recordBytes(QDate(1991, 12, 7), {10, 11, 12, 13, 14, 15, 16, 0}) +
                 recordBytes(Saturday, {10, 11, 12, 13, 14, 15, 0, 0}) +
                 recordBytes(Saturday.addDays(4), {10, 11, 12, 13, 14, 15, 0, 9}));
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    QVERIFY(s);
    QStringList row;
    for (const QLabel* value : s->SZ_Wert)
        row.append(value->text());
    QCOMPARE(row, (QStringList{"2", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    QVERIFY(s->Label_Superzahl->toolTip().contains(QStringLiteral("3 Ziehungen")));
    QCOMPARE(s->Wert[8]->text(), QStringLiteral("0"));
    QCOMPARE(s->Wert[15]->text(), QStringLiteral("2"));

    // After emptying the file, a refresh sets the row back to zero. The counts are read anew, not
    // added.
    writeArchive(QByteArray());
    QTest::mouseClick(s->cmd_Refresh2, Qt::LeftButton);
    QCOMPARE(s->SZ_Wert[0]->text(), QStringLiteral("0"));
    QCOMPARE(s->SZ_Wert[9]->text(), QStringLiteral("0"));
}

// No archive is written. The window is opened through the menu action rather than the button, and
// statisticsWindow() returns it.
void StatisticsWindowTest::emptyArchive() {
    TestWindow t;
    MainWindow& w = t.create();
    ui(w).Auswertung->trigger();
    StatisticsWindow* s = w.statisticsWindow();
    QVERIFY(s);
    for (const QLabel* value : s->Wert)
        QCOMPARE(value->text(), QStringLiteral("0"));
    QCOMPARE(places(s), (QStringList{"?", "?", "?", "?", "?", "?"}));
    QCOMPARE(s->txt_Ziehungen->text(), QStringLiteral(" es konnte keine Ziehung gefunden werden"));
}

// The window opens with one draw of 1 … 7, so number 1 counts once.
void StatisticsWindowTest::openingAgainOnlyRaisesUntilRefresh() {
    TestWindow t;
    writeArchive(recordBytes(Saturday.addDays(-7), {1, 2, 3, 4, 5, 6, 7, 0}));
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    QCOMPARE(s->txt_Ziehungen->text(), QStringLiteral(" eine Ziehungen wurden gefunden und ausgewertet"));

    // A draw saved in the main window meanwhile shows only after Refresh.
    ui(w).ZiehungDatum->setDate(Saturday);
    ui(w).txt_Super6->setText(QStringLiteral("123456"));
    ui(w).txt_Spiel77->setText(QStringLiteral("1234567"));
    // Fields 7 … 14 receive 1 … 8.
    for (int i = 7; i <= 14; ++i)
        ui(w).txt_TipEingabe[i]->setText(QString::number(i - 6));
    // The save asks a question, so the answer is queued before the click.
    t.prompt().answerYes();
    ui(w).cmd_Save->click();
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (2 Datensätze)"));

    QTest::mouseClick(ui(w).Command1, Qt::LeftButton);
    ui(w).Auswertung->trigger();
    // Opening again, by button or by menu, brings up the same window and creates no second one.
    // Its counts stay as they were until a refresh.
    QCOMPARE(w.findChildren<StatisticsWindow*>().size(), 1);
    QCOMPARE(w.statisticsWindow(), s);
    QCOMPARE(s->Wert[0]->text(), QStringLiteral("1"));

    // After the refresh both draws count: 1 appears twice and takes the first place as "1 (2x)".
    QTest::mouseClick(s->cmd_Refresh2, Qt::LeftButton);
    QCOMPARE(s->Wert[0]->text(), QStringLiteral("2"));
    QCOMPARE(s->txt_Ziehungen->text(), QStringLiteral(" 2 Ziehungen wurden gefunden und ausgewertet"));
    QCOMPARE(s->Top6[0]->text(), QStringLiteral("1 (2x)"));

    writeArchive(QByteArray());
    // The toolbar action cmd_Refresh rereads just as cmd_Refresh2 does, and the empty file resets
    // the counts and places.
    s->findChild<QAction*>(QStringLiteral("cmd_Refresh"))->trigger();
    QCOMPARE(s->Wert[0]->text(), QStringLiteral("0"));
    QCOMPARE(s->Top6[0]->text(), QStringLiteral("?"));
    QVERIFY(t.prompt().unexpected().isEmpty());
}

void StatisticsWindowTest::closingUnloadsTheWindow() {
    TestWindow t;
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    QVERIFY(s);
    // Closing schedules deletion, so processDeletes must run before the main window's pointer
    // reads null.
    QTest::mouseClick(s->findChild<QPushButton*>(QStringLiteral("cmd_Close")), Qt::LeftButton);
    processDeletes();
    QVERIFY(!w.statisticsWindow());
    QVERIFY(w.findChildren<StatisticsWindow*>().isEmpty());

    // A window opened after closing is new and reads the archive as it is now.
    writeArchive(recordBytes(Saturday, {1, 2, 3, 4, 5, 6, 7, 0}));
    StatisticsWindow* again = open(w);
    QVERIFY(again);
    QCOMPARE(again->Wert[0]->text(), QStringLiteral("1"));

    // Ending the program closes it as well.
    w.cmd_Ende_Click();
    processDeletes();
    QVERIFY(!w.statisticsWindow());
}

// Deleting asks first. "No" leaves the file byte for byte as stored and keeps the counts.
void StatisticsWindowTest::deletingAsksAndEmptiesTheArchive() {
    TestWindow t;
    const QByteArray stored = recordBytes(Saturday, {3, 7, 12, 19, 33, 45, 8, 3});
    writeArchive(stored);
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    QAction* remove = s->findChild<QAction*>(QStringLiteral("cmd_Löschen"));
    QVERIFY(remove);

    t.prompt().answerNo();
    remove->trigger();
    QCOMPARE(t.prompt().take(),
             (QList<Message>{Message::question(
                 QStringLiteral("Sind Sie sich sicher, dass alle gezogene Zahlen gelöscht werden sollen?"),
                 QStringLiteral("Frage"), Message::Icon::Question, Message::Button::No)}));
    QFile file(QStringLiteral("lotto.sav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    file.close();
    QCOMPARE(s->Wert[2]->text(), QStringLiteral("1"));

    // Two answers are queued, for the question and for the notice that follows.
    t.prompt().answerYes();
    t.prompt().answerOk();
    remove->trigger();
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], Message::info(QStringLiteral("Löschen erfogreich"), std::nullopt, Message::Icon::Information));
    QCOMPARE(s->Wert[2]->text(), QStringLiteral("0"));
    QCOMPARE(places(s), (QStringList{"?", "?", "?", "?", "?", "?"}));
    QCOMPARE(s->txt_Ziehungen->text(), QStringLiteral(" es konnte keine Ziehung gefunden werden"));
    // The archive is emptied, not removed, and the main window's archive list and title follow at
    // once.
    QVERIFY(QFile::exists(QStringLiteral("lotto.sav")));
    QCOMPARE(QFileInfo(QStringLiteral("lotto.sav")).size(), 0);
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (0 Datensätze)"));
    QCOMPARE(listTexts(ui(w).alle_Ziehungen), QStringList{QStringLiteral("keine Daten gefunden...")});
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// The archive is removed only after the window opened. Deleting then reports the missing file, and
// afterwards an empty lotto.sav exists with 0 records shown.
void StatisticsWindowTest::deletingWithoutArchiveReportsIt() {
    TestWindow t;
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    QVERIFY(QFile::remove(QStringLiteral("lotto.sav")));
    t.prompt().answerYes();
    t.prompt().answerOk();
    s->cmd_Loeschen->trigger();
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], Message::info(QStringLiteral("Datei nicht gefunden")));
    QVERIFY(QFile::exists(QStringLiteral("lotto.sav")));
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (0 Datensätze)"));
}

// Number 49 counts three times, 1 … 6 twice and 7 … 12 once.
void StatisticsWindowTest::chartDrawsTheModelsCounts() {
    TestWindow t;
    // 1 … 6 twice, 7 … 12 once, 49 three times; 30 never.
    writeArchive(recordBytes(Saturday, {1, 2, 3, 4, 5, 6, 49, 0}) +
                 recordBytes(Saturday.addDays(3), {1, 2, 3, 4, 5, 6, 49, 0}) +
                 recordBytes(Saturday.addDays(7), {7, 8, 9, 10, 11, 12, 49, 0}));
    MainWindow& w = t.create();
    StatisticsWindow* s = open(w);
    NumberChart* chart = s->findChild<NumberChart*>();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // Room for 49 bars of more than 4 pixels each.
    QVERIFY(chart->width() > 49 * 4);

    const NumberCountsModel* model = s->model();
    // 49 (3x) and 1 … 5 (2x) hold the places; 6 counts as often as 5 but comes later.
    for (int n : {1, 2, 3, 4, 5, 49})
        QVERIFY(model->isTop(n));
    // Number 6 ties with 5 at two, and the higher number loses the tie.
    QVERIFY(!model->isTop(6));
    // A number never drawn has no bar.
    QVERIFY(chart->barRect(30).isEmpty());
    // Bar height follows the count: three times the bar for 7 matches the bar for 49 within 3
    // pixels of rounding.
    QVERIFY(qAbs(chart->barRect(7).height() * 3 - chart->barRect(49).height()) <= 3);

    // The widget is rendered to an image, so the fill colour at each bar's centre can be read.
    const QImage image = chart->grab().toImage();
    const auto colourOf = [&](int number) { return QColor(image.pixel(chart->barRect(number).center())); };
    for (int n : {1, 5, 49})
        QCOMPARE(colourOf(n), NumberChart::TopColor);
    for (int n : {6, 7, 12})
        QCOMPARE(colourOf(n), NumberChart::BarColor);
    QVERIFY(chart->barRect(1).height() > chart->barRect(7).height());

    // The chart follows each refresh.
    writeArchive(recordBytes(Saturday, {30, 31, 32, 33, 34, 35, 36, 0}));
    QTest::mouseClick(s->cmd_Refresh2, Qt::LeftButton);
    QVERIFY(chart->barRect(1).isEmpty());
    QVERIFY(!chart->barRect(30).isEmpty());
    QCOMPARE(QColor(chart->grab().toImage().pixel(chart->barRect(30).center())), NumberChart::TopColor);
    QCOMPARE(QColor(chart->grab().toImage().pixel(chart->barRect(36).center())), NumberChart::BarColor);
}

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
