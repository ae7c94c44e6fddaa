/*
 * Builds the labels, buttons and list views the panels are made of. Each control gets an object
 * name and is placed through Controls::place, so its position and size follow the scaled twips
 * grid. pictureButton builds on button and adds an icon. widthShowing measures text in a label's
 * own font, which lets callers widen a column past its designed size.
 */
#include "ui/control_factory.h"

#include "ui/control_names.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using Controls::place;

namespace ControlFactory {

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    // Plain text, so a caption that looks like markup is shown as it stands rather than taken as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    place(l, left, top, width, height);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(true);
    place(b, left, top, width, height);
    return b;
}

QPushButton* pictureButton(QWidget* parent, const QString& name, const QIcon& icon, const QString& tooltip, int left,
                           int top, int width, int height) {
    auto* b = button(parent, name, QString(), left, top, width, height);
    b->setIcon(icon);
    // The icon is 8 pixels smaller than the button's shorter side, read after place has sized it;
    // a 25×25 button gets a 17×17 icon.
    b->setIconSize(QSize(qMin(b->width(), b->height()) - 8, qMin(b->width(), b->height()) - 8));
    b->setToolTip(tooltip);
    // The button has no caption, so the tooltip also serves as its accessible name.
    b->setAccessibleName(tooltip);
    return b;
}

QListView* listView(QWidget* parent, const QString& name, QAbstractItemModel* model) {
    auto* v = new QListView(parent);
    v->setObjectName(name);
    v->setModel(model);
    v->setUniformItemSizes(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    return v;
}

int widthShowing(const QLabel* l, const QString& widest) {
    const QFontMetrics metrics(l->font());
    // The frame width counts twice, once for the left edge and once for the right; the "x" advance
    // is split between the two sides.
    return metrics.horizontalAdvance(widest) + metrics.horizontalAdvance(QLatin1Char('x')) + 2 * l->frameWidth();
}

} // namespace ControlFactory
