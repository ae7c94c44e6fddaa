/*
 * Shows the tip-entry panel: six number fields or a 49-box ticket (chosen from the menu) plus a
 * Superzahl box, and beneath them the list of stored tips, which it adds to, edits, deletes,
 * imports, exports, pastes into and prints. build creates the widgets, connectHandlers wires the
 * panel's buttons and the MainMenu actions, and load then applies the stored settings. AppState
 * supplies the settings store, the tip lists, the capacity limit and the message prompt; m_marks
 * holds the ticket's marked numbers. Handlers write the settings store before they change the
 * screen, and when a write is refused they put the menu's check marks back.
 */
#include "ui/tip_panel.h"

#include "app/conversion.h"
#include "app/german_date.h"
#include "app/program.h"
#include "exchange/clipboard_tip.h"
#include "exchange/datei_tools.h"
#include "exchange/print_layout.h"
#include "exchange/tip_file.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/add_tip.h"
#include "tips/delete_tips.h"
#include "tips/random_tip.h"
#include "tips/tip_list_model.h"
#include "tips/tip_text.h"
#include "ui/app_state.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"
#include "ui/edit_tip_dialog.h"
#include "ui/entry_field.h"
#include "ui/icons.h"
#include "ui/main_menu.h"
#include "ui/prompt.h"
#include "ui/superzahl_box.h"
#include "ui/ticket_widget.h"
#include "ui/wait_cursor.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

using namespace ControlFactory;
using Controls::indexed;
using Controls::place;
using Controls::tw;

namespace {

// Added by TipFile::withExtension to a chosen name that lacks it, and used only in the no-printer
// branch of cmd_Print_Click.
const QString PdfExtension = QStringLiteral(".pdf");

// Gives `widget` these colours of its own, in all colour groups, with one palette change and none
// when it has them already: each change resolves the whole palette against the parent's, which
// for the 98 ticket boxes is most of what filling the panel costs.
void setOwnColours(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    // Two-argument setColor below sets every colour group, so the check has to cover all three; a
    // colour held in only some groups counts as missing and the palette is set again.
    constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const QPalette& current = widget->palette();
    // True only when each requested role is set on the widget itself (isBrushSet) with the wanted
    // colour in every group. An equal colour inherited from the parent does not count, because the
    // widget has to own it. An empty list gives true, so nothing is changed.
    const bool has = std::all_of(colours.begin(), colours.end(), [&](const auto& colour) {
        return std::all_of(std::begin(Groups), std::end(Groups), [&](QPalette::ColorGroup group) {
            return current.isBrushSet(group, colour.first) && current.color(group, colour.first) == colour.second;
        });
    });
    if (has)
        return;
    // Starting from the current palette keeps every role that is not in `colours`.
    QPalette palette = current;
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Designed height of the frame in twips; the lists take whatever the window grows beyond it.
constexpr int FrameHeight = 5655;

} // namespace

// Reading the settings is left to load(), which has to run after connectHandlers: load relies on
// checking m_tauschen running Check_Tauschen_Click through the toggled connection.
TipPanel::TipPanel(AppState& state, MainMenu& menu, QWidget* parent)
    : QGroupBox(QStringLiteral("Meine Tipp´s"), parent)
    , m_state(state)
    , m_menu(menu) {
    setObjectName(QStringLiteral("Frame2"));
    build();
    connectHandlers();
}

TipPanel::~TipPanel() = default;

// Creates each child at its ticket-mode position in twips, then calls arrange(), which moves it to
// suit the mode the menu marks at that moment.
void TipPanel::build() {
    m_caption = label(this, indexed("LabelText", 0), Captions::MeinNeuerTipp, 120, 225, 2100, 195);

    // The six fields sit in one row widget, so arrange places the row once at 435 twips and each
    // field at y 0 inside it.
    m_fieldRow = new QWidget(this);
    m_fieldRow->setObjectName(indexed("Picture1", 0));
    for (int i = 0; i < 6; ++i)
        m_fields[i] = new EntryField(indexed("txt_TipEingabe", i), 2, m_fieldRow);

    m_ticket = new TicketWidget(this);

    m_superzahlCaption =
        label(this, QStringLiteral("txt_Superzahl"), QStringLiteral("Super Zahl"), 2325, 2040, 630, 390);
    m_superzahlCaption->setWordWrap(true);
    m_superzahlCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_superzahl = new SuperzahlBox(QStringLiteral("txt_TipEingabeS"), this);

    m_aufnehmen = button(this, QStringLiteral("cmd_Aufnehmen"), Captions::Aufnehmen, 240, 2820, 1230, 315);
    m_paste = pictureButton(this, QStringLiteral("cmd_Paste"), Icons::paste(),
                            QStringLiteral("Zahlen aus Zwischenablage einfügen"), 1560, 2820, 375, 315);
    m_clearEntry = pictureButton(this, QStringLiteral("cmd_Löschen1"), Icons::clearEntry(),
                                 QStringLiteral("Eingabe leeren"), 2010, 2820, 375, 315);

    m_listHeading = label(this, QStringLiteral("txt_Tipps"), QStringLiteral("Tippzahlen                  Superzahl"),
                          240, 3180, 2700, 210);

    // Both models share one TipLists, one model for each view. Only one list is visible at a time,
    // and shownList() picks it from the sort menu's mark.
    TipLists& tips = m_state.tipLists();
    m_sortedModel = new TipListModel(tips, TipLists::View::Sorted, this);
    m_internalModel = new TipListModel(tips, TipLists::View::Internal, this);
    m_sortedList = listView(this, QStringLiteral("Liste_Tips"), m_sortedModel);
    m_internalList = listView(this, QStringLiteral("Liste_Tips2"), m_internalModel);
    for (QListView* list : {m_sortedList, m_internalList}) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        list->setPalette(palette);
        // Mouse presses reach the viewport, not the list view, so the filter goes there;
        // eventFilter takes the Ctrl+left clicks from it.
        list->viewport()->installEventFilter(this);
    }
    m_internalList->hide();

    m_tauschen = new QCheckBox(QStringLiteral("Reihenfolge tauschen"), this);
    m_tauschen->setObjectName(QStringLiteral("Check_Tauschen"));

    m_zufall = button(this, QStringLiteral("cmd_Zufall"), Captions::Zufallstipp, 120, 5235, 945, 330);
    m_loeschen = button(this, QStringLiteral("cmd_Löschen"), Captions::Loeschen, 1095, 5235, 840, 330);
    // Enabled only by a click on a list entry. Deleting, clearing, switching the sort and losing
    // the selection disable it again.
    m_loeschen->setEnabled(false);
    m_print = button(this, QStringLiteral("cmd_Print"), QStringLiteral("Drucken"), 1965, 5235, 930, 330);
    // Tab walks the ticket before the Superzahl, as the user fills them in.
    setTabOrder(m_fields[5], m_ticket);
    // With the earlier call this gives fields, then ticket, then Superzahl.
    setTabOrder(m_ticket, m_superzahl);
    arrange();
}

// Places what depends on the entry mode and the window's height.
void TipPanel::arrange() {
    // Twips come from place(); m_extraHeight is in pixels and is added afterwards to the panel,
    // the lists and what stands below them.
    const bool ticket = ticketMode();
    const int extra = m_extraHeight;
    // The frame is first set to its designed 5655 twips, then grown by the extra pixels; with an
    // extra of 120 it is the scaled 5655 twips plus 120 px.
    place(this, 120, 0, 3015, FrameHeight);
    resize(width(), height() + extra);
    place(m_fieldRow, 0, 435, 2340, 300);
    for (int i = 0; i < 6; ++i)
        place(m_fields[i], 120 + 360 * i, 0, 375, 285);
    m_ticket->arrange(480, 1080);
    // In number mode there is no ticket between the field row and the Superzahl, so the controls
    // move up: the caption goes to 600 twips instead of 2040.
    place(m_superzahlCaption, 2325, ticket ? 2040 : 600, 630, 390);
    place(m_superzahl, 2325, ticket ? 2460 : 1020, 630, 315);
    place(m_aufnehmen, 240, ticket ? 2820 : 1390, 1230, 315);
    place(m_paste, 1560, ticket ? 2820 : 1390, 375, 315);
    place(m_clearEntry, 2010, ticket ? 2820 : 1390, 375, 315);
    place(m_listHeading, 240, ticket ? 3180 : 1740, 2700, 210);
    for (QListView* list : {m_sortedList, m_internalList}) {
        // Both heights end just above the check box at 4950 twips: in ticket mode 3405 + 1530 =
        // 4935, in number mode 1965 + 2960 = 4925.
        place(list, 240, ticket ? 3405 : 1965, 2415, ticket ? 1530 : 2960);
        // The hidden list is grown as well, so a later sort switch can show it without another
        // arrange.
        list->resize(list->width(), list->height() + extra);
    }
    // What stands under the lists moves down with them.
    place(m_tauschen, 240, 4950, 2415, 240);
    place(m_zufall, 120, 5235, 945, 330);
    place(m_loeschen, 1095, 5235, 840, 330);
    place(m_print, 1965, 5235, 930, 330);
    // These are placed at fixed twips and then shifted by the same pixel amount the lists grew,
    // which keeps them under the lists.
    for (QWidget* widget : {static_cast<QWidget*>(m_tauschen), static_cast<QWidget*>(m_zufall),
                            static_cast<QWidget*>(m_loeschen), static_cast<QWidget*>(m_print)})
        widget->move(widget->x(), widget->y() + extra);
}

void TipPanel::setExtraHeight(int pixels) {
    // A negative request counts as 0, so the panel never gets smaller than its designed height;
    // -50 gives 0.
    m_extraHeight = qMax(0, pixels);
    arrange();
}

bool TipPanel::ticketMode() const {
    // The menu's check mark is the only record of the mode: entry 1 is the ticket.
    // TippEingabe_Click keeps it in step with the ticket's visibility.
    return m_menu.tippEingabe[1]->isChecked();
}

void TipPanel::connectHandlers() {
    for (int e = 0; e < 2; ++e)
        connect(m_menu.tippEingabe[e], &QAction::triggered, this, [this, e] { TippEingabe_Click(e); });
    connect(m_clearEntry, &QPushButton::clicked, this, &TipPanel::cmd_Loeschen1_Click);
    // The menu entry clears the entry exactly as the clear button does.
    connect(m_menu.tipClean[0], &QAction::triggered, this, &TipPanel::cmd_Loeschen1_Click);
    connect(m_aufnehmen, &QPushButton::clicked, this, &TipPanel::cmd_Aufnehmen_Click);
    for (int c = 0; c < 2; ++c)
        connect(m_menu.colorTipp[c], &QAction::triggered, this, [this, c] { ColorTipp_Click(c); });
    for (int k = 0; k < MaxGrenzeTipps::EntryCount; ++k)
        connect(m_menu.maxAnzahl[k], &QAction::triggered, this, [this, k] { Max_Anzahl_Click(k); });
    connect(m_loeschen, &QPushButton::clicked, this, &TipPanel::cmd_Loeschen_Click);
    connect(m_menu.toolLoeschen, &QAction::triggered, this, &TipPanel::cmd_Loeschen_Click);
    connect(m_menu.clean, &QAction::triggered, this, &TipPanel::Menue_Clean_Click);
    connect(m_zufall, &QPushButton::clicked, this, &TipPanel::cmd_Zufall_Click);
    connect(m_menu.toolAendern, &QAction::triggered, this, &TipPanel::Tool_Aendern_Click);
    connect(m_menu.zahlenEx, &QAction::triggered, this, &TipPanel::Zahlen_Ex_Click);
    connect(m_menu.zahlenIm, &QAction::triggered, this, &TipPanel::Zahlen_Im_Click);
    connect(m_paste, &QPushButton::clicked, this, &TipPanel::cmd_Paste_Click);
    connect(m_print, &QPushButton::clicked, this, &TipPanel::cmd_Print_Click);
    connect(m_ticket, &TicketWidget::boxClicked, this, &TipPanel::GeTipt_Click);
    for (int i = 0; i < 6; ++i)
        connect(m_fields[i], &EntryField::keyUp, this, [this, i](int code) { txt_TipEingabe_KeyUp(i, code); });
    // Releasing Enter in the Superzahl box adds the tip, as the Aufnehmen button does.
    connect(m_superzahl, &SuperzahlBox::enterReleased, this, &TipPanel::cmd_Aufnehmen_Click);

    // The handler runs after every change of the box's state, by the user or by start-up.
    connect(m_tauschen, &QCheckBox::toggled, this, [this] { Check_Tauschen_Click(); });
    for (int k = 0; k < 2; ++k)
        connect(m_menu.sort[k], &QAction::triggered, this, [this, k] { Menue_Sort_Click(k); });
    for (QListView* list : {m_sortedList, m_internalList}) {
        // Any plain click on an entry enables Löschen. A double click opens the tools menu at the
        // pointer, and its change entry leads to Tool_Aendern_Click.
        connect(list, &QListView::clicked, this, [this] { m_loeschen->setEnabled(true); });
        connect(list, &QListView::doubleClicked, this, [this] { m_menu.tools->popup(QCursor::pos()); });
    }
}

// ---------------------------------------------------------------- start-up

void TipPanel::load() {
    using Conversion::toInt;
    // Each setting is read as text and converted. A value outside what the step accepts leaves
    // that step's control as built, except for the entry mode, which falls back to the ticket.
    SettingsStore& store = m_state.store();

    // Order reversal; checking the box runs its handler on the still empty lists.
    if (const auto sort = toInt(store.read(Keys::Ziehung, Keys::Sort, QStringLiteral("0")));
        sort && (*sort == 0 || *sort == 1))
        m_tauschen->setChecked(*sort == 1);

    // Capacity limit: the checked entry and the limit.
    const int limitIndex =
        MaxGrenzeTipps::indexFromStored(store.read(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("1")));
    // Only the entry for the stored limit is checked here; the others keep whatever marks they
    // already had.
    m_menu.maxAnzahl[limitIndex]->setChecked(true);

    // Superzahl choices: empty, then 0 … 9.
    m_superzahl->clear();
    // The empty item at index 0 stands for no Superzahl and is what cmd_Loeschen1_Click selects.
    // The digits follow at indexes 1 to 10, so findText("7") gives 8.
    m_superzahl->addItem(QString());
    for (int i = 0; i <= 9; ++i)
        m_superzahl->addItem(QString::number(i));
    // The capacity limit matches the entry just checked, and Max_Anzahl_Click restores marks from
    // this value.
    m_state.capacity().setGrenze(MaxGrenzeTipps::limitOf(limitIndex));

    // Paints the stored colours before the mode switch below. That switch runs
    // cmd_Loeschen1_Click, which repaints the front boxes in the entry colour.
    paintEntryColours();

    // Entry mode. Anything but 0 or 1 means the default mode: skipping the step would leave no
    // mode checked, with the number fields and the ticket shown over each other.
    const auto mode = toInt(store.read(Keys::Ziehung, Keys::TippArt, QStringLiteral("1")));
    // Only a stored 0 chooses the number fields; 1, an unreadable value or any other number
    // chooses the ticket. TippEingabe_Click stores the choice again and clears the entry.
    TippEingabe_Click(mode && *mode == 0 ? 0 : 1);

    // List order.
    if (const auto order = toInt(store.read(Keys::Tolls, Keys::Sort, QStringLiteral("0")));
        order && (*order == 0 || *order == 1)) {
        // Both marks are set, because the menu's default marks are not relied on. For 0 nothing
        // more is needed: build left the sorted list visible.
        m_menu.sort[*order]->setChecked(true);
        m_menu.sort[1 - *order]->setChecked(false);
        if (m_menu.sort[1]->isChecked()) {
            m_internalList->show();
            m_sortedList->hide();
            m_state.setShownView(TipLists::View::Internal);
        }
    }
}

// Returns the texts of the caption, Zufall, Aufnehmen and Löschen, always in that order.
QStringList TipPanel::captions() const {
    return {m_caption->text(), m_zufall->text(), m_aufnehmen->text(), m_loeschen->text()};
}

// ---------------------------------------------------------------- tip lists

// The list models hear of every change from the lists themselves.
void TipPanel::Tips_Lesen() {
    // Rereads the lists from the store in the current reversal order, then lets AppState recount
    // them.
    m_state.tipLists().Tips_Lesen(m_state.store(), m_tauschen->isChecked());
    m_state.countTips();
}

void TipPanel::Check_Tauschen_Click() {
    const bool checked = m_tauschen->isChecked();
    // When the option cannot be stored, the box is set back with its signals blocked, so the
    // revert does not run this handler again and try another write.
    if (!m_state.storeOption(Keys::Ziehung, Keys::Sort, checked ? QStringLiteral("1") : QStringLiteral("0"))) {
        const QSignalBlocker quiet(m_tauschen);
        m_tauschen->setChecked(!checked);
        return;
    }
    // The state flag, then the lists' order, then a model reset, so both views redraw in full in
    // the new order.
    m_state.setTauschen(checked);
    m_state.tipLists().tauschen(checked);
    m_state.tipLists().resetModels();
}

void TipPanel::Menue_Sort_Click(int index) {
    // Any nonzero index is stored as "1".
    if (!m_state.store().write(Keys::Tolls, Keys::Sort, index != 0 ? QStringLiteral("1") : QStringLiteral("0"))) {
        // The menu has already toggled the clicked entry: the marks follow the list still shown.
        const int shown = m_sortedList->isHidden() ? 1 : 0;
        m_menu.sort[shown]->setChecked(true);
        m_menu.sort[1 - shown]->setChecked(false);
        return;
    }
    m_state.outdateEvaluation();
    // The newly shown list has its own selection, so a Löschen enabled for the old list would act
    // on the wrong view.
    m_loeschen->setEnabled(false);
    m_menu.sort[0]->setChecked(index == 0);
    m_menu.sort[1]->setChecked(index != 0);
    m_sortedList->setVisible(index == 0);
    m_internalList->setVisible(index != 0);
    m_state.setShownView(index == 0 ? TipLists::View::Sorted : TipLists::View::Internal);
}

// Remembers the shown list's selected text first, because reading the store again rebuilds the
// models and their current index. It then finds that text in the new lists. Nothing happens unless
// followStore returns true.
void TipPanel::followOtherCopies() {
    QListView* list = shownList();
    const QModelIndex current = list->currentIndex();
    const bool selected = current.isValid() && list->selectionModel()->isSelected(current);
    const QString text = current.data().toString();
    TipLists& tips = m_state.tipLists();
    if (!tips.followStore(m_state.store(), m_tauschen->isChecked()))
        return;
    // The last evaluation was of other lists.
    m_state.noteTipsChanged();
    const TipLists::View view = list == m_sortedList ? TipLists::View::Sorted : TipLists::View::Internal;
    // indexOf gives the first copy of a duplicated tip, and -1 when the tip is no longer there; in
    // that case Löschen is disabled.
    const int row = selected ? int(tips.texts(view).indexOf(text)) : -1;
    if (row >= 0)
        list->setCurrentIndex(list->model()->index(row, 0));
    else
        m_loeschen->setEnabled(false);
}

QListView* TipPanel::shownList() const {
    // Decided by the menu mark, not by visibility; Menue_Sort_Click and load keep the two in step.
    return m_menu.sort[0]->isChecked() ? m_sortedList : m_internalList;
}

QString TipPanel::selectedTipText() const {
    const QListView* list = shownList();
    const QModelIndex current = list->currentIndex();
    // An empty string means nothing is selected: no current entry, or one that is current but not
    // selected. Tool_Aendern_Click relies on this.
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return QString();
    return current.data().toString();
}

// Builds a '\r'-separated info text with the 1-based row; row 2 is shown as "Tipp Nummer: 3".
void TipPanel::listMousePress(QListView* list, QMouseEvent* event) {
    // Ctrl + left button: the detail view of the entry under the pointer (or the selected one).
    const QModelIndex hit = list->indexAt(event->position().toPoint());
    // A click on empty space keeps the earlier current entry, so its details are shown instead.
    if (hit.isValid())
        list->setCurrentIndex(hit);
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return;
    const QString tip = current.data().toString();
    const QString text = QStringLiteral("Tipp Nummer: ") + QString::number(current.row() + 1) + QLatin1Char('\r') +
                         QLatin1Char('\r') + QStringLiteral("Tipzahlen ") + TipText::numbersPart(tip) +
                         QLatin1Char('\r') + QStringLiteral("Superzahl ") + TipText::superzahlPart(tip);
    m_state.prompt().show(Message::info(text));
}

bool TipPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only a left press with Ctrl, and without Shift or Alt, is taken. It is consumed (true), so
    // the view does not change the selection itself. Every other event goes on to QGroupBox.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QListView* list : {m_sortedList, m_internalList}) {
            if (watched != list->viewport())
                continue;
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Masking leaves out any other modifier, such as Meta or the keypad flag, so they do
            // not spoil the comparison.
            const auto mods = mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            if (mouse->button() == Qt::LeftButton && mods == Qt::ControlModifier) {
                listMousePress(list, mouse);
                m_loeschen->setEnabled(true);
                return true;
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------- tip entry

void TipPanel::txt_TipEingabe_KeyUp(int index, int keyCode) {
    // at() checks the index. EntryKeys decides what the released key means for this field's text.
    EntryField* field = m_fields.at(size_t(index));
    const EntryKeys::KeyUp next = EntryKeys::keyUp(index, field->text(), keyCode);
    // When showRefusal reports a refusal it has shown its message, and focus stays where it is.
    if (field->showRefusal(next, m_state.prompt()))
        return;
    // A field target outside 0 to 5 is ignored rather than used as an index.
    if (next.action == EntryKeys::KeyUp::Action::FocusField && next.field >= 0 && next.field < int(m_fields.size()))
        m_fields[size_t(next.field)]->setFocus();
    else if (next.action == EntryKeys::KeyUp::Action::FocusSuperzahl)
        m_superzahl->setFocus();
}

// Makes front box `index` show its state in m_marks: the number or a bold red "X".
void TipPanel::showTicketMark(int index) {
    QLabel* box = m_ticket->box(index);
    const bool marked = m_marks.isMarked(index);
    // A marked box turns transparent, so the back box's ticket colour shows under the red "X".
    box->setAutoFillBackground(!marked);
    box->setText(marked ? QStringLiteral("X") : QString::number(index + 1));
    // Calls setFont only when boldness differs or the box's font does not yet set a weight of its
    // own, so a parent's font change cannot alter it; setting it every time would cost a font
    // resolve for each box.
    if (box->font().bold() != marked || !(box->font().resolveMask() & QFont::WeightResolved)) {
        QFont font = box->font();
        font.setBold(marked);
        box->setFont(font);
    }
    setOwnColours(box, {{QPalette::WindowText, marked ? QColor(Qt::red) : QColor(Qt::black)}});
}

void TipPanel::GeTipt_Click(int index) {
    // click() toggles the mark and returns false when another mark is not allowed; the box then
    // stays as it was.
    if (!m_marks.click(index)) {
        m_state.prompt().show(TicketMarks::tooManyMessage());
        return;
    }
    showTicketMark(index);
    // In ticket mode Aufnehmen is usable only once the marks are complete.
    m_aufnehmen->setEnabled(m_marks.complete());
}

void TipPanel::paintEntryColours() {
    // Gives nullopt for stored text that is not an integer, which leaves that group of boxes with
    // its old colours. The quint32 cast keeps the low 32 bits, so 4294967295 becomes -1 as qint32.
    const auto colour = [this](const QString& key, int fallback) -> std::optional<QColor> {
        const auto value = Conversion::toInteger(m_state.store().read(Keys::Ziehung, key, QString::number(fallback)));
        if (!value)
            return std::nullopt;
        return Colors::fromStored(qint32(quint32(*value)));
    };
    // The entry colour goes to front boxes 0 to 48, the field bases and the Superzahl box.
    if (const auto entry = colour(Keys::Color0, Keys::DefaultColor0)) {
        for (int i = 0; i < TicketWidget::Numbers; ++i)
            setOwnColours(m_ticket->box(i), {{QPalette::Window, *entry}});
        for (EntryField* field : m_fields)
            setOwnColours(field, {{QPalette::Base, *entry}});
        setOwnColours(m_superzahl, {{QPalette::Base, *entry}, {QPalette::Button, *entry}});
    }
    // The ticket colour goes to back boxes 49 to 97, which show through marked front boxes.
    if (const auto ticket = colour(Keys::Color1, Keys::DefaultColor1)) {
        for (int i = TicketWidget::Numbers; i < 2 * TicketWidget::Numbers; ++i)
            setOwnColours(m_ticket->box(i), {{QPalette::Window, *ticket}});
    }
}

void TipPanel::ColorTipp_Click(int index) {
    // Index 0 chooses the entry colour; any other index chooses the ticket colour.
    const QString& key = index == 0 ? Keys::Color0 : Keys::Color1;
    const int fallback = index == 0 ? Keys::DefaultColor0 : Keys::DefaultColor1;
    const auto stored = Conversion::toInteger(m_state.store().read(Keys::Ziehung, key, QString::number(fallback)));
    // The dialog starts from the stored colour, or from the default when the stored text is not a
    // number.
    const QColor initial = Colors::fromStored(stored ? qint32(quint32(*stored)) : fallback);
    const std::optional<QColor> chosen = m_state.platform().chooseColor(initial);
    // A cancelled dialog or an invalid colour stores nothing. A refused write skips the repaint,
    // so the screen keeps matching the store.
    if (!chosen || !chosen->isValid())
        return;
    if (!m_state.store().write(Keys::Ziehung, key, QString::number(Colors::toStored(*chosen))))
        return;
    paintEntryColours();
}

void TipPanel::TippEingabe_Click(int index) {
    const bool ticket = index != 0;
    // When storing fails, the marks are taken from the ticket's visibility, which undoes the
    // toggle the menu already made.
    if (!m_state.storeOption(Keys::Ziehung, Keys::TippArt, ticket ? QStringLiteral("1") : QStringLiteral("0"))) {
        m_menu.tippEingabe[0]->setChecked(m_ticket->isHidden());
        m_menu.tippEingabe[1]->setChecked(!m_ticket->isHidden());
        return;
    }
    m_menu.tippEingabe[0]->setChecked(!ticket);
    m_menu.tippEingabe[1]->setChecked(ticket);
    m_ticket->setVisible(ticket);
    for (EntryField* field : m_fields)
        field->setVisible(!ticket);
    // Must follow the mark changes above, because arrange() reads the mode from ticketMode().
    arrange();

    // Number mode always lets Aufnehmen run; in ticket mode the cmd_Loeschen1_Click below disables
    // it until the marks are complete.
    m_aufnehmen->setEnabled(!ticket);
    cmd_Loeschen1_Click();
}

// Empties the entry: the fields, the Superzahl (empty item), the marks and every front box.
void TipPanel::cmd_Loeschen1_Click() {
    for (EntryField* field : m_fields)
        field->clear();
    m_superzahl->setCurrentIndex(0);
    const auto stored =
        Conversion::toInteger(m_state.store().read(Keys::Ziehung, Keys::Color0, QString::number(Keys::DefaultColor0)));
    // An unreadable stored entry colour falls back to the default.
    const QColor entry = Colors::fromStored(stored ? qint32(quint32(*stored)) : Keys::DefaultColor0);
    m_marks.clear();
    for (int i = 0; i < TicketMarks::Numbers; ++i) {
        // Unmarked, in the entry colour: what showTicketMark would show, with the colours in one step.
        QLabel* box = m_ticket->box(i);
        // Because both roles are set here, showTicketMark's own setOwnColours call finds black
        // already set and changes nothing.
        setOwnColours(box, {{QPalette::Window, entry}, {QPalette::WindowText, QColor(Qt::black)}});
        showTicketMark(i);
    }
    // Focus is moved only when the window is visible, so nothing is focused while load runs this.
    if (window()->isVisible()) {
        if (ticketMode())
            m_ticket->setFocus();
        else
            m_fields[0]->setFocus();
    }
    // Clearing the marks makes them incomplete, so Aufnehmen waits for a full ticket again.
    if (ticketMode())
        m_aufnehmen->setEnabled(false);
}

// ---------------------------------------------------------------- capacity limit

void TipPanel::Max_Anzahl_Click(int index) {
    // Three cases refuse the change and restore the marks: a count refusal, a declined
    // confirmation and a failed write.
    MaxGrenzeTipps& capacity = m_state.capacity();
    // The menu has already toggled the clicked entry; a refusal puts the marks back.
    const auto restoreMarks = [this, &capacity] {
        for (int k = 0; k < MaxGrenzeTipps::EntryCount; ++k)
            m_menu.maxAnzahl[k]->setChecked(MaxGrenzeTipps::limitOf(k) == capacity.Grenze());
    };
    // The check uses the index and the current tip count; its message is shown as it comes.
    if (const auto refusal = MaxGrenzeTipps::countRefusal(index, m_state.tipLists().count())) {
        m_state.prompt().show(*refusal);
        restoreMarks();
        return;
    }
    const QString stored = m_state.store().read(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("1"));
    // Whether to ask depends on the new index and the stored one; the question names the entry by
    // its icon text.
    if (MaxGrenzeTipps::needsConfirmation(index, stored) &&
        m_state.prompt().show(MaxGrenzeTipps::confirmation(m_menu.maxAnzahl[index]->iconText())) !=
            Message::Button::Yes) {
        restoreMarks();
        return;
    }
    if (!m_state.store().write(Keys::Tolls, Keys::MaxGrenze, QString::number(index))) {
        restoreMarks();
        return;
    }
    // Unchecking every entry first leaves exactly one mark.
    for (QAction* entry : m_menu.maxAnzahl)
        entry->setChecked(false);
    m_menu.maxAnzahl[index]->setChecked(true);
    capacity.setGrenze(MaxGrenzeTipps::limitOf(index));
}

// ---------------------------------------------------------------- adding

void TipPanel::cmd_Aufnehmen_Click() {
    // Beeps on every call, including a paste and Enter in the Superzahl box.
    m_state.platform().beep();

    AddTip::Input input;
    input.ticketMode = ticketMode();
    for (int i = 0; i < 6; ++i)
        input.fields[i] = m_fields[i]->text();
    input.marked = m_marks.numbers();
    input.superzahl = m_superzahl->currentText();
    // Whether the lists are full is taken from the capacity limit and the current count.
    input.listFull = m_state.capacity().isFull(m_state.tipLists().count());

    const AddTip::Result result = AddTip::check(input);
    // Ticket mode locks Aufnehmen once the marks were collected. Number mode writes the check's
    // reworked field texts back, touching only the fields whose text changes.
    if (input.ticketMode) {
        if (result.collected)
            m_aufnehmen->setEnabled(false);
    } else {
        for (int i = 0; i < 6; ++i) {
            if (m_fields[i]->text() != result.fields[i])
                m_fields[i]->setText(result.fields[i]);
        }
    }
    if (result.message) {
        m_state.prompt().show(*result.message);
        // Focus goes to whatever the refusal names: the Superzahl box or the faulty field.
        if (result.refusedBy == AddTip::Check::Superzahl)
            m_superzahl->setFocus();
        else if (result.faultyField >= 0)
            m_fields[size_t(result.faultyField)]->setFocus();
        return;
    }

    const QString& tip = result.tipText;
    // A duplicate asks first; any answer but Yes keeps the entry for the user.
    if (m_state.tipLists().contains(tip) && m_state.prompt().show(AddTip::duplicateQuestion()) != Message::Button::Yes)
        return;

    // The lists take the tip only once the store has it; a refused write has shown its box and
    // leaves the entry as the user made it.
    if (!m_state.tipLists().add(m_state.store(), tip, m_tauschen->isChecked())) {
        // Aufnehmen may have been disabled above, so it is enabled again when the marks are still
        // complete.
        if (input.ticketMode)
            m_aufnehmen->setEnabled(m_marks.complete());
        return;
    }
    // Only after a stored tip is the entry cleared and the change noted.
    cmd_Loeschen1_Click();
    m_state.noteTipsChanged();
}

// ---------------------------------------------------------------- random tip

void TipPanel::cmd_Zufall_Click() {
    // Clearing first makes each GeTipt_Click below mark its box. Each number goes to the field and
    // to the ticket, so whichever mode is shown holds the tip; 17 marks box 16.
    cmd_Loeschen1_Click();
    const RandomTip tip = drawRandomTip(m_state.platform().random);
    for (int k = 0; k < 6; ++k) {
        m_fields[k]->setText(QString::number(tip.numbers[k]));
        GeTipt_Click(tip.numbers[k] - 1);
    }
    // The items are "", "0" … "9", so Superzahl 3 is found at index 4.
    m_superzahl->setCurrentIndex(m_superzahl->findText(QString::number(tip.superzahl)));
}

// ---------------------------------------------------------------- deleting

void TipPanel::cmd_Loeschen_Click() {
    // The question quotes the selected text, which is empty when nothing is selected.
    if (m_state.prompt().show(DeleteTips::deleteQuestion(selectedTipText())) != Message::Button::Yes)
        return;
    // Deletes what the shown list selects once the question is answered.
    QListView* list = shownList();
    const QString tip = selectedTipText();
    const QModelIndex current = list->currentIndex();
    // The row is remembered before removal, because the view's current index changes with the
    // model.
    const int row = current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
    // A failed removal changes nothing on screen.
    if (!m_state.tipLists().remove(m_state.store(), tip, DeleteTips::MaxTipIndex, m_tauschen->isChecked()))
        return;
    m_loeschen->setEnabled(false);
    m_state.noteTipsChanged();
    // The entry that moved up into the deleted one's place (or the new last one) is selected.
    const int rows = list->model()->rowCount();
    // The row is clamped to the new last row: deleting row 4 of 5 leaves 4 rows and selects row 3;
    // deleting row 1 selects the entry that moved up into row 1.
    if (row >= 0 && rows > 0)
        showTipRow(list, qMin(row, rows - 1));
}

void TipPanel::Menue_Clean_Click() {
    // Only after a Yes and a removal the store accepts are Löschen disabled and allTipsDeleted
    // emitted on AppState.
    if (m_state.prompt().show(DeleteTips::deleteAllQuestion()) != Message::Button::Yes)
        return;
    if (!m_state.tipLists().removeAll(m_state.store(), m_tauschen->isChecked()))
        return;
    m_loeschen->setEnabled(false);
    emit m_state.allTipsDeleted();
    m_state.noteTipsChanged();
}

// ---------------------------------------------------------------- editing

void TipPanel::Tool_Aendern_Click() {
    const QString tip = selectedTipText();
    // Reached through the pop-up of a double-clicked entry; without a selection there is nothing to change.
    if (tip.isEmpty())
        return;
    // The dialog is opened window-modal with open(), not exec(), and deletes itself on close. It
    // calls replaceEditedTip with the old and new text.
    auto* dialog =
        new EditTipDialog(window(), m_state.prompt(), tip, [this](const QString& oldText, const QString& newText) {
            return replaceEditedTip(oldText, newText);
        });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool TipPanel::replaceEditedTip(const QString& oldText, const QString& newText) {
    // replace returns the new rows in both views, or nothing when it refused; that gives false for
    // the dialog.
    const auto rows =
        m_state.tipLists().replace(m_state.store(), oldText, newText, DeleteTips::MaxTipIndex, m_tauschen->isChecked());
    if (!rows)
        return false;
    cmd_Loeschen1_Click();
    m_state.noteTipsChanged();
    // The changed tip may land far from the old one in the sorted view: show where it went.
    QListView* list = shownList();
    // The row belongs to the view on screen; -1 means the tip is not in it.
    const int row = list == m_sortedList ? rows->sorted : rows->internal;
    if (row >= 0)
        showTipRow(list, row);
    return true;
}

void TipPanel::showTipRow(QListView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->setCurrentIndex(index);
    // Scrolling needs the rows laid out, which the view does anyway before it paints next; asking
    // now would lay out every row of a long list once more.
    QTimer::singleShot(0, list, [list, wanted = QPersistentModelIndex(index)] {
        if (wanted.isValid())
            list->scrollTo(wanted);
    });
}

// ---------------------------------------------------------------- tip files

void TipPanel::Zahlen_Ex_Click() {
    Prompt& prompt = m_state.prompt();
    // With no tips there is nothing to export, and no dialog opens.
    if (m_state.tipLists().count() == 0) {
        prompt.show(DateiTools::exportImpossibleMessage());
        return;
    }
    const QString title = QStringLiteral("Lottozahlen speichern");
    const QString chosen = m_state.platform().saveFileName(
        {title, QDir::currentPath(), TipFile::DialogFilter, GermanDate::tipFileName(m_state.platform().now().date())});
    if (chosen.isEmpty())
        return;
    // When the extension had to be added, the dialog's overwrite check saw another name, so an
    // existing file under the new name is asked about here.
    const QString fileName = TipFile::withDefaultExtension(chosen);
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        prompt.show(DateiTools::replaceQuestion(fileName, title)) != Message::Button::Yes)
        return;

    DateiTools::ExportResult result;
    {
        // The wait cursor ends with the block, before the result message is shown.
        WaitCursor wait;
        result = DateiTools::Tips_Exportieren(m_state.store(), fileName);
    }
    prompt.show(result.message);
}

void TipPanel::Zahlen_Im_Click() {
    Prompt& prompt = m_state.prompt();
    TipLists& tips = m_state.tipLists();
    // Clearing happens only after a Yes, and Menue_Clean_Click then asks its own question before
    // anything is deleted.
    if (tips.count() > 0 && prompt.show(DateiTools::clearFirstQuestion()) == Message::Button::Yes)
        Menue_Clean_Click();
    const QString fileName = m_state.platform().openFileName(
        {QStringLiteral("Lottozahlen laden"), QDir::currentPath(), TipFile::DialogFilter, QString()});
    if (fileName.isEmpty())
        return;

    // An updated file of a syndicate holds the tips listed before: taking them again would count
    // every win and the stake twice.
    bool skipListed = false;
    if (const int listed = DateiTools::alreadyListed(fileName, tips); listed > 0)
        skipListed = prompt.show(DateiTools::skipListedQuestion(listed)) == Message::Button::Yes;

    // Decided after any clearing: 1 appends to the tips still listed, 0 when the lists are empty.
    const int anhaengen = tips.count() == 0 ? 0 : 1;
    DateiTools::ImportResult result;
    {
        WaitCursor wait;
        result = DateiTools::Tips_Importieren(m_state.store(), tips, fileName, anhaengen, m_state.capacity(),
                                              m_tauschen->isChecked(), skipListed);
    }
    // Some messages come before the views are reset and the change is noted, the rest after.
    for (const Message& message : std::as_const(result.beforeRefresh))
        prompt.show(message);
    tips.resetModels();
    m_state.noteTipsChanged();
    for (const Message& message : std::as_const(result.afterRefresh))
        prompt.show(message);
}

// ---------------------------------------------------------------- pasting a tip

void TipPanel::cmd_Paste_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    // An empty text is no tip, as for the draw's paste.
    if (!data || !data->hasText() || data->text().isEmpty()) {
        m_state.prompt().show(ClipboardTip::noTextMessage());
        return;
    }
    // Parsing gives six number texts and a Superzahl text, or nothing when the text is not usable.
    const auto tip = ClipboardTip::parse(clipboard->text());
    if (!tip) {
        m_state.prompt().show(ClipboardTip::unusableMessage(clipboard->text()));
        return;
    }

    if (!ticketMode()) {
        // Number mode puts the texts into the fields as they are; the add check below judges them.
        for (int i = 0; i < 6; ++i)
            m_fields[i]->setText(tip->numbers[size_t(i)]);
    } else {
        // Exactly as if the user clicked the boxes: a number marked before is unmarked again.
        for (const QString& number : tip->numbers)
            GeTipt_Click(number.toInt() - 1);
    }
    // findText gives -1 for a Superzahl that is not an item, and that leaves the box empty.
    m_superzahl->setCurrentIndex(m_superzahl->findText(tip->superzahl));
    // The clipboard is emptied before the tip is added, whatever the add's outcome.
    clipboard->clear();
    cmd_Aufnehmen_Click();
}

// ---------------------------------------------------------------- printing

void TipPanel::cmd_Print_Click() {
    Prompt& prompt = m_state.prompt();
    // Nothing is printed without a Yes.
    if (prompt.show(PrintLayout::question()) != Message::Button::Yes)
        return;
    const TipLists& tips = m_state.tipLists();
    // The printout follows the order of the view on screen.
    const QStringList& shown = tips.texts(m_state.shownView());
    const QList<PrintLine> lines = PrintLayout::lines(shown, tips.count(), Program::Website);

    const PrintHeader header{Program::Title, m_state.platform().now().date()};
    DefaultPrinter& printer = m_state.defaultPrinter();
    // `available` may be an empty function, so it is checked before it is called.
    if (printer.available && printer.available()) {
        // The system's print dialog: printer, pages and copies; cancelling prints nothing.
        QPrinter device(QPrinter::HighResolution);
        // The page count is given to the dialog for its page range; cancelling returns here.
        if (!m_state.platform().choosePrinter(device, TipPrinter::pageCount(device, lines, header)))
            return;
        // A printer that fails says so itself; the program reports nothing.
        WaitCursor wait;
        printer.print(device, lines, header);
        return;
    }

    // No printer on this system: the same printout as a PDF file instead of nothing at all.
    const QString title = QStringLiteral("Kein Drucker vorhanden – Tippliste als PDF speichern");
    const QString chosen = m_state.platform().saveFileName(
        {title, QDir::currentPath(), QStringLiteral("PDF-Datei (*.pdf)"), QStringLiteral("Tippliste.pdf")});
    if (chosen.isEmpty())
        return;
    // Adds ".pdf" when the chosen name lacks it; an existing file under the extended name is asked
    // about below.
    const QString fileName = TipFile::withExtension(chosen, PdfExtension);
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        prompt.show(DateiTools::replaceQuestion(fileName, title)) != Message::Button::Yes)
        return;

    QString error;
    bool saved = false;
    {
        WaitCursor wait;
        saved = TipPrinter::saveAsPdf(fileName, lines, &error, header);
    }
    // Only a failed save is reported, and the error text is appended to it.
    if (!saved)
        prompt.show(Message::info(QStringLiteral("Das Speichern war Fehlerhaft.") + QLatin1Char('\r') +
                                      QStringLiteral("Fehler: ") + error,
                                  QStringLiteral("Drucken"), Message::Icon::Exclamation));
}
