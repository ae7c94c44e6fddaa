/*
 * Builds a status bar of five sunken, centred label panels that callers number 1 to 5. Each panel
 * is sized to the widest text it is expected to show. A one-second timer keeps the fifth panel
 * showing the time of day. panelText and setPanelText turn the 1-based number into an array index,
 * and showLockKeys greys out the first two panels from native modifier bits, on X11 only.
 */
#include "ui/main_status_bar.h"

#include "app/capacity_limit.h"
#include "app/german_date.h"
#include "ui/control_factory.h"
#include "ui/control_names.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

using ControlFactory::widthShowing;
using Controls::tw;

MainStatusBar::MainStatusBar(const Platform& platform, QWidget* parent)
    : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    setSizeGripEnabled(false);
    static const char* const initial[] = {"NUM", "FEST", "", "", "12:12"};
    static const char* const tips[] = {"Status der Num-Taste", "Status der Feststelltaste", "Anzahl der Tip Einträge",
                                       "Letzter Programmstart", "Uhrzeit"};
    // Only the tip count and last-start panels stretch, the start panel at twice the count's
    // share.
    static const int stretch[] = {0, 0, 1, 2, 0};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(initial[i]), this);
        panel->setObjectName(Controls::indexed("StatusBar_Panel", i + 1));
        panel->setToolTip(QString::fromUtf8(tips[i]));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        addPermanentWidget(panel, stretch[i]);
        m_panels[size_t(i)] = panel;
    }
    // The designed width, or more where the font needs it.
    int lastStartWidth = 0;
    // Every month is measured because month names differ in width; the widest of the twelve sets
    // the last-start panel.
    for (int month = 1; month <= 12; ++month) {
        const QString text = QStringLiteral("Letzter Start am: ") + GermanDate::lastStart(QDate(2026, month, 28)) +
                             QStringLiteral(" um 00:00");
        lastStartWidth = qMax(lastStartWidth, widthShowing(m_panels[3], text));
    }
    // The tip count is measured with the largest limit the capacity table holds, its last entry.
    const int widest[] = {
        widthShowing(m_panels[0], QStringLiteral("NUM")), widthShowing(m_panels[1], QStringLiteral("FEST")),
        widthShowing(m_panels[2], QStringLiteral("Tipp Einträge: ") +
                                      QString::number(MaxGrenzeTipps::limitOf(MaxGrenzeTipps::EntryCount - 1))),
        lastStartWidth, widthShowing(m_panels[4], GermanDate::timeOfDay(QTime(0, 0)))};
    for (int i = 0; i < 5; ++i)
        m_panels[size_t(i)]->setMinimumWidth(qMax(tw(i < 2 ? 600 : (i == 4 ? 660 : 1200)), widest[i]));

    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this,
            [this, now = platform.now] { setPanelText(5, GermanDate::timeOfDay(now().time())); });
    clock->start(1000);
    // Set at once, since the timer's first tick comes only a second later.
    setPanelText(5, GermanDate::timeOfDay(platform.now().time()));
}

QString MainStatusBar::panelText(int panel) const {
    // Panels are numbered from 1; at() throws std::out_of_range for any number outside 1 to 5.
    return m_panels.at(size_t(panel - 1))->text();
}

void MainStatusBar::setPanelText(int panel, const QString& text) {
    m_panels.at(size_t(panel - 1))->setText(text);
}

void MainStatusBar::showLockKeys(quint32 nativeModifiers) {
    // Only X11 reports the lock keys (in the key event's modifier state); elsewhere the panels keep their text.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    constexpr quint32 LockMask = 0x02;
    constexpr quint32 Mod2Mask = 0x10; // Num Lock on the usual keyboard maps
    // A disabled label is drawn greyed, which shows the key as off.
    m_panels[0]->setEnabled(nativeModifiers & Mod2Mask);
    m_panels[1]->setEnabled(nativeModifiers & LockMask);
}
