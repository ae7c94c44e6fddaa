/*
 * Implements the ArchiveTest fixture. Each test runs with a fresh temporary directory as its
 * current directory, so the relative name lotto.sav resolves inside that directory. Message boxes
 * are answered from a queue that the test fills through answer().
 */
#include "archive_fixture_support.h"

#include <QDir>
#include <QFile>

void ArchiveTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_oldCwd = QDir::currentPath();
    // Changing the working directory is what makes archivePath() and the code under test refer to
    // the same file. TearDown sets the old directory back.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

void ArchiveTest::TearDown() {
    QDir::setCurrent(m_oldCwd);
}

QString ArchiveTest::archivePath() const {
    return QDir::current().filePath(QStringLiteral("lotto.sav"));
}

void ArchiveTest::writeArchive(const QByteArray& bytes) const {
    QFile file(archivePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ArchiveTest::archive() const {
    QFile file(archivePath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

LoadSave::Ask ArchiveTest::ask() {
    return [this](const Message& message) {
        m_shown.push_back(message);
        if (m_answers.empty()) {
            m_unexpected.append(message.text);
            // A box with no queued answer is also noted in m_unexpected. It gets No if it is a
            // yes/no question and Ok otherwise, so a missing answer declines rather than confirms.
            return message.buttons == Message::Buttons::YesNo ? Message::Button::No : Message::Button::Ok;
        }
        const Message::Button button = m_answers.front();
        m_answers.pop_front();
        return button;
    };
}

std::vector<Message> ArchiveTest::takeShown() {
    std::vector<Message> shown;
    // Swapping empties the record, so each call returns only the boxes shown since the previous
    // call.
    shown.swap(m_shown);
    return shown;
}

LoadSave::DrawTexts drawTexts(const std::array<QString, 8>& zahlen, const QString& super6, const QString& spiel77) {
    LoadSave::DrawTexts texts;
    texts.zahlen = zahlen;
    texts.super6 = super6;
    texts.spiel77 = spiel77;
    return texts;
}
