#pragma once

#include <QColor>

// Stored colours are 0x00BBGGRR, red in the low byte, as signed decimal text.
namespace Colors {

inline QColor fromStored(qint32 value) {
    const auto v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline qint32 toStored(const QColor& color) {
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

} // namespace Colors
