#pragma once

#include "app/program.h"

#include <QString>
#include <QWidget>

// Object names of control arrays and designer positions in twips.
namespace Controls {

// "name(index)", the object name of a member of a control array.
inline QString indexed(const char* name, int index) {
    return QString::fromUtf8(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

inline void place(QWidget* widget, int left, int top, int width, int height) {
    using Program::twips;
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

} // namespace Controls
