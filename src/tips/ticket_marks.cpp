/*
 * Keeps the marked ticket numbers in a 49-bit set and allows at most six marks.
 */
#include "tips/ticket_marks.h"

bool TicketMarks::click(int index) {
    if (index < 0 || index >= Numbers)
        return false;
    // Unmarking is always allowed. Only a new mark is refused once six numbers are marked.
    if (!m_marked.test(index) && count() >= MaxMarks)
        return false;
    m_marked.flip(index);
    return true;
}

QStringList TicketMarks::numbers() const {
    QStringList result;
    for (int i = 0; i < Numbers; ++i) {
        if (m_marked.test(i))
            result.append(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    return result;
}

Message TicketMarks::tooManyMessage() {
    return Message::info(QStringLiteral("Es dürfen nicht mehr als 6 Zahlen markiert sein"), std::nullopt,
                         Message::Icon::Information);
}
