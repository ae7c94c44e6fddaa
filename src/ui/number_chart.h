#pragma once

#include <QColor>
#include <QWidget>

class NumberCountsModel;

// A bar per number 1 to 49, its height the number's count; the six most frequent stand out.
// Paints what the model holds and repaints when it changes.
class NumberChart : public QWidget {
    Q_OBJECT

public:
    static inline const QColor BarColor = QColor(0x4f, 0x7c, 0xb8);
    static inline const QColor TopColor = QColor(0xe0, 0x6c, 0x00);

    explicit NumberChart(const NumberCountsModel* model, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the bar of `number` is painted; empty when its count is 0.
    QRect barRect(int number) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect plotArea() const;
    // The horizontal slot of `number`, full plot height.
    QRect slot(int number) const;

    const NumberCountsModel* m_model;
};
