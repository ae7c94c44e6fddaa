#pragma once

#include <QString>

// Text taken from the clipboard. A line copied from a web page or an editor brings its line
// break along and may space its numbers with no-break spaces; those count as blanks.
namespace PastedText {

// Blank, tab, CR, LF, no-break space U+00A0, figure space U+2007, narrow no-break space U+202F.
bool isBlank(QChar c);
// `text` with every blank removed; every other character stays.
QString withoutBlanks(const QString& text);

} // namespace PastedText
