#pragma once

#include <QString>

#include <optional>

// A modal message box as the core asks for it; the window shows it through its prompt.
struct Message {
    enum class Icon { None, Information, Question, Exclamation, Critical };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Button { Ok, Yes, No, Cancel };

    QString text; // line breaks are '\r'
    std::optional<QString> title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Button defaultButton = Button::Ok;
    // Captions in place of "Ja", "Nein" and "Abbrechen" of a question, when not empty.
    QString yesCaption;
    QString noCaption;
    QString cancelCaption;

    static Message info(const QString& text, std::optional<QString> title = std::nullopt, Icon icon = Icon::None) {
        return Message{text, std::move(title), icon, Buttons::Ok, Button::Ok, {}, {}, {}};
    }
    static Message question(const QString& text, std::optional<QString> title, Icon icon,
                            Button defaultButton = Button::No) {
        return Message{text, std::move(title), icon, Buttons::YesNo, defaultButton, {}, {}, {}};
    }
    bool operator==(const Message&) const = default;
};
