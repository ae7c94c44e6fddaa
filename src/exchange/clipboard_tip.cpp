/*
 * Reads one tip from clipboard text, and builds the boxes shown when the clipboard holds no tip or
 * an unusable one.
 */
#include "exchange/clipboard_tip.h"

#include "app/pasted_text.h"

std::optional<ClipboardTip> ClipboardTip::parse(const QString& clipboardText) {
    const QString text = PastedText::withoutBlanks(clipboardText);
    if (text.size() != 13)
        return std::nullopt;
    for (QChar c : std::as_const(text)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    ClipboardTip tip;
    for (int i = 0; i < 6; ++i) {
        // Digits 2i and 2i+1 form number i: "0311172840495" gives 03, 11, 17, 28, 40, 49 and
        // Superzahl 5.
        tip.numbers[size_t(i)] = text.mid(2 * i, 2);
        const int value = tip.numbers[size_t(i)].toInt();
        // The digit check above lets toInt succeed, so only 00 and 50 … 99 fail here.
        if (value < 1 || value > 49)
            return std::nullopt;
    }
    tip.superzahl = text.right(1);
    return tip;
}

Message ClipboardTip::noTextMessage() {
    return Message::info(QStringLiteral("Es befindet sich kein Lottotipp in der Zwischenablage."), std::nullopt,
                         Message::Icon::Information);
}

Message ClipboardTip::unusableMessage(const QString& clipboardText) {
    return Message::info(QStringLiteral("Der Inhalt der Zwischenablage kann nicht verwendet werden.") +
                             QLatin1Char('\r') + QStringLiteral("gelesen: ") + clipboardText,
                         std::nullopt, Message::Icon::Critical);
}
