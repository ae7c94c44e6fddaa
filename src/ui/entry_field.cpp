/*
 * Implements the digit field for tip entry and the draw. keyPressEvent drops printable characters
 * that EntryKeys rejects and lets EnterPress note an Enter that went down here. keyReleaseEvent
 * maps the released key to an EntryKeys code and emits keyUp. It skips auto-repeats and any Enter
 * that went down on another control. showRefusal shows the TooHigh or Zero message and empties the
 * field.
 */
#include "ui/entry_field.h"

#include "tips/tip_numbers.h"
#include "ui/control_names.h"
#include "ui/prompt.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

EntryField::EntryField(const QString& objectName, int maxLength, QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(objectName);
    setMaxLength(maxLength);
    setAlignment(Qt::AlignCenter);
    // Digits only, also when text is pasted in; keyPressEvent drops typed letters.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

int EntryField::keyCodeOf(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        // Keypad and main-row digits get separate codes: keypad 3 gives KeypadDigit0 + 3, the
        // row's 3 gives Digit0 + 3.
        return event->modifiers().testFlag(Qt::KeypadModifier) ? EntryKeys::KeypadDigit0 + digit
                                                               : EntryKeys::Digit0 + digit;
    }
    if (key == Qt::Key_Backspace)
        return EntryKeys::Backspace;
    if (EnterPress::isEnter(event))
        return EntryKeys::Enter;
    return -1;
}

bool EntryField::showRefusal(const EntryKeys::KeyUp& next, Prompt& prompt) {
    switch (next.action) {
    case EntryKeys::KeyUp::Action::TooHigh:
        prompt.show(TipNumbers::tooHighMessage());
        clear();
        return true;
    // Unlike TooHigh, Zero also takes the focus back into the field.
    case EntryKeys::KeyUp::Action::Zero:
        prompt.show(TipNumbers::zeroMessage());
        clear();
        setFocus();
        return true;
    default:
        return false;
    }
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    for (QChar c : event->text()) {
        if (c.isPrint() && !EntryKeys::passesKeyPress(c)) {
            event->accept();
            return;
        }
    }
    m_enter.pressed(event);
    QLineEdit::keyPressEvent(event);
}

void EntryField::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    // A held key reports only its last, real release.
    if (event->isAutoRepeat())
        return;
    const int code = keyCodeOf(event);
    // An Enter whose press was not seen here, such as the one that closed a message box, is not
    // reported.
    if (code == EntryKeys::Enter && !m_enter.released(event))
        return;
    // Unknown keys are reported too, with code -1.
    emit keyUp(code);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    // Any Enter still down belongs to the control that takes the focus.
    m_enter.forget();
    QLineEdit::focusOutEvent(event);
}
