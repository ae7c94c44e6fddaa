/*
 * Handles entering, adding, changing and deleting tips. A tip is entered either in six number
 * fields or by marking boxes of the GeTipt ticket, and TippEingabe chooses between the two. Both
 * modes end in cmd_Aufnehmen_Click, which passes the entry through AddTip::check and then to
 * m_tips. Keys and mouse clicks reach the handlers through entryEventFilter, which acts on key
 * release as EntryKeys::keyUp decides. m_marks holds the ticket marks and m_capacity the tip
 * limit; most handlers write the setting first and change the widgets only once the store has
 * taken it.
 */
#include "ui/main_window.h"

#include "app/conversion.h"
#include "app/program.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/add_tip.h"
#include "tips/delete_tips.h"
#include "tips/entry_keys.h"
#include "tips/random_tip.h"
#include "ui/colors.h"
#include "ui/edit_tip_dialog.h"
#include "ui/prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

using Program::twips;

// One digits-only validator serves every entry field; null slots of txt_TipEingabe are skipped.
void MainWindow::connectEntryHandlers() {
    for (int e = 0; e < 2; ++e)
        connect(TippEingabe[e], &QAction::triggered, this, [this, e] { TippEingabe_Click(e); });
    connect(cmd_Loeschen1, &QPushButton::clicked, this, &MainWindow::cmd_Loeschen1_Click);
    connect(Menue_TipClean[0], &QAction::triggered, this, &MainWindow::cmd_Loeschen1_Click);
    connect(cmd_Aufnehmen, &QPushButton::clicked, this, &MainWindow::cmd_Aufnehmen_Click);
    for (int c = 0; c < 2; ++c)
        connect(ColorTipp[c], &QAction::triggered, this, [this, c] { ColorTipp_Click(c); });
    for (int k = 0; k < MaxGrenzeTipps::EntryCount; ++k)
        connect(Max_Anzahl[k], &QAction::triggered, this, [this, k] { Max_Anzahl_Click(k); });
    connect(cmd_Loeschen, &QPushButton::clicked, this, &MainWindow::cmd_Loeschen_Click);
    connect(Tool_Loeschen, &QAction::triggered, this, &MainWindow::cmd_Loeschen_Click);
    connect(Menue_Clean, &QAction::triggered, this, &MainWindow::Menue_Clean_Click);
    connect(cmd_Zufall, &QPushButton::clicked, this, &MainWindow::cmd_Zufall_Click);
    connect(Tool_Aendern, &QAction::triggered, this, &MainWindow::Tool_Aendern_Click);

    // Digits only, also when text is pasted in; the key filter below drops typed letters.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* field : txt_TipEingabe) {
        if (field)
            field->setValidator(digits);
    }
}

// Returns the position of watched in txt_TipEingabe, or -1 for any other object; null slots never
// match.
int MainWindow::entryFieldIndex(const QObject* watched) const {
    for (int i = 0; i < int(txt_TipEingabe.size()); ++i) {
        if (txt_TipEingabe[i] && watched == txt_TipEingabe[i])
            return i;
    }
    return -1;
}

namespace {

// The key code the key-up rules work with: main-keyboard digits 48–57, keypad digits 96–105.
int keyCodeOf(const QKeyEvent* event) {
    // Digits are told apart by the keypad modifier: Key_5 gives KeypadDigit0 + 5 on the keypad and
    // Digit0 + 5 on the main keyboard. Any key other than a digit, Backspace or Enter gives -1.
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        return event->modifiers().testFlag(Qt::KeypadModifier) ? EntryKeys::KeypadDigit0 + digit
                                                               : EntryKeys::Digit0 + digit;
    }
    if (key == Qt::Key_Backspace)
        return EntryKeys::Backspace;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return EntryKeys::Enter;
    return -1;
}

} // namespace

// Key presses only filter, key releases act, and mouse releases click ticket boxes. Returning true
// swallows the event; every other path lets it through to the widget.
bool MainWindow::entryEventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool field = entryFieldIndex(watched) >= 0;
        if (keyCodeOf(key) == EntryKeys::Enter && (field || watched == txt_TipEingabeS))
            m_enterPressedOn = watched;
        if (!field)
            return false;
        const QString text = key->text();
        for (QChar c : text) {
            // Every printable character of the key text must pass EntryKeys::passesKeyPress, or
            // the whole press is dropped. Characters that are not printable, such as Backspace,
            // are not checked.
            if (c.isPrint() && !EntryKeys::passesKeyPress(c))
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        if (keyCodeOf(key) == EntryKeys::Enter) {
            // Only an Enter pressed here counts: the release of the Enter that closed a message
            // box lands on the field that gets the focus back and must not run its handler again.
            const bool pressedHere = m_enterPressedOn == watched;
            m_enterPressedOn = nullptr;
            if (!pressedHere)
                return false;
        }
        if (watched == txt_TipEingabeS) {
            txt_TipEingabeS_KeyUp(keyCodeOf(key));
            return false;
        }
        if (const int index = entryFieldIndex(watched); index >= 0)
            txt_TipEingabe_KeyUp(index, keyCodeOf(key));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        for (int i = 0; i < TicketMarks::Numbers; ++i) {
            if (watched != GeTipt[i])
                continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release must be of the left button and inside the box, so pressing on a box and
            // moving off it before letting go clicks nothing. Any release on a box is swallowed.
            if (mouse->button() == Qt::LeftButton && GeTipt[i]->rect().contains(mouse->position().toPoint()))
                GeTipt_Click(i);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------- tip entry

void MainWindow::txt_TipEingabe_KeyUp(int index, int keyCode) {
    QLineEdit* field = txt_TipEingabe.at(index);
    if (!field)
        return;
    const EntryKeys::KeyUp next = EntryKeys::keyUp(index, field->text(), keyCode);
    // TooHigh clears the field and leaves the focus where it is; Zero also puts the focus back in
    // the field.
    switch (next.action) {
    case EntryKeys::KeyUp::Action::None:
        break;
    case EntryKeys::KeyUp::Action::TooHigh:
        m_prompt.show(TipNumbers::tooHighMessage());
        field->clear();
        break;
    case EntryKeys::KeyUp::Action::Zero:
        m_prompt.show(TipNumbers::zeroMessage());
        field->clear();
        field->setFocus();
        break;
    case EntryKeys::KeyUp::Action::FocusField: {
        QLineEdit* following = txt_TipEingabe.at(next.field);
        // A disabled Zusatzzahl field (draws without one) is passed over.
        if (following && !following->isEnabled() && next.field + 1 < int(txt_TipEingabe.size()))
            following = txt_TipEingabe.at(next.field + 1);
        if (following)
            following->setFocus();
        break;
    }
    case EntryKeys::KeyUp::Action::FocusSuperzahl:
        txt_TipEingabeS->setFocus();
        break;
    case EntryKeys::KeyUp::Action::EvaluateDraw:
        cmd_Ziehung_Click();
        break;
    }
}

// Enter on the Superzahl box adds the tip; other keys there do nothing.
void MainWindow::txt_TipEingabeS_KeyUp(int keyCode) {
    if (keyCode == EntryKeys::Enter)
        cmd_Aufnehmen_Click();
}

void MainWindow::showTicketMark(int index) {
    QLabel* box = GeTipt[index];
    const bool marked = m_marks.isMarked(index);
    // A marked box turns transparent, so the back box's ticket colour shows under the red "X".
    box->setAutoFillBackground(!marked);
    box->setText(marked ? QStringLiteral("X") : QString::number(index + 1));
    QFont font = box->font();
    font.setBold(marked);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, marked ? QColor(Qt::red) : QColor(Qt::black));
    box->setPalette(palette);
}

void MainWindow::GeTipt_Click(int index) {
    // When m_marks refuses the click, the box stays as it was. The add button is usable only while
    // the marks are complete.
    if (!m_marks.click(index)) {
        m_prompt.show(TicketMarks::tooManyMessage());
        return;
    }
    showTicketMark(index);
    cmd_Aufnehmen->setEnabled(m_marks.complete());
}

void MainWindow::paintEntryColours() {
    // A stored colour that does not read as an integer gives nullopt and leaves that colour as it
    // is. A readable one is narrowed through quint32 to qint32 before Colors::fromStored.
    const auto colour = [this](const QString& key, int fallback) -> std::optional<QColor> {
        const auto value = Conversion::toInteger(m_store.read(Keys::Ziehung, key, QString::number(fallback)));
        if (!value)
            return std::nullopt;
        return Colors::fromStored(qint32(quint32(*value)));
    };
    const auto paint = [](QWidget* widget, QPalette::ColorRole role, const QColor& color) {
        QPalette palette = widget->palette();
        palette.setColor(role, color);
        widget->setPalette(palette);
    };
    // The entry colour paints boxes 0 to 48, the six number fields and the Superzahl box; the
    // ticket colour paints boxes 49 to 97. Each colour is applied only if it reads.
    if (const auto entry = colour(Keys::Color0, Keys::DefaultColor0)) {
        for (int i = 0; i < 49; ++i)
            paint(GeTipt[i], QPalette::Window, *entry);
        for (int i = 0; i < 6; ++i)
            paint(txt_TipEingabe[i], QPalette::Base, *entry);
        paint(txt_TipEingabeS, QPalette::Base, *entry);
        paint(txt_TipEingabeS, QPalette::Button, *entry);
    }
    if (const auto ticket = colour(Keys::Color1, Keys::DefaultColor1)) {
        for (int i = 49; i < 98; ++i)
            paint(GeTipt[i], QPalette::Window, *ticket);
    }
}

// Index 0 edits the entry colour and any other index the ticket colour. The dialog starts at the
// stored colour, or at the default if the stored text is unreadable. A cancelled or invalid
// choice, or a refused write, leaves the store and the widgets unchanged.
void MainWindow::ColorTipp_Click(int index) {
    const QString& key = index == 0 ? Keys::Color0 : Keys::Color1;
    const int fallback = index == 0 ? Keys::DefaultColor0 : Keys::DefaultColor1;
    const auto stored = Conversion::toInteger(m_store.read(Keys::Ziehung, key, QString::number(fallback)));
    const QColor initial = Colors::fromStored(stored ? qint32(quint32(*stored)) : fallback);
    const std::optional<QColor> chosen = m_platform.chooseColor(initial);
    if (!chosen || !chosen->isValid())
        return;
    if (!m_store.write(Keys::Ziehung, key, QString::number(Colors::toStored(*chosen))))
        return;
    paintEntryColours();
}

void MainWindow::TippEingabe_Click(int index) {
    const bool ticket = index != 0;
    // When the store refuses the mode, both check marks are set back from whether the ticket is
    // shown, which the failed click has not touched.
    if (!storeOption(Keys::Ziehung, Keys::TippArt, ticket ? QStringLiteral("1") : QStringLiteral("0"))) {
        TippEingabe[0]->setChecked(GeTipt[0]->isHidden());
        TippEingabe[1]->setChecked(!GeTipt[0]->isHidden());
        return;
    }
    TippEingabe[0]->setChecked(!ticket);
    TippEingabe[1]->setChecked(ticket);
    for (QLabel* box : GeTipt)
        box->setVisible(ticket);
    for (int i = 0; i < 6; ++i)
        txt_TipEingabe[i]->setVisible(!ticket);

    // Tops are in twips and depend on the mode. In ticket mode everything below the ticket sits
    // lower, for example txt_Superzahl at 2040 instead of 600, and the tip lists shrink from 2960
    // to 1530 high.
    const auto moveTop = [](QWidget* widget, int top) { widget->move(widget->x(), twips(top)); };
    moveTop(txt_Superzahl, ticket ? 2040 : 600);
    moveTop(txt_TipEingabeS, ticket ? 2460 : 1020);
    for (QWidget* widget :
         {static_cast<QWidget*>(cmd_Aufnehmen), static_cast<QWidget*>(cmd_Paste), static_cast<QWidget*>(cmd_Loeschen1)})
        moveTop(widget, ticket ? 2820 : 1390);
    moveTop(txt_Tipps, ticket ? 3180 : 1740);
    for (QListView* list : {Liste_Tips, Liste_Tips2})
        list->setGeometry(list->x(), twips(ticket ? 3405 : 1965), list->width(), twips(ticket ? 1530 : 2960));

    // In ticket mode the add button waits for complete marks; cmd_Loeschen1_Click then empties
    // both kinds of entry.
    cmd_Aufnehmen->setEnabled(!ticket);
    cmd_Loeschen1_Click();
}

// Clears both entry modes at once: the fields, the Superzahl (index 0) and every ticket mark. Each
// box is redrawn and repainted in the stored entry colour, or in its default.
void MainWindow::cmd_Loeschen1_Click() {
    for (int i = 0; i < 6; ++i)
        txt_TipEingabe[i]->clear();
    txt_TipEingabeS->setCurrentIndex(0);
    const auto stored =
        Conversion::toInteger(m_store.read(Keys::Ziehung, Keys::Color0, QString::number(Keys::DefaultColor0)));
    const QColor entry = Colors::fromStored(stored ? qint32(quint32(*stored)) : Keys::DefaultColor0);
    m_marks.clear();
    for (int i = 0; i < TicketMarks::Numbers; ++i) {
        showTicketMark(i);
        QPalette palette = GeTipt[i]->palette();
        palette.setColor(QPalette::Window, entry);
        GeTipt[i]->setPalette(palette);
    }
    if (isVisible())
        txt_TipEingabe[0]->setFocus();
    if (TippEingabe[1]->isChecked())
        cmd_Aufnehmen->setEnabled(false);
}

// ---------------------------------------------------------------- capacity limit

void MainWindow::Max_Anzahl_Click(int index) {
    // The menu has already toggled the clicked entry; a refusal puts the marks back.
    const auto restoreMarks = [this] {
        // Marks are rebuilt from the limit still in force, so each entry whose limit equals
        // m_capacity.Grenze() is checked and the others are not.
        for (int k = 0; k < MaxGrenzeTipps::EntryCount; ++k)
            Max_Anzahl[k]->setChecked(MaxGrenzeTipps::limitOf(k) == m_capacity.Grenze());
    };
    // The checks run in this order: first a limit ruled out by the current tip count, then a
    // confirmation where MaxGrenzeTipps asks for one against the stored choice (default "1"), then
    // the write. Only after all three does the menu show the single new mark and m_capacity take
    // the new limit.
    if (const auto refusal = MaxGrenzeTipps::countRefusal(index, m_tips.count())) {
        m_prompt.show(*refusal);
        restoreMarks();
        return;
    }
    const QString stored = m_store.read(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("1"));
    if (MaxGrenzeTipps::needsConfirmation(index, stored) &&
        m_prompt.show(MaxGrenzeTipps::confirmation(Max_Anzahl[index]->text())) != Message::Button::Yes) {
        restoreMarks();
        return;
    }
    if (!m_store.write(Keys::Tolls, Keys::MaxGrenze, QString::number(index))) {
        restoreMarks();
        return;
    }
    for (QAction* entry : Max_Anzahl)
        entry->setChecked(false);
    Max_Anzahl[index]->setChecked(true);
    m_capacity.setGrenze(MaxGrenzeTipps::limitOf(index));
}

// ---------------------------------------------------------------- adding

void MainWindow::cmd_Aufnehmen_Click() {
    m_platform.beep();

    AddTip::Input input;
    input.ticketMode = !TippEingabe[0]->isChecked();
    for (int i = 0; i < 6; ++i)
        input.fields[i] = txt_TipEingabe[i]->text();
    input.marked = m_marks.numbers();
    input.superzahl = txt_TipEingabeS->currentText();
    input.listFull = m_capacity.isFull(m_tips.count());

    const AddTip::Result result = AddTip::check(input);
    // In ticket mode the button is disabled once the check reports the marks collected. In field
    // mode the checked texts replace the typed ones wherever they differ, even when the tip is
    // then refused.
    if (input.ticketMode) {
        if (result.collected)
            cmd_Aufnehmen->setEnabled(false);
    } else {
        for (int i = 0; i < 6; ++i) {
            if (txt_TipEingabe[i]->text() != result.fields[i])
                txt_TipEingabe[i]->setText(result.fields[i]);
        }
    }
    if (result.message) {
        m_prompt.show(*result.message);
        // A refusal puts the focus on the Superzahl box or on the field the check names; a
        // faultyField below 0 leaves the focus where it is.
        if (result.refusedBy == AddTip::Check::Superzahl)
            txt_TipEingabeS->setFocus();
        else if (result.faultyField >= 0)
            txt_TipEingabe[result.faultyField]->setFocus();
        return;
    }

    const QString& tip = result.tipText;
    if (m_tips.contains(tip) && m_prompt.show(AddTip::duplicateQuestion()) != Message::Button::Yes)
        return;

    // The lists take the tip only once the store has it; a refused write has shown its box and
    // leaves the entry as the user made it.
    if (!m_tips.add(m_store, tip, Check_Tauschen->isChecked())) {
        // In ticket mode the button's state follows the marks again, since the check may have
        // disabled it.
        if (input.ticketMode)
            cmd_Aufnehmen->setEnabled(m_marks.complete());
        return;
    }
    cmd_Loeschen1_Click();
    setTipCountPanel();
    if (TippEingabe[0]->isChecked())
        txt_TipEingabe[0]->setFocus();
    // m_trefferlisten no longer matches the tip positions, so the hit-list buttons are disabled.
    setZeigenEnabled(false);
}

// ---------------------------------------------------------------- random tip

void MainWindow::cmd_Zufall_Click() {
    cmd_Loeschen1_Click();
    // Each drawn number n is typed into field k and also marks box n - 1 through GeTipt_Click, so
    // 17 marks box 16 and both entry modes show the tip. If the Superzahl is not in the box,
    // findText returns -1, which leaves no entry selected.
    const RandomTip tip = drawRandomTip(m_platform.random);
    for (int k = 0; k < 6; ++k) {
        txt_TipEingabe[k]->setText(QString::number(tip.numbers[k]));
        GeTipt_Click(tip.numbers[k] - 1);
    }
    txt_TipEingabeS->setCurrentIndex(txt_TipEingabeS->findText(QString::number(tip.superzahl)));
}

// ---------------------------------------------------------------- deleting

void MainWindow::cmd_Loeschen_Click() {
    if (m_prompt.show(DeleteTips::deleteQuestion(selectedTipText())) != Message::Button::Yes)
        return;
    // Deletes what the shown list selects once the question is answered.
    QListView* list = shownList();
    const QString tip = selectedTipText();
    const QModelIndex current = list->currentIndex();
    // A current index that is not also selected counts as no row, so nothing is reselected after
    // the delete.
    const int row = current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
    if (!m_tips.remove(m_store, tip, DeleteTips::MaxTipIndex, Check_Tauschen->isChecked()))
        return;
    setTipCountPanel();
    cmd_Loeschen->setEnabled(false);
    setZeigenEnabled(false);
    // The entry that moved up into the deleted one's place (or the new last one) is selected.
    const int rows = list->model()->rowCount();
    // Deleting row 4 of five rows leaves four, so qMin(4, 3) selects row 3, the new last one.
    if (row >= 0 && rows > 0)
        showTipRow(list, qMin(row, rows - 1));
}

void MainWindow::Menue_Clean_Click() {
    if (m_prompt.show(DeleteTips::deleteAllQuestion()) != Message::Button::Yes)
        return;
    if (!m_tips.removeAll(m_store, Check_Tauschen->isChecked()))
        return;
    cmd_Loeschen->setEnabled(false);
    for (int k = 0; k < 8; ++k)
        Label_Auswerter[k]->setText(QStringLiteral("0"));
    setTipCountPanel();
}

// ---------------------------------------------------------------- editing

void MainWindow::Tool_Aendern_Click() {
    const QString tip = selectedTipText();
    // Reached through the pop-up of a double-clicked entry; without a selection there is nothing to change.
    if (tip.isEmpty())
        return;
    // The dialog is opened without blocking and deletes itself when it closes.
    auto* dialog = new EditTipDialog(*this, tip);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool MainWindow::replaceEditedTip(const QString& oldText, const QString& newText) {
    // A failed replace returns false with every widget as it was. A successful one clears the
    // entry, updates the count, disables the hit-list buttons and selects the new row in the shown
    // list: the sorted row for Liste_Tips and the internal row otherwise.
    const auto rows = m_tips.replace(m_store, oldText, newText, DeleteTips::MaxTipIndex, Check_Tauschen->isChecked());
    if (!rows)
        return false;
    cmd_Loeschen1_Click();
    setTipCountPanel();
    setZeigenEnabled(false);
    // The changed tip may land far from the old one in the sorted view: show where it went.
    QListView* list = shownList();
    const int row = list == Liste_Tips ? rows->sorted : rows->internal;
    if (row >= 0)
        showTipRow(list, row);
    return true;
}

// The current row is set at once. The scroll is queued with list as its context object, so it is
// dropped if the list is destroyed first, and skipped if the row has gone by the time it runs.
void MainWindow::showTipRow(QListView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->setCurrentIndex(index);
    // Scrolling needs the rows laid out, which the view does anyway before it paints next; asking
    // now would lay out every row of a long list once more.
    QTimer::singleShot(0, list, [list, wanted = QPersistentModelIndex(index)] {
        if (wanted.isValid())
            list->scrollTo(wanted);
    });
}
