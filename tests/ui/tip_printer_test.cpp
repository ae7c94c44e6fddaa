/*
 * Checks TipPrinter by printing PrintLayout's lines into PDF files in a temporary directory and
 * reading their text back with pdfText. The callback handed to printWithDialog stands in for the
 * print dialog: it receives the page count, points the printer at a PDF file and sets ranges,
 * copies and collation before answering. headers() reduces each page to its first text, and
 * header() builds that text as expected. Page choice, copy handling and numbering are then
 * compared as lists of header lines; 300 tips fill three pages.
 */
#include "exchange/print_layout.h"
#include "ui/pdf_text_support.h"
#include "ui/tip_printer.h"

#include <QFile>
#include <QPageRanges>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A title and a date; header() shows the date as 05.12.2026.
const PrintHeader Header{QStringLiteral("Quotenblick"), QDate(2026, 12, 5)};

// `count` different tips in the tip text form.
QStringList tips(int count) {
    // The first number is 1+i%9, the second 10+i%7 and the Superzahl i%10. The triple repeats only
    // after lcm(9,7,10) = 630, so any count up to 630 gives distinct tips; for example, i = 12
    // gives "04  15  17  28  40  49  - 2".
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("%1  %2  17  28  40  49  - %3")
                        .arg(1 + i % 9, 2, 10, QLatin1Char('0'))
                        .arg(10 + i % 7, 2, 10, QLatin1Char('0'))
                        .arg(i % 10));
    return list;
}

QList<PrintLine> printout(int tipCount) {
    // The address passed to the layout ends the printout, as the check on the last page's last
    // line expects.
    return PrintLayout::lines(tips(tipCount), tipCount, QStringLiteral("https://quotenblick.example"));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be read gives an empty array instead of stopping here, so a missing PDF
    // shows up as a failed comparison of its contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first text of each page: its header line.
QStringList headers(const QList<PdfPage>& pages) {
    QStringList first;
    for (const PdfPage& page : pages)
        first.append(page.isEmpty() ? QString() : page.first().text);
    return first;
}

QString header(int page, int pages) {
    return QStringLiteral("Quotenblick – 05.12.2026 – Seite %1 von %2").arg(page).arg(pages);
}

} // namespace

class TipPrinterTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // The dialog is offered the page count; what the user picks there is what comes out, and every
    // page names the whole printout's page count.
    void printsThePagesTheDialogChose() {
        const QList<PrintLine> lines = printout(300);
        const struct {
            const char* name;
            QList<QPair<int, int>> ranges;
            int copies;
            bool collate;
            QList<int> pages; // as printed, when the program makes the copies
        } cases[] = {
            {"all", {}, 1, true, {1, 2, 3}},
            {"pages 2 to 3", {{2, 3}}, 1, true, {2, 3}},
            {"page 1 twice", {{1, 1}}, 2, true, {1, 1}},
            {"pages 2 and 3 twice, not collated", {{2, 3}}, 2, false, {2, 2, 3, 3}},
        };
        for (const auto& c : cases) {
            const QString pdf = path(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
            int offered = -1;
            bool printerCopies = false;
            const bool printed = TipPrinter::printWithDialog(
                [&](QPrinter& printer, int pageCount) {
                    offered = pageCount;
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(pdf);
                    if (!c.ranges.isEmpty()) {
                        QPageRanges ranges;
                        for (const auto& [from, to] : c.ranges)
                            ranges.addRange(from, to);
                        printer.setPrintRange(QPrinter::PageRange);
                        printer.setPageRanges(ranges);
                    }
                    printer.setCopyCount(c.copies);
                    printer.setCollateCopies(c.collate);
                    // Recorded because a printer that makes its own copies writes each page only
                    // once; the expected list below then drops the repeats.
                    printerCopies = printer.supportsMultipleCopies();
                    return true;
                },
                lines, Header);
            QVERIFY2(printed, c.name);
            // Whatever the ranges, the dialog is offered the three pages of 300 tips, and every
            // header says "von 3".
            QCOMPARE(offered, 3);
            QStringList expected;
            // Example: "pages 2 and 3 twice, not collated" lists 2, 2, 3, 3. With printerCopies
            // the repeated headers are skipped, giving pages 2 and 3 once; without it, all four
            // headers appear.
            for (const int page : c.pages) {
                if (!printerCopies || expected.isEmpty() || expected.last() != header(page, 3))
                    expected.append(header(page, 3));
            }
            QCOMPARE(headers(pdfText(readFile(pdf))), expected);
        }
    }

    void cancellingTheDialogPrintsNothing() {
        const QString pdf = path(QStringLiteral("abgebrochen.pdf"));
        int asked = 0;
        const bool printed = TipPrinter::printWithDialog(
            [&](QPrinter& printer, int) {
                ++asked;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return false;
            },
            printout(4), Header);
        QVERIFY(!printed);
        // Returning false cancels: the dialog was asked exactly once and no file was written.
        QCOMPARE(asked, 1);
        QVERIFY(!QFile::exists(pdf));
    }

    // Read back from the file: the header on every page, then the printout's own lines.
    void pdfCarriesTheHeaderOnEveryPage() {
        const QString pdf = path(QStringLiteral("liste.pdf"));
        QString error;
        QVERIFY(TipPrinter::saveAsPdf(pdf, printout(300), &error, Header));
        const QList<PdfPage> pages = pdfText(readFile(pdf));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(headers(pages), (QStringList{header(1, 3), header(2, 3), header(3, 3)}));
        // Index 0 is the header; the title and the total follow at indexes 2 and 4.
        QCOMPARE(pages[0].at(2).text, QStringLiteral(" Liste meiner Tipp´s in 6 aus 49"));
        QCOMPARE(pages[0].at(4).text, QStringLiteral(" 300 Tipp´s insgesamt "));
        QCOMPARE(pages[2].last().text, QStringLiteral(" https://quotenblick.example"));

        // One tip alone fits one page; the header says so.
        QVERIFY(TipPrinter::saveAsPdf(pdf, printout(1), &error, Header));
        QCOMPARE(headers(pdfText(readFile(pdf))), QStringList{header(1, 1)});
    }

    // "Tipp 1:" is narrower than "Tipp 299:": the tips still start at the same place on every line.
    void tipColumnsLineUp() {
        const QString pdf = path(QStringLiteral("spalten.pdf"));
        QString error;
        QVERIFY(TipPrinter::saveAsPdf(pdf, printout(299), &error, Header));
        const QRegularExpression label(QStringLiteral("^Tipp \\d+:$"));
        // Matches only the form built by tips(), so labels, headers and other lines are not
        // counted as tips.
        const QRegularExpression tip(QStringLiteral("^\\d\\d  \\d\\d  17  28  40  49  - \\d$"));
        QSet<qreal> labelStarts;
        QSet<qreal> tipStarts;
        int labels = 0;
        int tipTexts = 0;
        for (const PdfPage& page : pdfText(readFile(pdf))) {
            // Each text's x position is collected by kind, and a set keeps only the distinct
            // starts.
            for (const PdfText& text : page) {
                if (label.match(text.text).hasMatch()) {
                    labelStarts.insert(text.x);
                    ++labels;
                } else if (tip.match(text.text).hasMatch()) {
                    tipStarts.insert(text.x);
                    ++tipTexts;
                }
            }
        }
        QCOMPARE(labels, 300);
        QCOMPARE(tipTexts, 299);
        QCOMPARE(labelStarts.size(), 2); // first and second column
        QCOMPARE(tipStarts.size(), 2);
        // In the first column the tips begin to the right of their labels.
        QVERIFY(*std::min_element(tipStarts.begin(), tipStarts.end()) >
                *std::min_element(labelStarts.begin(), labelStarts.end()));
    }
};

QTEST_MAIN(TipPrinterTest)
#include "tip_printer_test.moc"
