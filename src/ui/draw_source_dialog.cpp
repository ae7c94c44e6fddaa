/*
 * Lets the user edit the address that "Ziehungen aktualisieren" fetches from. The constructor
 * fills the field with the address the store holds now (DrawUpdate::quelle). It adds OK, Abbrechen
 * and a Standard button that only refills the field. accept checks the trimmed text with
 * DrawUpdate::quelleFehler and stores it in the settings. The dialog closes only when the check
 * passed and the store took the value. Otherwise it stays open with what was typed.
 */
#include "ui/draw_source_dialog.h"

#include "archive/draw_update.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/prompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DrawSourceDialog::DrawSourceDialog(SettingsStore& store, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_prompt(prompt) {
    setObjectName(QStringLiteral("Quelle_Ziehungen"));
    setWindowTitle(QStringLiteral("Quelle der Ziehungen"));

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Adresse, von der „Ziehungen aktualisieren“ die Ziehungen lädt "
                                            "(JSON-Form des Ziehungsarchivs, nur HTTPS):"),
                             this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_quelle = new QLineEdit(DrawUpdate::quelle(store), this);
    m_quelle->setObjectName(QStringLiteral("txt_Quelle"));
    // Wide enough for the default address, plus 24 pixels for the frame and cursor.
    m_quelle->setMinimumWidth(m_quelle->fontMetrics().horizontalAdvance(Keys::DefaultZiehungenQuelle) + 24);
    label->setBuddy(m_quelle);
    layout->addWidget(m_quelle);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmd_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmd_Abbrechen"));
    // A ResetRole button emits neither accepted nor rejected, so pressing it only runs the lambda
    // connected below and the dialog stays open.
    QPushButton* standard = buttons->addButton(QStringLiteral("&Standard"), QDialogButtonBox::ResetRole);
    standard->setObjectName(QStringLiteral("cmd_Standard"));
    standard->setToolTip(QStringLiteral("die Adresse des öffentlichen Ziehungsarchivs eintragen"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &DrawSourceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DrawSourceDialog::reject);
    connect(standard, &QPushButton::clicked, this, [this] { m_quelle->setText(Keys::DefaultZiehungenQuelle); });
}

void DrawSourceDialog::accept() {
    // Trimmed, so spaces around a pasted address neither fail the check nor get stored.
    const QString text = m_quelle->text().trimmed();
    // A non-empty result is the reason for refusing; the field is focused and selected, so the
    // user can type over it at once.
    if (const auto fehler = DrawUpdate::quelleFehler(text)) {
        m_prompt.show(Message::info(*fehler, windowTitle(), Message::Icon::Exclamation));
        m_quelle->setFocus();
        m_quelle->selectAll();
        return;
    }
    // The default is kept as no value, so a later default reaches users who never changed it.
    const bool stored = text == Keys::DefaultZiehungenQuelle ? m_store.remove(Keys::Tolls, Keys::ZiehungenQuelle) ||
                                                                   !m_store.contains(Keys::Tolls, Keys::ZiehungenQuelle)
                                                             : m_store.write(Keys::Tolls, Keys::ZiehungenQuelle, text);
    // For the default, a failed remove still counts as stored when the key is absent afterwards. A
    // failed write keeps the dialog open with the text.
    if (!stored)
        return;
    QDialog::accept();
}
