/*
 * Turns a Message into a modal QMessageBox, runs it, and maps the pressed button back to a
 * Message::Button. The text's '\r' line breaks become '\n'. The box is owned by the widget
 * Platform::dialogOwner picks for m_parent. Its buttons, default, escape button and captions
 * follow message.buttons. A text with more than 25 line breaks has the box's label swapped for a
 * read-only scrolling plain-text view, sized to its content but at most two thirds of the screen.
 */
#include "app/program.h"
#include "ui/platform.h"
#include "ui/prompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Icon::None falls out of the switch to NoIcon, as does any value not listed.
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
    // QMessageBox breaks lines only at '\n', and the long-text test and the line measuring below
    // count '\n' too, so this replacement must come first.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(Platform::dialogOwner(m_parent));
    // A message without its own title gets the program's title.
    box.setWindowTitle(message.title.value_or(Program::Title));
    box.setIcon(toQt(message.icon));
    // Plain text keeps characters such as '<' or '&' in a message from being taken as rich-text
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (message.buttons != Message::Buttons::Ok) {
        const bool cancel = message.buttons == Message::Buttons::YesNoCancel;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                               (cancel ? QMessageBox::Cancel : QMessageBox::NoButton));
        // Yes is the default only when asked for, and Cancel only when the box has it; every other
        // case defaults to No. For example, a YesNo message with defaultButton Cancel opens with
        // No as default.
        box.setDefaultButton(message.defaultButton == Message::Button::Yes                ? QMessageBox::Yes
                             : cancel && message.defaultButton == Message::Button::Cancel ? QMessageBox::Cancel
                                                                                          : QMessageBox::No);
        // Escape and the window's close button answer Cancel when there is one, otherwise No.
        box.setEscapeButton(cancel ? QMessageBox::Cancel : QMessageBox::No);
        // An empty caption keeps the standard text of that button.
        if (!message.yesCaption.isEmpty())
            box.button(QMessageBox::Yes)->setText(message.yesCaption);
        if (!message.noCaption.isEmpty())
            box.button(QMessageBox::No)->setText(message.noCaption);
        if (cancel && !message.cancelCaption.isEmpty())
            box.button(QMessageBox::Cancel)->setText(message.cancelCaption);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }

    // A long text (a hit list of thousands of tips) scrolls inside the box instead of running off the screen.
    // A plain-text view lays out only what it shows, so even 30,000 lines open and scroll at once.
    if (text.count(QLatin1Char('\n')) > 25) {
        // This depends on the object name of QMessageBox's own text label. If no such child is
        // found, or the layout is not a grid, the box keeps its normal label.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            auto* grid = qobject_cast<QGridLayout*>(box.layout());
            if (grid) {
                // The view takes over the label's exact cell and span, so the icon and the buttons
                // stay in place.
                const int index = grid->indexOf(label);
                int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                grid->removeWidget(label);
                label->hide();
                auto* view = new QPlainTextEdit(&box);
                view->setObjectName(QStringLiteral("qt_msgbox_longtext"));
                view->setReadOnly(true);
                view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                view->setPlainText(text);
                const QFontMetrics metrics(view->font());
                int widest = 0;
                int lines = 0;
                // Only the first 500 lines are measured, which keeps the width pass short for huge
                // lists. Because from may equal text.size(), the empty piece after a trailing '\n'
                // is measured too.
                for (qsizetype from = 0; from <= text.size() && lines < 500; ++lines) {
                    qsizetype to = text.indexOf(QLatin1Char('\n'), from);
                    if (to < 0)
                        to = text.size();
                    widest = qMax(widest, metrics.horizontalAdvance(QStringView(text).mid(from, to - from).toString()));
                    from = to + 1;
                }
                const QScreen* screen = box.screen();
                // Without a screen, an 800 × 750 area is assumed.
                const QSize available = screen ? screen->availableGeometry().size() : QSize(800, 750);
                // The slack is the frame and the document margin on both sides, the vertical
                // scroll bar's width, and three average character widths.
                const int margins = 2 * (view->frameWidth() + int(view->document()->documentMargin())) +
                                    view->verticalScrollBar()->sizeHint().width() + 3 * metrics.averageCharWidth();
                const int allLines = int(text.count(QLatin1Char('\n'))) + 1;
                // Example: a widest line of 300 px with 40 px margins on a 1920 × 1080 screen
                // gives a width of min(1280, 340) = 340. 30,000 lines at 16 px each give a height
                // capped at min(720, 480,040) = 720.
                view->setMinimumSize(qMin(available.width() * 2 / 3, widest + margins),
                                     qMin(available.height() * 2 / 3, allLines * metrics.lineSpacing() + margins));
                grid->addWidget(view, row, column, rowSpan, columnSpan);
            }
        }
    }

    const int answer = box.exec();
    // For YesNo, any answer other than Yes, Escape included, counts as No. For YesNoCancel,
    // anything that is neither Yes nor No counts as Cancel.
    if (message.buttons == Message::Buttons::YesNo)
        return answer == QMessageBox::Yes ? Message::Button::Yes : Message::Button::No;
    if (message.buttons == Message::Buttons::YesNoCancel)
        return answer == QMessageBox::Yes  ? Message::Button::Yes
               : answer == QMessageBox::No ? Message::Button::No
                                           : Message::Button::Cancel;
    // An Ok box returns Ok however it was closed.
    return Message::Button::Ok;
}
