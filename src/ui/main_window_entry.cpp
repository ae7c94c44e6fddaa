#include "ui/main_window.h"

#include "app/conversion.h"
#include "app/program.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/colors.h"
#include "ui/prompt.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using Program::twips;

void MainWindow::connectEntryHandlers() {
    for (int e = 0; e < 2; ++e)
        connect(TippEingabe[e], &QAction::triggered, this, [this, e] { TippEingabe_Click(e); });
    connect(cmd_Loeschen1, &QPushButton::clicked, this, &MainWindow::cmd_Loeschen1_Click);
    connect(Menue_TipClean[0], &QAction::triggered, this, &MainWindow::cmd_Loeschen1_Click);
}

bool MainWindow::entryEventFilter(QObject*, QEvent*) {
    return false;
}

void MainWindow::cmd_Aufnehmen_Click() {}

void MainWindow::Menue_Clean_Click() {}

void MainWindow::GeTipt_Click(int) {}

// ---------------------------------------------------------------- tip entry

void MainWindow::paintEntryColours() {
    const auto colour = [this](const QString& key, int fallback) -> std::optional<QColor> {
        const auto value = Conversion::toInteger(m_store.read(Keys::Ziehung, key, QString::number(fallback)));
        if (!value)
            return std::nullopt;
        return Colors::fromStored(qint32(quint32(*value)));
    };
    const auto paint = [](QWidget* widget, QPalette::ColorRole role, const QColor& color) {
        QPalette palette = widget->palette();
        palette.setColor(role, color);
        widget->setPalette(palette);
    };
    if (const auto entry = colour(Keys::Color0, Keys::DefaultColor0)) {
        for (int i = 0; i < 49; ++i)
            paint(GeTipt[i], QPalette::Window, *entry);
        for (int i = 0; i < 6; ++i)
            paint(txt_TipEingabe[i], QPalette::Base, *entry);
        paint(txt_TipEingabeS, QPalette::Base, *entry);
        paint(txt_TipEingabeS, QPalette::Button, *entry);
    }
    if (const auto ticket = colour(Keys::Color1, Keys::DefaultColor1)) {
        for (int i = 49; i < 98; ++i)
            paint(GeTipt[i], QPalette::Window, *ticket);
    }
}

void MainWindow::TippEingabe_Click(int index) {
    const bool ticket = index != 0;
    TippEingabe[0]->setChecked(!ticket);
    TippEingabe[1]->setChecked(ticket);
    for (QLabel* box : GeTipt)
        box->setVisible(ticket);
    for (int i = 0; i < 6; ++i)
        txt_TipEingabe[i]->setVisible(!ticket);

    const auto moveTop = [](QWidget* widget, int top) { widget->move(widget->x(), twips(top)); };
    moveTop(txt_Superzahl, ticket ? 2040 : 600);
    moveTop(txt_TipEingabeS, ticket ? 2460 : 1020);
    for (QWidget* widget :
         {static_cast<QWidget*>(cmd_Aufnehmen), static_cast<QWidget*>(cmd_Paste), static_cast<QWidget*>(cmd_Loeschen1)})
        moveTop(widget, ticket ? 2820 : 1390);
    moveTop(txt_Tipps, ticket ? 3180 : 1740);
    for (QListView* list : {Liste_Tips, Liste_Tips2})
        list->setGeometry(list->x(), twips(ticket ? 3405 : 1965), list->width(), twips(ticket ? 1530 : 2960));

    cmd_Aufnehmen->setEnabled(!ticket);
    m_store.write(Keys::Ziehung, Keys::TippArt, ticket ? QStringLiteral("1") : QStringLiteral("0"));
    cmd_Loeschen1_Click();
}

void MainWindow::cmd_Loeschen1_Click() {
    for (int i = 0; i < 6; ++i)
        txt_TipEingabe[i]->clear();
    txt_TipEingabeS->setCurrentIndex(0);
    const auto stored =
        Conversion::toInteger(m_store.read(Keys::Ziehung, Keys::Color0, QString::number(Keys::DefaultColor0)));
    const QColor entry = Colors::fromStored(stored ? qint32(quint32(*stored)) : Keys::DefaultColor0);
    for (int i = 0; i < 49; ++i) {
        QLabel* box = GeTipt[i];
        box->setAutoFillBackground(true);
        box->setText(QString::number(i + 1));
        QFont font = box->font();
        font.setBold(false);
        box->setFont(font);
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Window, entry);
        box->setPalette(palette);
    }
    if (isVisible())
        txt_TipEingabe[0]->setFocus();
    if (TippEingabe[1]->isChecked())
        cmd_Aufnehmen->setEnabled(false);
}
