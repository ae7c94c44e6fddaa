#include "ui/superzahl_box.h"

#include <QKeyEvent>

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

SuperzahlBox::SuperzahlBox(const QString& objectName, QWidget* parent)
    : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(false);
}

void SuperzahlBox::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat())
        m_enterDown = true;
    QComboBox::keyPressEvent(event);
}

void SuperzahlBox::keyReleaseEvent(QKeyEvent* event) {
    QComboBox::keyReleaseEvent(event);
    if (!isEnter(event) || event->isAutoRepeat())
        return;
    const bool pressedHere = m_enterDown;
    m_enterDown = false;
    if (pressedHere)
        emit enterReleased();
}

void SuperzahlBox::focusOutEvent(QFocusEvent* event) {
    m_enterDown = false;
    QComboBox::focusOutEvent(event);
}
