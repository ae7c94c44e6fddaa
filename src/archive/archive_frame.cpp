/*
 * Builds the texts and questions the archive frame shows: the caption with its record count, the
 * notice for an overlong file, the load and save questions, the Spiel 77 and Super 6 length
 * questions and the weekday warning. Each function only returns a string or a Message, and the
 * caller shows it. isDrawDay is shared by saveQuestion and dateChangeWarning, and both leave the
 * weekday out entirely while warnWeekday is false.
 */
#include "archive/archive_frame.h"

#include "app/german_date.h"

namespace ArchiveFrame {

namespace {
const QChar Quote(u'"');

// Both length questions have no title and default to No.
Message lengthQuestion(const QString& text) {
    return Message::question(text, std::nullopt, Message::Icon::Question, Message::Button::No);
}
} // namespace

QString caption(int count, qint64 inFile) {
    // Only when the file holds more whole records than were read, for example count 32767 and
    // inFile 40000, does the caption name both numbers; otherwise inFile is not shown.
    if (inFile > count)
        return QStringLiteral("Ziehungsarchiv (erste %1 von %2)").arg(count).arg(inFile);
    return QStringLiteral("Ziehungsarchiv (") + QString::number(count) + QStringLiteral(" Datensätze)");
}

Message longFileMessage(int count, qint64 inFile) {
    return Message::info(QStringLiteral("Das Ziehungsarchiv enthält %1 Datensätze, das Programm verwendet nur die "
                                        "ersten %2.")
                                 .arg(inFile)
                                 .arg(count) +
                             QLatin1Char('\r') +
                             QStringLiteral("Die übrigen werden nicht angezeigt und nicht ausgewertet; sie bleiben "
                                            "unverändert in der Datei."),
                         QStringLiteral("Ziehungsarchiv"), Message::Icon::Exclamation);
}

bool isDrawDay(const QDate& date) {
    // An invalid date has dayOfWeek 0, so it is no draw day.
    return date.dayOfWeek() == Qt::Wednesday || date.dayOfWeek() == Qt::Saturday;
}

bool refusesTypedText(const QString& text) {
    // Only a single typed character is judged; empty text from keys without a character, and any
    // longer text, pass.
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    // Control characters such as backspace or carriage return are not printable, so they pass just
    // as digits do.
    return c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

Message loadQuestion(const QDate& date) {
    return Message::question(QStringLiteral("Soll die Ziehung vom ") + GermanDate::shortForm(date) +
                                 QStringLiteral(" jetzt geladen werden?"),
                             QStringLiteral("Laden"), Message::Icon::Question, Message::Button::Yes);
}

std::optional<Message> spiel77Question(const QString& spiel77) {
    // Counts characters: any text of exactly seven characters asks nothing.
    if (spiel77.size() == 7)
        return std::nullopt;
    return lengthQuestion(QStringLiteral("In dem Feld Spiel 77 sind keine 7 Zahlen eingetragen, soll mit der "
                                         "Speicherung fort gefahren werden?"));
}

std::optional<Message> super6Question(const QString& super6) {
    if (super6.size() == 6)
        return std::nullopt;
    return lengthQuestion(QStringLiteral("In dem Feld Spiel Super6 sind keine 6 Zahlen eingetragen, soll mit der "
                                         "Speicherung fort gefahren werden?"));
}

Message saveQuestion(const QDate& date, bool warnWeekday) {
    // The long date form is wrapped in straight double quotes in either question.
    const QString quotedDate = Quote + GermanDate::longForm(date) + Quote;
    // Only the off-day question defaults to No; without the warning, or on a draw day, the plain
    // question defaults to Yes.
    if (warnWeekday && !isDrawDay(date))
        return Message::question(QStringLiteral("Der angegebene Datum ist kein Samstag bzw. Mittwoch.") +
                                     QLatin1Char('\r') + QStringLiteral("Soll die Ziehung trotzdem als ") + quotedDate +
                                     QStringLiteral(" abgespeichert werden?"),
                                 QStringLiteral("Speichern"), Message::Icon::Question, Message::Button::No);
    return Message::question(QStringLiteral("Soll die Ziehung als ") + quotedDate +
                                 QStringLiteral(" abgespeichert werden?"),
                             QStringLiteral("Speichern"), Message::Icon::Question, Message::Button::Yes);
}

std::optional<Message> dateChangeWarning(const QDate& date, bool warnWeekday) {
    // While the warning is off nothing is shown, whatever the day.
    if (!warnWeekday || isDrawDay(date))
        return std::nullopt;
    return Message::info(QStringLiteral("Dieser Datum ist kein Samstag bzw. Mittwoch"));
}

} // namespace ArchiveFrame
