#include "app/program.h"
#include "ui/prompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QMessageBox::Icon toQt(Message::Icon icon) {
    switch (icon) {
    case Message::Icon::Information:
        return QMessageBox::Information;
    case Message::Icon::Question:
        return QMessageBox::Question;
    case Message::Icon::Exclamation:
        return QMessageBox::Warning;
    case Message::Icon::Critical:
        return QMessageBox::Critical;
    case Message::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Message::Button QtPrompt::show(const Message& message) {
    QString text = message.text;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(m_parent);
    box.setWindowTitle(message.title.value_or(Program::Title));
    box.setIcon(toQt(message.icon));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (message.buttons == Message::Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(message.defaultButton == Message::Button::Yes ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }

    // A long text (a hit list of thousands of tips) scrolls inside the box instead of running off the screen.
    if (text.count(QLatin1Char('\n')) > 25) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            auto* grid = qobject_cast<QGridLayout*>(box.layout());
            if (grid) {
                const int index = grid->indexOf(label);
                int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                grid->removeWidget(label);
                auto* area = new QScrollArea(&box);
                area->setWidget(label);
                area->setWidgetResizable(true);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                const QScreen* screen = box.screen();
                const int maxHeight = screen ? screen->availableGeometry().height() * 2 / 3 : 500;
                area->setMinimumSize(label->sizeHint().width() + 40, qMin(maxHeight, label->sizeHint().height() + 10));
                grid->addWidget(area, row, column, rowSpan, columnSpan);
            }
        }
    }

    const int answer = box.exec();
    if (message.buttons == Message::Buttons::YesNo)
        return answer == QMessageBox::Yes ? Message::Button::Yes : Message::Button::No;
    return Message::Button::Ok;
}
