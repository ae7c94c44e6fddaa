/*
 * Draws the lotto ticket, placed in twips, with a keyboard cursor. Each number has a framed,
 * clickable front label and an unframed back label in the same place. The back labels are created
 * first, so they lie below the front ones. arrange places both sets and sizes the widget. A mouse
 * release on a front box, or Space, emits boxClicked with the 0-based index. Arrow keys, Home and
 * End move m_current, and a FocusFrame child drawn over the current box is visible only while the
 * widget has focus.
 */
#include "ui/ticket_widget.h"

#include "ui/control_names.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using Controls::indexed;
using Controls::tw;

namespace {

constexpr int Pitch = 240; // twips from box to box
constexpr int Side = 255;  // twips of a box: neighbours share their border line

QLabel* newBox(QWidget* parent, int index, int number) {
    auto* box = new QLabel(QString::number(number), parent);
    box->setObjectName(indexed("GeTipt", index));
    box->setTextFormat(Qt::PlainText);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    return box;
}

// The frame around the box that has the keyboard focus, drawn over the box's own border.
class FocusFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A 2 px highlight pen on a rectangle shrunk by 1 px keeps the whole line inside the frame
        // widget.
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

TicketWidget::TicketWidget(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Tippzettel"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Tippzettel"));
    // The back set (49…97) lies under the front set (0…48).
    for (int n = 1; n <= Numbers; ++n)
        m_boxes[size_t(Numbers + (Numbers - n))] = newBox(this, Numbers + (Numbers - n), n);
    for (int i = 0; i < Numbers; ++i) {
        QLabel* front = newBox(this, i, i + 1);
        front->setFrameShape(QFrame::Box);
        front->setCursor(Qt::PointingHandCursor);
        // Only front boxes are filtered, so only they react to the mouse.
        front->installEventFilter(this);
        m_boxes[size_t(i)] = front;
    }
    m_focusFrame = new FocusFrame(this);
    m_focusFrame->setObjectName(QStringLiteral("Tippzettel_Fokus"));
    // The frame lets mouse events through to the box beneath it.
    m_focusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusFrame->hide();
    arrange(0, 0);
}

void TicketWidget::arrange(int left, int top) {
    // Positions are worked out in twips and converted edge by edge, with width = tw(right) −
    // tw(left). Neighbouring boxes therefore meet at the same rounded pixel. Example: n = 8 starts
    // a new row, 240 twips below the top.
    move(tw(left), tw(top));
    for (int n = 1; n <= Numbers; ++n) {
        const int boxLeft = left + ((n - 1) % Columns) * Pitch;
        const int boxTop = top + ((n - 1) / Columns) * Pitch;
        const QRect place(tw(boxLeft) - tw(left), tw(boxTop) - tw(top), tw(boxLeft + Side) - tw(boxLeft),
                          tw(boxTop + Side) - tw(boxTop));
        m_boxes[size_t(n - 1)]->setGeometry(place);
        // The back box takes exactly the same rectangle as the front box.
        m_boxes[size_t(Numbers + (Numbers - n))]->setGeometry(place);
    }
    // The extent is (Columns − 1) pitches plus one box side, the same in both directions.
    const int extent = (Columns - 1) * Pitch + Side;
    resize(tw(left + extent) - tw(left), tw(top + extent) - tw(top));
    showFocusFrame();
}

bool TicketWidget::eventFilter(QObject* watched, QEvent* event) {
    // Reacting to the release, and only when it is still inside the box, lets a press that is
    // dragged off cancel the click. Every release on a front box is consumed, whatever the button.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < Numbers; ++i) {
            if (watched != m_boxes[size_t(i)])
                continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_boxes[size_t(i)]->rect().contains(mouse->position().toPoint())) {
                moveCurrent(i);
                emit boxClicked(i);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TicketWidget::keyPressEvent(QKeyEvent* event) {
    const int row = m_current / Columns;
    const int column = m_current % Columns;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right wrap within the row: Left from column 0 goes to the last column of the
        // same row, and Right from the last column goes back to column 0.
        moveCurrent(column > 0 ? m_current - 1 : m_current + Columns - 1);
        break;
    case Qt::Key_Right:
        moveCurrent(column < Columns - 1 ? m_current + 1 : m_current - Columns + 1);
        break;
    case Qt::Key_Up:
        // Up from the top row wraps to the same column in the bottom row, and Down from the bottom
        // row wraps to `column` in the top row. Both treat the grid as having Columns rows.
        moveCurrent(row > 0 ? m_current - Columns : m_current + (Columns - 1) * Columns);
        break;
    case Qt::Key_Down:
        moveCurrent(row < Columns - 1 ? m_current + Columns : column);
        break;
    case Qt::Key_Home:
        moveCurrent(0);
        break;
    case Qt::Key_End:
        moveCurrent(Numbers - 1);
        break;
    case Qt::Key_Space:
        // Auto-repeat is ignored, so holding Space clicks the box only once.
        if (event->isAutoRepeat())
            break;
        emit boxClicked(m_current);
        break;
    default:
        // Other keys go to the base class and are not accepted here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TicketWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame follows focus: it shows on focus-in and hides on focus-out.
    showFocusFrame();
}

void TicketWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    showFocusFrame();
}

void TicketWidget::moveCurrent(int index) {
    m_current = index;
    showFocusFrame();
}

void TicketWidget::showFocusFrame() {
    // The frame takes the current box's geometry and is raised above both box sets. It stays
    // hidden while the widget lacks focus, but its position is still kept up to date.
    m_focusFrame->setGeometry(m_boxes[size_t(m_current)]->geometry());
    m_focusFrame->raise();
    m_focusFrame->setVisible(hasFocus());
}
