#pragma once

#include <QString>

class QAbstractItemModel;
class QIcon;
class QLabel;
class QListView;
class QPushButton;
class QWidget;

// The kinds of control the frames of the main window are made of, placed on the twips grid.
namespace ControlFactory {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height);
// Enter on a focused button clicks it, as Space does.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height);
QPushButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& tooltip, int left,
                           int top, int width, int height);
QListView* listView(QWidget* parent, const QString& name, QAbstractItemModel* model);
// The width a framed label needs to show `widest` whole, with half an "x" of air on either side.
int widthShowing(const QLabel* label, const QString& widest);

} // namespace ControlFactory
