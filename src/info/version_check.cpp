/*
 * Turns the text fetched from the update server into a Version and a message box. parse reads the
 * three parts at fixed character positions, using piece and pointAt. assign leaves a part
 * unchanged when its piece is not a 16-bit number. result compares the parsed version with the
 * program's own and picks one of three messages.
 */
#include "info/version_check.h"

#include "app/conversion.h"
#include "app/program.h"

#include <limits>
#include <optional>

namespace VersionCheck {

namespace {

// The tolerant conversion of the rest of the program (a fraction is rounded), within 16 bits.
std::optional<int> wholeNumber(const QString& piece) {
    const auto value = Conversion::toInteger(piece);
    if (!value || *value < std::numeric_limits<qint16>::min() || *value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(*value);
}

// Characters from..to, counted from 1; positions past the end give nothing.
QString piece(const QString& text, qsizetype from, qsizetype to) {
    if (to < from || from > text.size())
        return QString();
    return text.mid(from - 1, to - from + 1);
}

bool pointAt(const QString& text, qsizetype position) {
    return position <= text.size() && text.at(position - 1) == QLatin1Char('.');
}

// A piece that fails conversion keeps the part's current value: 0 from Version's defaults, or an
// earlier revision read.
void assign(int& part, const QString& text) {
    if (const auto value = wholeNumber(text))
        part = *value;
}

} // namespace

Version parse(const QString& text) {
    Version v;
    qsizetype i = 1;
    // Worked example "4.05.01.": the point at 2 gives major from "4", the point at 5 gives minor
    // from "05", and the point at 8 gives revision from "01". With no point in 1..5, i ends at 6,
    // major stays 0, and the minor search starts at 7.
    for (; i <= 5; ++i) {
        if (pointAt(text, i)) {
            assign(v.major, piece(text, 1, i - 1));
            break;
        }
    }
    qsizetype j = i + 1;
    for (; j <= 10; ++j) {
        if (pointAt(text, j)) {
            assign(v.minor, piece(text, i + 1, j - 1));
            break;
        }
    }
    // No break here: a later point within reach reads the revision again from the longer piece.
    for (qsizetype k = j + 1; k <= 15; ++k) {
        if (pointAt(text, k))
            assign(v.revision, piece(text, j + 1, k - 1));
    }
    return v;
}

Message result(const QString& fetched, const Version& own, const QString& website) {
    QString shown = fetched.trimmed();
    if (shown.size() > MaxShownLength)
        shown.truncate(shown.at(MaxShownLength - 1).isHighSurrogate() ? MaxShownLength - 1 : MaxShownLength);
    if (shown.isEmpty()) {
        return Message::info(
            QStringLiteral("Konnte auf das Internet nicht zugreifen oder Versionsdatei wurde nicht gefunden."),
            std::nullopt, Message::Icon::Critical);
    }
    // Versions compare part by part, so 4.5.1 against an own 4.4.9 leads to the download message.
    if (parse(fetched) > own) {
        return Message::info(QStringLiteral("Die Version ") + shown +
                                 QStringLiteral(" wurde gefunden und liegt zum Download bereit.") + QLatin1Char('\r') +
                                 QStringLiteral("Gehen Sie auf die Internetseite ") + website +
                                 QStringLiteral(" und laden Sie sich die neue Version Kostenlos herunter."),
                             std::nullopt, Message::Icon::Information);
    }
    return Message::info(QStringLiteral("Keine neue Version verfügbar, Sie sind auf den neusten Stand."), std::nullopt,
                         Message::Icon::Information);
}

Message result(const QString& fetched) {
    return result(fetched, Version{Program::VersionMajor, Program::VersionMinor, Program::VersionRevision},
                  Program::Website);
}

} // namespace VersionCheck
