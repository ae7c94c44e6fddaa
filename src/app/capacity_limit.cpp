/*
 * Maps the tip-limit menu entries 0 to 4 to their tip counts and builds the German messages shown
 * when one is chosen. The stored text of an entry turns back into its index, with entry 1 as the
 * fallback.
 */
#include "app/capacity_limit.h"

int MaxGrenzeTipps::limitOf(int index) {
    static constexpr int limits[EntryCount] = {100, 1000, 5000, 10000, 30000};
    return index >= 0 && index < EntryCount ? limits[index] : 0;
}

// Only a single character from '0' to '4' counts. Texts such as "04", " 3" or an empty string all
// give entry 1.
int MaxGrenzeTipps::indexFromStored(const QString& text) {
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('4'))
        return text.at(0).unicode() - '0';
    return 1;
}

// Entry 4 and indexes out of range never refuse. For example, index 1 refuses 1001 tips because
// 1001 > 1000, but accepts 1000 tips.
std::optional<Message> MaxGrenzeTipps::countRefusal(int index, qsizetype count) {
    static const char* const amounts[] = {"100", "1.000", "5.000", "10.000"};
    if (index < 0 || index > 3 || count <= limitOf(index))
        return std::nullopt;
    return Message::info(
        QStringLiteral("Grenze kann nicht gesetzt werden, löschen Sie zuvor ein Teil ihrer Lottotipps um "
                       "auf max ") +
        QLatin1String(amounts[index]) + QStringLiteral(" Einträge zu kommen."));
}

// For example, stored "1" with index 3 asks first, while stored "4" with index 2 does not.
bool MaxGrenzeTipps::needsConfirmation(int index, const QString& stored) {
    return index >= 2 && indexFromStored(stored) < index;
}

Message MaxGrenzeTipps::confirmation(const QString& caption) {
    return Message::question(QStringLiteral("Achtung, wollen Sie wirklich ") + caption +
                                 QStringLiteral(" Verwalten? Bei dieser Einstellung kann es zu Problemen mit Ihrem "
                                                "System kommen! Die Einstellung erfolgt auf eigene Gefahr.") +
                                 QLatin1Char('\r') + QStringLiteral("Sind Sie sich siche?"),
                             QStringLiteral("Achtung"), Message::Icon::Critical, Message::Button::No);
}
