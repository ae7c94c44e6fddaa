#include "draw/clipboard_draw.h"

#include "app/pasted_text.h"

namespace ClipboardDraw {

std::variant<DrawFields::Texts, Message> parse(const std::optional<QString>& text, bool ohneZusatzzahl) {
    if (!text || text->isEmpty())
        return Message::info(QStringLiteral("Es befindet sich kein Lottotipp in der Zwischenablage."), std::nullopt,
                             Message::Icon::Information);

    const QString digits = PastedText::withoutBlanks(*text);
    const bool withZusatzzahl = digits.size() == 15;
    bool allDigits = withZusatzzahl || (ohneZusatzzahl && digits.size() == 13);
    for (QChar c : digits)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    if (!allDigits)
        return Message::info(QStringLiteral("Der Inhalt der Zwischenablage kann nicht verwendet werden.") +
                                 QLatin1Char('\r') + QStringLiteral("gelesen: ") + *text,
                             std::nullopt, Message::Icon::Critical);

    DrawFields::Texts fields;
    const int numbers = withZusatzzahl ? 7 : 6;
    for (int i = 0; i < numbers; ++i)
        fields[i] = digits.mid(2 * i, 2);
    fields[7] = digits.mid(2 * numbers, 1);
    return fields;
}

} // namespace ClipboardDraw
