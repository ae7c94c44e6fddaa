/*
 * Builds the confirmation questions for deleting one tip or all tips. Both are passed
 * Message::Button::No.
 */
#include "tips/delete_tips.h"

namespace DeleteTips {

Message deleteQuestion(const QString& tipText) {
    // The tip text is shown between angle brackets.
    return Message::question(QStringLiteral("Soll der Tipp <") + tipText + QStringLiteral("> gelöscht werden?"),
                             QStringLiteral("Löschen"), Message::Icon::Question, Message::Button::No);
}

Message deleteAllQuestion() {
    return Message::question(QStringLiteral("Sollen wirklich alle Tipp´s gelöscht werden?"), QStringLiteral("Löschen"),
                             Message::Icon::Question, Message::Button::No);
}

} // namespace DeleteTips
