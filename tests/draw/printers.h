#pragma once

#include "app/message.h"
#include "draw/evaluation.h"

#include <QString>

#include <ostream>

// Readable failure output for the draw tests.
inline void PrintTo(const QString& text, std::ostream* os) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    *os << '"' << shown.toStdString() << '"';
}

inline void PrintTo(const Message& m, std::ostream* os) {
    *os << "Message{";
    PrintTo(m.text, os);
    *os << ", title ";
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
