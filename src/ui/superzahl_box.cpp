/*
 * Emits enterReleased only when an Enter press and its release both happen in this combo box, as
 * tracked by EnterPress.
 */
#include "ui/superzahl_box.h"

#include <QKeyEvent>

SuperzahlBox::SuperzahlBox(const QString& objectName, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(false);
}

void SuperzahlBox::keyPressEvent(QKeyEvent* event) {
    m_enter.pressed(event);
    QComboBox::keyPressEvent(event);
}

void SuperzahlBox::keyReleaseEvent(QKeyEvent* event) {
    QComboBox::keyReleaseEvent(event);
    if (m_enter.released(event))
        emit enterReleased();
}

void SuperzahlBox::focusOutEvent(QFocusEvent* event) {
    // Losing focus drops a pending press, so a release after coming back does not count.
    m_enter.forget();
    QComboBox::focusOutEvent(event);
}
