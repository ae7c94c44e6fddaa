#pragma once

#include "tips/entry_keys.h"
#include "ui/enter_press.h"

#include <QLineEdit>

class Prompt;
class QKeyEvent;

// A number field of the tip entry or the draw. It drops typed characters other than digits and
// reports each key that comes up in it, as the key-up rules expect. An Enter counts only when it
// also went down in this field: the release of the Enter that closed a message box lands on the
// field that gets the focus back and must not act again.
class EntryField : public QLineEdit {
    Q_OBJECT

public:
    EntryField(const QString& objectName, int maxLength, QWidget* parent);

    // The key code of the key-up rules for `event`, -1 for keys they do not know.
    static int keyCodeOf(const QKeyEvent* event);

    // Shows the refusal `next` asks for and empties the field; false when `next` is none.
    bool showRefusal(const EntryKeys::KeyUp& next, Prompt& prompt);

signals:
    void keyUp(int keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EnterPress m_enter;
};
