/*
 * Builds the "Tipp ändern" window and lets the user change one stored tip. EditTip::split fills
 * the read-only grey row and the editable row with the chosen entry's six numbers, and the
 * Superzahl combo box with its last part. An event filter drops printable characters that
 * EntryKeys rejects in the six editable fields. Speichern runs EditTip::save, writes its tidied
 * field texts back, and on a message shows it and focuses the faulty field. Otherwise it hands the
 * untouched old entry and the new tip text to the replace callback. The dialog is accepted only
 * when that callback returns true.
 */
#include "ui/edit_tip_dialog.h"

#include "app/program.h"
#include "tips/edit_tip.h"
#include "tips/entry_keys.h"
#include "ui/control_names.h"
#include "ui/icons.h"
#include "ui/prompt.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using Controls::tw;

using Controls::indexed;
using Controls::place;

namespace {

// A centred number field of the given length, 375 by 285 in the same units that place takes for
// left and top.
QLineEdit* numberField(QWidget* parent, const QString& name, int maxLength, int left, int top) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->setAlignment(Qt::AlignCenter);
    place(field, left, top, 375, 285);
    return field;
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a caption is never read as markup.
    label->setTextFormat(Qt::PlainText);
    place(label, left, top, width, 195);
    return label;
}

} // namespace

EditTipDialog::EditTipDialog(QWidget* parent, Prompt& prompt, const QString& oldTip, Replace replace)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_replace(std::move(replace))
    , m_oldTip(oldTip) {
    buildUi();

    const EditTip::Parts parts = EditTip::split(oldTip);
    // The old row is copied from the new row after it is filled, so both show the same split
    // numbers.
    for (int i = 0; i < 6; ++i)
        txt_TipEingabe[i]->setText(parts.numbers[i]);
    txt_TipAlt[6]->setText(parts.superzahl);
    for (int i = 0; i < 6; ++i)
        txt_TipAlt[i]->setText(txt_TipEingabe[i]->text());
    // When the old Superzahl is not one of the combo entries, the combo keeps its first, empty
    // entry, current since the first addItem.
    const int entry = txt_TipEingabeS->findText(txt_TipAlt[6]->text());
    if (entry >= 0)
        txt_TipEingabeS->setCurrentIndex(entry);

    connect(cmd_Save, &QPushButton::clicked, this, &EditTipDialog::cmd_Save_Click);
    connect(cmd_Ende, &QPushButton::clicked, this, &EditTipDialog::cmd_Ende_Click);
}

void EditTipDialog::buildUi() {
    setObjectName(QStringLiteral("Form_Ändern"));
    setWindowTitle(QStringLiteral("Tipp ändern"));
    setFixedSize(tw(3255), tw(2640));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    place(Picture1, 60, 60, 2040, 450);
    Picture1->setPixmap(Icons::logo(Picture1->width(), Picture1->height()));

    LabelText[0] = caption(this, indexed("LabelText", 0), QStringLiteral("mein alter Tipp"), 60, 585, 2100);
    LabelText[1] = caption(this, indexed("LabelText", 1), QStringLiteral("mein geänderterTipp"), 120, 1365, 2100);
    txt_Superzahl[0] = caption(this, indexed("txt_Superzahl", 0), QStringLiteral("Super Zahl"), 2220, 420, 960);
    txt_Superzahl[1] = caption(this, indexed("txt_Superzahl", 1), QStringLiteral("Super Zahl"), 2220, 1200, 960);

    QPalette grey = palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    for (int i = 0; i < 7; ++i) {
        // Six two-digit fields every 360 units from 60 (the sixth at 1860) and a one-digit
        // Superzahl field at 2340.
        txt_TipAlt[i] = numberField(this, indexed("txt_TipAlt", i), i < 6 ? 2 : 1, i < 6 ? 60 + 360 * i : 2340, 840);
        txt_TipAlt[i]->setReadOnly(true);
        // NoFocus keeps the old row out of the tab chain and out of reach of the cursor.
        txt_TipAlt[i]->setFocusPolicy(Qt::NoFocus);
        txt_TipAlt[i]->setPalette(grey);
    }

    // Digits only, also when pasted.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int i = 0; i < 6; ++i) {
        txt_TipEingabe[i] = numberField(this, indexed("txt_TipEingabe", i), 2, 60 + 360 * i, 1620);
        txt_TipEingabe[i]->setValidator(digits);
        // Key presses in these fields go through eventFilter first.
        txt_TipEingabe[i]->installEventFilter(this);
    }
    txt_TipEingabeS = new QComboBox(this);
    txt_TipEingabeS->setObjectName(QStringLiteral("txt_TipEingabeS"));
    place(txt_TipEingabeS, 2280, 1620, 585, 315);
    txt_TipEingabeS->clear();
    // The empty entry comes first; the digits 0–9 follow it.
    txt_TipEingabeS->addItem(QString());
    for (int i = 0; i <= 9; ++i)
        txt_TipEingabeS->addItem(QString::number(i));

    cmd_Save = new QPushButton(QStringLiteral("&Speichern"), this);
    cmd_Save->setObjectName(QStringLiteral("cmd_Save"));
    place(cmd_Save, 60, 2100, 2175, 375);
    // As default button, Speichern is what Enter presses in the dialog.
    cmd_Save->setDefault(true);
    cmd_Ende = new QPushButton(this);
    cmd_Ende->setObjectName(QStringLiteral("cmd_Ende"));
    place(cmd_Ende, 2520, 2100, 585, 375);
    cmd_Ende->setIcon(Icons::close());
    cmd_Ende->setToolTip(QStringLiteral("Schließen ohne zu speichern"));
    cmd_Ende->setAccessibleName(cmd_Ende->toolTip());
    // Keeps a focused close button from becoming the default, so Enter still means Speichern.
    cmd_Ende->setAutoDefault(false);

    // Tab walks the changed row, as the user reads it.
    for (int i = 0; i < 5; ++i)
        setTabOrder(txt_TipEingabe[i], txt_TipEingabe[i + 1]);
    setTabOrder(txt_TipEingabe[5], txt_TipEingabeS);
    setTabOrder(txt_TipEingabeS, cmd_Save);
    setTabOrder(cmd_Save, cmd_Ende);
}

bool EditTipDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the six editable fields are checked. Returning true swallows the key;
    // non-printable keys such as Backspace or the arrows always pass.
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* field : txt_TipEingabe) {
            if (watched != field)
                continue;
            const QString text = static_cast<QKeyEvent*>(event)->text();
            for (QChar c : text) {
                if (c.isPrint() && !EntryKeys::passesKeyPress(c))
                    return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EditTipDialog::cmd_Save_Click() {
    TipNumbers::Fields fields;
    for (int i = 0; i < 6; ++i)
        fields[i] = txt_TipEingabe[i]->text();
    const EditTip::Result result = EditTip::save(fields, txt_TipEingabeS->currentText());
    // Only fields whose text changed are set again, so an untouched field keeps its cursor
    // position.
    for (int i = 0; i < 6; ++i) {
        if (txt_TipEingabe[i]->text() != result.fields[i])
            txt_TipEingabe[i]->setText(result.fields[i]);
    }
    if (result.message) {
        m_prompt.show(*result.message);
        // A negative faultyField means the message names no single field; then the focus stays
        // where it was.
        if (result.faultyField >= 0)
            txt_TipEingabe[result.faultyField]->setFocus();
        return;
    }

    // The chosen entry itself goes, not a text put together again from the old row: an entry that
    // is no well-formed tip (imported from a file made elsewhere) would not be found that way, and
    // the change would keep it and add a second tip.
    // A change the store refused has been reported; the window stays open with what was typed.
    if (!m_replace(m_oldTip, result.tipText))
        return;
    accept();
}

void EditTipDialog::cmd_Ende_Click() {
    // Closes without calling replace, so the store keeps the old tip.
    reject();
}
