#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace Icons {

namespace {

constexpr int Size = 32;

template <typename Draw> QIcon painted(Draw draw) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

QIcon arrow(bool right, const QColor& color) {
    return painted([right, color](QPainter& p) {
        QPolygonF shape;
        if (right)
            shape << QPointF(6, 11) << QPointF(17, 11) << QPointF(17, 4) << QPointF(28, 16) << QPointF(17, 28)
                  << QPointF(17, 21) << QPointF(6, 21);
        else
            shape << QPointF(26, 11) << QPointF(15, 11) << QPointF(15, 4) << QPointF(4, 16) << QPointF(15, 28)
                  << QPointF(15, 21) << QPointF(26, 21);
        p.setPen(QPen(color.darker(150), 1.5));
        p.setBrush(color);
        p.drawPolygon(shape);
    });
}

} // namespace

QIcon clearEntry() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(190, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
    });
}

QIcon paste() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(110, 70, 20), 2));
        p.setBrush(QColor(200, 150, 80));
        p.drawRoundedRect(6, 5, 20, 25, 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(10, 10, 12, 16);
        p.setBrush(QColor(120, 120, 120));
        p.drawRoundedRect(11, 2, 10, 6, 2, 2);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        for (int y : {14, 18, 22})
            p.drawLine(12, y, 20, y);
    });
}

namespace {

// A circular arrow; the one for the current counts carries a zero so the two reset buttons differ.
QIcon resetArrow(const QColor& color, bool withZero) {
    return painted([color, withZero](QPainter& p) {
        p.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(5, 5, 22, 22), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(QPolygonF() << QPointF(17, 1) << QPointF(26, 6) << QPointF(17, 11));
        if (withZero) {
            QFont font;
            font.setBold(true);
            font.setPixelSize(14);
            p.setFont(font);
            p.setPen(QColor(60, 60, 60));
            p.drawText(QRectF(5, 5, 22, 22), Qt::AlignCenter, QStringLiteral("0"));
        }
    });
}

} // namespace

QIcon resetTotals() {
    return resetArrow(QColor(30, 90, 170), false);
}

QIcon resetCurrent() {
    return resetArrow(QColor(200, 110, 20), true);
}

QIcon carryOver() {
    return arrow(false, QColor(40, 150, 60));
}

QIcon newDraw() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(Qt::white);
        QPainterPath sheet;
        sheet.moveTo(8, 3);
        sheet.lineTo(19, 3);
        sheet.lineTo(25, 9);
        sheet.lineTo(25, 29);
        sheet.lineTo(8, 29);
        sheet.closeSubpath();
        p.drawPath(sheet);
        p.drawLine(19, 3, 19, 9);
        p.drawLine(19, 9, 25, 9);
        p.setPen(QPen(QColor(190, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(12, 15, 21, 24);
        p.drawLine(21, 15, 12, 24);
    });
}

QIcon widen() {
    return arrow(true, QColor(30, 90, 170));
}

QIcon narrow() {
    return arrow(false, QColor(30, 90, 170));
}

QIcon close() {
    return painted([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(9, 9, 23, 23);
        p.drawLine(23, 9, 9, 23);
    });
}

QPixmap logo(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = qMin(height - 4, width / 4);
    const QColor colors[] = {QColor(220, 40, 40), QColor(240, 190, 20), QColor(40, 120, 210)};
    const char* numbers[] = {"6", "aus", "49"};
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, d / 3));
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const QRectF ball(2 + i * (d + 3), (height - d) / 2.0, d, d);
        QRadialGradient gradient(ball.center() - QPointF(d / 5.0, d / 5.0), d / 1.5);
        gradient.setColorAt(0, colors[i].lighter(170));
        gradient.setColorAt(1, colors[i]);
        p.setPen(QPen(colors[i].darker(140), 1));
        p.setBrush(gradient);
        p.drawEllipse(ball);
        p.setPen(Qt::white);
        p.drawText(ball, Qt::AlignCenter, QString::fromLatin1(numbers[i]));
    }
    return pixmap;
}

QIcon applicationIcon() {
    return QIcon(logo(96, 32));
}

} // namespace Icons
