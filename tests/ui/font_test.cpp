// The window at the desktop's font: every caption whole, the window on a small screen, and taller on demand.
#include "settings/keys.h"
#include "ui/test_window_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <limits>

namespace {

// A main window built at an application font of `points`.
struct FontWindow {
    // Saves the current application font before replacing it, so the destructor can put it back;
    // widgets created afterwards, including the window that show() builds, pick up the given point
    // size.
    explicit FontWindow(int points)
        : m_old(QApplication::font()) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    }
    ~FontWindow() {
        // Destroys the window while the test font still applies, then restores the saved font, so
        // the next data row or test starts from the font that was in effect before this one.
        t.destroy();
        QApplication::setFont(m_old);
    }
    // With wide set, cmd_More is clicked before the first show so the window is exposed in its
    // wider form; a window that is not exposed only logs a warning, and the caller goes on
    // checking its geometry.
    MainWindow& show(bool wide) {
        MainWindow& w = t.create();
        if (wide)
            ui(w).cmd_More->click();
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("window not exposed");
        return w;
    }
    TestWindow t;

private:
    QFont m_old;
};

// Formats one finding as object name, quoted text and widget size: a widget named cmd_X showing
// "Ende" at 60x23 gives cmd_X "Ende" in 60x23.
QString describe(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\" in %3x%4")
        .arg(widget->objectName(), text)
        .arg(widget->width())
        .arg(widget->height());
}

// Whether `widget` shows `text` whole in its font, within `room`.
bool fits(const QWidget* widget, const QString& text, const QRect& room, int flags = Qt::TextSingleLine) {
    const QFontMetrics metrics(widget->font());
    // boundingRect lays the text out inside room: single-line text keeps its natural width, while
    // TextWordWrap breaks at room's width so overflow shows up as extra height. Both dimensions
    // must stay inside room; a single line needing 36 px fails in a room 34 px wide.
    const QRect needed = metrics.boundingRect(room, flags | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QString wholeTextProblems(MainWindow& w) {
    QStringList problems;
    for (QLabel* label : w.findChildren<QLabel*>()) {
        // findChildren also returns labels of child windows, so labels whose window is not the
        // main window are skipped, as are hidden and empty ones.
        if (!label->isVisibleTo(&w) || label->text().isEmpty() || label->window() != &w)
            continue;
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
        // contentsRect already excludes the frame; the label's margin is taken off left and right
        // only, and wrapping labels are measured with wrapping, so their lines must also fit the
        // height.
        if (!fits(label, label->text(), label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0), flags))
            problems << describe(label, label->text());
    }
    for (QPushButton* button : w.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&w) || button->text().isEmpty())
            continue;
        // The text inside the button's frame and bevel.
        if (!fits(button, button->text(), button->rect().adjusted(4, 3, -4, -3)))
            problems << describe(button, button->text());
    }
    for (QCheckBox* box : w.findChildren<QCheckBox*>()) {
        // Check boxes and group boxes are judged by their own size hints rather than by measuring
        // text, because the hint also covers the indicator or the frame around the title.
        if (box->isVisibleTo(&w) && box->sizeHint().width() > box->width())
            problems << describe(box, box->text());
    }
    for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
        if (frame->isVisibleTo(&w) && frame->minimumSizeHint().width() > frame->width())
            problems << describe(frame, frame->title());
    }
    // An empty string means every caption fits; findings are joined with semicolons so one failure
    // message lists all of them.
    return problems.join(QStringLiteral("; "));
}

} // namespace

class FontTest : public QObject {
    Q_OBJECT

private slots:
    // Four point sizes, each in narrow and wide form, give eight data rows.
    void everyCaptionCounterAndRowIsWhole_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("wide");
        for (int points : {9, 10, 12, 14}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 pt schmal").arg(points))) << points << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 pt breit").arg(points))) << points << true;
        }
    }
    void everyCaptionCounterAndRowIsWhole() {
        QFETCH(int, points);
        QFETCH(bool, wide);
        FontWindow f(points);
        MainWindow& w = f.show(wide);
        // The largest values the counters and the status bar show.
        for (int k = 0; k < 8; ++k) {
            // The first eight counters get five digits and the next eight the 19-digit qint64
            // maximum, before any measuring, so widths are checked against the longest text they
            // can carry.
            ui(w).Label_Auswerter[size_t(k)]->setText(QStringLiteral("30000"));
            ui(w).Label_Auswerter[size_t(8 + k)]->setText(QString::number(std::numeric_limits<qint64>::max()));
        }
        const QString problems = wholeTextProblems(w);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));

        // A tip row and the draw fields' two digits.
        for (QListView* list : {ui(w).tipPanel->shownList(), ui(w).alle_Ziehungen}) {
            if (!list->isVisibleTo(&w))
                continue;
            // A sample tip row must fit the viewport even after a vertical scroll bar's width is
            // taken off, so it stays whole once the list scrolls.
            const int row = list->fontMetrics().horizontalAdvance(QStringLiteral("44  44  44  44  44  44  - 4"));
            QVERIFY2(row <= list->viewport()->width() - list->verticalScrollBar()->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(row).arg(list->viewport()->width())));
        }
        // Fields 0, 7 and 14 stand for the entry fields; each must hold two digits with more than
        // 4 pixels to spare.
        for (int i : {0, 7, 14}) {
            QLineEdit* field = ui(w).txt_TipEingabe[size_t(i)];
            if (field->isVisibleTo(&w))
                QVERIFY(field->fontMetrics().horizontalAdvance(QStringLiteral("44")) < field->width() - 4);
        }
        // Nothing stands outside the window.
        for (QWidget* frame : std::initializer_list<QWidget*>{ui(w).Frame1, ui(w).Frame2, ui(w).cmd_Ende})
            QVERIFY(w.rect().contains(QRect(frame->mapTo(&w, QPoint()), frame->size())));
    }

    void wideWindowFitsASmallScreenAtTenPoints() {
        FontWindow f(10);
        MainWindow& w = f.show(true);
        // frameGeometry includes the window decoration; it must fit within 1366 wide and 40 pixels
        // less than 768 high.
        QVERIFY2(w.frameGeometry().width() <= 1366 && w.frameGeometry().height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
    }

    // The designed height is the wide window's height when first shown; every later size is
    // measured against it.
    void aTallerWindowShowsMoreRowsAndIsRemembered() {
        TestWindow t;
        MainWindow& w = t.create();
        ui(w).cmd_More->click();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int listHeight = ui(w).Liste_Tips->height();
        const int archiveHeight = ui(w).alle_Ziehungen->height();
        const int endeTop = ui(w).cmd_Ende->y();
        const int designed = w.height();
        w.resize(w.width(), designed + 150);
        // QTRY_COMPARE keeps retrying while events run, since a top-level resize can take effect
        // only after the window system answers.
        QTRY_COMPARE(w.height(), designed + 150);
        // All 150 extra pixels go to each of the two lists, and cmd_Ende moves down by the same
        // amount.
        QCOMPARE(ui(w).Liste_Tips->height(), listHeight + 150);
        QCOMPARE(ui(w).alle_Ziehungen->height(), archiveHeight + 150);
        QCOMPARE(ui(w).cmd_Ende->y(), endeTop + 150);
        QVERIFY(ui(w).Check_Tauschen->geometry().bottom() < ui(w).Frame2->height());
        // Not smaller than designed.
        w.resize(w.width(), designed - 100);
        // A request 100 pixels below the designed height ends at the designed height, which
        // therefore acts as the minimum.
        QTRY_COMPARE(w.height(), designed);

        w.resize(w.width(), designed + 150);
        QTRY_COMPARE(w.height(), designed + 150);
        // Clicking cmd_Ende stores the current height as text under Keys::Tolls and
        // Keys::Fensterhoehe; a window created afterwards comes up at that height, with the taller
        // list.
        ui(w).cmd_Ende->click();
        QCOMPARE(t.store().read(Keys::Tolls, Keys::Fensterhoehe), QString::number(designed + 150));
        t.destroy();
        MainWindow& again = t.create();
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.height(), designed + 150);
        QCOMPARE(ui(again).Liste_Tips->height(), listHeight + 150);
    }
};

QTEST_MAIN(FontTest)
#include "font_test.moc"
