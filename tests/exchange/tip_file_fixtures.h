#pragma once

#include <QByteArray>
#include <QString>

// Tip-file records written out by hand: two zero bytes, the tip text, blanks up to 35 characters,
// 37 zero bytes. Each literal is 74 bytes plus the terminating zero of the literal.
namespace Fixture {

inline const QString TipA = QStringLiteral("03  11  17  28  40  49  - 5");
inline const QString TipB = QStringLiteral("05  07  12  23  31  49  - 4");
inline const QString TipC = QStringLiteral("01  02  03  04  05  06  - 0");

constexpr char RecordA[] = "\0\0"
                           "03  11  17  28  40  49  - 5"
                           "        "
                           "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
constexpr char RecordB[] = "\0\0"
                           "05  07  12  23  31  49  - 4"
                           "        "
                           "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
constexpr char RecordC[] = "\0\0"
                           "01  02  03  04  05  06  - 0"
                           "        "
                           "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
// Character 25 of the tip field is a blank instead of the hyphen.
constexpr char RecordNoHyphen[] = "\0\0"
                                  "01  02  03  04  05  06    0"
                                  "        "
                                  "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
static_assert(sizeof(RecordA) == 75 && sizeof(RecordB) == 75 && sizeof(RecordC) == 75 && sizeof(RecordNoHyphen) == 75);

inline QByteArray bytes(const char (&record)[75], int length = 74) {
    return QByteArray(record, length);
}

} // namespace Fixture
