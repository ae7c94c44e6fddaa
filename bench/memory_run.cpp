// The program as a user runs it, driven by a script, for measuring its peak memory:
//   quotenblick_memory_run --fill <store>   stores 30,000 tips and a draw
//   /usr/bin/time -v quotenblick_memory_run <store>
// The second form starts as the program does (real message boxes), evaluates the draw, shows the
// hit list of the 3er and ends through "Ende".
#include "bench_support.h"

#include "app/memory_policy.h"

#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/app_state.h"
#include "ui/archive_panel.h"
#include "ui/main_window.h"
#include "ui/prompt.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int Tips = 30000;
const char* const DrawNumbers[] = {"03", "05", "10", "14", "25", "49", "07", "3"};

// Closes every message box as soon as it is open, as a user pressing Enter would.
void closeBoxesAsTheyOpen(QApplication& app) {
    auto* timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    timer->start(50);
}

} // namespace

int main(int argc, char** argv) {
    MemoryPolicy::apply();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--fill")) {
        SettingsStore store;
        store.open(args[2]);
        BenchSupport::storeTips(store, Tips);
        for (int i = 0; i < 8; ++i)
            store.write(Keys::Ziehung, Keys::zahl(i), QString::fromLatin1(DrawNumbers[i]));
        store.write(Keys::Tolls, Keys::MaxGrenze, QStringLiteral("4"));
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quotenblick_memory_run [--fill] <store>\n");
        return 2;
    }

    QtPrompt prompt;
    SettingsStore store;
    store.open(args[1]);
    MainWindow window(store, prompt, Platform::qt(nullptr));
    prompt.setParent(&window);
    window.state().platform() = Platform::qt(&window);
    window.show();
    std::fprintf(stderr, "%d tips\n", window.state().tipLists().count());

    closeBoxesAsTheyOpen(app);
    QTimer::singleShot(200, &window, [&] {
        BenchSupport::control<QPushButton>(window, QStringLiteral("cmd_Ziehung"))->click();
        std::fprintf(stderr, "3er: %s\n",
                     qPrintable(BenchSupport::control<QLabel>(window, QStringLiteral("Label_Auswerter(0)"))->text()));
        BenchSupport::control<QPushButton>(window, QStringLiteral("cmd_Zeigen(0)"))->click();
        BenchSupport::control<QPushButton>(window, QStringLiteral("cmd_Ende"))->click();
    });
    return app.exec();
}
