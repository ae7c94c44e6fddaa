/*
 * Paints one vertical bar per number from 1 to Numbers, taking each count and the top flag from a
 * NumberCountsModel and repainting whenever the model emits changed. Each number gets an equal
 * horizontal slot in the plot area, which sits inside a margin with a row of labels below it.
 * barRect scales a count against the highest count, paintEvent fills the bars and writes the
 * labels, and event answers tooltips by finding the slot under the pointer.
 */
#include "ui/number_chart.h"

#include "archive/number_statistics.h"
#include "ui/number_counts_model.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {
constexpr int Numbers = NumberStatistics::Numbers;
constexpr int Margin = 4;
} // namespace

NumberChart::NumberChart(const NumberCountsModel* model, QWidget* parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("Balken"));
    setAccessibleName(QStringLiteral("Häufigkeit der Zahlen 1 bis 49"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(m_model, &NumberCountsModel::changed, this, qOverload<>(&QWidget::update));
}

QSize NumberChart::sizeHint() const {
    return QSize(Numbers * 12 + 2 * Margin, 150);
}

QSize NumberChart::minimumSizeHint() const {
    return QSize(Numbers * 5 + 2 * Margin, 80);
}

QRect NumberChart::plotArea() const {
    const int labelHeight = fontMetrics().height();
    return contentsRect().adjusted(Margin, Margin, -Margin, -Margin - labelHeight);
}

QRect NumberChart::slot(int number) const {
    const QRect plot = plotArea();
    // Both edges come from integer division of the whole width, so rounding is spread out and
    // neighbouring slots touch without gaps: with width 98, number 1 spans 0 to 2 and number 2
    // spans 2 to 4.
    const int left = plot.left() + (number - 1) * plot.width() / Numbers;
    const int right = plot.left() + number * plot.width() / Numbers;
    return QRect(left, plot.top(), right - left, plot.height());
}

QRect NumberChart::barRect(int number) const {
    const int highest = m_model->highestCount();
    const int count = m_model->count(number);
    if (highest <= 0 || count <= 0)
        return QRect();
    const QRect s = slot(number);
    // The product is taken in 64 bits so height times count cannot overflow, and a nonzero count
    // gets at least one pixel: height 100, count 7, highest 20 gives 35.
    const int height = qMax(1, int(qint64(s.height()) * count / highest));
    // From 4 px of slot width on, about a fifth of the slot stays free between bars; narrower
    // slots draw bars edge to edge.
    const int gap = s.width() >= 4 ? qMax(1, s.width() / 5) : 0;
    return QRect(s.left() + gap / 2, s.bottom() - height + 1, s.width() - gap, height);
}

void NumberChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect plot = plotArea();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(plot.bottomLeft() + QPoint(0, 1), plot.bottomRight() + QPoint(0, 1));

    const QFontMetrics metrics = fontMetrics();
    // When a two-digit label does not fit into a slot, only 1 and the multiples of 7 are labelled,
    // so the labels do not overlap.
    const bool everyLabel = slot(1).width() >= metrics.horizontalAdvance(QStringLiteral("49")) + 2;
    for (int n = 1; n <= Numbers; ++n) {
        const QRect bar = barRect(n);
        if (!bar.isEmpty())
            painter.fillRect(bar, m_model->isTop(n) ? TopColor : BarColor);
        if (everyLabel || n == 1 || n % 7 == 0) {
            const QRect s = slot(n);
            // The label box is 40 px wide and centred on the slot, so a label may be wider than
            // its slot.
            const QRect text(s.center().x() - 20, plot.bottom() + 2, 40, metrics.height());
            painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
        }
    }
}

bool NumberChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int n = 1; n <= Numbers; ++n) {
            if (slot(n).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), QStringLiteral("Zahl %1: %2x").arg(n).arg(m_model->count(n)),
                                   this);
                return true;
            }
        }
        // Outside every slot the tooltip is hidden, and the event still counts as handled.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}
