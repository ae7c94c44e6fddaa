#pragma once

#include "app/message.h"

#include <QDate>
#include <QString>

#include <optional>

// Rules and questions of the archive frame of the main window: saving and loading by date,
// the weekday warning, the Super 6 and Spiel 77 fields.
namespace ArchiveFrame {

// "Ziehungsarchiv (12 Datensätze)"; for a file that holds more records than are used
// "Ziehungsarchiv (erste 32767 von 40000)".
QString caption(int count, qint64 inFile);
// Said once when the file holds more records than the program uses.
Message longFileMessage(int count, qint64 inFile);
// Draws take place on Wednesdays and Saturdays.
bool isDrawDay(const QDate& date);
// The Super 6 and Spiel 77 fields take typed digits only: true for a typed text that is a
// printable character other than 0 … 9. Backspace, Enter and keys without a character pass.
bool refusesTypedText(const QString& text);

Message loadQuestion(const QDate& date);
// Asked when the field does not hold exactly 7 (6) characters; nothing when it does.
std::optional<Message> spiel77Question(const QString& spiel77);
std::optional<Message> super6Question(const QString& super6);
// With the weekday warning on and a date that is no draw day the question warns and defaults to No.
Message saveQuestion(const QDate& date, bool warnWeekday);
// Shown at once when the picker moves to a day that is no draw day while the warning is on.
std::optional<Message> dateChangeWarning(const QDate& date, bool warnWeekday);

} // namespace ArchiveFrame
