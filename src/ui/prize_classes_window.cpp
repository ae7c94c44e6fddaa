/*
 * Window for the prize classes of the last evaluation: a table over PrizeClassesModel, the sums
 * below it and buttons to list the tips of a class. Quotes are read from and saved to QuotenArchiv
 * through the settings store, and the stake per tip is kept under Keys::EinsatzProTipp. The
 * evaluation arrives as a Gewinnklassenstand through setStand. Every change of counts, quotes,
 * stake or stand ends in summenZeigen, which recomputes and colours the balance, while refused
 * input and class listings go out through the Prompt.
 */
#include "ui/prize_classes_window.h"

#include "draw/money.h"
#include "draw/quote_archive.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/prize_classes_model.h"
#include "ui/prompt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the box for refused input: the refused text in quotes, a carriage return, then the hint
// `what`.
Message refusal(const QString& text, const QString& what) {
    return Message::info(QStringLiteral("„%1“ ist kein gültiger Betrag.\r").arg(text) + what,
                         QStringLiteral("Gewinnklassen"), Message::Icon::Exclamation);
}

// A stored amount in cents; anything unreadable or negative counts as `fallback`.
qint64 storedCents(const QString& text, qint64 fallback) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Values above Geld::MaxCents fall back too, and so does empty or non-numeric text.
    return ok && value >= 0 && value <= Geld::MaxCents ? value : fallback;
}

} // namespace

// With Qt::Window the widget becomes its own top-level window while it stays a child of parent.
PrizeClassesWindow::PrizeClassesWindow(SettingsStore& store, Prompt& prompt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_prompt(prompt)
    , m_model(new PrizeClassesModel(this)) {
    setObjectName(QStringLiteral("Gewinnklassen"));
    setWindowTitle(QStringLiteral("Gewinnklassen"));

    auto* layout = new QVBoxLayout(this);
    m_ziehung = new QLabel(this);
    m_ziehung->setObjectName(QStringLiteral("lbl_Ziehung"));
    m_ziehung->setTextFormat(Qt::PlainText);
    layout->addWidget(m_ziehung);

    m_tabelle = new QTableView(this);
    m_tabelle->setObjectName(QStringLiteral("Tabelle_Gewinnklassen"));
    m_tabelle->setModel(m_model);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click lists the class; a quote is edited by typing, F2 or a click on the chosen cell.
    m_tabelle->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    m_tabelle->setWordWrap(false);
    m_tabelle->verticalHeader()->hide();
    // Amounts keep to one line however large they grow; the condition takes the remaining width.
    QHeaderView* header = m_tabelle->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(PrizeClassesModel::Gewinnbedingung, QHeaderView::Stretch);
    // Each row is the font height plus 8 px. The minimum height fits the header, all classes and
    // both frame edges, so every class shows without scrolling.
    const int rowHeight = m_tabelle->fontMetrics().height() + 8;
    m_tabelle->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_tabelle->setMinimumHeight(header->sizeHint().height() + Gewinnklasse::Count * rowHeight +
                                2 * m_tabelle->frameWidth() + 2);
    // The current cell starts on the quote of class 1, so typing right after opening edits that
    // quote and Zeigen lists class 1.
    m_tabelle->setCurrentIndex(m_model->index(0, PrizeClassesModel::Quote));
    layout->addWidget(m_tabelle, 1);

    auto* sums = new QFormLayout;
    m_tipps = amountLabel(QStringLiteral("txt_Tipps"));
    m_einsatzFeld = new QLineEdit(this);
    m_einsatzFeld->setObjectName(QStringLiteral("txt_EinsatzProTipp"));
    m_einsatzFeld->setAlignment(Qt::AlignRight);
    m_einsatzFeld->setMaximumWidth(
        m_einsatzFeld->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99 €__")));
    m_einsatz = amountLabel(QStringLiteral("txt_Einsatz"));
    m_gewinnGesamt = amountLabel(QStringLiteral("txt_GewinnGesamt"));
    m_bilanzLabel = amountLabel(QStringLiteral("txt_Bilanz"));
    QFont bold = m_bilanzLabel->font();
    bold.setBold(true);
    m_bilanzLabel->setFont(bold);
    sums->addRow(QStringLiteral("Tipps:"), m_tipps);
    sums->addRow(QStringLiteral("Einsatz pro Tipp:"), m_einsatzFeld);
    sums->addRow(QStringLiteral("Einsatz:"), m_einsatz);
    sums->addRow(QStringLiteral("Gewinn gesamt:"), m_gewinnGesamt);
    sums->addRow(QStringLiteral("Bilanz:"), m_bilanzLabel);
    layout->addLayout(sums);

    auto* buttons = new QHBoxLayout;
    auto* zeigenButton = new QPushButton(QStringLiteral("Zeigen"), this);
    zeigenButton->setObjectName(QStringLiteral("cmd_Zeigen"));
    zeigenButton->setToolTip(QStringLiteral("die Tipps der gewählten Gewinnklasse auflisten"));
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("cmd_Close"));
    buttons->addWidget(zeigenButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Rows are 0-based and classes 1-based. A double click lists the class instead of editing,
    // because double clicks are not among the edit triggers.
    connect(m_tabelle, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { zeigen(index.row() + 1); });
    connect(zeigenButton, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_tabelle->currentIndex();
        // Without a current cell, the button lists class 1.
        zeigen(current.isValid() ? current.row() + 1 : 1);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window; while a quote is being typed it only ends the typing.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_einsatzFeld, &QLineEdit::editingFinished, this, &PrizeClassesWindow::einsatzBestaetigt);
    connect(m_model, &PrizeClassesModel::quoteChanged, this, [this](int klasse, qint64 cents) {
        // A quote the store refused is not shown as if it were kept.
        QuotenArchiv::Quoten quoten = m_model->quoten();
        quoten[size_t(klasse - 1)] = cents;
        // The reread is deferred by a zero timer, so it replaces the quotes only after setData has
        // returned to the table.
        if (!QuotenArchiv::speichern(m_store, klasse, quoten))
            QTimer::singleShot(0, this, &PrizeClassesWindow::quotenLesen);
        // The sums follow the quote the model holds now; if the reread comes later, quotenLesen
        // shows the sums again.
        summenZeigen();
    });
    // After the editor has closed, so the box does not interrupt the table's own handling.
    connect(
        m_model, &PrizeClassesModel::quoteRefused, this, [this](int, const QString& text) { quoteAbgelehnt(text); },
        Qt::QueuedConnection);

    // The stake is stored as cents in text form, and the default is passed in the same form;
    // unreadable or out-of-range text gives the default.
    m_einsatzProTipp =
        storedCents(m_store.read(Keys::Tolls, Keys::EinsatzProTipp, QString::number(Keys::DefaultEinsatzProTipp)),
                    Keys::DefaultEinsatzProTipp);
    m_einsatzFeld->setText(Geld::format(m_einsatzProTipp));
    quotenLesen();
    // Until a real stand arrives, the empty one shows the no-evaluation text and zero tips.
    setStand(Gewinnklassenstand{});
    // A height of 0 leaves the height to the layout's minimum.
    resize(680, 0);
}

QLabel* PrizeClassesWindow::amountLabel(const QString& name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

void PrizeClassesWindow::setStand(const Gewinnklassenstand& stand) {
    m_stand = stand;
    m_model->setAnzahl(stand.anzahl);
    // An empty ziehung means there has been no evaluation since the tips last changed.
    m_ziehung->setText(stand.ziehung.isEmpty() ? QStringLiteral("Keine Auswertung seit der letzten Änderung der Tipps.")
                                               : QStringLiteral("Ziehung: ") + stand.ziehung);
    summenZeigen();
}

void PrizeClassesWindow::quotenLesen() {
    m_model->setQuoten(QuotenArchiv::lesen(m_store));
    summenZeigen();
}

void PrizeClassesWindow::zeigen(int klasse) {
    // The list comes from the stand last passed to setStand, not from the table.
    m_prompt.show(m_stand.liste(klasse));
}

void PrizeClassesWindow::einsatzBestaetigt() {
    const QString text = m_einsatzFeld->text();
    const std::optional<qint64> cents = Geld::parse(text);
    // The field shows the valid amount again before the box takes the focus.
    m_einsatzFeld->setText(Geld::format(cents.value_or(m_einsatzProTipp)));
    // The field already shows the previous stake again, and m_einsatzProTipp keeps it.
    if (!cents) {
        m_prompt.show(
            refusal(text, QStringLiteral("Bitte geben Sie den Einsatz pro Tipp in Euro ein, zum Beispiel 1,20.")));
        return;
    }
    // An unchanged amount, such as a field confirmed without typing, is not written to the store.
    if (*cents == m_einsatzProTipp)
        return;
    // When the store refuses, the field goes back to the old stake, so the field and the store
    // agree.
    if (!m_store.write(Keys::Tolls, Keys::EinsatzProTipp, QString::number(*cents))) {
        m_einsatzFeld->setText(Geld::format(m_einsatzProTipp));
        return;
    }
    m_einsatzProTipp = *cents;
    summenZeigen();
}

void PrizeClassesWindow::quoteAbgelehnt(const QString& text) {
    m_prompt.show(refusal(text, QStringLiteral("Bitte geben Sie die Quote in Euro ein, zum Beispiel 1.234,56.")));
}

void PrizeClassesWindow::summenZeigen() {
    // Counts and quotes come from the model, while the tip count and the stake come from the
    // window; the result is kept in m_bilanz.
    m_bilanz = Gewinnbilanz::berechnen(m_model->anzahl(), m_model->quoten(), m_stand.tipps, m_einsatzProTipp);
    m_tipps->setText(QString::number(m_stand.tipps));
    m_einsatz->setText(Geld::format(m_bilanz.einsatz));
    m_gewinnGesamt->setText(Geld::format(m_bilanz.gewinnGesamt));
    m_bilanzLabel->setText(Geld::format(m_bilanz.bilanz));
    // The label's own palette is copied, so only its WindowText colour changes.
    QPalette palette = m_bilanzLabel->palette();
    // A positive balance is green, a negative one red, and zero takes the window's normal text
    // colour.
    const QColor colour = m_bilanz.bilanz > 0   ? QColor(0, 128, 0)
                          : m_bilanz.bilanz < 0 ? QColor(192, 0, 0)
                                                : this->palette().color(QPalette::WindowText);
    palette.setColor(QPalette::WindowText, colour);
    m_bilanzLabel->setPalette(palette);
}
