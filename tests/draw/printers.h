/*
 * gtest PrintTo overloads, so that failing draw tests show QStrings, Messages, hits and whole
 * evaluation results as readable text.
 */
#pragma once

#include "app/message.h"
#include "draw/evaluation.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the draw tests.
inline void PrintTo(const QString& text, std::ostream* os) {
    QString shown = text;
    // Carriage returns are written as \r, so that hit-list texts, whose lines end in '\r', stay
    // visible on one printed line.
    shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    *os << '"' << shown.toStdString() << '"';
}

inline void PrintTo(const Message& m, std::ostream* os) {
    *os << "Message{";
    PrintTo(m.text, os);
    *os << ", title ";
    // The title is optional; a missing one is printed as "none" so it cannot be mistaken for an
    // empty title.
    if (m.title)
        PrintTo(*m.title, os);
    else
        *os << "none";
    *os << ", icon " << int(m.icon) << '}';
}

inline void PrintTo(const Treffer& t, std::ostream* os) {
    *os << '{' << t.position << ", ";
    PrintTo(t.tip, os);
    *os << '}';
}

// Counts and lists with their texts, class by class.
inline void PrintTo(const Auswertungsergebnis& a, std::ostream* os) {
    *os << "Auswertungsergebnis{";
    // Prints every class, including empty ones, through the same liste and klassenliste accessors
    // the tests compare.
    for (int k = 0; k < Trefferklasse::Count; ++k)
        *os << "\n  class " << k << ": " << a.counts[k] << ' ' << ::testing::PrintToString(a.liste(k));
    for (int k = 0; k < Gewinnklasse::Count; ++k)
        *os << "\n  Gewinnklasse " << k + 1 << ": " << a.klassenCounts[k] << ' '
            << ::testing::PrintToString(a.klassenliste(k));
    *os << '}';
}
