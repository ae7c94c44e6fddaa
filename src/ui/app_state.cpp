/*
 * Holds the state the main window's panels share and turns each change into signals. The setters
 * for the shown view and the Zusatzzahl option emit only when the value actually changes.
 * noteTipsChanged first recounts, then drops the last evaluation, and only then emits tipsChanged.
 * Write failures of the store come back through a handler that is set in the constructor and
 * removed in the destructor.
 */
#include "ui/app_state.h"

#include "app/failure_reason.h"
#include "app/program.h"
#include "settings/settings_store.h"
#include "ui/prompt.h"

#include <QTimer>

AppState::AppState(SettingsStore& store, Prompt& prompt, Platform platform, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_prompt(prompt)
    , m_platform(std::move(platform))
    , m_updateUrl(Program::UpdateUrl) {
    // The handler captures this, which is why the destructor clears it again.
    m_store.setWriteFailureHandler([this](const QString& error) { reportWriteFailure(error); });
}

AppState::~AppState() {
    m_store.setWriteFailureHandler({});
}

void AppState::setShownView(TipLists::View view) {
    if (view == m_shownView)
        return;
    m_shownView = view;
    emit shownViewChanged(view);
}

void AppState::setOhneZusatzzahl(bool on) {
    if (on == m_ohneZusatzzahl)
        return;
    m_ohneZusatzzahl = on;
    emit ohneZusatzzahlChanged(on);
}

// The prize classes are announced before evaluationDone, so listeners of evaluationDone find both
// members already replaced.
void AppState::setEvaluation(Auswertungsergebnis ergebnis, Gewinnklassenstand stand) {
    m_trefferlisten = std::move(ergebnis);
    m_gewinnklassenstand = std::move(stand);
    emit gewinnklassenstandChanged(m_gewinnklassenstand);
    emit evaluationDone();
}

void AppState::outdateEvaluation() {
    // Once the tips change, the last evaluation is gone for the prize classes too.
    m_trefferlisten = Auswertungsergebnis{};
    m_gewinnklassenstand = Gewinnklassenstand{};
    emit gewinnklassenstandChanged(m_gewinnklassenstand);
    emit evaluationOutdated();
}

// The count goes out first and the outdated evaluation second, so tipsChanged listeners see both
// already done.
void AppState::noteTipsChanged() {
    countTips();
    outdateEvaluation();
    emit tipsChanged();
}

bool AppState::storeOption(const QString& section, const QString& key, const QString& value) {
    // Skips the write when the key already holds the same text and reports success. A key that is
    // absent is always written.
    if (m_store.contains(section, key) && m_store.read(section, key) == value)
        return true;
    return m_store.write(section, key, value);
}

void AppState::reportWriteFailure(const QString& error) {
    // One box per user action, however many writes of it failed.
    if (m_writeFailureShown)
        return;
    m_writeFailureShown = true;
    QString text = QStringLiteral("Die Änderung konnte nicht gespeichert werden, es wurde nichts gespeichert.") +
                   QLatin1Char('\r') + QStringLiteral("Grund: ") + error;
    // The extra hint about a locked file is added only when the store's last failure has the
    // Locked cause.
    if (m_store.lastFailure() == FailureReason::Cause::Locked)
        text += QLatin1Char('\r') + QStringLiteral("Ein anderes Programm hält die Einstellungsdatei gesperrt. "
                                                   "Bitte versuchen Sie es gleich noch einmal.");
    m_prompt.show(Message::info(text, std::nullopt, Message::Icon::Exclamation));
    // Cleared only once the box is closed: a modal box runs the event loop, and the action's
    // remaining writes come after it.
    QTimer::singleShot(0, this, [this] { m_writeFailureShown = false; });
}
