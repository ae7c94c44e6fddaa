/*
 * Writes the end-of-session state to the settings store in one transaction. On a writable store it
 * repeats that write for as long as the user answers "Wiederholen" to the question built here.
 * While it tries, run puts in its own write-failure handler, which keeps the first reason of each
 * attempt so the question can name it. It restores the previous handler once the loop ends.
 */
#include "app/shutdown_save.h"

#include "app/german_date.h"
#include "settings/keys.h"
#include "settings/settings_store.h"

bool ShutdownSave::store(SettingsStore& store, const ShutdownState& state) {
    // All or nothing: a half-written set of totals would be worse than the previous one.
    SettingsStore::Transaction transaction(store);
    // Totals are stored under keys counted from 1, so totals[0] goes to trefferZaehler(1).
    for (int i = 0; i < int(state.totals.size()); ++i)
        store.write(Keys::Ziehung, Keys::trefferZaehler(i + 1), state.totals[size_t(i)]);
    store.write(Keys::Ziehung, Keys::Datum, GermanDate::isoDate(state.datum));
    store.write(Keys::Ziehung, Keys::Super6, state.super6);
    store.write(Keys::Ziehung, Keys::Spiel77, state.spiel77);
    if (state.fensterhoehe)
        store.write(Keys::Tolls, Keys::Fensterhoehe, QString::number(*state.fensterhoehe));
    // The commit's result is what run treats as success or refusal of the whole set.
    return transaction.commit();
}

ShutdownSave::Outcome ShutdownSave::run(SettingsStore& settings, const ShutdownState& state, const Ask& ask) {
    // A read-only store gets one attempt and no question, and its refusals go through the handler
    // already in place.
    if (settings.isReadOnly())
        return store(settings, state) ? Outcome::Saved : Outcome::EndedWithoutSaving;

    // The question tells the reason; the store's own report of each refused write would be a
    // second box for the same thing.
    const auto handler = settings.writeFailureHandler();
    QString reason;
    // The lambda captures `reason` by reference. That is only sound because the old handler is put
    // back at the end of this function, before `reason` is destroyed.
    settings.setWriteFailureHandler([&reason](const QString& text) {
        if (reason.isEmpty())
            reason = text;
    });
    Outcome outcome = Outcome::Saved;
    for (;;) {
        // Cleared each round, so a reason from an earlier attempt is never shown for a later one.
        reason.clear();
        if (store(settings, state))
            break;
        const Message::Button answer =
            ask(failedQuestion(reason, settings.lastFailure() == FailureReason::Cause::Locked));
        if (answer == Message::Button::Yes)
            continue;
        // Any answer other than Yes or No counts as Cancelled.
        outcome = answer == Message::Button::No ? Outcome::EndedWithoutSaving : Outcome::Cancelled;
        break;
    }
    settings.setWriteFailureHandler(handler);
    return outcome;
}

Message ShutdownSave::failedQuestion(const QString& reason, bool heldByAnotherProgram) {
    QString text = QStringLiteral("Die Trefferzähler, das Ziehungsdatum und die Zahlen von Super 6 und Spiel 77 "
                                  "konnten nicht gespeichert werden.");
    // The reason line is added only when the store gave one, and lines are joined with '\r' as
    // Message text expects.
    if (!reason.isEmpty())
        text += QLatin1Char('\r') + QStringLiteral("Grund: ") + reason;
    if (heldByAnotherProgram)
        text += QLatin1Char('\r') + QStringLiteral("Ein anderes Programm hält die Einstellungsdatei gesperrt.");
    text += QStringLiteral("\r\r\"Wiederholen\" versucht es noch einmal, \"Ohne Speichern beenden\" beendet das "
                           "Programm ohne sie zu speichern, \"Abbrechen\" kehrt zum Programm zurück.");
    // question() gives Yes and No buttons with Yes as the default. A third button and the three
    // captions are added after it.
    Message message = Message::question(text, std::nullopt, Message::Icon::Exclamation, Message::Button::Yes);
    message.buttons = Message::Buttons::YesNoCancel;
    message.yesCaption = QStringLiteral("Wiederholen");
    message.noCaption = QStringLiteral("Ohne Speichern beenden");
    message.cancelCaption = QStringLiteral("Abbrechen");
    return message;
}
