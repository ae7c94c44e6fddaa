/*
 * Turns the clipboard's text into the eight draw field texts, or into a message to show. parse
 * tries bare digits first and the web form second, and takes the first form that reads. Both
 * helpers give nothing rather than part of a draw, so the text falls through to the next form and
 * finally to an error message quoting it. fromDigits cuts the blank-free digits into two-character
 * pieces. fromWebText walks runs of letters and digits, with a pending label steering the next
 * number to the Superzahl or the Zusatzzahl.
 */
#include "draw/clipboard_draw.h"

#include "app/pasted_text.h"

#include <vector>

namespace ClipboardDraw {

namespace {

// Fifteen digits, or thirteen for a draw without Zusatzzahl.
std::optional<DrawFields::Texts> fromDigits(const QString& text, bool ohneZusatzzahl) {
    const QString digits = PastedText::withoutBlanks(text);
    const bool withZusatzzahl = digits.size() == 15;
    // Any other length fails here before a single digit is looked at; thirteen is allowed only
    // with ohneZusatzzahl.
    bool allDigits = withZusatzzahl || (ohneZusatzzahl && digits.size() == 13);
    for (QChar c : digits)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    if (!allDigits)
        return std::nullopt;

    DrawFields::Texts fields;
    const int numbers = withZusatzzahl ? 7 : 6;
    for (int i = 0; i < numbers; ++i)
        fields[i] = digits.mid(2 * i, 2);
    // The last digit is the Superzahl. With thirteen digits, numbers is 6: fields 0 … 5 take the
    // pieces at 0 … 10, field 6 stays empty and field 7 takes digits.mid(12, 1).
    fields[7] = digits.mid(2 * numbers, 1);
    return fields;
}

enum class Label { None, Superzahl, Zusatzzahl };

Label labelOf(QStringView word) {
    for (const char* name : {"Superzahl", "SZ"}) {
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return Label::Superzahl;
    }
    for (const char* name : {"Zusatzzahl", "ZZ"}) {
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return Label::Zusatzzahl;
    }
    return Label::None;
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The text split into runs of letters and digits; everything between them separates. A run that
// mixes letters and digits ("O3", "SZ3") or holds digits of another script is no number and no word:
// the whole text is refused rather than guessed at.
std::optional<DrawFields::Texts> fromWebText(const QString& text) {
    std::vector<int> numbers;
    std::optional<int> superzahl;
    std::optional<int> zusatzzahl;
    Label pending = Label::None; // the label whose number comes next
    for (qsizetype i = 0; i < text.size();) {
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        bool digits = true;
        bool letters = true;
        for (; end < text.size() && text.at(end).isLetterOrNumber(); ++end) {
            digits = digits && isAsciiDigit(text.at(end));
            letters = letters && text.at(end).isLetter();
        }
        const QStringView run = QStringView(text).mid(i, end - i);
        i = end;
        if (letters) {
            // A label must be followed by its number; any other word is passed over.
            if (pending != Label::None)
                return std::nullopt;
            // A word that is no label sets pending back to None, so it is skipped.
            pending = labelOf(run);
            continue;
        }
        // A run of more than two digits refuses the text, so a date such as 04.05.2013 refuses it
        // through 2013.
        if (!digits || run.size() > 2)
            return std::nullopt;
        const int value = run.toInt();
        std::optional<int>* named = pending == Label::Superzahl    ? &superzahl
                                    : pending == Label::Zusatzzahl ? &zusatzzahl
                                                                   : nullptr;
        // A label names one number only: in "SZ 3 4" the 4 is an ordinary number.
        pending = Label::None;
        if (!named) {
            numbers.push_back(value);
            continue;
        }
        if (named->has_value())
            return std::nullopt;
        *named = value;
    }
    // The text is refused for a label at its very end, for five or seven unnamed numbers, or for
    // no Superzahl.
    if (pending != Label::None || numbers.size() != 6 || !superzahl || *superzahl > 9)
        return std::nullopt;
    if (zusatzzahl && (*zusatzzahl < 1 || *zusatzzahl > 49))
        return std::nullopt;

    DrawFields::Texts fields;
    for (int k = 0; k < 6; ++k) {
        if (numbers[size_t(k)] < 1 || numbers[size_t(k)] > 49)
            return std::nullopt;
        // Padding makes a web "3" the same "03" that the digit form gives.
        fields[k] = twoDigits(numbers[size_t(k)]);
    }
    if (zusatzzahl)
        fields[6] = twoDigits(*zusatzzahl);
    fields[7] = QString::number(*superzahl);
    return fields;
}

} // namespace

std::variant<DrawFields::Texts, Message> parse(const std::optional<QString>& text, bool ohneZusatzzahl) {
    if (!text || text->isEmpty())
        return Message::info(QStringLiteral("Es befindet sich kein Lottotipp in der Zwischenablage."), std::nullopt,
                             Message::Icon::Information);
    if (auto fields = fromDigits(*text, ohneZusatzzahl))
        return *fields;
    if (auto fields = fromWebText(*text))
        return *fields;
    return Message::info(QStringLiteral("Der Inhalt der Zwischenablage kann nicht verwendet werden.") +
                             QLatin1Char('\r') + QStringLiteral("gelesen: ") + *text,
                         std::nullopt, Message::Icon::Critical);
}

} // namespace ClipboardDraw
