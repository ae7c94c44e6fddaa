/*
 * Lets the user mark 7 to 14 of the 49 numbers and pick a Superzahl, then adds every combination
 * as a tip. Each toggle runs anzeigen, which enables or disables the boxes and shows the system
 * name, the tip count and the stake, based on SystemTip::tipCount and the stored stake per tip.
 * aufnehmen builds the tip texts with SystemTip::combinations and passes them to
 * AddTips::Tips_Aufnehmen. It shows any message that comes back, then clears the ticket and emits
 * tipsAdded. leeren unchecks the boxes with their signals blocked and updates the view once.
 */
#include "ui/system_tip_window.h"

#include "app/capacity_limit.h"
#include "draw/money.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/add_tip.h"
#include "tips/add_tips.h"
#include "tips/system_tip.h"
#include "ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int Columns = 7;

// Groups digits the German way, for example 3003 becomes "3.003".
QString count(qint64 n) {
    return QLocale(QLocale::German, QLocale::Germany).toString(n);
}

// The stake is read in cents. A value that does not parse, is negative or exceeds Geld::MaxCents
// falls back to Keys::DefaultEinsatzProTipp.
qint64 einsatzProTipp(const SettingsStore& store) {
    bool ok = false;
    const qint64 cents = store.read(Keys::Tolls, Keys::EinsatzProTipp).toLongLong(&ok);
    return ok && cents >= 0 && cents <= Geld::MaxCents ? cents : Keys::DefaultEinsatzProTipp;
}

} // namespace

SystemTipWindow::SystemTipWindow(SettingsStore& store, TipLists& tips, const MaxGrenzeTipps& capacity, Prompt& prompt,
                                 std::function<bool()> tauschen, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
    , m_tips(tips)
    , m_capacity(capacity)
    , m_prompt(prompt)
    , m_tauschen(std::move(tauschen)) {
    setObjectName(QStringLiteral("Systemtipp"));
    setWindowTitle(QStringLiteral("Systemtipp aufnehmen"));

    auto* layout = new QVBoxLayout(this);
    auto* ticket = new QGroupBox(QStringLiteral("Tippzettel: 7 bis 14 Zahlen ankreuzen"), this);
    ticket->setObjectName(QStringLiteral("Frame_Systemzettel"));
    auto* grid = new QGridLayout(ticket);
    grid->setSpacing(2);
    // Square boxes, each side twice the font height.
    const int side = fontMetrics().height() * 2;
    for (int n = 1; n <= 49; ++n) {
        auto* box = new QPushButton(QString::number(n), ticket);
        box->setObjectName(QStringLiteral("Systemzahl(%1)").arg(n));
        box->setCheckable(true);
        box->setFixedSize(side, side);
        box->setAccessibleName(QStringLiteral("Zahl %1").arg(n));
        box->setStyleSheet(
            QStringLiteral("QPushButton:checked { background: #c00000; color: white; font-weight: bold; }"));
        connect(box, &QPushButton::toggled, this, &SystemTipWindow::zahlGeklickt);
        // Number n sits at row (n − 1) / 7, column (n − 1) % 7. For example, 8 opens row 1 and 49
        // ends in row 6, column 6.
        grid->addWidget(box, (n - 1) / Columns, (n - 1) % Columns);
        // The boxes are appended in order 1 … 49, which gives m_zahlen its index n − 1.
        m_zahlen.push_back(box);
    }
    layout->addWidget(ticket);

    auto* form = new QFormLayout;
    m_superzahl = new QComboBox(this);
    m_superzahl->setObjectName(QStringLiteral("txt_SystemSuperzahl"));
    // The empty first entry means "no Superzahl yet"; aufnehmen refuses to add until a digit is
    // chosen.
    m_superzahl->addItem(QString());
    for (int d = 0; d <= 9; ++d)
        m_superzahl->addItem(QString::number(d));
    auto* superzahlLabel = new QLabel(QStringLiteral("&Superzahl:"), this);
    superzahlLabel->setBuddy(m_superzahl);
    form->addRow(superzahlLabel, m_superzahl);
    auto value = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    m_system = value("lbl_System");
    m_anzahl = value("lbl_Tipps");
    m_einsatz = value("lbl_Einsatz");
    form->addRow(QStringLiteral("System:"), m_system);
    form->addRow(QStringLiteral("Tipps:"), m_anzahl);
    form->addRow(QStringLiteral("Einsatz:"), m_einsatz);
    layout->addLayout(form);
    m_hinweis = value("lbl_Hinweis");
    m_hinweis->setWordWrap(true);
    layout->addWidget(m_hinweis);

    auto* buttons = new QHBoxLayout;
    m_aufnehmen = new QPushButton(QStringLiteral("&Aufnehmen"), this);
    m_aufnehmen->setObjectName(QStringLiteral("cmd_Aufnehmen"));
    auto* leerenButton = new QPushButton(QStringLiteral("&Leeren"), this);
    leerenButton->setObjectName(QStringLiteral("cmd_Leeren"));
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setObjectName(QStringLiteral("cmd_Close"));
    buttons->addWidget(m_aufnehmen);
    buttons->addWidget(leerenButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_aufnehmen, &QPushButton::clicked, this, &SystemTipWindow::aufnehmen);
    connect(leerenButton, &QPushButton::clicked, this, &SystemTipWindow::leeren);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Enter takes the system wherever the focus stands in the window.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        // Both Return and Enter act only while Aufnehmen is enabled, that is, while the marks form
        // a system.
        connect(enter, &QShortcut::activated, this, [this] {
            if (m_aufnehmen->isEnabled())
                m_aufnehmen->click();
        });
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Fills the labels and the button state for the empty ticket.
    anzeigen();
}

std::vector<int> SystemTipWindow::marked() const {
    std::vector<int> numbers;
    for (int n = 1; n <= 49; ++n) {
        if (m_zahlen[size_t(n - 1)]->isChecked())
            numbers.push_back(n);
    }
    return numbers;
}

void SystemTipWindow::zahlGeklickt() {
    // A manual toggle removes the last note, such as a count of added tips.
    m_hinweis->clear();
    anzeigen();
}

void SystemTipWindow::anzeigen() {
    const int n = int(marked().size());
    // With 14 marked no further box can be marked; each marked one can still be taken back.
    for (QPushButton* box : m_zahlen)
        box->setEnabled(box->isChecked() || n < SystemTip::MaxNumbers);
    const int tipps = SystemTip::tipCount(n);
    // A tipCount of zero means the marks form no system. The labels then show a dash, 0 tips and a
    // zero stake, and the hint gives the marked count; for example, 3 marks read "3 Zahlen
    // angekreuzt, …", and one mark uses the singular.
    if (tipps == 0) {
        m_system->setText(QStringLiteral("–"));
        m_anzahl->setText(QStringLiteral("0"));
        m_einsatz->setText(Geld::format(0));
        m_hinweis->setText(n == 1 ? QStringLiteral("1 Zahl angekreuzt, ein System hat 7 bis 14 Zahlen.")
                                  : QStringLiteral("%1 Zahlen angekreuzt, ein System hat 7 bis 14 Zahlen.").arg(n));
    } else {
        m_system->setText(SystemTip::name(n));
        m_anzahl->setText(count(tipps));
        // The stake is tips × cents per tip. It is read from the store on every update, so a
        // changed setting shows at the next toggle.
        m_einsatz->setText(Geld::format(tipps * einsatzProTipp(m_store)));
    }
    m_aufnehmen->setEnabled(tipps > 0);
}

void SystemTipWindow::aufnehmen() {
    const std::vector<int> numbers = marked();
    // Checked again here, because the click handler can be reached only through the button and the
    // Enter shortcut, not through anzeigen.
    if (SystemTip::tipCount(int(numbers.size())) == 0)
        return;
    if (m_superzahl->currentText().isEmpty()) {
        // Without a Superzahl nothing is added; the user is told and the focus goes to the list.
        m_prompt.show(AddTip::superzahlMessage());
        m_superzahl->setFocus();
        return;
    }
    // The Superzahl is the list entry's digit, 0 … 9.
    const QStringList texts = SystemTip::combinations(numbers, m_superzahl->currentText().toInt());
    const AddTips::Outcome outcome =
        AddTips::Tips_Aufnehmen(m_store, m_tips, m_capacity, texts, m_tauschen ? m_tauschen() : false,
                                [this](const Message& question) { return m_prompt.show(question); });
    // Any message from the add is shown before the added count is checked.
    if (outcome.message)
        m_prompt.show(*outcome.message);
    // When nothing was added, the marks and the Superzahl stay, so the user can try again.
    if (outcome.added == 0)
        return;
    // leeren clears the hint, so the success note has to be set after it.
    leeren();
    m_hinweis->setText(outcome.added == 1 ? QStringLiteral("1 Tipp aufgenommen.")
                                          : QStringLiteral("%1 Tipps aufgenommen.").arg(count(outcome.added)));
    emit tipsAdded(outcome.added);
}

void SystemTipWindow::leeren() {
    for (QPushButton* box : m_zahlen) {
        // Blocking the signal keeps each uncheck from running zahlGeklickt and anzeigen again;
        // anzeigen runs once at the end.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    // Index 0 is the empty entry, so no Superzahl is chosen.
    m_superzahl->setCurrentIndex(0);
    m_hinweis->clear();
    anzeigen();
}
