/*
 * Provides the program's icons as drawing code on a 32-unit grid rather than image files. Each
 * public function passes a drawing lambda to painted, which wraps it in a PaintedEngine inside a
 * QIcon. The engine draws only when asked, at the requested size and screen scale, and caches each
 * result by canvas, side and mode. A palette change empties that cache. Disabled and other modes
 * come from the style's generatedIconPixmap on the normal picture. The logo is drawn straight into
 * a pixmap, and applicationIcon uses it at 96 × 32.
 */
#include "ui/icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>

#include <functional>
#include <utility>

namespace Icons {

namespace {

constexpr int Size = 32;

// A picture drawn on a 32 × 32 grid, at the size and scale a button asks for and only when it
// asks: a button never shown draws nothing, and a scaled screen gets a sharp picture. As a 32-pixel
// picture from a file would, it is drawn square, never larger than 32 pixels per unit of the
// screen's scale, and the other modes (disabled, active) get the style's look from the normal one.
class PaintedEngine : public QIconEngine {
public:
    explicit PaintedEngine(std::function<void(QPainter&)> draw)
        : m_draw(std::move(draw)) {}

    // Square and capped at 32: 48 × 24 gives 24 × 24, 64 × 64 gives 32 × 32.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMin(qMin(size.width(), size.height()), Size);
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(Size, Size)}; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("QuotenblickPainted"); }
    // The copy takes the drawing function, the cache and the palette key with it.
    QIconEngine* clone() const override { return new PaintedEngine(*this); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels already. On a scaled screen the picture fills what was asked for,
    // the drawing centred in it: QIcon would stretch a smaller picture to the size asked for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // The cap grows with the scale, never below 32: 64 × 64 at scale 2 gives 64, 48 × 48 at
        // scale 1 gives 32.
        const int side = qMin(qMin(size.width(), size.height()), qRound(Size * qMax<qreal>(scale, 1.0)));
        if (side <= 0)
            return QPixmap();
        // At scale 2, 80 × 64 gives an 80 × 64 canvas with a 64 side drawn 8 pixels in from the
        // left.
        const QSize canvas = scale > 1.0 ? size : QSize(side, side);
        // The style's disabled look follows the palette: a changed palette draws anew.
        if (const qint64 palette = QGuiApplication::palette().cacheKey(); palette != m_palette) {
            m_cache.clear();
            m_palette = palette;
        }
        // Width from bit 40, height in bits 20–39, side in bits 4–19, mode in bits 0–3. The state
        // is left out because no drawing uses it.
        const quint64 cacheKey =
            (quint64(canvas.width()) << 40) | (quint64(canvas.height()) << 20) | (quint64(side) << 4) | quint64(mode);
        if (const auto it = m_cache.constFind(cacheKey); it != m_cache.constEnd())
            return *it;
        QPixmap picture(canvas);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate((canvas.width() - side) / 2.0, (canvas.height() - side) / 2.0);
            // Maps the 32-unit grid onto the side: a side of 16 halves every coordinate.
            p.scale(side / qreal(Size), side / qreal(Size));
            m_draw(p);
        }
        // Derived from the finished normal picture, with the current palette so the cached result
        // matches the key checked above.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        m_cache.insert(cacheKey, picture);
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // A device without a pixel ratio is painted at scale 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
        // The picture is in device pixels; the ratio makes drawPixmap cover the rect in logical
        // pixels.
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    std::function<void(QPainter&)> m_draw;
    QHash<quint64, QPixmap> m_cache;
    qint64 m_palette = 0;
};

template <typename Draw> QIcon painted(Draw draw) {
    return QIcon(new PaintedEngine(std::move(draw)));
}

QIcon arrow(bool right, const QColor& color) {
    return painted([right, color](QPainter& p) {
        QPolygonF shape;
        // A block arrow with its shaft from y 11 to 21 and its tip at (28, 16); the left one is
        // the same shape mirrored about x 16.
        if (right)
            shape << QPointF(6, 11) << QPointF(17, 11) << QPointF(17, 4) << QPointF(28, 16) << QPointF(17, 28)
                  << QPointF(17, 21) << QPointF(6, 21);
        else
            shape << QPointF(26, 11) << QPointF(15, 11) << QPointF(15, 4) << QPointF(4, 16) << QPointF(15, 28)
                  << QPointF(15, 21) << QPointF(26, 21);
        // The outline is a darker shade of the fill.
        p.setPen(QPen(color.darker(150), 1.5));
        p.setBrush(color);
        p.drawPolygon(shape);
    });
}

} // namespace

QIcon clearEntry() {
    return painted([](QPainter& p) {
        // Round caps so the cross has soft ends.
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
        // Qt measures arcs in sixteenths of a degree: the circle runs 280° from 60°, leaving the
        // upper right open for the arrowhead drawn next.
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
            // The zero is centred in the arc's own square, inside the circle.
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
        // The folded top-right corner of the sheet.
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

void paintLogo(QPainter& p, int width, int height) {
    // save and restore leave the caller's pen, brush, font and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Three balls side by side: for 96 × 32, d is min(28, 24) = 24, the balls start at x 2, 29 and
    // 56 and the font is 8 pixels.
    const int d = qMin(height - 4, width / 4);
    const QColor colors[] = {QColor(220, 40, 40), QColor(240, 190, 20), QColor(40, 120, 210)};
    const char* numbers[] = {"6", "aus", "49"};
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, d / 3));
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        const QRectF ball(2 + i * (d + 3), (height - d) / 2.0, d, d);
        // The highlight sits up and to the left of the centre, by a fifth of the diameter.
        QRadialGradient gradient(ball.center() - QPointF(d / 5.0, d / 5.0), d / 1.5);
        gradient.setColorAt(0, colors[i].lighter(170));
        gradient.setColorAt(1, colors[i]);
        p.setPen(QPen(colors[i].darker(140), 1));
        p.setBrush(gradient);
        p.drawEllipse(ball);
        p.setPen(Qt::white);
        p.drawText(ball, Qt::AlignCenter, QString::fromLatin1(numbers[i]));
    }
    p.restore();
}

QPixmap logo(int width, int height) {
    QPixmap pixmap(width, height);
    // Filled first, since a new QPixmap's contents are undefined and the corners around the balls
    // must stay clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintLogo(p, width, height);
    return pixmap;
}

QIcon applicationIcon() {
    return QIcon(logo(96, 32));
}

} // namespace Icons
