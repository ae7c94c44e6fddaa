#pragma once

#include <QKeyEvent>

#include <utility>

// Whether a released Enter also went down on the same control. The release of the Enter that
// closed a message box or pressed a button lands on the control that gets the focus next and
// must not act again there.
class EnterPress {
public:
    static bool isEnter(const QKeyEvent* event) {
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }
    void pressed(const QKeyEvent* event) {
        if (isEnter(event) && !event->isAutoRepeat())
            m_down = true;
    }
    // True for the release of an Enter that went down here.
    bool released(const QKeyEvent* event) {
        if (!isEnter(event) || event->isAutoRepeat())
            return false;
        return std::exchange(m_down, false);
    }
    // The focus left: a release arriving later went down elsewhere.
    void forget() { m_down = false; }

private:
    bool m_down = false;
};
