/*
 * Builds the number statistics window and keeps its labels in step with a NumberCountsModel.
 * refresh hands the counts from LoadSave::Zahlen_Statistik to the model. The model's changed
 * signal runs showCounts, which writes the 49 counts, the six top places, the ten Superzahl counts
 * and the status line. The NumberChart is given the same model. Deleting goes through
 * LoadSave::Archiv_Loeschen, which asks its questions through the Prompt; after that the window
 * recounts and calls the archiveDeleted callback. The import menu item only emits importRequested
 * and leaves the import to whoever listens.
 */
#include "ui/statistics_window.h"

#include "archive/load_save.h"
#include "ui/control_names.h"
#include "ui/icons.h"
#include "ui/number_chart.h"
#include "ui/number_counts_model.h"
#include "ui/prompt.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using Controls::indexed;
using Controls::place;

namespace {

// Each label gets an object name so it can be looked up by name, and plain text so archive values
// are shown literally.
QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

StatisticsWindow::StatisticsWindow(Prompt& prompt, std::function<void()> archiveDeleted, QWidget* parent)
    : QMainWindow(parent)
    , m_prompt(prompt)
    , m_archiveDeleted(std::move(archiveDeleted))
    , m_model(new NumberCountsModel(this)) {
    // Every control gets the object name of its member, so each can be looked up by that name.
    setObjectName(QStringLiteral("Durchschnitt"));
    setWindowTitle(QStringLiteral("Zahlenstatistik"));

    Menue = menuBar()->addMenu(QStringLiteral("Ziehungszahlen"));
    Menue->setObjectName(QStringLiteral("Menü"));
    // The menu and its menu action carry the same object name.
    Menue->menuAction()->setObjectName(QStringLiteral("Menü"));
    cmd_Refresh = Menue->addAction(QStringLiteral("Refresh"));
    cmd_Refresh->setObjectName(QStringLiteral("cmd_Refresh"));
    cmd_Loeschen = Menue->addAction(QStringLiteral("Löschen"));
    cmd_Loeschen->setObjectName(QStringLiteral("cmd_Löschen"));
    cmd_Importieren = Menue->addAction(QStringLiteral("Ziehungen importieren…"));
    cmd_Importieren->setObjectName(QStringLiteral("cmd_Importieren"));

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);

    Frame2 = new QGroupBox(QStringLiteral("die 6 häufigsten Zahlen"), central);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* places = new QGridLayout(Frame2);
    // The six top places share one grid: the captions "Zahl 1" … "Zahl 6" in row 0 and the bold
    // values in row 1, column k.
    for (int k = 0; k < 6; ++k) {
        Label3[k] = label(Frame2, indexed("Label3", k), QStringLiteral("Zahl ") + QString::number(k + 1));
        Top6[k] = label(Frame2, indexed("Top6", k), QStringLiteral("?"));
        // Room is reserved for the widest expected text "49 (99999x)", so the row does not shift
        // as the counts change.
        Top6[k]->setMinimumWidth(Top6[k]->fontMetrics().horizontalAdvance(QStringLiteral("49 (99999x)")));
        QFont bold = Top6[k]->font();
        bold.setBold(true);
        Top6[k]->setFont(bold);
        places->addWidget(Label3[k], 0, k, Qt::AlignHCenter);
        places->addWidget(Top6[k], 1, k, Qt::AlignHCenter);
    }
    layout->addWidget(Frame2);

    // Seven numbers to a row, each name with its count beside it.
    Frame1 = new QGroupBox(QStringLiteral("vorkommen aller Zahlen"), central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* counters = new QGridLayout(Frame1);
    counters->setHorizontalSpacing(4);
    // Number i + 1 goes to row i / 7, with its caption in column 2·(i % 7) and its count in the
    // next column. Example: 23 is i = 22, so row 3, columns 2 and 3, captioned "23". The number 5
    // gets the caption "05".
    for (int i = 0; i < 49; ++i) {
        Label2[i] = label(Frame1, indexed("Label2", i), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        Wert[i] = label(Frame1, indexed("Wert", i), QStringLiteral("0"));
        Wert[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Five digits of width are reserved so the grid keeps its width as the counts grow.
        Wert[i]->setMinimumWidth(Wert[i]->fontMetrics().horizontalAdvance(QStringLiteral("99999")));
        Wert[i]->setFrameShape(QFrame::StyledPanel);
        counters->addWidget(Label2[i], i / 7, 2 * (i % 7));
        counters->addWidget(Wert[i], i / 7, 2 * (i % 7) + 1);
    }
    // The Superzahl is drawn apart from the 49 balls, so it has a row of its own below them.
    auto* superzahlen = new QHBoxLayout;
    superzahlen->setSpacing(4);
    Label_Superzahl = label(Frame1, QStringLiteral("Label_Superzahl"), QStringLiteral("Superzahl"));
    superzahlen->addWidget(Label_Superzahl);
    for (int d = 0; d < 10; ++d) {
        Label4[d] = label(Frame1, indexed("Label4", d), QString::number(d));
        SZ_Wert[d] = label(Frame1, indexed("SZ_Wert", d), QStringLiteral("0"));
        SZ_Wert[d]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SZ_Wert[d]->setMinimumWidth(SZ_Wert[d]->fontMetrics().horizontalAdvance(QStringLiteral("99999")));
        SZ_Wert[d]->setFrameShape(QFrame::StyledPanel);
        superzahlen->addSpacing(4);
        superzahlen->addWidget(Label4[d]);
        superzahlen->addWidget(SZ_Wert[d]);
    }
    superzahlen->addStretch(1);
    // Row 7 follows the rows 0 … 6 of the 49 numbers and spans all 14 columns, one caption column
    // and one count column for each of the seven numbers.
    counters->addLayout(superzahlen, 7, 0, 1, 14);
    layout->addWidget(Frame1);

    Balken = new NumberChart(m_model, central);
    // Stretch 1 gives the chart all the extra height of the window.
    layout->addWidget(Balken, 1);

    txt_Ziehungen = label(central, QStringLiteral("txt_Ziehungen"), QString());
    layout->addWidget(txt_Ziehungen);

    auto* buttons = new QHBoxLayout;
    cmd_Refresh2 = new QPushButton(QStringLiteral("Refresh"), central);
    cmd_Refresh2->setObjectName(QStringLiteral("cmd_Refresh2"));
    cmd_Close = new QPushButton(central);
    cmd_Close->setObjectName(QStringLiteral("cmd_Close"));
    cmd_Close->setIcon(Icons::close());
    cmd_Close->setToolTip(QStringLiteral("Schließen"));
    cmd_Close->setAccessibleName(QStringLiteral("Schließen"));
    buttons->addWidget(cmd_Refresh2);
    buttons->addStretch(1);
    buttons->addWidget(cmd_Close);
    layout->addLayout(buttons);

    // This connection must exist before the refresh() at the end of the constructor. showCounts
    // runs only through it, so without it the first counts would never reach the labels.
    connect(m_model, &NumberCountsModel::changed, this, &StatisticsWindow::showCounts);
    connect(cmd_Refresh, &QAction::triggered, this, &StatisticsWindow::refresh);
    connect(cmd_Refresh2, &QPushButton::clicked, this, &StatisticsWindow::refresh);
    connect(cmd_Loeschen, &QAction::triggered, this, &StatisticsWindow::cmd_Loeschen_Click);
    connect(cmd_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(cmd_Importieren, &QAction::triggered, this, &StatisticsWindow::importRequested);

    refresh();
}

void StatisticsWindow::refresh() {
    // The labels are never written here; they follow through the model's changed signal.
    m_model->setStatistics(LoadSave::Zahlen_Statistik());
}

void StatisticsWindow::showCounts() {
    const NumberStatistics& statistics = m_model->statistics();
    for (int i = 0; i < 49; ++i)
        Wert[i]->setText(QString::number(statistics.count(i + 1)));
    for (int k = 0; k < 6; ++k)
        Top6[k]->setText(statistics.placeText(k));
    for (int d = 0; d < 10; ++d)
        SZ_Wert[d]->setText(QString::number(statistics.superzahlCount(d)));
    // The tooltip tells how many draws the Superzahl counts are based on.
    Label_Superzahl->setToolTip(QStringLiteral("Wie oft jede Superzahl gezogen wurde, in den %1 Ziehungen mit "
                                               "Superzahl (seit dem 07.12.1991)")
                                    .arg(statistics.superzahlDraws()));
    txt_Ziehungen->setText(statistics.statusText());
}

void StatisticsWindow::cmd_Loeschen_Click() {
    // The lambda lets the deletion ask its questions through the same Prompt. When it returns
    // false, the window is neither recounted nor is the callback run.
    if (!LoadSave::Archiv_Loeschen([this](const Message& m) { return m_prompt.show(m); }))
        return;
    // Counting opens the archive again, which leaves an empty lotto.sav behind.
    refresh();
    // The callback is optional; an empty std::function is skipped.
    if (m_archiveDeleted)
        m_archiveDeleted();
}
