#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Prompt;

// The window "Tipp ändern" (Form_Ändern): the old tip above, read-only, the changed tip below.
class EditTipDialog : public QDialog {
    Q_OBJECT

public:
    // `replace` puts the changed tip in the old one's place; false when the store refused it.
    using Replace = std::function<bool(const QString& oldTip, const QString& newTip)>;
    EditTipDialog(QWidget* parent, Prompt& prompt, const QString& oldTip, Replace replace);

    void cmd_Save_Click();
    void cmd_Ende_Click();

    std::array<QLabel*, 2> LabelText{};
    std::array<QLineEdit*, 7> txt_TipAlt{};
    std::array<QLineEdit*, 6> txt_TipEingabe{};
    QComboBox* txt_TipEingabeS = nullptr;
    std::array<QLabel*, 2> txt_Superzahl{};
    QPushButton* cmd_Save = nullptr;
    QPushButton* cmd_Ende = nullptr;
    QLabel* Picture1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();

    Prompt& m_prompt;
    Replace m_replace;
    // The entry chosen in the list, exactly as it stands there and in the store.
    QString m_oldTip;
};
