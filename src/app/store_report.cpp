/*
 * Builds the messages shown at start about the settings file, based on the store's open result,
 * and returns nothing when the file was usable as it was. The cases are tested in a fixed order
 * and the first that applies decides the single message: a file kept aside while the store is
 * still file-backed, then a store held in memory, then a file from a newer program version, then a
 * read-only file. Paths are shown with the platform's native separators.
 */
#include "app/store_report.h"

#include <QDir>

std::optional<Message> storeOpenReport(const SettingsStore::OpenResult& result, const QString& intendedPath,
                                       bool storeIsInMemory) {
    const QString path = QDir::toNativeSeparators(intendedPath);
    // When the store still works on a file, a file that was kept aside only means the program
    // starts with defaults. When the store is in memory, the kept-aside path is folded into the
    // next message instead.
    if (result.keptAside && !storeIsInMemory) {
        return Message::info(QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden. Sie wurde "
                                            "unverändert aufbewahrt unter:") +
                                 QLatin1Char('\r') + *result.keptAside + QLatin1Char('\r') +
                                 QStringLiteral("Das Programm startet mit den Grundeinstellungen."),
                             std::nullopt, Message::Icon::Exclamation);
    }
    if (storeIsInMemory) {
        // Each part is a line ending in '\r': the intended path, the reason if there is one, and
        // the kept-aside path if there is one.
        QString text = QStringLiteral("Die Einstellungsdatei konnte nicht geöffnet werden:") + QLatin1Char('\r') +
                       path + QLatin1Char('\r');
        if (!result.error.isEmpty())
            text += QStringLiteral("Grund: ") + result.error + QLatin1Char('\r');
        if (result.keptAside)
            text += QStringLiteral("Die alte Datei wurde unverändert aufbewahrt unter:") + QLatin1Char('\r') +
                    *result.keptAside + QLatin1Char('\r');
        text += QStringLiteral("Tipps und Einstellungen werden in dieser Sitzung nicht gespeichert.");
        return Message::info(text, std::nullopt, Message::Icon::Exclamation);
    }
    // Tested before readOnly, so a file that is both from a newer version and write-protected gets
    // the newer-version explanation.
    if (result.newerVersion) {
        return Message::info(QStringLiteral("Die Einstellungsdatei") + QLatin1Char('\r') + path + QLatin1Char('\r') +
                                 QStringLiteral("wurde von einer neueren Version des Programms angelegt. Sie wird "
                                                "nur gelesen: Änderungen können nicht gespeichert werden."),
                             std::nullopt, Message::Icon::Exclamation);
    }
    if (result.readOnly) {
        return Message::info(QStringLiteral("Die Einstellungsdatei") + QLatin1Char('\r') + path + QLatin1Char('\r') +
                                 QStringLiteral("ist schreibgeschützt. Tipps und Einstellungen werden angezeigt, "
                                                "Änderungen können aber nicht gespeichert werden."),
                             std::nullopt, Message::Icon::Exclamation);
    }
    // No flag applies, so the file opened normally and there is nothing to report.
    return std::nullopt;
}

Message storeBusyQuestion(const QString& path) {
    // Yes is the default button, so Enter retries.
    Message message =
        Message::question(QStringLiteral("Die Einstellungsdatei ") + QDir::toNativeSeparators(path) +
                              QStringLiteral(" wird gerade von einem anderen Programm benutzt.") + QLatin1Char('\r') +
                              QStringLiteral("Bitte beenden Sie das andere Programm und wählen Sie "
                                             "\"Wiederholen\"."),
                          std::nullopt, Message::Icon::Exclamation, Message::Button::Yes);
    // Only Yes and No are captioned, because question() gives just those two buttons and no
    // Cancel.
    message.yesCaption = QStringLiteral("Wiederholen");
    message.noCaption = QStringLiteral("Beenden");
    return message;
}
