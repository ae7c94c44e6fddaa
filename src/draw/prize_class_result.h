#pragma once

#include "app/message.h"
#include "draw/evaluation.h"
#include "draw/prize_classes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What one evaluation gives by today's prize classes, as the window "Gewinnklassen" shows it.
// A default-made value is the empty state: no evaluation, or the tips changed since.
struct Gewinnklassenstand {
    std::array<int, Gewinnklasse::Count> anzahl{};                // index k − 1 holds class k
    std::array<std::vector<int>, Gewinnklasse::Count> positionen; // in the evaluation list, ascending
    QStringList texte;                                            // the evaluation list, read when a class is listed
    qint64 tipps = 0;                                             // the tips evaluated
    QString ziehung;                                              // the evaluated draw in words; empty when none

    static Gewinnklassenstand aus(const Auswertungsergebnis& ergebnis, qint64 tipps, const Ziehungszahlen& z);

    // "3 · 11 · 17 · 28 · 40 · 49, Zusatzzahl 5, Superzahl 5", leaving out empty fields.
    static QString ziehungText(const Ziehungszahlen& z);

    // The box of "Zeigen" for class k (1 … 9): "Sorry, keine Treffer gefunden." when no tip is in
    // it, else "Auflistung der Gewinnklasse k (…)", an empty line and the tips like the hit lists.
    Message liste(int klasse) const;

    bool operator==(const Gewinnklassenstand&) const = default;
};
