/*
 * Runs ShutdownSave::run against a store that refuses the last save, either held by a child
 * process or with a full disk. A scripted answerer stands in for the question box and can free the
 * store during a chosen question. Each case checks the outcome, the number and wording of the
 * questions, that the session is stored whole or not at all, and that the store's own failure
 * handler stays silent while asking and reports again afterwards. A second test opens a store
 * marked by a newer version and expects the run to end without asking.
 */
#include "app/german_date.h"
#include "app/shutdown_save.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "settings/store_fault_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Button = Message::Button;
using Outcome = ShutdownSave::Outcome;

// Held: another process keeps the store locked. Full: a trigger makes the last write too large for
// the capped pages.
enum class Fault { Held, Full };

struct Case {
    const char* name;
    Fault fault;
    // Answers are used in order, one per question; any question beyond them gets Cancel.
    std::vector<Button> answers;
    int freedAtQuestion; // the question during which the store becomes free again; 0: never
    Outcome outcome;
};

// Makes gtest name a failing case by its name field.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The session has totals 100 to 107 and a fixed date and numbers, all different from what the
// store holds before.
ShutdownState session() {
    ShutdownState state;
    for (int i = 0; i < 8; ++i)
        state.totals[size_t(i)] = QString::number(100 + i);
    state.datum = QDate(2026, 11, 28);
    state.super6 = "123456";
    state.spiel77 = "1234567";
    return state;
}

// Reads the eleven session values, with "-" for a missing key, so a value never written can be
// told from one that was.
QStringList storedSession(SettingsStore& store) {
    QStringList values;
    for (int i = 1; i <= 8; ++i)
        values << store.read(Keys::Ziehung, Keys::trefferZaehler(i), "-");
    values << store.read(Keys::Ziehung, Keys::Datum, "-") << store.read(Keys::Ziehung, Keys::Super6, "-")
           << store.read(Keys::Ziehung, Keys::Spiel77, "-");
    return values;
}

class ShutdownSaveTest : public ::testing::TestWithParam<Case> {};

// Each answer to the question does what it says; nothing of the session is stored in part.
TEST_P(ShutdownSaveTest, AnswersToARefusedSave) {
    const Case& c = GetParam();
    // Only the full disk needs every connection capped; the held store must not be.
    std::unique_ptr<StoreFaults::CapPages> cap;
    // The cap is held by the unique_ptr for the whole test and is set up before the store opens.
    if (c.fault == Fault::Full)
        cap = std::make_unique<StoreFaults::CapPages>(200);
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    SettingsStore store;
    // A short busy timeout keeps each try against the held store from waiting long.
    store.setBusyTimeout(200);
    ASSERT_TRUE(store.open(path).ok);
    // One known value is stored first, so the unchanged case compares against real content.
    store.write(Keys::Ziehung, Keys::trefferZaehler(1), "10");
    const QStringList before = storedSession(store);
    int reports = 0;
    store.setWriteFailureHandler([&](const QString&) { ++reports; });

    pid_t holder = -1;
    std::function<void()> free;
    if (c.fault == Fault::Held) {
        // The child holds the store until release is called; free is the step that lets the save
        // through.
        holder = StoreFaults::holdInChild(path, 30, false);
        ASSERT_GT(holder, 0);
        free = [&] { StoreFaults::release(holder); };
    } else {
        // The last write of the shutdown fills the disk.
        ASSERT_TRUE(StoreFaults::exec(path, "CREATE TRIGGER fill_up BEFORE INSERT ON entries WHEN new.key = 'Spiel77'"
                                            " BEGIN INSERT INTO entries VALUES ('x', 'y', zeroblob(2000000)); END"));
        // Dropping the trigger lets the next retry write normally.
        free = [&] { ASSERT_TRUE(StoreFaults::exec(path, "DROP TRIGGER fill_up")); };
    }

    std::vector<Message> asked;
    const Outcome outcome = ShutdownSave::run(store, session(), [&](const Message& question) {
        asked.push_back(question);
        // The store is freed while the given question is open, so a Yes to it retries into a free
        // store. In FullWiederholenFrei, the first Yes meets the full disk again, the second
        // question frees it, and the second Yes saves.
        if (int(asked.size()) == c.freedAtQuestion)
            free();
        return asked.size() <= c.answers.size() ? c.answers[asked.size() - 1] : Button::Cancel;
    });
    // In every held case, the child is released here before anything is checked.
    if (c.fault == Fault::Held)
        StoreFaults::release(holder);

    EXPECT_EQ(outcome, c.outcome);
    // Exactly as many questions as scripted answers: a retry that succeeds asks nothing more.
    ASSERT_EQ(asked.size(), c.answers.size());
    const Message& question = asked.front();
    EXPECT_EQ(question.buttons, Message::Buttons::YesNoCancel);
    EXPECT_EQ(question.yesCaption, "Wiederholen");
    EXPECT_EQ(question.noCaption, "Ohne Speichern beenden");
    EXPECT_EQ(question.cancelCaption, "Abbrechen");
    EXPECT_EQ(question.defaultButton, Button::Yes);
    // The reason must name the cause: "gesperrt" (locked) for the held store, "Datenträger ist
    // voll" (disk full) for the full one.
    const QString reason = c.fault == Fault::Held ? "gesperrt" : "Datenträger ist voll";
    EXPECT_TRUE(question.text.contains(reason)) << question.text.toStdString();
    // Only the locked store gets the hint about another program.
    EXPECT_EQ(question.text.contains("anderes Programm"), c.fault == Fault::Held) << question.text.toStdString();
    EXPECT_EQ(reports, 0) << "the question is the only box";

    // A save must contain all eleven values, with the date in ISO form.
    if (c.outcome == Outcome::Saved) {
        QStringList all;
        const ShutdownState state = session();
        for (const QString& total : state.totals)
            all << total;
        all << GermanDate::isoDate(state.datum) << state.super6 << state.spiel77;
        EXPECT_EQ(storedSession(store), all);
    } else {
        // Any other outcome leaves even the first total at its earlier value, so nothing is half
        // stored.
        EXPECT_EQ(storedSession(store), before);
    }
    // Afterwards the store reports a refusal through its own handler again.
    store.close();
    // A write after close is refused and reported exactly once, which shows that the store's own
    // handler is back in place.
    EXPECT_FALSE(store.write(Keys::Ziehung, Keys::Super6, "1"));
    EXPECT_EQ(reports, 1);
}

// Each case's name field becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Faults, ShutdownSaveTest,
    ::testing::Values(
        Case{"HeldAbbrechen", Fault::Held, {Button::Cancel}, 0, Outcome::Cancelled},
        Case{"HeldOhneSpeichern", Fault::Held, {Button::No}, 0, Outcome::EndedWithoutSaving},
        Case{"HeldWiederholenNochGesperrt", Fault::Held, {Button::Yes, Button::No}, 0, Outcome::EndedWithoutSaving},
        Case{"HeldWiederholenFrei", Fault::Held, {Button::Yes}, 1, Outcome::Saved},
        Case{"FullAbbrechen", Fault::Full, {Button::Cancel}, 0, Outcome::Cancelled},
        Case{"FullOhneSpeichern", Fault::Full, {Button::No}, 0, Outcome::EndedWithoutSaving},
        Case{"FullWiederholenFrei", Fault::Full, {Button::Yes, Button::Yes}, 2, Outcome::Saved}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ShutdownSave, AReadOnlyStoreEndsWithoutAsking) {
    QTemporaryDir dir;
    const QString path = dir.filePath("store.sqlite");
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path).ok);
    }
    // A user_version of 7 makes the next open read-only, as the assertion below confirms.
    ASSERT_TRUE(StoreFaults::exec(path, "PRAGMA user_version = 7"));
    SettingsStore store;
    ASSERT_TRUE(store.open(path).ok);
    ASSERT_TRUE(store.isReadOnly());
    QStringList reports;
    store.setWriteFailureHandler([&](const QString& text) { reports.append(text); });
    int asked = 0;
    // The answerer counts its calls and would retry, but it must never be called.
    EXPECT_EQ(ShutdownSave::run(store, session(), [&](const Message&) { return ++asked, Button::Yes; }),
              Outcome::EndedWithoutSaving);
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(reports.size(), 1) << "told as every refused change is";
    EXPECT_TRUE(reports.first().contains("neueren Version")) << reports.first().toStdString();
}

} // namespace
