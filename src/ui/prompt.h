#pragma once

#include "app/message.h"

class QWidget;

// Every message box of the program goes through this interface, so tests can answer them.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual Message::Button show(const Message& message) = 0;
};

// Shows modal QMessageBoxes: plain text, '\r' as line break, "Quotenblick" when no title is given.
class QtPrompt : public Prompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr)
        : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    Message::Button show(const Message& message) override;

private:
    QWidget* m_parent = nullptr;
};
