#pragma once

#include "ui/enter_press.h"

#include <QComboBox>

// The Superzahl list of the tip entry: Enter released here adds the tip, when it also went down here.
class SuperzahlBox : public QComboBox {
    Q_OBJECT

public:
    SuperzahlBox(const QString& objectName, QWidget* parent);

signals:
    void enterReleased();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EnterPress m_enter;
};
