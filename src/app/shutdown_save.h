#pragma once

#include "app/message.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class SettingsStore;

// What "Ende" stores: the running hit totals, the archive date and the side games. Everything
// else is stored when it changes.
struct ShutdownState {
    std::array<QString, 8> totals; // "TrefferZähler1" … "TrefferZähler8"
    QDate datum;
    QString super6;
    QString spiel77;
    // The main window's height when the user made it taller than designed.
    std::optional<int> fensterhoehe;
};

// Storing at "Ende". When the store refuses (another program holds it, the disk is full) the
// user is asked "Wiederholen" (Yes), "Ohne Speichern beenden" (No) or "Abbrechen" (Cancel)
// instead of losing the session's totals without a word.
class ShutdownSave {
public:
    enum class Outcome { Saved, EndedWithoutSaving, Cancelled };
    using Ask = std::function<Message::Button(const Message&)>;

    // Stores `state` all or nothing, asking through `ask` after each refusal. A store that can
    // only be read was reported when it was opened: it is told as every refused change is, and
    // the program ends without asking.
    static Outcome run(SettingsStore& store, const ShutdownState& state, const Ask& ask);

    // The question after a refusal; `reason` is the store's German reason.
    static Message failedQuestion(const QString& reason, bool heldByAnotherProgram);

private:
    static bool store(SettingsStore& store, const ShutdownState& state);
};
