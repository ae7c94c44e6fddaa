#pragma once

#include "ui/prompt.h"

#include <QList>
#include <QStringList>

// Answers message boxes from a queue and records every box shown.
// A box with no queued answer is recorded as unexpected (answered OK, or No for questions).
// Readable failure output of QCOMPARE on messages.
char* toString(const Message& message);

class RecordingPrompt : public Prompt {
public:
    Message::Button show(const Message& message) override;

    // Queue the answer for the next box.
    void answer(Message::Button button) { m_answers.append(button); }
    void answerYes() { answer(Message::Button::Yes); }
    void answerNo() { answer(Message::Button::No); }
    void answerOk() { answer(Message::Button::Ok); }

    const QList<Message>& shown() const { return m_shown; }
    // Every box shown so far, and clears the record.
    QList<Message> take();
    const QStringList& unexpected() const { return m_unexpected; }
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear();

private:
    QList<Message::Button> m_answers;
    QList<Message> m_shown;
    QStringList m_unexpected;
};
