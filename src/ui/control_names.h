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

// The designer's twips grid was drawn for a font 13 pixels high. A larger font stretches the grid by
// the ratio of the heights, so every caption keeps its room; a smaller one keeps the designed grid.
// `atLeast` is a further stretch the caller's content needs (a list row that must fit).
void setFontScale(const QFont& font, double atLeast = 1.0);
double fontScale();

// Twips to pixels on the scaled grid.
int tw(int value);

inline void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

} // namespace Controls

// Captions that are also quoted elsewhere (the help texts name the controls by their captions).
namespace Captions {

inline const QString MeinNeuerTipp = QStringLiteral("mein neuer Tipp");
inline const QString GezogeneZahlen = QStringLiteral("gezogene Zahlen");
inline const QString Zufallstipp = QStringLiteral("Zufallstipp");
inline const QString Aufnehmen = QStringLiteral("Aufnehmen");
inline const QString Loeschen = QStringLiteral("Löschen");
inline const QString Auswerten = QStringLiteral("viel Glück, Tipp auswerten");
inline const QString Zeigen = QStringLiteral("Zeigen");

} // namespace Captions
