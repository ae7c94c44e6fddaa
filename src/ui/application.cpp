#include "ui/application.h"

#include "app/program.h"
#include "settings/settings_store.h"
#include "ui/icons.h"
#include "ui/main_window.h"
#include "ui/prompt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int runQuotenblick(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quotenblick"));
    QApplication::setApplicationDisplayName(Program::Title);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(Program::VersionMajor).arg(Program::VersionMinor).arg(Program::VersionRevision));
    QApplication::setWindowIcon(Icons::applicationIcon());

    // Qt's own dialogs and standard buttons speak German whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtPrompt prompt;
    SettingsStore store;
    const auto opened = store.open(SettingsStore::defaultPath());
    if (opened.keptAside) {
        prompt.show(Message::info(
            QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden. Sie wurde unverändert aufbewahrt "
                           "unter:") +
                QLatin1Char('\r') + *opened.keptAside + QLatin1Char('\r') +
                QStringLiteral("Das Programm startet mit den Grundeinstellungen."),
            std::nullopt, Message::Icon::Exclamation));
    } else if (store.path().isEmpty()) {
        prompt.show(
            Message::info(QStringLiteral("Die Einstellungsdatei konnte nicht angelegt werden:") + QLatin1Char('\r') +
                              SettingsStore::defaultPath() + QLatin1Char('\r') +
                              QStringLiteral("Tipps und Einstellungen werden in dieser Sitzung nicht gespeichert."),
                          std::nullopt, Message::Icon::Exclamation));
    }

    MainWindow window(store, prompt, Platform::qt(nullptr));
    prompt.setParent(&window);
    window.show();
    return app.exec();
}
