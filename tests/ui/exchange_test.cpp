/*
 * Qt Test suite that drives a MainWindow through the TestWindow harness to check exporting tips to
 * and importing them from .lotto files, pasting a tip from the clipboard, and printing the tip
 * list. Each test gets a fresh window from init, queues answers on the prompt before it triggers
 * an action or clicks a button, and then compares the messages shown, the dialog requests recorded
 * by the fake, the files on disk and the list and store contents. cleanup fails any test that left
 * an unexpected prompt or an override cursor. Printing is observed by replacing the default
 * printer's available and print callbacks.
 */
#include "exchange/datei_tools.h"
#include "exchange/tip_file_fixtures.h"
#include "ui/test_window_support.h"
#include "ui/tip_printer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using Fixture::bytes;

namespace {

const Message::Icon Info = Message::Icon::Information;
const Message::Icon Stop = Message::Icon::Critical;

// Expected closing message of a successful import, with \r as the line separator; fertig(3) gives
// "Fertig.\r3 Datensätze wurden geladen.".
Message fertig(int loaded) {
    return Message::info(QStringLiteral("Fertig.\r%1 Datensätze wurden geladen.").arg(loaded), QStringLiteral("Fertig"),
                         Info);
}
// Question an import asks when tips are already listed, with No as the default button; the imports
// into an empty list expect no such question.
const Message ClearFirst = Message::question(QStringLiteral("Wollen Sie die vorhanden Tips zuvor alle löschen?"),
                                             QStringLiteral("Frage"), Message::Icon::Question, Message::Button::No);
const Message PrintQuestion =
    Message::question(QStringLiteral("Liste der Tipp´s jetzt Drucken?"), QStringLiteral("Drucken"),
                      Message::Icon::Question, Message::Button::Yes);

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// content instead of failing here.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY records a failure and returns from this helper only, so the calling test keeps running.
void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// For i = 0 this gives "01  02  03  04  05  10  - 0", and for i = 41 it gives "01  02  03  04  06
// 11  - 1". The fifth number stays at 08 or below for i < 160, and the sixth stays between 10 and
// 49, so each tip stays in ascending order.
QString tipNumber(int i) {
    // Distinct well-formed tips that sort by i.
    return QStringLiteral("01  02  03  04  %1  %2  - %3")
        .arg(5 + i / 40, 2, 10, QLatin1Char('0'))
        .arg(10 + i % 40, 2, 10, QLatin1Char('0'))
        .arg(i % 10);
}

// Counts page objects in the raw PDF; the negative lookahead skips the "/Type /Pages" tree node.
// fromLatin1 maps every byte to one character, so binary streams cannot break the search.
int pdfPages(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

// Each private slot is one test case. QTest runs init before each slot and cleanup after it, so no
// window, printout or clipboard content carries over between tests.
class ExchangeTest : public QObject {
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup; every helper below dereferences it.
    std::unique_ptr<TestWindow> t;
    MainWindow& w() { return t->window(); }
    // Files the tests write or expect are placed in the harness directory, which is also the
    // directory the export dialog is expected to open in.
    QString path(const QString& name) const { return QDir(t->dirPath()).filePath(name); }
    QAction* action(const char* name) { return w().findChild<QAction*>(QString::fromUtf8(name)); }
    QPushButton* button(const char* name) { return w().findChild<QPushButton*>(QString::fromUtf8(name)); }
    // Reads the six number fields txt_TipEingabe(0) to txt_TipEingabe(5) by object name, in field
    // order.
    QStringList entryFields() {
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts.append(w().findChild<QLineEdit*>(QStringLiteral("txt_TipEingabe(%1)").arg(i))->text());
        return texts;
    }
    // Sets TippArt to "0", under which pasting fills the number fields; TippArt "1" leaves them
    // empty. The tests call this before t->create().
    void numberFieldMode() { t->store().write(QStringLiteral("LottoZiehung"), QStringLiteral("TippArt"), "0"); }

    // One entry per call of the replaced print callback; cleared in init.
    QList<QList<PrintLine>> printed;
    // Makes a printer appear available and swaps in a print callback that only records the lines
    // and reports success, so nothing reaches a real printer.
    void recordingPrinter() {
        w().state().defaultPrinter().available = [] { return true; };
        w().state().defaultPrinter().print = [this](QPrinter&, const QList<PrintLine>& lines, const PrintHeader&) {
            printed.append(lines);
            return true;
        };
    }

private slots:
    void init() {
        t = std::make_unique<TestWindow>();
        printed.clear();
        // Paste tests rely on the clipboard holding only what they put there.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        // Any message the window showed without a queued answer fails the test, and the joined
        // texts become the failure message.
        QVERIFY2(t->prompt().unexpected().isEmpty(), qPrintable(t->prompt().unexpected().join(" | ")));
        QVERIFY(!QApplication::overrideCursor());
        t.reset();
    }

    // ------------------------------------------------------------ export

    void exportWithEmptyListRefusesBeforeAnyDialog() {
        // With no stored tips, only the notice is expected; the fake must not have been asked for
        // a save dialog, and no .lotto file may appear.
        t->create();
        t->prompt().answerOk();
        action("Zahlen_Ex")->trigger();
        QCOMPARE(t->prompt().shown(),
                 QList<Message>{Message::info(QStringLiteral("Export nicht möglich, es sind keine Tips vorhanden."),
                                              QStringLiteral("Hinweis"), Stop)});
        QVERIFY(t->fake().saveRequests.isEmpty());
        QCOMPARE(QDir(t->dirPath()).entryList({"*.lotto"}, QDir::Files), QStringList());
    }

    void exportWritesTheStoreIntoTheChosenFile() {
        // Stored in the order B, A, C; the file must contain the records in that same order.
        t->storeTips({Fixture::TipB, Fixture::TipA, Fixture::TipC});
        t->create();
        const QString file = path("tips.lotto");
        // The target already holds 740 bytes. The exact comparison below shows the export replaces
        // the old content rather than writing over part of it.
        writeFile(file, QByteArray(10 * 74, 'x'));
        // The answer already ends in .lotto, so only the completion message is expected, with no
        // replace question.
        t->fake().saveFileAnswer = file;
        t->prompt().answerOk();

        action("Zahlen_Ex")->trigger();

        QCOMPARE(t->fake().saveRequests.size(), 1);
        const FileDialogRequest request = t->fake().saveRequests.first();
        QCOMPARE(request.title, QStringLiteral("Lottozahlen speichern"));
        QCOMPARE(QDir(request.directory).canonicalPath(), QDir(t->dirPath()).canonicalPath());
        QCOMPARE(request.filter, QStringLiteral("Zahlendatei (*.lotto)"));
        QCOMPARE(request.proposedName, QStringLiteral("Zahlen vom 05.Dez 26"));
        QCOMPARE(readFile(file), bytes(Fixture::RecordB) + bytes(Fixture::RecordA) + bytes(Fixture::RecordC));
        QCOMPARE(t->prompt().shown(),
                 QList<Message>{Message::info(QStringLiteral("Speichern fertig.\r3 Datensätze wurden gespeichert"),
                                              QStringLiteral("Fertig"), Info)});
    }

    void exportAddsTheExtensionAndAsksBeforeReplacingThatFile() {
        t->storeTips({Fixture::TipA});
        t->create();
        // The typed name lacks the extension; the export writes to the name with .lotto added and
        // must not create the bare name.
        t->fake().saveFileAnswer = path("Zahlen vom 05.Dez 26");
        const QString lotto = path("Zahlen vom 05.Dez 26.lotto");
        t->prompt().answerOk();
        action("Zahlen_Ex")->trigger();
        QCOMPARE(readFile(lotto), bytes(Fixture::RecordA));
        QVERIFY(!QFile::exists(t->fake().saveFileAnswer));

        // The dialog asked about the name as typed; the file of the longer name is asked about here.
        writeFile(lotto, "alt");
        // take() returns the messages shown so far and empties the list, so the next check sees
        // only this run's messages.
        t->prompt().take();
        // No to the replace question leaves the old file untouched.
        t->prompt().answerNo();
        action("Zahlen_Ex")->trigger();
        QCOMPARE(readFile(lotto), QByteArray("alt"));
        const QList<Message> asked = t->prompt().take();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first(), Message::question(QStringLiteral("Die Datei \"Zahlen vom 05.Dez 26.lotto\" ist bereits "
                                                                 "vorhanden.\rSoll sie ersetzt werden?"),
                                                  QStringLiteral("Lottozahlen speichern"), Message::Icon::Question,
                                                  Message::Button::No));

        // Yes answers the replace question and Ok answers the completion message that follows.
        t->prompt().answerYes();
        t->prompt().answerOk();
        action("Zahlen_Ex")->trigger();
        QCOMPARE(readFile(lotto), bytes(Fixture::RecordA));
    }

    void cancelledDialogsChangeNothing() {
        t->storeTips({Fixture::TipA});
        t->create();
        // With no answer set, the fake save dialog acts as cancelled, so no message and no file
        // are expected.
        action("Zahlen_Ex")->trigger();
        QVERIFY(t->prompt().shown().isEmpty());
        QCOMPARE(t->fake().saveRequests.size(), 1);

        // No to ClearFirst keeps the listed tip; the open dialog then returns nothing, and both
        // the list and the store stay at the one tip.
        t->prompt().answerNo();
        action("Zahlen_Im")->trigger();
        QCOMPARE(t->prompt().shown(), QList<Message>{ClearFirst});
        QCOMPARE(t->fake().openRequests.size(), 1);
        QCOMPARE(listTexts(ui(w()).Liste_Tips), QStringList{Fixture::TipA});
        QCOMPARE(t->store().count(QStringLiteral("Tip")), 1);
        QCOMPARE(QDir(t->dirPath()).entryList({"*.lotto"}, QDir::Files), QStringList());
    }

    // ------------------------------------------------------------ import

    void importIntoEmptyList() {
        t->create();
        const QString file = path("t.lotto");
        writeFile(file, bytes(Fixture::RecordB) + bytes(Fixture::RecordA) + bytes(Fixture::RecordC));
        t->fake().openFileAnswer = file;
        // The eight cmd_Zeigen buttons are enabled first, so the check at the end shows that the
        // import disables them.
        enableZeigen(w());
        t->prompt().answerOk();

        action("Zahlen_Im")->trigger();

        QCOMPARE(t->fake().openRequests.size(), 1);
        QCOMPARE(t->fake().openRequests.first().title, QStringLiteral("Lottozahlen laden"));
        QCOMPARE(t->fake().openRequests.first().filter, QStringLiteral("Zahlendatei (*.lotto)"));
        QCOMPARE(t->prompt().shown(), QList<Message>{fertig(3)});
        const QList<SettingsStore::Entry> stored = {
            {"Tip0", Fixture::TipB}, {"Tip1", Fixture::TipA}, {"Tip2", Fixture::TipC}};
        // Store keys follow the order of the records in the file, Tip0 to Tip2, while the two
        // lists show the order asserted below.
        QCOMPARE(t->store().entries(QStringLiteral("Tip")), stored);
        QCOMPARE(listTexts(ui(w()).Liste_Tips), QStringList({Fixture::TipC, Fixture::TipA, Fixture::TipB}));
        QCOMPARE(listTexts(ui(w()).Liste_Tips2), QStringList({Fixture::TipB, Fixture::TipA, Fixture::TipC}));
        // Status panel 3 shows the count after the import.
        QCOMPARE(w().statusPanelText(3), QStringLiteral("Tipp Einträge: 3"));
        for (int k = 0; k < 8; ++k)
            QVERIFY(!button(qPrintable(QStringLiteral("cmd_Zeigen(%1)").arg(k)))->isEnabled());
    }

    void importKeepingTheTipsAppendsUnderTheLowestFreeKeys() {
        // Tip1 is left free, so the imported records take Tip1 and then Tip3, the lowest unused
        // keys.
        t->store().write("Tip", "Tip0", Fixture::TipA);
        t->store().write("Tip", "Tip2", Fixture::TipB);
        t->create();
        const QString file = path("t.lotto");
        writeFile(file, bytes(Fixture::RecordA) + bytes(Fixture::RecordC));
        t->fake().openFileAnswer = file;
        t->prompt().answerNo();
        // Record A is already listed; this No answers skipListedQuestion(1), and the list then
        // holds A twice.
        t->prompt().answerNo(); // the listed tip is taken again
        t->prompt().answerOk();

        action("Zahlen_Im")->trigger();

        QCOMPARE(t->prompt().shown(), QList<Message>({ClearFirst, DateiTools::skipListedQuestion(1), fertig(2)}));
        QCOMPARE(t->store().read("Tip", "Tip1"), Fixture::TipA);
        QCOMPARE(t->store().read("Tip", "Tip3"), Fixture::TipC);
        QCOMPARE(listTexts(ui(w()).Liste_Tips),
                 QStringList({Fixture::TipC, Fixture::TipA, Fixture::TipA, Fixture::TipB}));
        QCOMPARE(w().statusPanelText(3), QStringLiteral("Tipp Einträge: 4"));
    }

    void importStopsBeforeTheListIsFull() {
        QStringList tips;
        for (int i = 0; i < 98; ++i)
            tips.append(tipNumber(i));
        t->storeTips(tips);
        t->create();
        // Set after create(): 98 stored tips under a limit of 100 leave room for 2 of the 5
        // records, so the message reports 2 loaded and 3 not loaded.
        w().state().capacity().setGrenze(100);
        QByteArray data;
        for (int i = 0; i < 5; ++i)
            data += bytes(Fixture::RecordA);
        writeFile(path("t.lotto"), data);
        t->fake().openFileAnswer = path("t.lotto");
        t->prompt().answerNo();
        // One Ok for the "Liste ist voll" notice, which appears once, and one for the summary.
        t->prompt().answerOk();
        t->prompt().answerOk();

        action("Zahlen_Im")->trigger();

        QCOMPARE(t->prompt().shown(),
                 QList<Message>({ClearFirst,
                                 Message::info(QStringLiteral("Liste ist voll, kann keine weiteren Tips aufnehmen."),
                                               QStringLiteral("Sorry"), Stop),
                                 Message::info(QStringLiteral("Fertig.\r2 Datensätze wurden geladen.\r"
                                                              "Nicht geladen, weil die Liste voll ist: 3"),
                                               QStringLiteral("Fertig"), Info)}));
        QCOMPARE(listTexts(ui(w()).Liste_Tips2).size(), 100);
        QCOMPARE(t->store().count(QStringLiteral("Tip")), 100);
    }

    void importEndsAtARecordWithoutHyphenAndKeepsWhatCameBefore() {
        t->create();
        // Reading stops at the record without a hyphen; record B after it is never loaded, and
        // record A before it stays in both the list and the store.
        writeFile(path("t.lotto"), bytes(Fixture::RecordA) + bytes(Fixture::RecordNoHyphen) + bytes(Fixture::RecordB));
        t->fake().openFileAnswer = path("t.lotto");
        t->prompt().answerOk();

        action("Zahlen_Im")->trigger();

        QCOMPARE(t->prompt().shown(),
                 QList<Message>{Message::info(QStringLiteral("Datei ist keine gültige Lottodatei !\rVorgang wird "
                                                             "abgebrochen.\r\r1 Datensätze wurden geladen."),
                                              QStringLiteral("Fehler"), Stop)});
        QCOMPARE(listTexts(ui(w()).Liste_Tips), QStringList{Fixture::TipA});
        QCOMPARE(t->store().read("Tip", "Tip0"), Fixture::TipA);
        QCOMPARE(w().statusPanelText(3), QStringLiteral("Tipp Einträge: 1"));
    }

    void importOfAFolderSaysItCannotBeRead() {
        t->create();
        // A directory named like a .lotto file; the import reports 0 records together with the
        // folder error, under the title "Fertig" with the info icon.
        QDir(t->dirPath()).mkdir("ordner.lotto");
        t->fake().openFileAnswer = path("ordner.lotto");
        t->prompt().answerOk();

        action("Zahlen_Im")->trigger();

        QCOMPARE(t->prompt().shown(),
                 QList<Message>{Message::info(QStringLiteral("0 Datensätze wurden geladen, jedoch sind Fehler "
                                                             "aufgetreten.\rFehler: Das ist ein Ordner, keine Datei."),
                                              QStringLiteral("Fertig"), Info)});
        QCOMPARE(w().statusPanelText(3), QStringLiteral("Tipp Einträge: 0"));
    }

    // ------------------------------------------------------------ pasting

    // The add handler then refuses the doubled number; what was pasted stays in the fields.
    void pasteFillsTheNumberFieldsAsTheyStand() {
        numberFieldMode();
        t->create();
        // A tab and a repeated 01 are pasted as they stand; "6" goes to the Superzahl box.
        QGuiApplication::clipboard()->setText(QStringLiteral("01 01\t02 03 04 05 6"));
        t->prompt().answerOk();

        button("cmd_Paste")->click();

        QCOMPARE(entryFields(), QStringList({"01", "01", "02", "03", "04", "05"}));
        QCOMPARE(ui(w()).txt_TipEingabeS->currentText(), QStringLiteral("6"));
        // A usable paste empties the clipboard. No shown message may mention the clipboard, so any
        // refusal comes from adding the tip and not from reading the text.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        for (const Message& shown : t->prompt().shown())
            QVERIFY2(!shown.text.contains(QStringLiteral("Zwischenablage")), qPrintable(shown.text));
    }

    // With a full list the add handler refuses at once; the Superzahl stays chosen.
    // A line copied from a web page or an editor: no-break spaces and the line break are blanks.
    void pasteTakesALineCopiedFromAWebPage() {
        numberFieldMode();
        t->create();
        // U+00A0, U+202F and U+2007 count as blanks, and the trailing CRLF is accepted. The tip is
        // added in ascending order without any message.
        QGuiApplication::clipboard()->setText(QStringLiteral("17\u00a003\u202f49\u2007 28 11 40 5\r\n"));

        button("cmd_Paste")->click();

        QVERIFY(t->prompt().shown().isEmpty());
        QCOMPARE(listTexts(ui(w()).Liste_Tips), QStringList{QStringLiteral("03  11  17  28  40  49  - 5")});
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void pasteOnTheTicketLeavesTheNumberFieldsAlone() {
        t->store().write(QStringLiteral("LottoZiehung"), QStringLiteral("TippArt"), "1");
        t->create();
        // Set after create(), so the list has no room; the Superzahl is still taken from the text
        // while the number fields stay empty.
        w().state().capacity().setGrenze(0);
        QGuiApplication::clipboard()->setText(QStringLiteral("17 03 49 28 11 40 5"));
        t->prompt().answerOk();

        button("cmd_Paste")->click();

        QCOMPARE(entryFields(), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(ui(w()).txt_TipEingabeS->currentText(), QStringLiteral("5"));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }

    void pasteRefusesAnUnusableText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("two tips on two lines") << QStringLiteral("17 03 49 28 11 40 5\r\n17 03 49 28 11 40 5");
        // U+2003 is not among the accepted blanks.
        QTest::newRow("em space") << QStringLiteral("17\u200303 49 28 11 40 5");
        // Twelve digits are too few and fourteen too many; a usable text has thirteen, six
        // two-digit numbers plus a one-digit Superzahl.
        QTest::newRow("twelve digits") << QStringLiteral("17 03 49 28 11 40");
        QTest::newRow("fourteen digits") << QStringLiteral("17 03 49 28 11 40 55");
        // Numbers outside 01 to 49 and a leading sign are refused.
        QTest::newRow("number 00") << QStringLiteral("00 03 49 28 11 40 5");
        QTest::newRow("number 50") << QStringLiteral("17 03 50 28 11 40 5");
        QTest::newRow("sign") << QStringLiteral("+7 03 49 28 11 40 5");
    }
    void pasteRefusesAnUnusableText() {
        QFETCH(QString, text);
        numberFieldMode();
        t->create();
        // A value already in a field must survive the refusal; the Superzahl box stays empty and
        // the clipboard keeps its text.
        ui(w()).txt_TipEingabe[0]->setText("07");
        QGuiApplication::clipboard()->setText(text);
        t->prompt().answerOk();

        button("cmd_Paste")->click();

        // The rejected text is quoted after "gelesen: ", and the message has no title.
        QCOMPARE(t->prompt().shown(),
                 QList<Message>{Message::info(
                     QStringLiteral("Der Inhalt der Zwischenablage kann nicht verwendet werden.\rgelesen: ") + text,
                     std::nullopt, Stop)});
        QCOMPARE(entryFields(), QStringList({"07", "", "", "", "", ""}));
        QCOMPARE(ui(w()).txt_TipEingabeS->currentText(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void pasteWithAPictureOnlySaysThereIsNoTip() {
        numberFieldMode();
        t->create();
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // With only an image on the clipboard, the info message appears and the image stays on the
        // clipboard.
        QGuiApplication::clipboard()->setImage(picture);
        t->prompt().answerOk();

        button("cmd_Paste")->click();

        QCOMPARE(t->prompt().shown(),
                 QList<Message>{Message::info(QStringLiteral("Es befindet sich kein Lottotipp in der Zwischenablage."),
                                              std::nullopt, Info)});
        QCOMPARE(entryFields(), QStringList({"", "", "", "", "", ""}));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
    }

    // ------------------------------------------------------------ printing

    void answerNoPrintsNothing() {
        t->create();
        recordingPrinter();
        // No to PrintQuestion must neither print nor open the PDF save dialog.
        t->prompt().answerNo();
        button("cmd_Print")->click();
        QCOMPARE(t->prompt().shown(), QList<Message>{PrintQuestion});
        QVERIFY(printed.isEmpty());
        QVERIFY(t->fake().saveRequests.isEmpty());
    }

    void cancellingThePrintDialogPrintsNothing() {
        t->storeTips({tipNumber(1), tipNumber(2)});
        t->create();
        recordingPrinter();
        // The fake print dialog reports cancel; the recorded page count for two tips is 1.
        t->fake().printDialog = [](QPrinter&, int) { return false; };
        t->prompt().answerYes();
        button("cmd_Print")->click();
        QCOMPARE(t->fake().printDialogPageCounts, QList<int>{1});
        QVERIFY(printed.isEmpty());
        QVERIFY(t->fake().saveRequests.isEmpty());
    }

    void printsTheShownListInItsOrder() {
        t->storeTips({tipNumber(1), tipNumber(3), tipNumber(0), tipNumber(2)});
        t->create();
        // After this click the printout must follow the list as it is then shown; the asserted
        // order is tip 3, 2, 1, 0.
        w().findChild<QCheckBox*>(QStringLiteral("Check_Tauschen"))->click();
        recordingPrinter();
        t->prompt().answerYes();

        button("cmd_Print")->click();

        QCOMPARE(printed.size(), 1);
        const QList<PrintLine>& lines = printed.first();
        QCOMPARE(lines.at(3).text, QStringLiteral(" 4 Tipp´s insgesamt "));
        QCOMPARE(lines.at(7).text,
                 QStringLiteral(" Tipp 1: ") + tipNumber(3) + QStringLiteral("      Tipp 2: ") + tipNumber(2));
        QCOMPARE(lines.at(8).text,
                 QStringLiteral(" Tipp 3: ") + tipNumber(1) + QStringLiteral("      Tipp 4: ") + tipNumber(0));
        QVERIFY(t->fake().saveRequests.isEmpty());
    }

    void printsThroughQPrinterIntoAPdf() {
        t->storeTips({Fixture::TipA, Fixture::TipB, Fixture::TipC});
        t->create();
        const QString pdf = path("druck.pdf");
        w().state().defaultPrinter().available = [] { return true; };
        // The dialog sends the job into a PDF file, as "Drucken in Datei" does.
        t->fake().printDialog = [&](QPrinter& printer, int) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        w().state().defaultPrinter().print = [&](QPrinter& printer, const QList<PrintLine>& lines,
                                                 const PrintHeader& header) {
            printed.append(lines);
            // Passes the lines to the real TipPrinter, so the PDF file is actually written; three
            // tips give 11 lines on one page.
            return TipPrinter::print(printer, lines, header);
        };
        t->prompt().answerYes();

        button("cmd_Print")->click();

        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().size(), 11);
        const QByteArray written = readFile(pdf);
        QVERIFY(written.startsWith("%PDF"));
        QCOMPARE(pdfPages(written), 1);
    }

    void withoutAPrinterTheSamePrintoutGoesIntoAPdfFile() {
        QStringList tips;
        for (int i = 0; i < 150; ++i)
            tips.append(tipNumber(i));
        t->storeTips(tips);
        t->create();
        // With no printer available, the print callback must never run; the printout goes to a PDF
        // through a save dialog instead.
        w().state().defaultPrinter().available = [] { return false; };
        w().state().defaultPrinter().print = [this](QPrinter&, const QList<PrintLine>& lines, const PrintHeader&) {
            printed.append(lines);
            return true;
        };
        // The .pdf extension is added to the typed name, giving liste.pdf.
        t->fake().saveFileAnswer = path("liste");
        t->prompt().answerYes();

        button("cmd_Print")->click();

        QVERIFY(printed.isEmpty());
        QCOMPARE(t->fake().saveRequests.size(), 1);
        QCOMPARE(t->fake().saveRequests.first().filter, QStringLiteral("PDF-Datei (*.pdf)"));
        QCOMPARE(t->fake().saveRequests.first().title,
                 QStringLiteral("Kein Drucker vorhanden – Tippliste als PDF speichern"));
        const QByteArray written = readFile(path("liste.pdf"));
        QVERIFY(written.startsWith("%PDF"));
        // 150 tips at two per line make 75 tip lines, which must fill more than one page.
        QVERIFY2(pdfPages(written) >= 2, "75 tip lines run onto a second page");
        QCOMPARE(t->prompt().shown(), QList<Message>{PrintQuestion});

        // Cancelling the dialog writes nothing.
        t->fake().saveFileAnswer.clear();
        t->prompt().answerYes();
        button("cmd_Print")->click();
        QCOMPARE(QDir(t->dirPath()).entryList({"*.pdf"}, QDir::Files), QStringList{"liste.pdf"});
    }
};

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(ExchangeTest)
#include "exchange_test.moc"
