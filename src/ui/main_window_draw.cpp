/*
 * Handles the draw side of the window: the draw fields from DrawFields::First on are read and
 * written together as one DrawFields::Texts, checked, stored, and then every shown tip is
 * evaluated against them. The evaluation fills m_trefferlisten and the first Trefferklasse::Count
 * counter labels. Labels from index 8 on hold totals, which cmd_Uebernahme_Click adds into and
 * cmd_Reset_Click clears. The hit-list buttons read m_trefferlisten, so they are enabled only
 * after an evaluation. A draw can also come from the clipboard, which fills the fields without
 * evaluating.
 */
#include "ui/main_window.h"

#include "draw/clipboard_draw.h"
#include "draw/counters.h"
#include "draw/hit_list_text.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/prize_classes_window.h"
#include "ui/prompt.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

void MainWindow::connectDrawHandlers() {
    connect(cmd_Ziehung, &QPushButton::clicked, this, &MainWindow::cmd_Ziehung_Click);
    connect(cmd_neu, &QPushButton::clicked, this, &MainWindow::Ziehung_Leeren);
    connect(Menue_TipClean[1], &QAction::triggered, this, &MainWindow::Ziehung_Leeren);
    for (int k = 0; k < Trefferklasse::Count; ++k)
        connect(cmd_Zeigen[k], &QPushButton::clicked, this, [this, k] { Trefferliste_Zeigen(k); });
    connect(cmd_Reset, &QPushButton::clicked, this, &MainWindow::cmd_Reset_Click);
    connect(cmd_Reset2, &QPushButton::clicked, this, &MainWindow::cmd_Reset2_Click);
    connect(cmd_Uebernahme, &QPushButton::clicked, this, &MainWindow::cmd_Uebernahme_Click);
    connect(cmd_PasteAuswertung, &QPushButton::clicked, this, &MainWindow::cmd_PasteAuswertung_Click);
}

DrawFields::Texts MainWindow::drawFieldTexts() const {
    DrawFields::Texts texts;
    for (int i = 0; i < DrawFields::Count; ++i)
        texts[i] = txt_TipEingabe[DrawFields::First + i]->text();
    return texts;
}

// Fields whose text already matches are left alone, so setText does not clear their selection and
// undo history for nothing.
void MainWindow::setDrawFieldTexts(const DrawFields::Texts& texts) {
    for (int i = 0; i < DrawFields::Count; ++i) {
        QLineEdit* field = txt_TipEingabe[DrawFields::First + i];
        if (field->text() != texts[i])
            field->setText(texts[i]);
    }
}

// ---------------------------------------------------------------- draw entry

bool MainWindow::Ziehung_Pruefen() {
    // The checked texts are written back whether or not the check passes, so the user sees the
    // fields as the check left them.
    const DrawFields::Check check = DrawFields::Ziehung_Pruefen(drawFieldTexts(), ohneZusatzzahl());
    setDrawFieldTexts(check.fields);
    if (check.ok())
        return true;
    m_prompt.show(*check.message);
    txt_TipEingabe[DrawFields::First]->setFocus();
    return false;
}

void MainWindow::Ziehung_Merken() {
    DrawFields::Ziehung_Merken(m_store, drawFieldTexts());
}

void MainWindow::Ziehung_Leeren() {
    // The whole section goes: the remembered draw and every other key kept there. The fields are
    // cleared only once that is stored.
    if (!m_store.remove(Keys::Ziehung))
        return;
    // Only the current counts go to zero; the total labels and the tips stay. An open
    // prize-classes window re-reads its quotas from the emptied section.
    setDrawFieldTexts(DrawFields::Texts{});
    for (int k = 0; k < Trefferklasse::Count; ++k)
        Label_Auswerter[k]->setText(QStringLiteral("0"));
    if (m_gewinnklassen)
        m_gewinnklassen->quotenLesen();
    txt_TipEingabe[DrawFields::First]->setFocus();
}

// ---------------------------------------------------------------- evaluation

void MainWindow::cmd_Ziehung_Click() {
    // Without tips the field check is skipped too, so the fields stay as typed.
    if (m_tips.count() == 0) {
        m_prompt.show(Message::info(QStringLiteral("Es existieren keine Tips, ohne Tips keine Auswertung möglich."),
                                    QStringLiteral("Keine Tips vorhanden"), Message::Icon::Information));
        txt_TipEingabe[DrawFields::First]->setFocus();
        return;
    }
    if (!Ziehung_Pruefen())
        return;

    const DrawFields::Texts fields = drawFieldTexts();
    // A draw that could not be stored has been reported; the evaluation still runs, it stores nothing.
    DrawFields::Ziehung_Merken(m_store, fields);
    if (m_gewinnklassen)
        m_gewinnklassen->quotenLesen();

    // The positions are those of the list the user sees.
    const TipLists::View shown = Menue_Sort[0]->isChecked() ? TipLists::View::Sorted : TipLists::View::Internal;
    const QStringList& tips = m_tips.texts(shown);
    const Ziehungszahlen z = Ziehungszahlen::fromFields(fields);
    m_trefferlisten = Tipps_Auswerten(tips, m_tips.masks(shown), z);
    for (int k = 0; k < Trefferklasse::Count; ++k)
        Label_Auswerter[k]->setText(QString::number(m_trefferlisten.counts[k]));
    setGewinnklassenstand(Gewinnklassenstand::aus(m_trefferlisten, tips.size(), z));

    // The hit-list buttons match the lists only from here on; adding, deleting or changing a tip
    // disables them again.
    setZeigenEnabled(true);
    m_prompt.show(
        Message::info(QStringLiteral("Auswertung fertig."), QStringLiteral("...Fertig"), Message::Icon::Information));
    txt_TipEingabe[DrawFields::First]->setFocus();
}

// ---------------------------------------------------------------- hit lists

void MainWindow::Trefferliste_Zeigen(int klasse) {
    m_prompt.show(
        HitListText::Trefferliste_Zeigen(klasse, Label_Auswerter[klasse]->text(), m_trefferlisten.liste(klasse)));
}

// ---------------------------------------------------------------- counters

void MainWindow::cmd_Reset_Click() {
    // The eight total counters are removed in one transaction: i runs from 8 to 15, so the keys
    // are trefferZaehler(1) to trefferZaehler(8). The labels go to zero only if the commit
    // succeeds, so after a failure they still show what is stored.
    SettingsStore::Transaction transaction(m_store);
    for (int i = 8; i <= 15; ++i)
        m_store.remove(Keys::Ziehung, Keys::trefferZaehler(i - 7));
    if (!transaction.commit())
        return;
    for (int i = 8; i <= 15; ++i)
        Label_Auswerter[i]->setText(QStringLiteral("0"));
}

// Clears only the current-count labels; nothing in the store changes.
void MainWindow::cmd_Reset2_Click() {
    for (int k = 0; k < Trefferklasse::Count; ++k)
        Label_Auswerter[k]->setText(QStringLiteral("0"));
}

void MainWindow::cmd_Uebernahme_Click() {
    Counters::Column current;
    Counters::Column totals;
    for (int k = 0; k < Trefferklasse::Count; ++k) {
        current[k] = Label_Auswerter[k]->text();
        totals[k] = Label_Auswerter[8 + k]->text();
    }
    // Counters::Uebernahme adds each current count onto its total as text. The sums land in labels
    // 8 onward and are not written to the store here.
    const Counters::Column sums = Counters::Uebernahme(current, totals);
    for (int k = 0; k < Trefferklasse::Count; ++k)
        Label_Auswerter[8 + k]->setText(sums[k]);
}

// ---------------------------------------------------------------- pasting a draw

void MainWindow::cmd_PasteAuswertung_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard->mimeData();
    std::optional<QString> text;
    if (mime && mime->hasText())
        text = mime->text();

    // With no text on the clipboard, parse gets nullopt. It yields either a message, which is
    // shown with the fields untouched, or the draw texts. The clipboard is cleared only in the
    // second case, so a refused paste leaves it there for another try.
    const auto parsed = ClipboardDraw::parse(text, ohneZusatzzahl());
    if (const auto* message = std::get_if<Message>(&parsed)) {
        m_prompt.show(*message);
        return;
    }
    setDrawFieldTexts(std::get<DrawFields::Texts>(parsed));
    clipboard->clear();
}
