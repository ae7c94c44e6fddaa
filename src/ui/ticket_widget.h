#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The 49-box ticket. Each number has a front box (GeTipt(0) … GeTipt(48), what the user clicks)
// over a back box (GeTipt(49) … GeTipt(97)) in the ticket colour. The ticket is one stop of the Tab
// chain: the arrow keys move a focus frame between the boxes, Space clicks the framed box.
class TicketWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int Numbers = 49;
    static constexpr int Columns = 7;

    explicit TicketWidget(QWidget* parent);

    // Box `index` 0 to 97 as the control array numbers them.
    QLabel* box(int index) const { return m_boxes.at(size_t(index)); }
    // The front box the focus frame stands on.
    int current() const { return m_current; }
    // Lays the ticket out on the (scaled) twips grid with its top left corner at (left, top) twips
    // of its parent; the boxes fall on the same grid points as if they were the parent's own.
    void arrange(int left, int top);

signals:
    // The front box `index` (0 to 48) was clicked, by the mouse or with Space.
    void boxClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void moveCurrent(int index);
    void showFocusFrame();

    std::array<QLabel*, 2 * Numbers> m_boxes{};
    QWidget* m_focusFrame = nullptr;
    int m_current = 0;
};
