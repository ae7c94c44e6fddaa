/*
 * Removes ordinary whitespace and the no-break space variants from pasted text, one character at a
 * time, and leaves every other character in place.
 */
#include "app/pasted_text.h"

namespace PastedText {

bool isBlank(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case 0x00A0:
    case 0x2007:
    case 0x202F:
        return true;
    default:
        return false;
    }
}

QString withoutBlanks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!isBlank(c))
            kept.append(c);
    }
    return kept;
}

} // namespace PastedText
