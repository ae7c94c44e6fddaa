// Two running copies of the program on one store, each in its own process with its own lists:
// neither may overwrite or delete a tip the other one stored.
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString T1 = "01  02  03  04  05  06  - 0";
const QString T2 = "10  20  30  40  41  42  - 1";
const QString T3 = "11  12  13  14  15  16  - 9";
const QString X = "02  04  06  08  10  12  - 2";
const QString Y = "03  06  09  12  15  18  - 3";
const QString Z = "05  10  15  20  25  30  - 5";
const QString W = "07  14  21  28  35  42  - 7";

bool readLine(int fd, std::string& line) {
    line.clear();
    char c = 0;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n')
            return true;
        line += c;
    }
    return false;
}

void writeLine(int fd, const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    (void)!write(fd, bytes.constData(), size_t(bytes.size()));
}

// One copy of the program: a process that reads the tips when it starts and then makes the
// changes it is told, one at a time. Each answer is "ok" or "refused" and the copy's internal
// list after the change.
class Copy {
public:
    explicit Copy(const QString& path) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            signal(SIGTERM, SIG_DFL);
            close(toChild[1]);
            close(fromChild[0]);
            serve(path, toChild[0], fromChild[1]);
            _exit(0);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = fromChild[0];
        m_out = toChild[1];
        ask(QStringLiteral("started"));
    }
    ~Copy() {
        if (m_pid <= 0)
            return;
        close(m_out);
        close(m_in);
        waitpid(m_pid, nullptr, 0);
    }
    bool running() const { return m_pid > 0; }

    // Sends a command and returns the answer: {"ok" or "refused", internal list}.
    QStringList ask(const QString& command) {
        writeLine(m_out, command);
        std::string line;
        if (!readLine(m_in, line))
            return {QStringLiteral("gone")};
        return QString::fromStdString(line).split(QLatin1Char('|'));
    }

private:
    static void serve(const QString& path, int in, int out) {
        SettingsStore store;
        if (!store.open(path).ok)
            return;
        TipLists lists;
        lists.Tips_Lesen(store, false);
        std::string line;
        while (readLine(in, line)) {
            const QStringList parts = QString::fromStdString(line).split(QLatin1Char('|'));
            bool ok = true;
            if (parts[0] == "add")
                ok = lists.add(store, parts[1], false).has_value();
            else if (parts[0] == "del")
                ok = lists.remove(store, parts[1], 30000, false);
            else if (parts[0] == "edit")
                ok = lists.replace(store, parts[1], parts[2], 30000, false).has_value();
            writeLine(out, (ok ? QStringLiteral("ok|") : QStringLiteral("refused|")) +
                               lists.internal().join(QLatin1Char(';')));
        }
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

struct Step {
    char copy; // 'A' or 'B'
    const char* op;
    QString text;
    QString newText = {};
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

QStringList storedTexts(const QString& path) {
    SettingsStore store;
    store.open(path);
    QStringList texts;
    for (const auto& entry : store.entries(Keys::Tip))
        texts.append(entry.second);
    return texts;
}

QStringList sorted(QStringList texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

class TwoCopiesTest : public ::testing::TestWithParam<Scenario> {};

// Both copies start on T1, T2, T3 (keys Tip0 … Tip2) and then take turns. What the store must
// hold at the end: every tip either copy added, without every tip either deleted.
TEST_P(TwoCopiesTest, NeitherCopyLosesATipOfTheOther) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path).ok);
        for (int i = 0; const QString& tip : {T1, T2, T3})
            store.write(Keys::Tip, Keys::tip(i++), tip);
    }
    std::map<QString, int> expected = {{T1, 1}, {T2, 1}, {T3, 1}};
    {
        Copy a(path);
        Copy b(path);
        ASSERT_TRUE(a.running() && b.running());
        for (const Step& step : GetParam().steps) {
            const std::string what = std::string(1, step.copy) + " " + step.op + " " + step.text.toStdString() +
                                     (step.newText.isEmpty() ? "" : " to " + step.newText.toStdString());
            const QString op = QString::fromLatin1(step.op);
            QString command = op + QLatin1Char('|') + step.text;
            if (op == "edit")
                command += QLatin1Char('|') + step.newText;
            const QStringList answer = (step.copy == 'A' ? a : b).ask(command);
            ASSERT_EQ(answer.value(0), "ok") << what;
            if (op == "del" || op == "edit") {
                if (expected[step.text] > 0)
                    --expected[step.text];
            }
            if (op == "add")
                ++expected[step.text];
            if (op == "edit")
                ++expected[step.newText];
            // The copy that made the change shows what the store holds, in the store's order.
            const QStringList shown = answer.value(1).isEmpty() ? QStringList() : answer.value(1).split(';');
            EXPECT_EQ(shown, storedTexts(path)) << what;
        }
    }
    QStringList want;
    for (const auto& [text, count] : expected)
        for (int i = 0; i < count; ++i)
            want.append(text);
    EXPECT_EQ(sorted(storedTexts(path)), sorted(want));
}

INSTANTIATE_TEST_SUITE_P(Interleavings, TwoCopiesTest,
                         ::testing::Values(
                             // Both take the key that was free when they started.
                             Scenario{"AddsIntoTheSameFreeKey", {{'A', "add", X}, {'B', "add", Y}}},
                             // B's edit stores U under the key T2 had; A's delete of T2 must not take it.
                             Scenario{"DeleteAfterTheOtherEdited", {{'B', "edit", T2, X}, {'A', "del", T2}}},
                             // A fills the gap T2 left; B's edit of T2 must not take A's new tip out of it.
                             Scenario{"EditAfterTheOtherFilledTheGap",
                                      {{'A', "del", T2}, {'A', "add", X}, {'B', "edit", T2, Y}}},
                             Scenario{"AddsDeletesAndEditsInTurn",
                                      {{'A', "add", X},
                                       {'B', "add", Y},
                                       {'A', "edit", T1, Z},
                                       {'B', "del", T1},
                                       {'A', "del", Y},
                                       {'B', "edit", X, W},
                                       {'A', "add", T3},
                                       {'B', "del", T3},
                                       {'A', "add", X}}}),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

} // namespace
