#pragma once

#include <QDialog>

class Prompt;
class QLineEdit;
class SettingsStore;

// "Quelle der Ziehungen…": the address "Ziehungen aktualisieren" fetches from. Only HTTPS
// addresses are taken; "Standard" puts the public archive's address back.
class DrawSourceDialog : public QDialog {
    Q_OBJECT

public:
    DrawSourceDialog(SettingsStore& store, Prompt& prompt, QWidget* parent = nullptr);

    void accept() override;

private:
    SettingsStore& m_store;
    Prompt& m_prompt;
    QLineEdit* m_quelle = nullptr;
};
