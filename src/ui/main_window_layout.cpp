// Builds the controls of the main window at their designer positions (twips).
#include "app/capacity_limit.h"
#include "app/german_date.h"
#include "app/program.h"
#include "archive/archive_file.h"
#include "archive/archive_frame.h"
#include "ui/control_names.h"
#include "ui/icons.h"
#include "ui/main_window.h"

#include "tips/tip_list_model.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStringListModel>

#include <initializer_list>
#include <limits>
#include <utility>

using Program::twips;

using Controls::indexed;
using Controls::place;

namespace {

// Plain text format keeps captions from being read as rich text. Coordinates are designer values
// handed to place.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    place(l, left, top, width, height);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons use Verdana at 11 pixels, independent of the window font set in buildUi.
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    b->setFont(font);
    place(b, left, top, width, height);
    return b;
}

QPushButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& tooltip, int left,
                           int top, int width, int height) {
    auto* b = button(parent, name, QString(), left, top, width, height);
    b->setIcon(icon);
    // The icon is 8 pixels smaller than the button's shorter side. For example, a 25×21 button
    // gets a 13×13 icon.
    b->setIconSize(QSize(qMin(b->width(), b->height()) - 8, qMin(b->width(), b->height()) - 8));
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    return b;
}

QLineEdit* field(QWidget* parent, const QString& name, int maxLength, int left, int top, int width, int height) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(name);
    // maxLength caps the number of characters: 2 for lotto numbers, 1 for the Superzahl field, 6
    // and 7 for the side games.
    f->setMaxLength(maxLength);
    f->setAlignment(Qt::AlignCenter);
    place(f, left, top, width, height);
    return f;
}

// Lists are read-only with single selection. Their placement is left to the caller.
QListView* listView(QWidget* parent, const QString& name, QAbstractItemModel* model) {
    auto* v = new QListView(parent);
    v->setObjectName(name);
    v->setModel(model);
    v->setUniformItemSizes(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    return v;
}

// The width a framed label needs to show `widest` whole, with half an "x" of air on either side.
int widthShowing(const QLabel* l, const QString& widest) {
    const QFontMetrics metrics(l->font());
    // The advance of the text, plus one 'x' split as half on either side, plus the label's frame
    // on both edges.
    return metrics.horizontalAdvance(widest) + metrics.horizontalAdvance(QLatin1Char('x')) + 2 * l->frameWidth();
}

// Places `widget` with its horizontal centre on the centre of `column`.
void centreUnder(QWidget* widget, const QRect& column, int top, int width, int height) {
    // Uses the same rounding as QRect::center, left + (width − 1) / 2, so a widget as wide as the
    // column lands exactly on it. For example, a column at x 80 with width 40 has centre 99,
    // giving left 99 − 19 = 80.
    widget->setGeometry(column.center().x() - (width - 1) / 2, top, width, height);
}

QAction* action(QMenu* menu, const QString& name, const QString& caption, bool checkable = false) {
    auto* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

void separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromUtf8(name));
}

} // namespace

void MainWindow::buildUi() {
    setObjectName(QStringLiteral("Lotto"));
    setWindowTitle(Program::WindowCaption);
    setWindowIcon(Icons::applicationIcon());
    // The style hint lets Qt fall back to a sans-serif family when this font is absent.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Lotto_Client"));
    central->setMinimumHeight(twips(5760));
    setCentralWidget(central);

    // arrangeWidths must come last. It reads Frame1's width as set by arrangeCounterColumns and
    // the status bar's minimum width from buildStatusBar.
    buildFrame2();
    buildFrame1();
    buildFrame3();
    buildOutside();
    buildMenus();
    buildStatusBar();
    arrangeWidths();
}

void MainWindow::buildFrame2() {
    Frame2 = new QGroupBox(QStringLiteral("Meine Tipp´s"), centralWidget());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 120, 0, 3015, 5655);

    LabelText[0] = label(Frame2, indexed("LabelText", 0), QStringLiteral("mein neuer Tipp"), 120, 225, 2100, 195);

    Picture1[0] = new QWidget(Frame2);
    Picture1[0]->setObjectName(indexed("Picture1", 0));
    place(Picture1[0], 0, 435, 2340, 300);
    for (int i = 0; i < 6; ++i)
        txt_TipEingabe[i] = field(Picture1[0], indexed("txt_TipEingabe", i), 2, 120 + 360 * i, 0, 375, 285);

    // The ticket: the back set (49…97) under the front set (0…48), seven boxes to a row.
    for (int n = 1; n <= 49; ++n) {
        // Boxes step 240 but are 255 wide, so neighbours overlap by 15. Number 10 sits in column
        // 2, row 1: left 960, top 1320.
        const int left = 480 + ((n - 1) % 7) * 240;
        const int top = 1080 + ((n - 1) / 7) * 240;
        // The back set is numbered in reverse: number 1 is GeTipt[97] and number 49 is GeTipt[49].
        // Because it is created first, the front labels created below stack above it at the same
        // positions.
        auto* back = label(Frame2, indexed("GeTipt", 49 + (49 - n)), QString::number(n), left, top, 255, 255);
        back->setAlignment(Qt::AlignCenter);
        back->setAutoFillBackground(true);
        GeTipt[49 + (49 - n)] = back;
    }
    for (int i = 0; i < 49; ++i) {
        const int left = 480 + (i % 7) * 240;
        const int top = 1080 + (i / 7) * 240;
        auto* front = label(Frame2, indexed("GeTipt", i), QString::number(i + 1), left, top, 255, 255);
        front->setAlignment(Qt::AlignCenter);
        front->setAutoFillBackground(true);
        front->setFrameShape(QFrame::Box);
        front->setCursor(Qt::PointingHandCursor);
        GeTipt[i] = front;
    }

    txt_Superzahl = label(Frame2, QStringLiteral("txt_Superzahl"), QStringLiteral("Super Zahl"), 2325, 2040, 630, 390);
    txt_Superzahl->setWordWrap(true);
    txt_Superzahl->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    txt_TipEingabeS = new QComboBox(Frame2);
    txt_TipEingabeS->setObjectName(QStringLiteral("txt_TipEingabeS"));
    txt_TipEingabeS->setEditable(false);
    place(txt_TipEingabeS, 2325, 2460, 630, 315);

    cmd_Aufnehmen = button(Frame2, QStringLiteral("cmd_Aufnehmen"), QStringLiteral("Aufnehmen"), 240, 2820, 1230, 315);
    cmd_Paste = pictureButton(Frame2, QStringLiteral("cmd_Paste"), Icons::paste(),
                              QStringLiteral("Zahlen aus Zwischenablage einfügen"), 1560, 2820, 375, 315);
    cmd_Loeschen1 = pictureButton(Frame2, QStringLiteral("cmd_Löschen1"), Icons::clearEntry(),
                                  QStringLiteral("Eingabe leeren"), 2010, 2820, 375, 315);

    txt_Tipps = label(Frame2, QStringLiteral("txt_Tipps"), QStringLiteral("Tippzahlen                  Superzahl"), 240,
                      3180, 2700, 210);
    QFont headingFont = txt_Tipps->font();
    headingFont.setPixelSize(10);
    txt_Tipps->setFont(headingFont);

    // Both models read the same m_tips, one sorted and one in internal order. The two lists share
    // one position, and only one is visible at a time.
    m_tipsModel = new TipListModel(m_tips, TipLists::View::Sorted, this);
    m_tips2Model = new TipListModel(m_tips, TipLists::View::Internal, this);
    Liste_Tips = listView(Frame2, QStringLiteral("Liste_Tips"), m_tipsModel);
    Liste_Tips2 = listView(Frame2, QStringLiteral("Liste_Tips2"), m_tips2Model);
    for (QListView* list : {Liste_Tips, Liste_Tips2}) {
        QFont listFont = list->font();
        listFont.setPixelSize(10);
        list->setFont(listFont);
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        list->setPalette(palette);
        place(list, 240, 3405, 2415, 1530);
        // Mouse events on each list's viewport go through this window's event filter.
        list->viewport()->installEventFilter(this);
    }
    Liste_Tips2->hide();

    Check_Tauschen = new QCheckBox(QStringLiteral("Reihenfolge tauschen"), Frame2);
    Check_Tauschen->setObjectName(QStringLiteral("Check_Tauschen"));
    place(Check_Tauschen, 240, 4950, 2415, 240);

    cmd_Zufall = button(Frame2, QStringLiteral("cmd_Zufall"), QStringLiteral("Zufallstipp"), 120, 5235, 945, 330);
    cmd_Loeschen = button(Frame2, QStringLiteral("cmd_Löschen"), QStringLiteral("Löschen"), 1095, 5235, 840, 330);
    cmd_Loeschen->setEnabled(false);
    cmd_Print = button(Frame2, QStringLiteral("cmd_Print"), QStringLiteral("Drucken"), 1965, 5235, 930, 330);
}

void MainWindow::buildFrame1() {
    Frame1 = new QGroupBox(QStringLiteral("Ziehung"), centralWidget());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 3240, 0, 3855, 4875);

    Picture1[1] = new QWidget(Frame1);
    Picture1[1]->setObjectName(indexed("Picture1", 1));
    place(Picture1[1], 60, 180, 3735, 960);
    LabelText[1] = label(Picture1[1], indexed("LabelText", 1), QStringLiteral("gezogene Zahlen"), 60, 180, 2100, 195);
    LabelText[4] = label(Picture1[1], indexed("LabelText", 4), QStringLiteral("Zusatz- zahl"), 2180, 0, 675, 420);
    LabelText[2] = label(Picture1[1], indexed("LabelText", 2), QStringLiteral("Super- zahl"), 2855, 0, 675, 420);
    for (QLabel* l : {LabelText[4], LabelText[2]}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    // Indices 7 to 12 hold the six drawn numbers. Index 13 holds the extra number and index 14 the
    // one-digit Superzahl.
    for (int i = 7; i <= 12; ++i)
        txt_TipEingabe[i] = field(Picture1[1], indexed("txt_TipEingabe", i), 2, 60 + 360 * (i - 7), 480, 375, 285);
    txt_TipEingabe[13] = field(Picture1[1], indexed("txt_TipEingabe", 13), 2, 2330, 480, 375, 285);
    txt_TipEingabe[14] = field(Picture1[1], indexed("txt_TipEingabe", 14), 1, 3005, 480, 375, 285);

    cmd_PasteAuswertung = pictureButton(Frame1, QStringLiteral("cmd_PasteAuswertung"), Icons::paste(),
                                        QStringLiteral("Zahlen aus Zwischenablage einfügen"), 120, 1260, 375, 375);
    cmd_neu = pictureButton(Frame1, QStringLiteral("cmd_neu"), Icons::newDraw(),
                            QStringLiteral("Ziehung und ihre Einstellungen löschen"), 555, 1260, 375, 375);
    cmd_Ziehung = button(Frame1, QStringLiteral("cmd_Ziehung"), QStringLiteral("viel Glück, Tipp auswerten"), 990, 1260,
                         2745, 375);
    QFont bold = cmd_Ziehung->font();
    bold.setBold(true);
    cmd_Ziehung->setFont(bold);

    Label[0] = label(Frame1, indexed("Label", 0), QStringLiteral("gesamt"), 165, 1845, 600, 210);
    Label[1] = label(Frame1, indexed("Label", 1), QStringLiteral("aktuell"), 1080, 1845, 570, 210);
    Label3[0] = label(Frame1, indexed("Label3", 0), QStringLiteral("Ergebnis"), 1650, 1845, 1260, 210);
    static const char* const classes[] = {"3er", "3er mit Zusatzzahl", "4er", "4er mit Zusatzzahl",
                                          "5er", "5er mit Zusatzzahl", "6er", "6er mit Superzahl"};
    static const QColor backgrounds[] = {QColor(224, 224, 224), QColor(224, 224, 224), QColor(224, 224, 224),
                                         QColor(255, 255, 192), QColor(255, 255, 192), QColor(255, 255, 192),
                                         QColor(255, 192, 192), QColor(255, 0, 0)};
    for (int k = 0; k < 8; ++k) {
        const int top = 2100 + 285 * k;
        // Classes 0 to 5 map to Label3(1) to Label3(6), and classes 6 and 7 map to Label3(8) and
        // Label3(9), because Label3(7) does not exist.
        const int labelIndex = k < 6 ? k + 1 : k + 2; // Label3(7) does not exist
        Label3[labelIndex] =
            label(Frame1, indexed("Label3", labelIndex), QString::fromUtf8(classes[k]), 1650, top + 15, 1590, 225);
        // For class k, counter 8 + k is the total column at left 240 and counter k is the current
        // column at left 1140. Both get the class's background colour.
        for (int counter : {8 + k, k}) {
            auto* l = label(Frame1, indexed("Label_Auswerter", counter), QStringLiteral("0"), counter >= 8 ? 240 : 1140,
                            top, 450, 255);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setAutoFillBackground(true);
            QPalette palette = l->palette();
            palette.setColor(QPalette::Window, backgrounds[k]);
            l->setPalette(palette);
            Label_Auswerter[counter] = l;
        }
        cmd_Zeigen[k] = button(Frame1, indexed("cmd_Zeigen", k), QStringLiteral("Zeigen"), 3255, top, 570, 255);
        QFont small = cmd_Zeigen[k]->font();
        small.setPixelSize(10);
        cmd_Zeigen[k]->setFont(small);
    }
    // The carry-over button is 2235 high, spanning all eight rows of counters.
    cmd_Uebernahme =
        pictureButton(Frame1, QStringLiteral("cmd_Übernahme"), Icons::carryOver(),
                      QStringLiteral("aktuelle Treffer in die Gesamtzahlen übernehmen"), 720, 2100, 315, 2235);
    cmd_Reset = pictureButton(Frame1, QStringLiteral("cmd_Reset"), Icons::resetTotals(),
                              QStringLiteral("Gesamtzahlen auf 0 setzen"), 240, 4380, 450, 375);
    cmd_Reset2 = pictureButton(Frame1, QStringLiteral("cmd_Reset2"), Icons::resetCurrent(),
                               QStringLiteral("aktuelle Treffer auf 0 setzen"), 1140, 4380, 450, 375);
    // Runs once every counter, caption and button exists, because it works from their placed
    // geometry.
    arrangeCounterColumns();
}

// The designer's 450 twips hold four digits. A current count goes up to the capacity limit and a
// total up to the largest 64-bit value. Each column takes the room its widest value needs in the
// font it is shown in, and everything to its right moves along.
void MainWindow::arrangeCounterColumns() {
    // The designer's 450 twips hold four digits. A current count goes up to the capacity limit,
    // a total up to the largest 64-bit value: the columns take the room their widest value needs
    // in the font they are shown in, and everything to their right moves along.
    const int totalWidth =
        qMax(twips(450), widthShowing(Label_Auswerter[8], QString::number(std::numeric_limits<qint64>::max())));
    const int currentWidth =
        qMax(twips(450), widthShowing(Label_Auswerter[0],
                                      QString::number(MaxGrenzeTipps::limitOf(MaxGrenzeTipps::EntryCount - 1))));
    int classWidth = twips(1590);
    for (QLabel* l : Label3) {
        if (l)
            classWidth = qMax(classWidth, widthShowing(l, l->text()));
    }

    // From here on all values are pixels. Left to right: totals, a 30-twip gap, the carry-over
    // button, 105, current counts, 60, class captions, 15, the Zeigen buttons, and a 30-twip
    // margin that ends the frame.
    const QRect totals(twips(240), Label_Auswerter[8]->y(), totalWidth, Label_Auswerter[8]->height());
    const int uebernahmeLeft = totals.right() + 1 + twips(30);
    const QRect current(uebernahmeLeft + cmd_Uebernahme->width() + twips(105), totals.y(), currentWidth,
                        totals.height());
    const int classLeft = current.right() + 1 + twips(60);
    const int zeigenLeft = classLeft + classWidth + twips(15);
    const int frameWidth = zeigenLeft + cmd_Zeigen[0]->width() + twips(30);

    for (int k = 0; k < 8; ++k) {
        // Row tops come from the current counters as placed by buildFrame1.
        const int top = Label_Auswerter[k]->y();
        Label_Auswerter[8 + k]->setGeometry(totals.x(), top, totals.width(), totals.height());
        Label_Auswerter[k]->setGeometry(current.x(), top, current.width(), current.height());
        QLabel* caption = Label3[k < 6 ? k + 1 : k + 2];
        caption->setGeometry(classLeft, caption->y(), classWidth, caption->height());
        cmd_Zeigen[k]->move(zeigenLeft, top);
    }
    // The "Ergebnis" head follows the captions' new left edge.
    Label3[0]->move(classLeft, Label3[0]->y());
    cmd_Uebernahme->move(uebernahmeLeft, cmd_Uebernahme->y());
    // Heads and reset buttons stand centred over and under their column.
    for (auto [head, column] : {std::pair{Label[0], totals}, std::pair{Label[1], current}}) {
        head->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // A head is at least as wide as its column; a wider caption overhangs evenly on both
        // sides.
        const int width = qMax(column.width(), widthShowing(head, head->text()));
        centreUnder(head, column, head->y(), width, head->height());
    }
    centreUnder(cmd_Reset, totals, cmd_Reset->y(), cmd_Reset->width(), cmd_Reset->height());
    centreUnder(cmd_Reset2, current, cmd_Reset2->y(), cmd_Reset2->width(), cmd_Reset2->height());

    Frame1->resize(frameWidth, Frame1->height());
    // The evaluation button ends where the "Zeigen" column ends, as designed.
    cmd_Ziehung->resize(zeigenLeft + cmd_Zeigen[0]->width() - cmd_Ziehung->x(), cmd_Ziehung->height());
}

void MainWindow::buildFrame3() {
    // In a group box title "&&" shows one ampersand rather than marking a shortcut.
    Frame3 = new QGroupBox(QStringLiteral("Speichern && Laden"), centralWidget());
    Frame3->setObjectName(QStringLiteral("Frame3"));
    place(Frame3, 7200, 0, 3135, 5655);

    Label2 = label(Frame3, QStringLiteral("Label2"),
                   QStringLiteral("Hier werden die gezogenen Lotozahlen inkl. Super 6 und Spiel  77 gespeichert bzw "
                                  "geladen"),
                   120, 240, 2895, 600);
    Label2->setWordWrap(true);
    Label4[0] = label(Frame3, indexed("Label4", 0), QStringLiteral("Super 6 - Spiel"), 120, 900, 1320, 210);
    Label4[1] = label(Frame3, indexed("Label4", 1), QStringLiteral("Spiel 77"), 1560, 900, 1320, 210);
    txt_Super6 = field(Frame3, QStringLiteral("txt_Super6"), 6, 120, 1140, 1320, 315);
    txt_Spiel77 = field(Frame3, QStringLiteral("txt_Spiel77"), 7, 1560, 1140, 1455, 315);

    Frame_Archiv = new QGroupBox(QStringLiteral("Ziehungsarchiv"), Frame3);
    Frame_Archiv->setObjectName(QStringLiteral("Frame_Archiv"));
    place(Frame_Archiv, 120, 1560, 2895, 3600);
    ZiehungDatum = new QDateEdit(Frame_Archiv);
    ZiehungDatum->setObjectName(QStringLiteral("ZiehungDatum"));
    ZiehungDatum->setCalendarPopup(true);
    ZiehungDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    ZiehungDatum->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    // The draw date starts at today's date from the platform clock.
    ZiehungDatum->setDate(m_platform.now().date());
    place(ZiehungDatum, 120, 300, 1560, 330);
    cmd_Load = button(Frame_Archiv, QStringLiteral("cmd_Load"), QStringLiteral("Laden"), 1770, 255, 1005, 345);
    cmd_Save = button(Frame_Archiv, QStringLiteral("cmd_Save"), QStringLiteral("Speichern"), 1770, 660, 1005, 345);
    Label4[2] =
        label(Frame_Archiv, indexed("Label4", 2), QStringLiteral("gespeicherte Ziehungen"), 120, 1110, 2655, 210);
    m_archiveModel = new QStringListModel(this);
    alle_Ziehungen = listView(Frame_Archiv, QStringLiteral("alle_Ziehungen"), m_archiveModel);
    place(alle_Ziehungen, 120, 1350, 2655, 2130);

    cmd_ReMore = pictureButton(Frame3, QStringLiteral("cmd_ReMore"), Icons::narrow(),
                               QStringLiteral("Ziehungsarchiv ausblenden"), 120, 5280, 450, 300);

    // Room for the longest caption the archive frame shows in practice: a file of seven-digit
    // length of which the first 32,767 records are used.
    Frame_Archiv->setTitle(ArchiveFrame::caption(ArchiveFile::MaxRecords, 9999999));
    // The extra width is how much that caption's size hint exceeds the designed frame. It is 0
    // when the design already fits. The empty caption is restored right after measuring.
    const int extra = qMax(0, Frame_Archiv->minimumSizeHint().width() - Frame_Archiv->width());
    Frame_Archiv->setTitle(ArchiveFrame::caption(0, 0));
    Frame3->resize(Frame3->width() + extra, Frame3->height());
    Frame_Archiv->resize(Frame_Archiv->width() + extra, Frame_Archiv->height());
    // The contents widen by the same amount, and the Load and Save buttons move right to keep
    // their margin.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label4[2], alle_Ziehungen})
        w->resize(w->width() + extra, w->height());
    for (QWidget* w : {cmd_Load, cmd_Save})
        w->move(w->x() + extra, w->y());
    // The side-game fields share the added width and keep ending where the archive frame ends.
    for (QWidget* w : {static_cast<QWidget*>(Label4[0]), static_cast<QWidget*>(txt_Super6)})
        w->resize(w->width() + extra / 2, w->height());
    // The second pair gets the remainder. For example, extra 7 widens the first pair by 3, then
    // moves the second pair by 3 and widens it by 4, so its right edge moves by 7.
    for (QWidget* w : {static_cast<QWidget*>(Label4[1]), static_cast<QWidget*>(txt_Spiel77)})
        w->setGeometry(w->x() + extra / 2, w->y(), w->width() + extra - extra / 2, w->height());
}

void MainWindow::buildOutside() {
    Logo = new QLabel(centralWidget());
    Logo->setObjectName(QStringLiteral("Logo"));
    place(Logo, 3300, 4950, 1380, 660);
    // The pixmap is sized to the label as placed, so it depends on the twips conversion.
    Logo->setPixmap(Icons::logo(Logo->width(), Logo->height()));
    Logo->setToolTip(QStringLiteral("Klick me..."));
    Logo->setCursor(Qt::PointingHandCursor);

    Command1 =
        button(centralWidget(), QStringLiteral("Command1"), QStringLiteral("Zahlenstatistik"), 4770, 4950, 1650, 315);
    cmd_Ende = button(centralWidget(), QStringLiteral("cmd_Ende"), QStringLiteral("Ende"), 4770, 5295, 1650, 315);
    cmd_More = pictureButton(centralWidget(), QStringLiteral("cmd_More"), Icons::widen(),
                             QStringLiteral("Ziehungsarchiv einblenden"), 6540, 5280, 450, 300);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));

    Menue[0] = bar->addMenu(QStringLiteral("Lotto"));
    Menue[0]->setObjectName(indexed("Menü", 0));
    Menue_Clean = action(Menue[0], QStringLiteral("Menü_Clean"), QStringLiteral("alle Tipp´s löschen"));
    Menue_TipClean[0] = action(Menue[0], indexed("Menü_TipClean", 0), QStringLiteral("\"mein neuer Tipp\" löschen"));
    Menue_TipClean[1] = action(Menue[0], indexed("Menü_TipClean", 1), QStringLiteral("\"gezogene Zahlen\" löschen"));
    Menue_Grenze = Menue[0]->addMenu(QStringLiteral("Grenze setzen"));
    Menue_Grenze->setObjectName(QStringLiteral("Menue_Grenze"));
    Menue_Grenze->menuAction()->setObjectName(QStringLiteral("Menue_Grenze"));
    static const char* const limits[] = {"100 Einträge", "1.000 Einträge", "5.000 Einträge", "10.000 Einträge",
                                         "30.000 Einträge"};
    // The five limit entries are checkable.
    for (int k = 0; k < 5; ++k)
        Max_Anzahl[k] = action(Menue_Grenze, indexed("Max_Anzahl", k), QString::fromUtf8(limits[k]), true);
    MenueColor = Menue[0]->addMenu(QStringLiteral("Farbe"));
    MenueColor->setObjectName(QStringLiteral("MenueColor"));
    MenueColor->menuAction()->setObjectName(QStringLiteral("MenueColor"));
    ColorTipp[0] = action(MenueColor, indexed("ColorTipp", 0), QStringLiteral("Farbe für Eingabe"));
    ColorTipp[1] = action(MenueColor, indexed("ColorTipp", 1), QStringLiteral("Farbe für Tipp (Tippzettel)"));
    separator(Menue[0], "x");
    Zahlen_Ex = action(Menue[0], QStringLiteral("Zahlen_Ex"), QStringLiteral("Lottozahlen speichern"));
    Zahlen_Im = action(Menue[0], QStringLiteral("Zahlen_Im"), QStringLiteral("Lottozahlen laden"));
    separator(Menue[0], "xx");
    Menue_Ende = action(Menue[0], QStringLiteral("Menü_Ende"), QStringLiteral("Ende"));

    Menue[1] = bar->addMenu(QStringLiteral("Tipp Anordnung"));
    Menue[1]->setObjectName(indexed("Menü", 1));
    Menue_Sort[0] = action(Menue[1], indexed("Menü_Sort", 0), QStringLiteral("Sortiert"), true);
    Menue_Sort[1] = action(Menue[1], indexed("Menü_Sort", 1), QStringLiteral("Interne Folge"), true);
    // Sorted order is checked at start.
    Menue_Sort[0]->setChecked(true);
    separator(Menue[1], "menueLi");
    Eingabeart = Menue[1]->addMenu(QStringLiteral("Tipp Eingabeart"));
    Eingabeart->setObjectName(QStringLiteral("Eingabeart"));
    Eingabeart->menuAction()->setObjectName(QStringLiteral("Eingabeart"));
    TippEingabe[0] = action(Eingabeart, indexed("TippEingabe", 0), QStringLiteral("Zahleneingabe"), true);
    TippEingabe[1] = action(Eingabeart, indexed("TippEingabe", 1), QStringLiteral("Tippzettel"), true);

    Menue[2] = bar->addMenu(QStringLiteral("Hilfe"));
    Menue[2]->setObjectName(indexed("Menü", 2));
    static const char* const help[] = {"Hilfe zu \"Meine Tipp´s\"", "Hilfe zu \"Ziehung\"",
                                       "Hilfe zum speichern und laden", "Hilfe zum Ziehungsarchiv", "Tipp ändern"};
    for (int i = 0; i < 5; ++i)
        Menue_Hilfe[i] = action(Menue[2], indexed("Menü_Hilfe", i), QString::fromUtf8(help[i]));
    separator(Menue[2], "xxx");
    Menue_Info = action(Menue[2], QStringLiteral("Menü_Info"), QStringLiteral("Info über..."));

    Menue_sonstiges = bar->addMenu(QStringLiteral("sonstiges"));
    Menue_sonstiges->setObjectName(QStringLiteral("Menü_sonstiges"));
    Auswertung = action(Menue_sonstiges, QStringLiteral("Auswertung"), QStringLiteral("Zahlenstatistik"));
    Menue_Internet = Menue_sonstiges->addMenu(QStringLiteral("Internet"));
    Menue_Internet->setObjectName(QStringLiteral("xxxxxxxx"));
    Menue_Internet->menuAction()->setObjectName(QStringLiteral("xxxxxxxx"));
    zurWebseite = action(Menue_Internet, QStringLiteral("zurWebseite"), QStringLiteral("zur Webseite"));
    New_Version = action(Menue_Internet, QStringLiteral("New_Version"), QStringLiteral("nach neuer Version suchen"));
    separator(Menue_sonstiges, "xxxx");
    Warnung = action(Menue_sonstiges, QStringLiteral("Warnung"),
                     QStringLiteral("Warnen, wenn Ziehungsarchiv kein Samstag oder Mittwoch ist"), true);

    // Not in the menu bar: opened as a pop-up over the tip list.
    Menue_Tools = new QMenu(QStringLiteral("Tools"), this);
    Menue_Tools->setObjectName(QStringLiteral("Menü_Tools"));
    Tool_Loeschen = action(Menue_Tools, QStringLiteral("Tool_Löschen"), QStringLiteral("Tipp löschen"));
    Tool_Aendern = action(Menue_Tools, QStringLiteral("Tool_Ändern"), QStringLiteral("Tipp ändern"));
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    // Starting texts only; the widths are fixed further down.
    static const char* const initial[] = {"NUM", "FEST", "", "", "12:12"};
    static const char* const tips[] = {"Status der Num-Taste", "Status der Feststelltaste", "Anzahl der Tip Einträge",
                                       "Letzter Programmstart", "Uhrzeit"};
    // The count panel and the last-start panel share the spare width in a 1:2 ratio. The others
    // keep their minimum width.
    static const int stretch[] = {0, 0, 1, 2, 0};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(initial[i]), bar);
        panel->setObjectName(indexed("StatusBar_Panel", i + 1));
        panel->setToolTip(QString::fromUtf8(tips[i]));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(panel, stretch[i]);
        m_panels[i] = panel;
    }
    // Each panel is at least as wide as the widest text it shows: the designed width, or more
    // where the font needs it.
    QString lastStart;
    // The 28th of each month is tried because the formatted date may differ in width from month to
    // month. The text that measures widest in this panel's font is kept.
    for (int month = 1; month <= 12; ++month) {
        const QString text = QStringLiteral("Letzter Start am: ") + GermanDate::lastStart(QDate(2026, month, 28)) +
                             QStringLiteral(" um 00:00");
        if (widthShowing(m_panels[3], text) > widthShowing(m_panels[3], lastStart))
            lastStart = text;
    }
    const QString widest[] = {QStringLiteral("NUM"), QStringLiteral("FEST"),
                              QStringLiteral("Tipp Einträge: ") +
                                  QString::number(MaxGrenzeTipps::limitOf(MaxGrenzeTipps::EntryCount - 1)),
                              lastStart, GermanDate::timeOfDay(QTime(0, 0))};
    for (int i = 0; i < 5; ++i)
        m_panels[i]->setMinimumWidth(
            qMax(twips(i < 2 ? 600 : (i == 4 ? 660 : 1200)), widthShowing(m_panels[i], widest[i])));
}

// The narrow window ends before the archive frame begins, so nothing of it shows. The controls
// under the frames keep their distance to the narrow window's right edge.
void MainWindow::arrangeWidths() {
    // The narrow window ends before the archive frame begins, so nothing of it shows; the
    // controls under the frames keep their distance to the narrow window's right edge.
    const int grown = Frame1->geometry().right() + 1 - twips(3240 + 3855);
    // The narrow width grows by that amount, but it is never less than the status bar's minimum
    // width.
    m_narrowWidth = qMax(twips(Program::NarrowWidth) + grown, statusBar()->minimumSizeHint().width());
    Frame3->move(m_narrowWidth, Frame3->y());
    // The wide width keeps the designer's margin after Frame3, which buildFrame3 may already have
    // widened.
    m_wideWidth = Frame3->geometry().right() + 1 + twips(Program::WideWidth - 7200 - 3135);
    // Only these three buttons follow the narrow edge. The logo stays where buildOutside placed
    // it.
    const int shift = m_narrowWidth - twips(Program::NarrowWidth);
    for (QWidget* w :
         {static_cast<QWidget*>(cmd_More), static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmd_Ende)})
        w->move(w->x() + shift, w->y());
}
