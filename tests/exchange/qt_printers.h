/*
 * Supplies GoogleTest PrintTo overloads, so failed comparisons of QString, QStringList and Message
 * show readable values instead of raw bytes.
 */
#pragma once

#include "app/message.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure output for Qt values in GoogleTest.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Each element goes on its own quoted line.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& text : list)
        *os << "\n  \"" << text.toStdString() << '"';
    *os << " }";
}

inline void PrintTo(const Message& message, std::ostream* os) {
    QString text = message.text;
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    *os << "Message{\"" << text.toStdString() << "\", title " << message.title.value_or("<none>").toStdString()
        << ", icon " << int(message.icon) << ", buttons " << int(message.buttons) << ", default "
        << int(message.defaultButton) << '}';
}
