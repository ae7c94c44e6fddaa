/*
 * Checks the six number texts of the entry fields, puts them in order and joins them into a tip
 * text through TipText::build. rangeFault and hasDoubles are the checks, ordered does the sorting
 * and tipText does the joining. The three message functions give the boxes shown for each kind of
 * fault.
 */
#include "tips/tip_numbers.h"

#include "tips/tip_text.h"

namespace TipNumbers {

QString padded(const QString& text) {
    // Only a one-character text is padded. An empty text stays empty, and a text of three or more
    // characters is left as it is.
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

std::optional<RangeFault> rangeFault(const Fields& fields) {
    for (int i = 0; i < int(fields.size()); ++i) {
        bool ok = false;
        const int value = fields[i].toInt(&ok);
        // The too-high test comes before the zero test, so a parsed "50" gets the too-high
        // message. A text that does not parse, such as "" or "ab", and any value at or below 0,
        // such as "-3", gets the zero message.
        if (ok && value > 49)
            return RangeFault{i, tooHighMessage()};
        if (!ok || value <= 0)
            return RangeFault{i, zeroMessage()};
    }
    return std::nullopt;
}

// Compares the texts as strings, so "7" and "07" count as different.
bool hasDoubles(const Fields& fields) {
    for (int a = 0; a < int(fields.size()); ++a) {
        for (int b = a + 1; b < int(fields.size()); ++b) {
            if (fields[a] == fields[b])
                return true;
        }
    }
    return false;
}

Fields ordered(const Fields& fields) {
    const QString sentinel = QStringLiteral("49");
    Fields places;
    places.fill(sentinel);
    for (int k = 0; k < int(places.size()); ++k) {
        for (const QString& text : fields) {
            // Texts compare as strings, which matches numeric order only when they have the same
            // length. Example with 03 11 17 28 40 49: slot 0 takes 03, slot 1 takes 11, and so on
            // up to slot 4, which takes 40. For slot 5 no text lies between 40 and the sentinel,
            // so it keeps "49".
            if (text < places[k] && (k == 0 || text > places[k - 1]))
                places[k] = text;
        }
    }
    return places;
}

QString tipText(const Fields& numbers, const QString& superzahl) {
    // Copied into a plain array because TipText::build takes a reference to an array of exactly
    // six.
    const QString parts[6] = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    return TipText::build(parts, superzahl);
}

Message tooHighMessage() {
    return Message::info(QStringLiteral("Zahl ist zu hoch. Die größt möglichste Zahl ist die 49."),
                         QStringLiteral("Fehler"), Message::Icon::Critical);
}

Message zeroMessage() {
    return Message::info(QStringLiteral("Null, ist kein gültiger Tip."), QStringLiteral("Fehler"),
                         Message::Icon::Exclamation);
}

Message doubledMessage() {
    return Message::info(QStringLiteral("Ein Tipp ist doppelt."), QStringLiteral("Fehler"), Message::Icon::Exclamation);
}

} // namespace TipNumbers
