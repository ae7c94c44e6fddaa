#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class AppState;
class MainMenu;
class QLabel;

// The menu "Hilfe", the info box behind the logo, the update check and the web site.
class InfoActions : public QObject {
    Q_OBJECT

public:
    // `captions` gives the captions the help texts quote, as the window shows them at that moment:
    // "mein neuer Tipp", "Zufallstipp", "Aufnehmen", "Löschen", "gezogene Zahlen", the evaluation
    // button, "Zeigen".
    InfoActions(AppState& state, MainMenu& menu, QLabel* logo, std::function<QStringList()> captions, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Menue_Hilfe_Click(int index);
    void Logo_Click();
    void New_Version_Click();
    void zurWebseite_Click();

private:
    AppState& m_state;
    QLabel* m_logo;
    std::function<QStringList()> m_captions;
};
