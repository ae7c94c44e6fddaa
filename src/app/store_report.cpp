#include "app/store_report.h"

std::optional<Message> storeOpenReport(const SettingsStore::OpenResult& result, const QString& intendedPath,
                                       bool storeIsInMemory) {
    if (result.keptAside && !storeIsInMemory) {
        return Message::info(QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden. Sie wurde "
                                            "unverändert aufbewahrt unter:") +
                                 QLatin1Char('\r') + *result.keptAside + QLatin1Char('\r') +
                                 QStringLiteral("Das Programm startet mit den Grundeinstellungen."),
                             std::nullopt, Message::Icon::Exclamation);
    }
    if (storeIsInMemory) {
        QString text = QStringLiteral("Die Einstellungsdatei konnte nicht geöffnet werden:") + QLatin1Char('\r') +
                       intendedPath + QLatin1Char('\r');
        if (result.keptAside)
            text += QStringLiteral("Die alte Datei wurde unverändert aufbewahrt unter:") + QLatin1Char('\r') +
                    *result.keptAside + QLatin1Char('\r');
        text += QStringLiteral("Tipps und Einstellungen werden in dieser Sitzung nicht gespeichert.");
        return Message::info(text, std::nullopt, Message::Icon::Exclamation);
    }
    return std::nullopt;
}
