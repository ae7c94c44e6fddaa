// Start-up from a settings store holding arbitrary sections, keys and values.
#include "settings/settings_store.h"
#include "ui/main_window.h"
#include "ui/prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// Answers every message without a user: Ok to an OK-only message and No to anything else, so no
// dialog blocks the run.
class SilentPrompt : public Prompt {
public:
    Message::Button show(const Message& message) override {
        return message.buttons == Message::Buttons::Ok ? Message::Button::Ok : Message::Button::No;
    }
};

// Picking names from this list makes stored values land on these keys far more often than random
// 16-byte text would.
const char* const knownKeys[] = {"Sort",           "Color0",         "Color1", "TippArt", "Zahl0",   "Zahl7",
                                 "TrefferZähler1", "TrefferZähler8", "Datum",  "Super6",  "Spiel77", "ErrorDay",
                                 "MaxGrenze",      "Date",           "Time",   "Tip0",    "Tip1",    "Tip30000"};
const char* const sections[] = {"LottoZiehung", "Tolls", "Tip"};

QString text(FuzzedDataProvider& data, size_t max) {
    const std::string bytes = data.ConsumeRandomLengthString(max);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

// The offscreen platform has to be set before QApplication is built, so widgets can exist without
// a display. The application and the directory are static, so they outlive each input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // The store is opened in memory once and reused. Only the three listed sections are emptied
    // before each input; sections with random names from earlier inputs stay.
    static SettingsStore store;
    static const bool opened = store.open(QStringLiteral(":memory:")).ok;
    if (!opened)
        return 0;
    for (const char* section : sections)
        store.remove(QString::fromUtf8(section));

    FuzzedDataProvider data(bytes, size);
    // Reads the input as section, key and value until it is used up. Each name is either picked
    // from a list or is random text of up to 16 bytes, and each value is up to 64 bytes.
    while (data.remaining_bytes() > 0) {
        const QString section =
            data.ConsumeBool() ? QString::fromUtf8(data.PickValueInArray(sections)) : text(data, 16);
        const QString key = data.ConsumeBool() ? QString::fromUtf8(data.PickValueInArray(knownKeys)) : text(data, 16);
        store.write(section, key, text(data, 64));
    }

    SilentPrompt prompt;
    Platform platform;
    // A fixed clock, a fixed random value and a silent beep make each run depend only on the
    // stored entries.
    platform.now = [] { return QDateTime(QDate(2026, 12, 5), QTime(19, 42)); };
    platform.random = [] { return 0.5; };
    platform.beep = [] {};
    MainWindow window(store, prompt, platform);
    // Flipping the Check_Tauschen box and then closing through cmd_Ende_Click runs a change and
    // the shutdown path after start-up.
    auto* tauschen = window.findChild<QCheckBox*>(QStringLiteral("Check_Tauschen"));
    tauschen->setChecked(!tauschen->isChecked());
    window.cmd_Ende_Click();
    return 0;
}
