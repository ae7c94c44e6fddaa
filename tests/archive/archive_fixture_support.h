#pragma once

#include "app/message.h"
#include "archive/load_save.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <vector>

// A temporary working directory for lotto.sav and a recorder that answers message boxes.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString archivePath() const;
    void writeArchive(const QByteArray& bytes) const;
    QByteArray archive() const;

    LoadSave::Ask ask();
    void answer(Message::Button button) { m_answers.push_back(button); }
    // Boxes shown since the last call.
    std::vector<Message> takeShown();
    // Boxes nobody queued an answer for.
    const QStringList& unexpected() const { return m_unexpected; }

    QTemporaryDir m_dir;

private:
    QString m_oldCwd;
    std::deque<Message::Button> m_answers;
    std::vector<Message> m_shown;
    QStringList m_unexpected;
};

// Readable failure output.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}

LoadSave::DrawTexts drawTexts(const std::array<QString, 8>& zahlen, const QString& super6, const QString& spiel77);
