#include "ui/application.h"

#include "app/program.h"
#include "app/store_report.h"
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
    const QString path = SettingsStore::defaultPath();
    const auto opened = store.open(path);
    if (const auto report = storeOpenReport(opened, path, store.path().isEmpty()))
        prompt.show(*report);

    MainWindow window(store, prompt, Platform::qt(nullptr));
    prompt.setParent(&window);
    // Dialogs opened later belong to the main window (centred on it, modal to it).
    window.platform() = Platform::qt(&window);
    window.show();
    return app.exec();
}
