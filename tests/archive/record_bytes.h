#pragma once

// Archive records written byte by byte, independently of the program's record codec:
// eight little-endian 16-bit numbers, then date, Super 6 and Spiel 77 as little-endian doubles.

#include <QByteArray>
#include <QDate>

#include <array>
#include <cstring>

namespace RecordBytes {

inline void appendDouble(QByteArray& bytes, double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes.append(char((bits >> (8 * i)) & 0xff));
}

inline QByteArray record(const std::array<int, 8>& zahlen, double datum, double super6 = 0, double spiel77 = 0) {
    QByteArray bytes;
    for (const int z : zahlen) {
        bytes.append(char(z & 0xff));
        bytes.append(char((z >> 8) & 0xff));
    }
    appendDouble(bytes, datum);
    appendDouble(bytes, super6);
    appendDouble(bytes, spiel77);
    return bytes;
}

// Days since 30 December 1899.
inline double ole(const QDate& date) {
    return double(QDate(1899, 12, 30).daysTo(date));
}

} // namespace RecordBytes
