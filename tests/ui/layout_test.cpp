// What the main window shows is whole: counters, status panels, and in the narrow window
// nothing of the archive frame.
#include "settings/settings_store.h"
#include "ui/icons.h"
#include "ui/test_window_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <limits>

namespace {

const QString Largest = QString::number(std::numeric_limits<qint64>::max()); // 9223372036854775807

// The text's width in the label's font fits the room the label gives its text.
bool showsWhole(const QLabel* label, const QString& text) {
    return QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width();
}

QString describe(const QLabel* label, const QString& text) {
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4 px")
        .arg(label->objectName(), text)
        .arg(QFontMetrics(label->font()).horizontalAdvance(text))
        .arg(label->contentsRect().width());
}

// A widget's rectangle in the coordinates of the main window.
QRect inWindow(const QWidget* widget, const MainWindow& w) {
    return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size());
}

void showLaidOut(MainWindow& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

// Stores `count` valid tips in one transaction before the window starts.
void storeManyTips(SettingsStore& store, int count) {
    SettingsStore::Transaction transaction(store);
    for (int i = 0; i < count; ++i)
        store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(i),
                    QStringLiteral("%1  %2  %3  %4  %5  %6  - %7")
                        .arg(1 + i % 7, 2, 10, QLatin1Char('0'))
                        .arg(10 + i % 5, 2, 10, QLatin1Char('0'))
                        .arg(20 + i % 3, 2, 10, QLatin1Char('0'))
                        .arg(30 + i % 9, 2, 10, QLatin1Char('0'))
                        .arg(40 + i % 2, 2, 10, QLatin1Char('0'))
                        .arg(42 + i % 7, 2, 10, QLatin1Char('0'))
                        .arg(i % 10));
    transaction.commit();
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void countersShowTheirLargestValuesWhole();
    void counterColumnsKeepTheirOrderAndRows();
    void statusPanelsShowTheirWholeTextAt30000Tips();
    void narrowWindowShowsNothingOfTheArchiveFrame();
    void archiveCaptionForALongFileFitsItsFrame();
    void buttonPicturesAreDrawnAtMost32PixelsAtAnyScale();
};

void LayoutTest::countersShowTheirLargestValuesWhole() {
    TestWindow t;
    MainWindow& w = t.create();
    showLaidOut(w);
    // Current counts reach the capacity limit, totals the largest 64-bit value.
    for (int k = 0; k < 8; ++k) {
        QLabel* current = ui(w).Label_Auswerter[k];
        QLabel* total = ui(w).Label_Auswerter[8 + k];
        current->setText(QStringLiteral("30000"));
        total->setText(Largest);
        QVERIFY2(showsWhole(current, QStringLiteral("30000")), qPrintable(describe(current, "30000")));
        QVERIFY2(showsWhole(total, Largest), qPrintable(describe(total, Largest)));
        // And the whole label lies inside its frame and inside the narrow window.
        QVERIFY(ui(w).Frame1->rect().contains(current->geometry()));
        QVERIFY(ui(w).Frame1->rect().contains(total->geometry()));
        QVERIFY(w.rect().contains(inWindow(total, w)));
        QVERIFY(w.rect().contains(inWindow(current, w)));
    }
    // The class captions beside them are whole too.
    for (QLabel* caption : ui(w).Label3) {
        if (caption)
            QVERIFY2(showsWhole(caption, caption->text()), qPrintable(describe(caption, caption->text())));
    }
}

void LayoutTest::counterColumnsKeepTheirOrderAndRows() {
    TestWindow t;
    MainWindow& w = t.create();
    showLaidOut(w);
    const QRect carry = ui(w).cmd_Uebernahme->geometry();
    for (int k = 0; k < 8; ++k) {
        const QRect total = ui(w).Label_Auswerter[8 + k]->geometry();
        const QRect current = ui(w).Label_Auswerter[k]->geometry();
        const QRect caption = ui(w).Label3[k < 6 ? k + 1 : k + 2]->geometry();
        const QRect zeigen = ui(w).cmd_Zeigen[k]->geometry();
        // Left to right: total, carry-over button, current count, class caption, "Zeigen"; no overlaps.
        QVERIFY(total.right() < carry.left());
        QVERIFY(carry.right() < current.left());
        QVERIFY(current.right() < caption.left());
        QVERIFY(caption.right() < zeigen.left());
        QVERIFY(ui(w).Frame1->rect().contains(zeigen));
        // One row per class, every column at the same left edge.
        QCOMPARE(current.top(), total.top());
        QCOMPARE(zeigen.top(), total.top());
        QCOMPARE(total.left(), ui(w).Label_Auswerter[8]->x());
        QCOMPARE(current.left(), ui(w).Label_Auswerter[0]->x());
        QCOMPARE(zeigen.left(), ui(w).cmd_Zeigen[0]->x());
        QCOMPARE(caption.left(), ui(w).Label3[0]->x());
    }
    // The carry-over button spans the rows; heads stand over and reset buttons under their column.
    QVERIFY(carry.top() <= ui(w).Label_Auswerter[8]->y());
    QVERIFY(carry.bottom() > ui(w).Label_Auswerter[15]->y());
    for (auto [column, head, reset] : {std::tuple{ui(w).Label_Auswerter[8], ui(w).Label[0], ui(w).cmd_Reset},
                                       std::tuple{ui(w).Label_Auswerter[0], ui(w).Label[1], ui(w).cmd_Reset2}}) {
        const int centre = column->geometry().center().x();
        QVERIFY(qAbs(head->geometry().center().x() - centre) <= 1);
        QVERIFY(qAbs(reset->geometry().center().x() - centre) <= 1);
        QVERIFY(head->geometry().bottom() < column->y());
        QVERIFY(reset->y() > ui(w).Label_Auswerter[15]->geometry().bottom());
    }
    // The evaluation button still ends where the "Zeigen" column ends.
    QCOMPARE(ui(w).cmd_Ziehung->geometry().right(), ui(w).cmd_Zeigen[0]->geometry().right());
}

void LayoutTest::statusPanelsShowTheirWholeTextAt30000Tips() {
    TestWindow t;
    storeManyTips(t.store(), 30000);
    t.store().write(QStringLiteral("Tolls"), QStringLiteral("Date"), QStringLiteral("28.Mär.2026"));
    t.store().write(QStringLiteral("Tolls"), QStringLiteral("Time"), QStringLiteral("20:08"));
    MainWindow& w = t.create();
    showLaidOut(w);
    QCOMPARE(w.statusPanelText(3), QStringLiteral("Tipp Einträge: 30000"));
    QCOMPARE(w.statusPanelText(4), QStringLiteral("Letzter Start am: 28.Mär.2026 um 20:08"));
    for (bool wide : {false, true}) {
        (wide ? ui(w).cmd_More : ui(w).cmd_ReMore)->click();
        QCoreApplication::processEvents();
        for (int panel = 1; panel <= 5; ++panel) {
            auto* label = w.statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar_Panel(%1)").arg(panel));
            QVERIFY(label);
            QVERIFY2(showsWhole(label, label->text()), qPrintable(describe(label, label->text())));
            QVERIFY(w.rect().contains(inWindow(label, w)));
        }
    }
}

void LayoutTest::narrowWindowShowsNothingOfTheArchiveFrame() {
    TestWindow t;
    MainWindow& w = t.create();
    showLaidOut(w);
    // Start-up opens the window narrow: frames one and two whole, nothing of the third.
    QVERIFY(ui(w).cmd_More->isEnabled());
    QVERIFY2(!w.rect().intersects(inWindow(ui(w).Frame3, w)),
             qPrintable(QStringLiteral("Frame3 starts at %1, the window is %2 px wide")
                            .arg(inWindow(ui(w).Frame3, w).left())
                            .arg(w.width())));
    for (QWidget* shown : {static_cast<QWidget*>(ui(w).Frame1), static_cast<QWidget*>(ui(w).Frame2),
                           static_cast<QWidget*>(ui(w).cmd_More), static_cast<QWidget*>(ui(w).cmd_Ende)})
        QVERIFY2(w.rect().contains(inWindow(shown, w)), qPrintable(shown->objectName()));

    // "mehr" shows the whole archive frame; narrowing hides it again.
    ui(w).cmd_More->click();
    QVERIFY(w.rect().contains(inWindow(ui(w).Frame3, w)));
    QVERIFY(w.rect().contains(inWindow(ui(w).cmd_ReMore, w)));
    QVERIFY(inWindow(ui(w).Frame1, w).right() < inWindow(ui(w).Frame3, w).left());
    ui(w).cmd_ReMore->click();
    QVERIFY(!w.rect().intersects(inWindow(ui(w).Frame3, w)));
}

void LayoutTest::archiveCaptionForALongFileFitsItsFrame() {
    TestWindow t;
    // 40,000 records of 40 bytes: the frame names how many and that only the first 32,767 are used.
    QFile file(QStringLiteral("lotto.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(40000 * 40));
    file.close();
    t.prompt().answerOk();
    MainWindow& w = t.create();
    showLaidOut(w);
    QCOMPARE(ui(w).Frame_Archiv->title(), QStringLiteral("Ziehungsarchiv (erste 32767 von 40000)"));
    const QList<Message> shown = t.prompt().take();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.contains(QStringLiteral("40000")));
    QVERIFY(shown[0].text.contains(QStringLiteral("ersten 32767")));
    // The caption is whole in its frame.
    QVERIFY2(ui(w).Frame_Archiv->minimumSizeHint().width() <= ui(w).Frame_Archiv->width(),
             qPrintable(QStringLiteral("needs %1 px, has %2 px")
                            .arg(ui(w).Frame_Archiv->minimumSizeHint().width())
                            .arg(ui(w).Frame_Archiv->width())));
    // Told once: refreshing the list after a save or the statistics says nothing more.
    ui(w).archivePanel->Frame_Archiv_Aktualisieren();
    QVERIFY(t.prompt().take().isEmpty());
    QVERIFY(t.prompt().unexpected().isEmpty());
}

// The painted button pictures: at most 32 pixels per unit of the screen's scale, square and in
// the middle of what is asked for, sharp (drawn in device pixels) on a scaled screen.
void LayoutTest::buttonPicturesAreDrawnAtMost32PixelsAtAnyScale() {
    struct Case {
        QSize asked;
        qreal scale;
        int side; // logical pixels the picture takes
    };
    const Case cases[] = {{{16, 16}, 1.0, 16},  {{42, 42}, 1.0, 32}, {{42, 42}, 2.0, 32},
                          {{42, 42}, 1.25, 32}, {{24, 24}, 2.0, 24}, {{40, 20}, 2.0, 20}};
    for (const QIcon& icon : {Icons::widen(), Icons::paste(), Icons::resetCurrent()}) {
        for (const Case& c : cases) {
            const QString name = QStringLiteral("%1x%2 at %3").arg(c.asked.width()).arg(c.asked.height()).arg(c.scale);
            const QPixmap picture = icon.pixmap(c.asked, c.scale);
            // Where the drawing lies, in logical pixels.
            const QImage image = picture.toImage();
            QRect drawn;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0)
                        drawn |= QRect(x, y, 1, 1);
            const qreal ratio = picture.devicePixelRatio();
            const QRectF logical(drawn.x() / ratio, drawn.y() / ratio, drawn.width() / ratio, drawn.height() / ratio);
            const QSizeF shown = picture.deviceIndependentSize();
            QVERIFY2(!drawn.isEmpty(), qPrintable(name));
            QVERIFY2(logical.width() <= c.side + 0.01 && logical.height() <= c.side + 0.01, qPrintable(name));
            QVERIFY2(logical.width() > c.side * 0.6, qPrintable(name));
            // Centred in what is shown, and drawn in device pixels when the screen is scaled.
            QVERIFY2(qAbs(logical.center().x() - shown.width() / 2) < 0.2 * c.side, qPrintable(name));
            QVERIFY2(qAbs(logical.center().y() - shown.height() / 2) < 0.2 * c.side, qPrintable(name));
            QCOMPARE(ratio, c.scale > 1.0 ? c.scale : 1.0);
        }
    }
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
