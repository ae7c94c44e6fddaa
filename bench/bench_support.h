#pragma once

#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/prompt.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <algorithm>

// Shared helpers of the benchmark cases.
namespace BenchSupport {

// Deterministic, well-formed, mostly distinct tip texts.
inline QString tipText(int i) {
    int n[6];
    unsigned x = 2654435761u * unsigned(i + 1);
    int count = 0;
    bool used[50] = {};
    while (count < 6) {
        x = x * 1103515245u + 12345u;
        const int v = int((x >> 16) % 49) + 1;
        if (!used[v]) {
            used[v] = true;
            n[count++] = v;
        }
    }
    std::sort(n, n + 6);
    QString text;
    for (int k = 0; k < 6; ++k)
        text += QStringLiteral("%1").arg(n[k], 2, 10, QLatin1Char('0')) + (k < 5 ? "  " : "");
    return text + QStringLiteral("  - ") + QString::number(x % 10);
}

// Stores tips "Tip0" … "Tip<count − 1>" in one transaction.
inline void storeTips(SettingsStore& store, int count) {
    SettingsStore::Transaction transaction(store);
    for (int i = 0; i < count; ++i)
        store.write(Keys::Tip, Keys::tip(i), tipText(i));
    transaction.commit();
}

// A control of a window, found by its object name.
template <typename T = QWidget> T* control(QObject& root, const QString& name) {
    return root.findChild<T*>(name);
}

// Number field `index` (0 to 14) of the main window.
inline QLineEdit* field(QObject& window, int index) {
    return control<QLineEdit>(window, QStringLiteral("txt_TipEingabe(%1)").arg(index));
}

// Answers every question with Yes and every notice with OK, as a user clicking through would.
class YesPrompt : public Prompt {
public:
    Message::Button show(const Message& message) override {
        return message.buttons == Message::Buttons::YesNo ? Message::Button::Yes : Message::Button::Ok;
    }
};

} // namespace BenchSupport
