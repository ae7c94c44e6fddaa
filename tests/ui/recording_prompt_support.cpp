#include "ui/recording_prompt_support.h"

Message::Button RecordingPrompt::show(const Message& message) {
    m_shown.append(message);
    if (m_answers.isEmpty()) {
        m_unexpected.append(message.text);
        return message.buttons == Message::Buttons::YesNo ? Message::Button::No : Message::Button::Ok;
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
