#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// The pictures of the buttons without caption, drawn so they stay sharp at any scale.
namespace Icons {

QIcon clearEntry();   // an eraser cross: empty the fields
QIcon paste();        // a clipboard
QIcon resetTotals();  // a circular arrow
QIcon resetCurrent(); // a circular arrow around a zero
QIcon carryOver();    // an arrow to the left, into the totals
QIcon newDraw();      // a blank sheet: clear the draw
QIcon widen();        // arrow right
QIcon narrow();       // arrow left
QIcon close();        // a cross
QPixmap logo(int width, int height);
// The logo drawn straight onto `painter`, in the rectangle (0, 0, width, height).
void paintLogo(QPainter& painter, int width, int height);
QIcon applicationIcon();

} // namespace Icons
