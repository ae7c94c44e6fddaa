#pragma once

#include "ui/platform.h"

#include <QStatusBar>

#include <array>

class QLabel;

// The status bar of the main window: Num Lock, Caps Lock, the tip count, the last start and the
// time of day (StatusBar_Panel(1) … (5)). Each panel is wide enough for the widest text it shows.
class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    MainStatusBar(const Platform& platform, QWidget* parent);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    // The lock keys as a key event of the window reports them.
    void showLockKeys(quint32 nativeModifiers);

private:
    std::array<QLabel*, 5> m_panels{};
};
