// Today's rules: draws without Zusatzzahl and the window "Gewinnklassen".
#include "ui/main_window.h"

#include "app/conversion.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/control_names.h"
#include "ui/prize_classes_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

void MainWindow::connectPrizeHandlers() {
    Menue[1]->addSeparator();
    m_ohneZusatzzahl = Menue[1]->addAction(QStringLiteral("Ziehung ohne Zusatzzahl (Regeln seit 2013)"));
    m_ohneZusatzzahl->setObjectName(QStringLiteral("Ohne_Zusatzzahl"));
    m_ohneZusatzzahl->setCheckable(true);

    // Beside the statistics, before the submenu "Internet".
    m_gewinnklassenMenu = new QAction(QStringLiteral("Gewinnklassen (seit 2013)…"), this);
    m_gewinnklassenMenu->setObjectName(QStringLiteral("Gewinnklassen_Menü"));
    const QList<QAction*> sonstiges = Menue_sonstiges->actions();
    const int after = int(sonstiges.indexOf(Auswertung));
    Menue_sonstiges->insertAction(sonstiges.value(after + 1), m_gewinnklassenMenu);

    // In the free space right of the two reset buttons, under the counters.
    m_cmdGewinnklassen = new QPushButton(QStringLiteral("Gewinnklassen…"), Frame1);
    m_cmdGewinnklassen->setObjectName(QStringLiteral("cmd_Gewinnklassen"));
    m_cmdGewinnklassen->setToolTip(QStringLiteral("die Auswertung nach den neun Gewinnklassen seit 2013"));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    m_cmdGewinnklassen->setFont(font);
    // The counter columns are sized to their font by now: from the right of cmd_Reset2 to the end
    // of the "Zeigen" column.
    const int left = cmd_Reset2->geometry().right() + 1 + Program::twips(90);
    const int right = cmd_Zeigen[0]->geometry().right();
    m_cmdGewinnklassen->setGeometry(left, cmd_Reset2->y(), right - left + 1, Program::twips(315));

    connect(m_ohneZusatzzahl, &QAction::triggered, this, &MainWindow::OhneZusatzzahl_Click);
    connect(m_gewinnklassenMenu, &QAction::triggered, this, &MainWindow::Gewinnklassen_Click);
    connect(m_cmdGewinnklassen, &QPushButton::clicked, this, &MainWindow::Gewinnklassen_Click);

    // While the option is on the field stays empty, whatever fills it: start-up, the archive, the
    // clipboard.
    QLineEdit* zusatzzahl = txt_TipEingabe[DrawFields::First + 6];
    connect(zusatzzahl, &QLineEdit::textChanged, this, [this, zusatzzahl](const QString& text) {
        if (ohneZusatzzahl() && !text.isEmpty())
            zusatzzahl->clear();
    });

    const bool on =
        Conversion::toBoolean(m_store.read(Keys::Tolls, Keys::OhneZusatzzahl, Conversion::fromBoolean(false)))
            .value_or(false);
    m_ohneZusatzzahl->setChecked(on);
    zusatzzahlFeldEinrichten();
}

bool MainWindow::ohneZusatzzahl() const {
    return m_ohneZusatzzahl && m_ohneZusatzzahl->isChecked();
}

void MainWindow::OhneZusatzzahl_Click() {
    // The check mark shows what is stored: a refused write puts it back.
    if (!m_store.write(Keys::Tolls, Keys::OhneZusatzzahl, Conversion::fromBoolean(ohneZusatzzahl()))) {
        m_ohneZusatzzahl->setChecked(!m_ohneZusatzzahl->isChecked());
        return;
    }
    zusatzzahlFeldEinrichten();
}

void MainWindow::zusatzzahlFeldEinrichten() {
    const bool on = ohneZusatzzahl();
    QLineEdit* zusatzzahl = txt_TipEingabe[DrawFields::First + 6];
    if (on)
        zusatzzahl->clear();
    zusatzzahl->setEnabled(!on);
}

void MainWindow::Gewinnklassen_Click() {
    if (!m_gewinnklassen) {
        m_gewinnklassen = new PrizeClassesWindow(m_store, m_prompt, this);
        m_gewinnklassen->setAttribute(Qt::WA_DeleteOnClose);
        m_gewinnklassen->setStand(m_gewinnklassenstand);
    }
    m_gewinnklassen->show();
    m_gewinnklassen->raise();
    m_gewinnklassen->activateWindow();
}

void MainWindow::setGewinnklassenstand(Gewinnklassenstand stand) {
    m_gewinnklassenstand = std::move(stand);
    if (m_gewinnklassen)
        m_gewinnklassen->setStand(m_gewinnklassenstand);
}
