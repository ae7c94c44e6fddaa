/*
 * Implements the test prompt. show records every box and answers from the queue in order. When the
 * queue is empty, it records the box's text as unexpected and returns the answer that changes
 * nothing. take hands over the record of shown boxes and clears it, but leaves the unexpected list
 * alone; clear empties the queue and both records. toString formats a message for QCOMPARE failure
 * output.
 */
#include "ui/recording_prompt_support.h"

#include <QByteArray>

Message::Button RecordingPrompt::show(const Message& message) {
    m_shown.append(message);
    if (m_answers.isEmpty()) {
        m_unexpected.append(message.text);
        // The answer that changes nothing.
        switch (message.buttons) {
        case Message::Buttons::YesNo:
            return Message::Button::No;
        case Message::Buttons::YesNoCancel:
            return Message::Button::Cancel;
        case Message::Buttons::Ok:
            break;
        }
        return Message::Button::Ok;
    }
    return m_answers.takeFirst();
}

QList<Message> RecordingPrompt::take() {
    QList<Message> result = m_shown;
    m_shown.clear();
    return result;
}

void RecordingPrompt::clear() {
    m_answers.clear();
    m_shown.clear();
    m_unexpected.clear();
}

char* toString(const Message& message) {
    QString text = message.text;
    // Writing \r as a visible backslash-r keeps the failure output on one line; qstrdup allocates
    // with new[], as QTest expects for the string it frees.
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return qstrdup(QStringLiteral("Message{\"%1\", title %2, icon %3, buttons %4, default %5}")
                       .arg(text, message.title.value_or(QStringLiteral("<none>")))
                       .arg(int(message.icon))
                       .arg(int(message.buttons))
                       .arg(int(message.defaultButton))
                       .toUtf8()
                       .constData());
}
