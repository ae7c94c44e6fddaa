/*
 * Sets up the Qt application: its name, version, icon, German locale and Qt's German translations.
 * It then opens the settings store and runs the main window's event loop. If the store cannot be
 * opened at start, the program returns 0 without showing a window.
 */
#include "ui/application.h"

#include "app/program.h"
#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/icons.h"
#include "ui/main_window.h"
#include "ui/prompt.h"
#include "ui/store_opening.h"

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
    // If the translation file is not found, Qt's own texts stay untranslated. The translator lives
    // until this function returns, so it covers the whole of app.exec.
    if (qtTranslator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtPrompt prompt;
    SettingsStore store;
    if (!openStoreAtStart(store, prompt, SettingsStore::defaultPath()))
        return 0;

    // The window is built with a platform that has no parent, because the window does not exist
    // yet. The platform is replaced right after construction.
    MainWindow window(store, prompt, Platform::qt(nullptr));
    prompt.setParent(&window);
    // Dialogs opened later belong to the main window (centred on it, modal to it).
    window.state().platform() = Platform::qt(&window);
    window.show();
    return app.exec();
}
