/*
 * Builds and drives the "Ziehung" group box. It holds the draw entry fields, the evaluation
 * button, two counter columns and the per-class "Zeigen" buttons, plus the reset, carry-over,
 * paste and clear buttons. In m_counters, indices 0–7 are the current column and 8–15 the totals.
 * build places every control on the twips grid, and arrangeCounterColumns then widens the columns
 * to fit their content. connectHandlers wires the buttons, menu actions and AppState signals.
 * Through AppState the panel reads and writes the settings store, keeps the Zusatzzahl option in
 * step across the menu check mark, the store and the field, and hands evaluation results on.
 */
#include "ui/draw_panel.h"

#include "app/capacity_limit.h"
#include "app/conversion.h"
#include "draw/clipboard_draw.h"
#include "draw/counters.h"
#include "draw/evaluation.h"
#include "draw/hit_list_text.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/entry_field.h"
#include "ui/icons.h"
#include "ui/main_menu.h"
#include "ui/prompt.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include <limits>

using namespace ControlFactory;
using Controls::indexed;
using Controls::place;
using Controls::tw;

namespace {

// Places `widget` with its horizontal centre on the centre of `column`.
void centreUnder(QWidget* widget, const QRect& column, int top, int width, int height) {
    // QRect's centre is (left + right) / 2: a column at x 16, 30 wide, has its centre at 30, and a
    // 40-wide widget then starts at 30 − 19 = 11 and spans 11 to 50.
    widget->setGeometry(column.center().x() - (width - 1) / 2, top, width, height);
}

} // namespace

DrawPanel::DrawPanel(AppState& state, MainMenu& menu, QWidget* parent)
    : QGroupBox(QStringLiteral("Ziehung"), parent)
    , m_state(state)
    , m_menu(menu) {
    setObjectName(QStringLiteral("Frame1"));
    build();
    connectHandlers();
}

void DrawPanel::build() {
    // The designed width is only a start; arrangeCounterColumns sets the final width.
    place(this, 3240, 0, 3855, 4875);

    m_fieldRow = new QWidget(this);
    m_fieldRow->setObjectName(indexed("Picture1", 1));
    place(m_fieldRow, 60, 180, 3735, 960);
    // The captions and fields are children of m_fieldRow, so their coordinates are relative to
    // that row.
    m_captions[0] = label(m_fieldRow, indexed("LabelText", 1), Captions::GezogeneZahlen, 60, 180, 2100, 195);
    m_captions[1] = label(m_fieldRow, indexed("LabelText", 4), QStringLiteral("Zusatz- zahl"), 2180, 0, 675, 420);
    m_captions[2] = label(m_fieldRow, indexed("LabelText", 2), QStringLiteral("Super- zahl"), 2855, 0, 675, 420);
    for (QLabel* l : {m_captions[1], m_captions[2]}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    for (int i = DrawFields::First; i < DrawFields::First + DrawFields::Count; ++i) {
        // Fields up to index 12 stand 360 twips apart, index 7 at 60 and index 12 at 1860; fields
        // 13 and 14 stand under the two narrow captions.
        const int left = i <= 12 ? 60 + 360 * (i - 7) : (i == 13 ? 2330 : 3005);
        auto* f = new EntryField(indexed("txt_TipEingabe", i), i == 14 ? 1 : 2, m_fieldRow);
        place(f, left, 480, 375, 285);
        // m_fields counts from zero, so field i sits at slot i − DrawFields::First.
        m_fields[size_t(i - DrawFields::First)] = f;
    }

    m_paste = pictureButton(this, QStringLiteral("cmd_PasteAuswertung"), Icons::paste(),
                            QStringLiteral("Zahlen aus Zwischenablage einfügen"), 120, 1260, 375, 375);
    m_neu = pictureButton(this, QStringLiteral("cmd_neu"), Icons::newDraw(),
                          QStringLiteral("Ziehung und ihre Einstellungen löschen"), 555, 1260, 375, 375);
    m_auswerten = button(this, QStringLiteral("cmd_Ziehung"), Captions::Auswerten, 990, 1260, 2745, 375);
    QFont bold = m_auswerten->font();
    bold.setBold(true);
    m_auswerten->setFont(bold);

    m_heads[0] = label(this, indexed("Label", 0), QStringLiteral("gesamt"), 165, 1845, 600, 210);
    m_heads[1] = label(this, indexed("Label", 1), QStringLiteral("aktuell"), 1080, 1845, 570, 210);
    m_classCaptions[0] = label(this, indexed("Label3", 0), QStringLiteral("Ergebnis"), 1650, 1845, 1260, 210);
    static const char* const classes[] = {"3er", "3er mit Zusatzzahl", "4er", "4er mit Zusatzzahl",
                                          "5er", "5er mit Zusatzzahl", "6er", "6er mit Superzahl"};
    static const QColor backgrounds[] = {QColor(224, 224, 224), QColor(224, 224, 224), QColor(224, 224, 224),
                                         QColor(255, 255, 192), QColor(255, 255, 192), QColor(255, 255, 192),
                                         QColor(255, 192, 192), QColor(255, 0, 0)};
    for (int k = 0; k < 8; ++k) {
        // Each class has its own row 285 twips below the previous one: k = 3 starts at 2955.
        const int top = 2100 + 285 * k;
        // k = 6 maps to 8 and k = 7 to 9, which leaves slot 7 of m_classCaptions empty.
        const int labelIndex = k < 6 ? k + 1 : k + 2; // Label3(7) does not exist
        m_classCaptions[size_t(labelIndex)] =
            label(this, indexed("Label3", labelIndex), QString::fromUtf8(classes[k]), 1650, top + 15, 1590, 225);
        // Counter 8 + k goes in the totals column at 240 and counter k in the current column at
        // 1140, both with the class's background.
        for (int counter : {8 + k, k}) {
            auto* l = label(this, indexed("Label_Auswerter", counter), QStringLiteral("0"), counter >= 8 ? 240 : 1140,
                            top, 450, 255);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            l->setAutoFillBackground(true);
            QPalette palette = l->palette();
            palette.setColor(QPalette::Window, backgrounds[k]);
            l->setPalette(palette);
            m_counters[size_t(counter)] = l;
        }
        m_zeigen[size_t(k)] = button(this, indexed("cmd_Zeigen", k), Captions::Zeigen, 3255, top, 570, 255);
    }
    m_uebernahme =
        pictureButton(this, QStringLiteral("cmd_Übernahme"), Icons::carryOver(),
                      QStringLiteral("aktuelle Treffer in die Gesamtzahlen übernehmen"), 720, 2100, 315, 2235);
    m_reset = pictureButton(this, QStringLiteral("cmd_Reset"), Icons::resetTotals(),
                            QStringLiteral("Gesamtzahlen auf 0 setzen"), 240, 4380, 450, 375);
    m_reset2 = pictureButton(this, QStringLiteral("cmd_Reset2"), Icons::resetCurrent(),
                             QStringLiteral("aktuelle Treffer auf 0 setzen"), 1140, 4380, 450, 375);
    // In the free space right of the two reset buttons, under the counters.
    m_gewinnklassen =
        button(this, QStringLiteral("cmd_Gewinnklassen"), QStringLiteral("Gewinnklassen…"), 0, 4380, 0, 315);
    m_gewinnklassen->setToolTip(QStringLiteral("die Auswertung nach den neun Gewinnklassen seit 2013"));
    // Must run once every control exists, because it reads their positions and gives
    // "Gewinnklassen…" its real place.
    arrangeCounterColumns();
}

void DrawPanel::arrangeCounterColumns() {
    // The designer's 450 twips hold four digits. A current count goes up to the capacity limit,
    // a total up to the largest 64-bit value: the columns take the room their widest value needs
    // in the font they are shown in, and everything to their right moves along.
    const int totalWidth =
        qMax(tw(450), widthShowing(m_counters[8], QString::number(std::numeric_limits<qint64>::max())));
    // The current column is sized for the capacity limit's largest value and is never narrower
    // than the designed 450 twips.
    const int currentWidth = qMax(
        tw(450), widthShowing(m_counters[0], QString::number(MaxGrenzeTipps::limitOf(MaxGrenzeTipps::EntryCount - 1))));
    int classWidth = tw(1590);
    // The class column takes the widest caption, "Ergebnis" included; the empty slot 7 is skipped.
    for (QLabel* l : m_classCaptions) {
        if (l)
            classWidth = qMax(classWidth, widthShowing(l, l->text()));
    }
    // The caption plus 90 twips on each side.
    const int zeigenWidth = qMax(tw(570), m_zeigen[0]->fontMetrics().horizontalAdvance(Captions::Zeigen) + 2 * tw(90));

    // Columns are laid out left to right: totals at 240 twips, then a 30-twip gap, the carry-over
    // button, 105 twips, current, 60, class captions, 15, "Zeigen" and a 30-twip margin. At scale
    // 1 with designed widths the totals span 16 to 45 and the carry-over button starts at 48.
    const QRect totals(tw(240), m_counters[8]->y(), totalWidth, m_counters[8]->height());
    const int uebernahmeLeft = totals.right() + 1 + tw(30);
    const QRect current(uebernahmeLeft + m_uebernahme->width() + tw(105), totals.y(), currentWidth, totals.height());
    const int classLeft = current.right() + 1 + tw(60);
    const int zeigenLeft = classLeft + classWidth + tw(15);
    const int frameWidth = zeigenLeft + zeigenWidth + tw(30);

    // Each row keeps its designed top; only x positions and widths change, with the same caption
    // mapping as in build.
    for (int k = 0; k < 8; ++k) {
        const int top = m_counters[size_t(k)]->y();
        m_counters[size_t(8 + k)]->setGeometry(totals.x(), top, totals.width(), totals.height());
        m_counters[size_t(k)]->setGeometry(current.x(), top, current.width(), current.height());
        QLabel* caption = m_classCaptions[size_t(k < 6 ? k + 1 : k + 2)];
        caption->setGeometry(classLeft, caption->y(), classWidth, caption->height());
        m_zeigen[size_t(k)]->setGeometry(zeigenLeft, top, zeigenWidth, m_zeigen[size_t(k)]->height());
    }
    m_classCaptions[0]->move(classLeft, m_classCaptions[0]->y());
    m_uebernahme->move(uebernahmeLeft, m_uebernahme->y());
    // Heads and reset buttons stand centred over and under their column.
    for (auto [head, column] : {std::pair{m_heads[0], totals}, std::pair{m_heads[1], current}}) {
        head->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        const int width = qMax(column.width(), widthShowing(head, head->text()));
        centreUnder(head, column, head->y(), width, head->height());
    }
    centreUnder(m_reset, totals, m_reset->y(), m_reset->width(), m_reset->height());
    centreUnder(m_reset2, current, m_reset2->y(), m_reset2->width(), m_reset2->height());

    // Only the width changes; the frame grows to hold the widened columns.
    resize(frameWidth, height());
    // The evaluation button ends where the "Zeigen" column ends, as designed.
    m_auswerten->resize(zeigenLeft + zeigenWidth - m_auswerten->x(), m_auswerten->height());
    // "Gewinnklassen…" runs from the right of cmd_Reset2 to the end of the "Zeigen" column.
    const int left = m_reset2->geometry().right() + 1 + tw(90);
    const int right = m_zeigen[0]->geometry().right();
    // It takes the height of tw(315) and shares the top of cmd_Reset2.
    m_gewinnklassen->setGeometry(left, m_reset2->y(), right - left + 1, tw(315));
}

void DrawPanel::connectHandlers() {
    connect(m_auswerten, &QPushButton::clicked, this, &DrawPanel::cmd_Ziehung_Click);
    connect(m_neu, &QPushButton::clicked, this, &DrawPanel::Ziehung_Leeren);
    // The menu entry clears the draw just as the button does.
    connect(m_menu.tipClean[1], &QAction::triggered, this, &DrawPanel::Ziehung_Leeren);
    for (int k = 0; k < Trefferklasse::Count; ++k)
        connect(m_zeigen[size_t(k)], &QPushButton::clicked, this, [this, k] { Trefferliste_Zeigen(k); });
    connect(m_reset, &QPushButton::clicked, this, &DrawPanel::cmd_Reset_Click);
    connect(m_reset2, &QPushButton::clicked, this, &DrawPanel::cmd_Reset2_Click);
    connect(m_uebernahme, &QPushButton::clicked, this, &DrawPanel::cmd_Uebernahme_Click);
    connect(m_paste, &QPushButton::clicked, this, &DrawPanel::cmd_PasteAuswertung_Click);
    connect(m_gewinnklassen, &QPushButton::clicked, this, &DrawPanel::gewinnklassenRequested);
    connect(m_menu.ohneZusatzzahl, &QAction::triggered, this, &DrawPanel::OhneZusatzzahl_Click);
    for (int i = DrawFields::First; i < DrawFields::First + DrawFields::Count; ++i)
        connect(field(i), &EntryField::keyUp, this, [this, i](int code) { txt_TipEingabe_KeyUp(i, code); });

    // While the option is on the field stays empty, whatever fills it: start-up, the archive, the
    // clipboard.
    EntryField* zusatzzahl = field(DrawFields::First + 6);
    connect(zusatzzahl, &QLineEdit::textChanged, this, [this, zusatzzahl](const QString& text) {
        if (m_state.ohneZusatzzahl() && !text.isEmpty())
            zusatzzahl->clear();
    });
    // Once the evaluation is out of date, the hit lists no longer belong to the numbers shown, so
    // "Zeigen" is disabled.
    connect(&m_state, &AppState::evaluationOutdated, this, [this] { setZeigenEnabled(false); });
    // Deleting every tip zeroes only the current column.
    connect(&m_state, &AppState::allTipsDeleted, this, &DrawPanel::resetCurrent);
}

// ---------------------------------------------------------------- start-up and shutdown

void DrawPanel::load() {
    SettingsStore& store = m_state.store();
    // Totals 8 to 15 are read from keys trefferZaehler(1) to trefferZaehler(8), each defaulting to
    // "0".
    for (int i = 8; i <= 15; ++i)
        m_counters[size_t(i)]->setText(store.read(Keys::Ziehung, Keys::trefferZaehler(i - 7), QStringLiteral("0")));
    for (int i = 0; i < DrawFields::Count; ++i)
        m_fields[size_t(i)]->setText(store.read(Keys::Ziehung, Keys::zahl(i)));
    // An unreadable stored value counts as off.
    const bool on = Conversion::toBoolean(store.read(Keys::Tolls, Keys::OhneZusatzzahl, Conversion::fromBoolean(false)))
                        .value_or(false);
    m_menu.ohneZusatzzahl->setChecked(on);
    m_state.setOhneZusatzzahl(on);
    // Load only mirrors the stored value; setOhneZusatzzahl would write it back.
    zusatzzahlFeldEinrichten();
}

std::array<QString, 8> DrawPanel::totals() const {
    // The totals as they stand in the counters, in class order.
    std::array<QString, 8> texts;
    for (int k = 0; k < 8; ++k)
        texts[size_t(k)] = m_counters[size_t(8 + k)]->text();
    return texts;
}

// ---------------------------------------------------------------- draw entry

QStringList DrawPanel::captions() const {
    return {m_captions[0]->text(), m_auswerten->text(), m_zeigen[0]->text()};
}

DrawFields::Texts DrawPanel::drawTexts() const {
    DrawFields::Texts texts;
    for (int i = 0; i < DrawFields::Count; ++i)
        texts[size_t(i)] = m_fields[size_t(i)]->text();
    return texts;
}

void DrawPanel::setDrawTexts(const DrawFields::Texts& texts) {
    for (int i = 0; i < DrawFields::Count; ++i) {
        EntryField* f = m_fields[size_t(i)];
        // A field already holding its text is left alone and emits no textChanged.
        if (f->text() != texts[size_t(i)])
            f->setText(texts[size_t(i)]);
    }
}

void DrawPanel::showDraw(const std::array<std::optional<QString>, DrawFields::Count>& zahlen) {
    for (int i = 0; i < DrawFields::Count; ++i) {
        // An empty entry leaves its field as it is.
        if (zahlen[size_t(i)])
            m_fields[size_t(i)]->setText(*zahlen[size_t(i)]);
    }
}

void DrawPanel::txt_TipEingabe_KeyUp(int index, int keyCode) {
    EntryField* f = field(index);
    // EntryKeys decides what the key means. A refusal is shown through the prompt and ends the
    // handling; otherwise focus moves on, or the draw is evaluated.
    const EntryKeys::KeyUp next = EntryKeys::keyUp(index, f->text(), keyCode);
    if (f->showRefusal(next, m_state.prompt()))
        return;
    // A target outside the draw fields is ignored.
    if (next.action == EntryKeys::KeyUp::Action::FocusField && next.field >= DrawFields::First &&
        next.field < DrawFields::First + DrawFields::Count) {
        EntryField* following = field(next.field);
        // A disabled Zusatzzahl field (draws without one) is passed over.
        if (!following->isEnabled() && next.field + 1 < DrawFields::First + DrawFields::Count)
            following = field(next.field + 1);
        following->setFocus();
    } else if (next.action == EntryKeys::KeyUp::Action::EvaluateDraw) {
        cmd_Ziehung_Click();
    }
}

bool DrawPanel::Ziehung_Pruefen() {
    // Today's draw typed with the option off: the missing Zusatzzahl is no dead end.
    if (!m_state.ohneZusatzzahl() && DrawFields::nurZusatzzahlFehlt(drawTexts())) {
        if (m_state.prompt().show(DrawFields::heutigeRegelnFrage()) != Message::Button::Yes) {
            field(DrawFields::First + 6)->setFocus();
            return false;
        }
        // A refused write of the option ends the check, and the draw is not accepted.
        if (!setOhneZusatzzahl(true))
            return false;
    }
    const DrawFields::Check check = DrawFields::Ziehung_Pruefen(drawTexts(), m_state.ohneZusatzzahl());
    // The checked texts are written back even when the check fails, so the fields show what it
    // made of them.
    setDrawTexts(check.fields);
    if (check.ok())
        return true;
    m_state.prompt().show(*check.message);
    field(DrawFields::First)->setFocus();
    return false;
}

void DrawPanel::Ziehung_Leeren() {
    // The whole section goes: the remembered draw and every other key kept there. The fields are
    // cleared only once that is stored.
    if (!m_state.store().remove(Keys::Ziehung))
        return;
    // Clearing the fields runs the option handler, which leaves the Zusatzzahl field empty either
    // way.
    setDrawTexts(DrawFields::Texts{});
    resetCurrent();
    emit m_state.drawChanged();
    field(DrawFields::First)->setFocus();
}

void DrawPanel::OhneZusatzzahl_Click() {
    setOhneZusatzzahl(m_menu.ohneZusatzzahl->isChecked());
}

bool DrawPanel::setOhneZusatzzahl(bool on) {
    // The check mark shows what is stored: a refused write puts it back.
    if (!m_state.store().write(Keys::Tolls, Keys::OhneZusatzzahl, Conversion::fromBoolean(on))) {
        m_menu.ohneZusatzzahl->setChecked(m_state.ohneZusatzzahl());
        return false;
    }
    // Set again for callers other than the menu, such as Ziehung_Pruefen.
    m_menu.ohneZusatzzahl->setChecked(on);
    m_state.setOhneZusatzzahl(on);
    zusatzzahlFeldEinrichten();
    return true;
}

void DrawPanel::zusatzzahlFeldEinrichten() {
    const bool on = m_state.ohneZusatzzahl();
    EntryField* zusatzzahl = field(DrawFields::First + 6);
    // When the option is on, the field is emptied and disabled; the textChanged handler keeps it
    // empty from then on.
    if (on)
        zusatzzahl->clear();
    zusatzzahl->setEnabled(!on);
}

// ---------------------------------------------------------------- evaluation

void DrawPanel::cmd_Ziehung_Click() {
    const TipLists& tipLists = m_state.tipLists();
    // Without tips nothing is checked or stored.
    if (tipLists.count() == 0) {
        m_state.prompt().show(
            Message::info(QStringLiteral("Es existieren keine Tips, ohne Tips keine Auswertung möglich."),
                          QStringLiteral("Keine Tips vorhanden"), Message::Icon::Information));
        field(DrawFields::First)->setFocus();
        return;
    }
    if (!Ziehung_Pruefen())
        return;

    // Read after Ziehung_Pruefen, so the checked texts are used.
    const DrawFields::Texts fields = drawTexts();
    // A draw that could not be stored has been reported; the evaluation still runs, it stores nothing.
    DrawFields::Ziehung_Merken(m_state.store(), fields);
    emit m_state.drawChanged();

    // The positions are those of the list the user sees.
    const TipLists::View shown = m_state.shownView();
    const QStringList& tips = tipLists.texts(shown);
    const Ziehungszahlen z = Ziehungszahlen::fromFields(fields);
    Auswertungsergebnis ergebnis = Tipps_Auswerten(tips, tipLists.masks(shown), z);
    // Only the current column gets the counts; the totals change only through the carry-over
    // button.
    for (int k = 0; k < Trefferklasse::Count; ++k)
        m_counters[size_t(k)]->setText(QString::number(ergebnis.counts[size_t(k)]));
    // The counts are read and the standing is built before ergebnis is moved into the state.
    Gewinnklassenstand stand = Gewinnklassenstand::aus(ergebnis, tips.size(), z);
    m_state.setEvaluation(std::move(ergebnis), std::move(stand));

    // "Zeigen" stays enabled until the state reports the evaluation outdated.
    setZeigenEnabled(true);
    m_state.prompt().show(
        Message::info(QStringLiteral("Auswertung fertig."), QStringLiteral("...Fertig"), Message::Icon::Information));
    field(DrawFields::First)->setFocus();
}

void DrawPanel::setZeigenEnabled(bool enabled) {
    for (QPushButton* b : m_zeigen)
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------- hit lists

void DrawPanel::Trefferliste_Zeigen(int klasse) {
    // The count comes from the current column, so after cmd_Reset2 it reads "0".
    m_state.prompt().show(HitListText::Trefferliste_Zeigen(klasse, m_counters[size_t(klasse)]->text(),
                                                           m_state.trefferlisten().liste(klasse)));
}

// ---------------------------------------------------------------- counters

void DrawPanel::resetCurrent() {
    // Only the display changes; nothing is written to the store.
    for (int k = 0; k < Trefferklasse::Count; ++k)
        m_counters[size_t(k)]->setText(QStringLiteral("0"));
}

void DrawPanel::cmd_Reset_Click() {
    SettingsStore& store = m_state.store();
    // The eight totals are removed in one transaction, and the shown totals become "0" only once
    // the commit succeeds.
    SettingsStore::Transaction transaction(store);
    for (int i = 8; i <= 15; ++i)
        store.remove(Keys::Ziehung, Keys::trefferZaehler(i - 7));
    if (!transaction.commit())
        return;
    for (int i = 8; i <= 15; ++i)
        m_counters[size_t(i)]->setText(QStringLiteral("0"));
}

void DrawPanel::cmd_Reset2_Click() {
    resetCurrent();
}

void DrawPanel::cmd_Uebernahme_Click() {
    // The current column stays as it is; only the totals take the sums.
    Counters::Column current;
    Counters::Column totals;
    for (int k = 0; k < Trefferklasse::Count; ++k) {
        current[size_t(k)] = m_counters[size_t(k)]->text();
        totals[size_t(k)] = m_counters[size_t(8 + k)]->text();
    }
    const Counters::Column sums = Counters::Uebernahme(current, totals);
    for (int k = 0; k < Trefferklasse::Count; ++k)
        m_counters[size_t(8 + k)]->setText(sums[size_t(k)]);
}

// ---------------------------------------------------------------- pasting a draw

void DrawPanel::cmd_PasteAuswertung_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard->mimeData();
    std::optional<QString> text;
    // A clipboard without text passes no value on, and parse then gives the message to show.
    if (mime && mime->hasText())
        text = mime->text();

    // parse yields either a message to show or the draw texts.
    const auto parsed = ClipboardDraw::parse(text, m_state.ohneZusatzzahl());
    if (const auto* message = std::get_if<Message>(&parsed)) {
        m_state.prompt().show(*message);
        return;
    }
    setDrawTexts(std::get<DrawFields::Texts>(parsed));
    // The clipboard is cleared only after its draw has been taken into the fields.
    clipboard->clear();
}
