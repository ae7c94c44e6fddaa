#pragma once

#include "app/message.h"

#include <QStringList>

#include <bitset>

// Which numbers are marked on the ticket. The ticket's boxes only show this state.
class TicketMarks {
public:
    static constexpr int Numbers = 49;
    static constexpr int MaxMarks = 6;

    // `index` 0 to 48 stands for the number index + 1.
    bool isMarked(int index) const { return index >= 0 && index < Numbers && m_marked.test(index); }
    int count() const { return int(m_marked.count()); }
    bool complete() const { return count() == MaxMarks; }

    // A click on a box: toggles its number, or refuses a seventh mark (false, nothing changes).
    bool click(int index);
    void clear() { m_marked.reset(); }

    // The marked numbers as two-digit texts, ascending.
    QStringList numbers() const;

    static Message tooManyMessage();

private:
    std::bitset<Numbers> m_marked;
};
