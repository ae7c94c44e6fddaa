// Soak test: random user actions against a real main window, with the window's state checked
// after every single action against what the test expects from the actions it took.
//
// CI runs 1,000 actions from a fixed seed. A long run from a random seed:
//   QUOTENBLICK_SOAK_ACTIONS=100000 QUOTENBLICK_SOAK_SEED=random QT_QPA_PLATFORM=offscreen tests/ui_soak_test
// The seed is printed at the start; QUOTENBLICK_SOAK_SEED=<seed> replays a run exactly.

#include "draw/evaluation.h"
#include "exchange/tip_file.h"
#include "settings/keys.h"
#include "ui/edit_tip_dialog.h"
#include "ui/number_counts_model.h"
#include "ui/statistics_window.h"
#include "ui/test_window_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>

namespace {

using Button = Message::Button;

// The seed and the number of actions a run uses when QUOTENBLICK_SOAK_SEED and
// QUOTENBLICK_SOAK_ACTIONS are unset; readSettings starts from these two values.
constexpr quint64 CiSeed = 20261205;
constexpr int CiActions = 1000;
// Adding and importing stop growing the list here, so that a run stays quick under the sanitizers.
constexpr int ListCeiling = 300;
// The capacities the five Max_Anzahl menu entries select, by index; Expected::limitIndex starts at
// 1, so 1000 entries until capacity picks another, and checkInvariants demands that exactly the
// entry at limitIndex is checked.
constexpr std::array<int, 5> Limits{100, 1000, 5000, 10000, 30000};
// How many recent log lines are kept for the failure report; log drops the oldest line once the
// deque grows past this.
constexpr int LogLines = 80;

// The fixed pool pickDate sets the date picker from; whether a weekday warning is expected is
// worked out from each date's dayOfWeek at the time, not from this list.
const QList<QDate> Dates{
    QDate(2026, 12, 2),  QDate(2026, 12, 5),  QDate(2026, 12, 9), QDate(2026, 12, 12),
    QDate(2026, 12, 3),  QDate(2026, 12, 6),  QDate(2024, 2, 29), QDate(1601, 1, 1),
    QDate(9999, 12, 31), QDate(1899, 12, 30), QDate(1955, 10, 9),
};

// Indexed by the same k as cmd_Zeigen, Label_Auswerter and the hit lists; showHits puts the k-th
// heading in front of the hits it expects for that button.
const char* const Headings[8] = {"Auflistung der 3er", "Auflistung der 3er mit Zusatzzahl",
                                 "Auflistung der 4er", "Auflistung der 4er mit Zusatzzahl",
                                 "Auflistung der 5er", "Auflistung der 5er mit Zusatzzahl",
                                 "Auflistung der 6er", "Auflistung der 6er mit Superzahl"};

// Boxes that mean something went wrong underneath, whatever the action.
const QStringList FaultBoxes{QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."),
                             QStringLiteral("Der Fehler ID: "), QStringLiteral("Das Speichern war Fehlerhaft.")};

// Box texts use \r as their line separator and clipboard texts carry tabs, so each control
// character is written as a visible escape; "a\rb" becomes the four characters a, backslash, r, b,
// keeping one log entry on one line.
QString oneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return text;
}

// What a paste reads of the clipboard: the blanks, tabs and line ends a copied line brings are dropped.
QString withoutBlanks(QString text) {
    // Each of the four characters is removed wherever it stands, not only at the ends, so "01
    // 02\t03\r\n" becomes "010203".
    for (const QChar blank : {u' ', u'\t', u'\r', u'\n'})
        text.remove(blank);
    return text;
}

// The cut is made after oneLine, so escapes count toward the length; the ellipsis is added only
// when something was cut off.
QString shortened(const QString& text, int length = 90) {
    const QString line = oneLine(text);
    return line.size() <= length ? line : line.left(length) + QStringLiteral("…");
}

// Every text is quoted so empty fields stay visible in the log: {"7", ""} prints as ["7", ""].
QString quoted(const QStringList& texts) {
    QStringList parts;
    for (const QString& t : texts)
        parts.append(QLatin1Char('"') + oneLine(t) + QLatin1Char('"'));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Where two lists part, for a message that stays readable with hundreds of entries.
QString difference(const QString& what, const QStringList& actual, const QStringList& expected) {
    // i stops at the first index where the entries differ or at the end of the shorter list;
    // value() then names a missing side "<end>". Actual [a, b] against expected [a, b, c] reports
    // "2 entries, expected 3; first difference at 2: "<end>" instead of "c"".
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    return QStringLiteral("%1: %2 entries, expected %3; first difference at %4: \"%5\" instead of \"%6\"")
        .arg(what)
        .arg(actual.size())
        .arg(expected.size())
        .arg(i)
        .arg(oneLine(actual.value(i, QStringLiteral("<end>"))), oneLine(expected.value(i, QStringLiteral("<end>"))));
}

// A sorted copy: two results compare equal exactly when they hold the same texts the same number
// of times, whatever order the window or the store keeps them in.
QStringList multiset(QStringList texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The sorted view's order: text order ignoring case.
QStringList ascending(QStringList texts) {
    // stable_sort keeps texts that compare equal ignoring case in their internal order, so
    // duplicates of one tip stay in the order Liste_Tips2 has them.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return texts;
}

// Zero-pads to two digits: 7 gives "07", 12 stays "12".
QString two(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Only a one-character text gets a leading zero: "7" gives "07", "0" gives "00", while "" and
// "123" are returned as they are.
QString padded(const QString& text) {
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

// Builds a list entry: numbers sorted, two digits each, two blanks between them, then "  - " and
// the Superzahl. The six numbers take 22 characters, so each number starts at 4*i and the
// Superzahl stands at index 26 of 27; editTip, detailView and writeTipFile all rely on these
// positions.
QString tipText(QList<int> numbers, const QString& superzahl) {
    std::sort(numbers.begin(), numbers.end());
    QStringList parts;
    for (int n : numbers)
        parts.append(two(n));
    return parts.join(QStringLiteral("  ")) + QStringLiteral("  - ") + superzahl;
}

// The tip that six number texts and a Superzahl make when adding or editing accepts them: none
// missing, each from 1 to 49 once a one-digit text has its leading zero, no two the same.
std::optional<QString> tipOfFields(const QStringList& fields, const QString& superzahl) {
    // An empty Superzahl refuses the whole entry before any number is looked at.
    if (superzahl.isEmpty())
        return std::nullopt;
    QStringList seen;
    QList<int> numbers;
    for (const QString& field : fields) {
        if (field.isEmpty())
            return std::nullopt;
        // Padding first makes "7" and "07" the same text, so they count as a duplicate; "0"
        // becomes "00", whose value 0 falls out of range, and "123" stays three digits and fails
        // as 123.
        const QString text = padded(field);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 1 || value > 49 || seen.contains(text))
            return std::nullopt;
        seen.append(text);
        numbers.append(value);
    }
    // tipText sorts, so the order the fields were filled in does not change the expected tip.
    return tipText(numbers, superzahl);
}

// A ticket box click: a marked number is unmarked, an unmarked one marked unless six are marked
// already. False when the click is refused.
bool toggleMark(QSet<int>& marks, int number) {
    // Mirrors the ticket's rules and changes marks only when the click is to be taken, so the set
    // always holds what the ticket must show afterwards.
    if (marks.contains(number)) {
        marks.remove(number);
        return true;
    }
    // With six marks a seventh number is refused and the set stays as it is; unmarking is always
    // allowed.
    if (marks.size() >= 6)
        return false;
    marks.insert(number);
    return true;
}

// German button captions for the log, matching the answers RandomPrompt gives; Ok leaves the
// switch and reaches the final return.
QString answerName(Button answer) {
    switch (answer) {
    case Button::Yes:
        return QStringLiteral("Ja");
    case Button::No:
        return QStringLiteral("Nein");
    case Button::Cancel:
        return QStringLiteral("Abbrechen");
    case Button::Ok:
        break;
    }
    return QStringLiteral("OK");
}

// All randomness of a run comes from this one engine, RandomPrompt's answers included, so one seed
// replays a run exactly; any added or removed draw from it shifts every later action for that
// seed.
class Chance {
public:
    explicit Chance(quint64 seed)
        : m_engine(seed) {}
    // below(n) yields 0 … n-1 and needs n of at least 1; between includes both ends.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    // True with a chance of p in 100: percent(0) never, percent(100) always.
    bool percent(int p) { return below(100) < p; }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    // Numbers crowd into 1 … 12 most of the time, so that tips hit draws and repeat each other.
    int pool() { return percent(60) ? 12 : 49; }
    // Shuffles 1 … pool and takes the first count numbers, so they are all different; with count
    // above pool, mid yields only pool numbers, which is why drawTexts and pasteDraw pass at least
    // 7.
    QList<int> distinct(int count, int pool) {
        QList<int> all;
        for (int n = 1; n <= pool; ++n)
            all.append(n);
        std::shuffle(all.begin(), all.end(), m_engine);
        return all.mid(0, count);
    }
    // Each character is a digit from 0 to 9, leading zeros included; a count of 0 gives an empty
    // text.
    QString digits(int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text.append(QChar(u'0' + below(10)));
        return text;
    }
    // Separators a copied text may carry between its numbers.
    QString gap() {
        // The single blank stands twice, so it comes up twice as often as each other separator.
        static const QStringList gaps{"", " ", " ", "  ", "\t", " \t"};
        return gaps[below(int(gaps.size()))];
    }

private:
    std::mt19937_64 m_engine;
};

// One box the window showed, with the answer the prompt gave back.
struct Box {
    Message message;
    Button answer;
};

// Answers every question Yes or No at random (OK for the other boxes) and records every box.
class RandomPrompt : public Prompt {
public:
    explicit RandomPrompt(Chance& chance)
        : m_chance(chance) {}

    // Only Yes/No boxes get a random answer; every other box gets OK. Each box is recorded
    // whatever its kind, so the checks can count and read them.
    Button show(const Message& message) override {
        Button answer = Button::Ok;
        if (message.buttons == Message::Buttons::YesNo)
            answer = m_chance.percent(m_yesPercent) ? Button::Yes : Button::No;
        m_boxes.append({message, answer});
        return answer;
    }
    // step sets this back to 50 before every action; importTips, saveDraw and loadDraw raise or
    // lower it for their own questions.
    void setYesPercent(int percent) { m_yesPercent = percent; }
    const QList<Box>& boxes() const { return m_boxes; }
    // Hands back and empties the record, so boxes(), answerTo and expectBox afterwards see only
    // the boxes shown since the last take.
    QList<Box> take() { return std::exchange(m_boxes, {}); }

private:
    Chance& m_chance;
    int m_yesPercent = 50;
    QList<Box> m_boxes;
};

// The numeric values the archive must give back for one date; empty fields are kept as 0 (see
// fieldValue).
struct StoredDraw {
    std::array<qint64, 8> zahlen{};
    qint64 super6 = 0;
    qint64 spiel77 = 0;
};

// What the window must show, kept from the actions the test took.
struct Expected {
    QStringList internal; // Liste_Tips2, top to bottom; Liste_Tips is these texts sorted
    bool zeigen = true;   // the eight "Zeigen" buttons
    // The eight current hit counters, shown in Label_Auswerter[0] … [7].
    std::array<qint64, 8> current{};
    // The running totals shown in Label_Auswerter[8] … [15]; only carryOver adds to them and only
    // resetTotals zeroes them.
    std::array<qint64, 8> totals{};
    Auswertungsergebnis hits; // of the last evaluation
    // Index into Limits of the capacity in force now.
    int limitIndex = 1;
    // restart takes the limit from here and falls back to index 1 when no limit was ever chosen.
    std::optional<int> storedLimitIndex; // "Tolls"/"MaxGrenze"
    QMap<QDate, StoredDraw> archive;
    QList<QDate> archiveOrder;           // the lines of alle_Ziehungen
    QMap<QString, QStringList> tipFiles; // tip file → the tips an import takes over, in order
};

// Counts of what actually happened, not of attempts; the test prints them at the end and, for a
// full run, demands that several of them are above zero.
struct Tally {
    QMap<QString, int> actions;
    int added = 0;
    int deleted = 0;
    int deletedAll = 0;
    int edited = 0;
    int evaluated = 0;
    int imported = 0;
    int exported = 0;
    int archived = 0;
    int loaded = 0;
    int carriedOver = 0;
    int restarts = 0;
    // The largest expected list size seen after any step.
    int largestList = 0;
};

// Drives one MainWindow through its own widgets: each step picks a weighted action, clicks and
// types as a user would, updates m_expected from what that action must have done, and then
// checkInvariants compares the whole window against it. Only the first fault is kept, and the log
// of recent actions explains it.
class Soak {
public:
    // m_prompt holds a reference to m_chance, which is declared, and so built, before it.
    explicit Soak(quint64 seed)
        : m_chance(seed)
        , m_prompt(m_chance) {
        // The clipboard is application-wide; it is emptied before the first window exists.
        QGuiApplication::clipboard()->clear();
        start();
    }

    const QString& fault() const { return m_fault; }
    const Tally& tally() const { return m_tally; }

    // The weights add up to 116; pick is drawn from 0 … 115 and the loop subtracts each weight
    // until one is larger than what is left. A pick of 0 … 15 runs add, 16 … 20 random tip, and so
    // on, so "add" comes up 16 times in 116.
    void step(int number) {
        struct Action {
            int weight;
            const char* name;
            void (Soak::*run)();
        };
        static const Action actions[] = {
            {16, "add", &Soak::addTip},
            {5, "random tip", &Soak::randomTip},
            {6, "paste tip", &Soak::pasteTip},
            {8, "delete tip", &Soak::deleteTip},
            {2, "delete all", &Soak::deleteAll},
            {8, "edit tip", &Soak::editTip},
            {12, "evaluate", &Soak::evaluate},
            {4, "paste draw", &Soak::pasteDraw},
            {2, "clear draw", &Soak::clearDraw},
            {6, "show hits", &Soak::showHits},
            {4, "reverse order", &Soak::reverseOrder},
            {4, "switch list", &Soak::switchList},
            {2, "entry mode", &Soak::entryMode},
            {1, "clear entry", &Soak::clearEntry},
            {4, "import", &Soak::importTips},
            {3, "export", &Soak::exportTips},
            {5, "save draw", &Soak::saveDraw},
            {4, "load draw", &Soak::loadDraw},
            {3, "pick date", &Soak::pickDate},
            {2, "statistics", &Soak::statistics},
            {5, "carry over", &Soak::carryOver},
            {1, "reset totals", &Soak::resetTotals},
            {2, "reset current", &Soak::resetCurrent},
            {3, "capacity", &Soak::capacity},
            {1, "restart", &Soak::restart},
            {1, "print", &Soak::print},
            {1, "detail view", &Soak::detailView},
            {1, "options", &Soak::options},
        };
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int pick = m_chance.below(total);
        // Starts at the first action so chosen is never null; since pick is below the total, the
        // loop always breaks on some entry.
        const Action* chosen = &actions[0];
        for (const Action& a : actions) {
            if (pick < a.weight) {
                chosen = &a;
                break;
            }
            pick -= a.weight;
        }

        // The line records the state before the action: list size, capacity, which list is shown,
        // the entry mode and whether the order is swapped.
        log(QStringLiteral("#%1 %2 (%3 tips, limit %4, %5, %6%7)")
                .arg(number)
                .arg(QString::fromLatin1(chosen->name))
                .arg(m_expected.internal.size())
                .arg(Limits[m_expected.limitIndex])
                .arg(ui(w()).Menue_Sort[0]->isChecked() ? QStringLiteral("Sortiert") : QStringLiteral("Interne Folge"))
                .arg(numberMode() ? QStringLiteral("Zahleneingabe") : QStringLiteral("Tippzettel"))
                .arg(ui(w()).Check_Tauschen->isChecked() ? QStringLiteral(", getauscht") : QString()));
        ++m_tally.actions[QString::fromLatin1(chosen->name)];
        // Each action starts with even odds for Yes; the few actions that change this do so
        // themselves.
        m_prompt.setYesPercent(50);
        (this->*chosen->run)();

        // Windows closed by the action go now, as the event loop would take them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Every 25th action also runs the whole event loop once, so other posted events are
        // delivered too; in between only deferred deletions are processed.
        if (number % 25 == 0)
            QCoreApplication::processEvents();
        // Boxes the action left are moved into the log, and a fault box among them fails the run
        // whatever the action was.
        logBoxes();
        // The invariants are checked only while no fault is recorded, so the message names the
        // first thing that went wrong.
        if (m_fault.isEmpty())
            m_fault = checkInvariants();
        m_tally.largestList = std::max(m_tally.largestList, int(m_expected.internal.size()));
    }

    // Prints the kept lines oldest first, at warning level so they appear in the test output.
    void printLog() const {
        for (const QString& line : m_log)
            qWarning().noquote() << line;
    }

private:
    // ------------------------------------------------------------ the window and its doubles

    MainWindow& w() { return *m_window; }
    FakePlatform& fake() { return m_test.fake(); }
    SettingsStore& store() { return m_test.store(); }
    // Files the test writes and reads live in the test's own directory, where the window also
    // keeps lotto.sav.
    QString path(const QString& name) const { return QDir(m_test.dirPath()).filePath(name); }

    // Builds a window on the same store, prompt and platform, so a new window after restart finds
    // what the earlier one saved.
    void start() {
        m_window = std::make_unique<MainWindow>(m_test.store(), m_prompt, m_test.platform());
        // The default printer is replaced: it reports itself available and records the lines of
        // each job in m_printed, so print can check them without a device.
        m_window->state().defaultPrinter().available = [] { return true; };
        m_window->state().defaultPrinter().print = [this](QPrinter&, const QList<PrintLine>& lines,
                                                          const PrintHeader&) {
            m_printed.append(lines);
            return true;
        };
        m_window->show();
        // The window loads the saved tips, so the expected internal list starts from the store's
        // order; after a restart this keeps what the earlier window left.
        m_expected.internal = storeValues();
        // Any box during start-up is a fault, and take clears the record so the first action sees
        // only its own boxes.
        for (const Box& box : m_prompt.take())
            fail(QStringLiteral("start-up showed a box: ") + oneLine(box.message.text));
    }

    // A bounded log: the deque never holds more than LogLines entries.
    void log(const QString& line) {
        m_log.push_back(line);
        while (m_log.size() > LogLines)
            m_log.pop_front();
    }
    void note(const QString& line) { log(QStringLiteral("    ") + line); }
    // Moves the boxes shown so far into the log: what follows is checked on its own boxes.
    void logBoxes() {
        for (const Box& box : m_prompt.take()) {
            log(QStringLiteral("    box \"%1\" -> %2").arg(shortened(box.message.text), answerName(box.answer)));
            // A fault box is recognised by the start of its text and fails the run whatever action
            // showed it.
            for (const QString& fault : FaultBoxes) {
                if (box.message.text.startsWith(fault))
                    fail(QStringLiteral("a fault was reported: ") + oneLine(box.message.text));
            }
        }
    }
    // The first fault wins; later messages usually follow from it and would hide the cause.
    void fail(const QString& text) {
        if (m_fault.isEmpty())
            m_fault = text;
    }

    // TippEingabe[0] checked means the six number fields are the entry; otherwise the tip is
    // marked on the ticket.
    bool numberMode() { return ui(w()).TippEingabe[0]->isChecked(); }
    int limit() const { return Limits[m_expected.limitIndex]; }
    // The values of the Keys::Tip entries in the store's order; after deleting or editing, the
    // test takes this order as the new internal list instead of predicting it.
    QStringList storeValues() {
        QStringList values;
        for (const auto& entry : store().entries(Keys::Tip))
            values.append(entry.second);
        return values;
    }
    // Fields 7 … 14 of txt_TipEingabe: the seven draw numbers and the draw's Superzahl; fields 0 …
    // 5 hold the tip being entered.
    QStringList drawFields() {
        QStringList texts;
        for (int i = 7; i <= 14; ++i)
            texts.append(ui(w()).txt_TipEingabe[i]->text());
        return texts;
    }
    // Box i of the ticket stands for number i + 1, and a mark is the caption "X".
    QSet<int> markedOnTicket() {
        QSet<int> marks;
        for (int i = 0; i < 49; ++i) {
            if (ui(w()).GeTipt[i]->text() == QLatin1String("X"))
                marks.insert(i + 1);
        }
        return marks;
    }

    // The boxes of the current action whose text starts with `prefix`.
    QList<Box> boxesStarting(const QString& prefix) const {
        QList<Box> found;
        for (const Box& box : m_prompt.boxes()) {
            if (box.message.text.startsWith(prefix))
                found.append(box);
        }
        return found;
    }
    // The answer given to the first matching box of this action, or nothing when no such box was
    // shown.
    std::optional<Button> answerTo(const QString& prefix) const {
        const QList<Box> found = boxesStarting(prefix);
        if (found.isEmpty())
            return std::nullopt;
        return found.first().answer;
    }
    void expectBox(const QString& prefix, const QString& when) {
        if (boxesStarting(prefix).isEmpty())
            fail(when + QStringLiteral(": no box \"") + oneLine(prefix) + QStringLiteral("…\""));
    }
    // Relies on logBoxes or take having emptied the record before the action, so any box present
    // belongs to it.
    void expectNoBoxes(const QString& when) {
        if (!m_prompt.boxes().isEmpty())
            fail(when + QStringLiteral(": unexpected box \"") + oneLine(m_prompt.boxes().first().message.text) +
                 QLatin1Char('"'));
    }

    // Types `text` into a field (or sets it at once). Returns what the field must then hold: the
    // key handling of the main window's fields drops letters and refuses a number above 49.
    QString enter(QLineEdit* field, const QString& text, bool mainWindowField) {
        field->clear();
        if (m_chance.percent(50)) {
            field->setText(text);
            return text;
        }
        QString typed = text;
        if (!typed.isEmpty() && m_chance.percent(10))
            typed.insert(m_chance.below(int(typed.size()) + 1), QLatin1Char('a'));
        QTest::keyClicks(field, typed);
        // The expected text comes from the original, which never holds the inserted letter.
        QString digits = text;
        digits.remove(QLatin1Char('a'));
        if (mainWindowField && !digits.isEmpty() && digits.toInt() > 49)
            return QString();
        return digits;
    }

    // Six number texts for a tip entry: six different numbers most of the time, else one fault.
    QStringList numberTexts(int pool) {
        // Each number is written half the time without and half the time with its leading zero, so
        // "7" and "07" both reach the window.
        QStringList texts;
        for (int n : m_chance.distinct(6, pool))
            texts.append(m_chance.percent(50) ? QString::number(n) : two(n));
        if (m_chance.percent(80))
            return texts;
        // j is always another field: i plus 1 … 5, wrapped around six. With i = 5 and an offset of
        // 0, j is 0.
        const int i = m_chance.below(6);
        const int j = (i + 1 + m_chance.below(5)) % 6;
        switch (m_chance.below(5)) {
        case 0:
            texts[i].clear();
            break;
        case 1:
            texts[i] = texts[j];
            break;
        // Copies field j in its one-digit form, "07" or "7" both giving "7", so the duplicate only
        // shows once padded; a two-digit number such as "12" is copied unchanged.
        case 2:
            texts[i] = padded(texts[j]).startsWith(QLatin1Char('0')) ? padded(texts[j]).mid(1) : texts[j];
            break;
        case 3:
            texts[i] = m_chance.percent(50) ? QStringLiteral("0") : QStringLiteral("00");
            break;
        default:
            texts[i] = QString::number(m_chance.between(50, 99));
            break;
        }
        return texts;
    }

    // Index 0 a tenth of the time, else 1 … 10; the returned text is what the window reads, so
    // tipOfFields judges the same value.
    QString pickSuperzahl(QComboBox* box) {
        box->setCurrentIndex(m_chance.percent(10) ? 0 : m_chance.between(1, 10));
        return box->currentText();
    }

    // The prediction is made before the click; a new box starting "Es dürfen nicht mehr" marks a
    // refusal, and the window must refuse exactly the clicks toggleMark refused.
    void clickTicket(int number, QSet<int>& marks) {
        const int before = int(m_prompt.boxes().size());
        const bool accepted = toggleMark(marks, number);
        QTest::mouseClick(ui(w()).GeTipt[number - 1], Qt::LeftButton);
        const bool refused = m_prompt.boxes().size() > before &&
                             m_prompt.boxes().last().message.text.startsWith(QStringLiteral("Es dürfen nicht mehr"));
        if (refused == accepted)
            fail(QStringLiteral("ticket click on %1 %2").arg(number).arg(accepted ? "was refused" : "was taken"));
    }

    // Both sets are sorted and listed in the message so a mismatch reads as two plain number
    // lists.
    void checkTicket(const QSet<int>& marks, const QString& when) {
        const QSet<int> shown = markedOnTicket();
        if (shown != marks) {
            QList<int> a(shown.begin(), shown.end()), e(marks.begin(), marks.end());
            std::sort(a.begin(), a.end());
            std::sort(e.begin(), e.end());
            QStringList as, es;
            for (int n : a)
                as.append(QString::number(n));
            for (int n : e)
                es.append(QString::number(n));
            fail(when + QStringLiteral(": ticket marks ") + as.join(',') + QStringLiteral(", expected ") +
                 es.join(','));
        }
    }

    // What "Aufnehmen" must have done with the entry: add `tip` (none when the entry is refused),
    // asking first when it is listed already.
    bool expectAdd(const std::optional<QString>& tip, const QString& how) {
        // Fullness is judged on the list before the add, and the boxes inspected are those the
        // click or key press just showed.
        const bool full = m_expected.internal.size() >= limit();
        const std::optional<Button> duplicate = answerTo(QStringLiteral("Dieser Tipp ist bereits in der Liste drin."));
        if (full)
            expectBox(QStringLiteral("Liste ist voll, kann keine weiteren Tips aufnehmen."), how);
        // A refused entry must not get as far as the duplicate question.
        if (full || !tip) {
            if (duplicate)
                fail(how + QStringLiteral(": refused entry asked about a duplicate"));
            note(QStringLiteral("refused"));
            return false;
        }
        const bool listed = m_expected.internal.contains(*tip);
        // The duplicate question is expected exactly when the tip's text is listed already.
        if (listed != duplicate.has_value())
            fail(how + QStringLiteral(": duplicate question %1 for %2").arg(listed ? "missing" : "asked", *tip));
        // Only a Yes to the duplicate question adds a second copy; returning false tells callers
        // the ticket keeps its marks.
        if (listed && duplicate != Button::Yes)
            return false;
        note(QStringLiteral("adds ") + *tip);
        // A new tip goes to the end of the internal order, and the hit lists of an earlier
        // evaluation no longer apply, so the Zeigen buttons must turn off.
        m_expected.internal.append(*tip);
        m_expected.zeigen = false;
        ++m_tally.added;
        return true;
    }

    bool roomForMore() const { return m_expected.internal.size() < ListCeiling; }

    // ------------------------------------------------------------ tip list actions

    void addTip() {
        // At the ceiling an add turns into "delete all", keeping the list short for the sanitizer
        // runs.
        if (!roomForMore())
            return deleteAll();
        if (!numberMode())
            return addOnTicket();
        QStringList fields;
        const QStringList texts = numberTexts(m_chance.pool());
        for (int i = 0; i < 6; ++i)
            fields.append(enter(ui(w()).txt_TipEingabe[i], texts[i], true));
        const QString superzahl = pickSuperzahl(ui(w()).txt_TipEingabeS);
        note(QStringLiteral("fields ") + quoted(fields) + QStringLiteral(" Superzahl \"") + superzahl +
             QLatin1Char('"'));
        // Checks that key handling left each field as enter predicted before any button is
        // pressed.
        for (int i = 0; i < 6; ++i) {
            if (ui(w()).txt_TipEingabe[i]->text() != fields[i])
                fail(QStringLiteral("typing \"%1\" left \"%2\" in field %3, expected \"%4\"")
                         .arg(texts[i], ui(w()).txt_TipEingabe[i]->text())
                         .arg(i)
                         .arg(fields[i]));
        }
        // Boxes shown so far go to the log first, so expectAdd reads only the boxes of the add
        // itself.
        logBoxes();
        if (m_chance.percent(80))
            ui(w()).cmd_Aufnehmen->click();
        else
            QTest::keyClick(ui(w()).txt_TipEingabeS, Qt::Key_Return);
        expectAdd(tipOfFields(fields, superzahl), QStringLiteral("adding by number fields"));
    }

    void addOnTicket() {
        QSet<int> marks = markedOnTicket();
        // Otherwise the new clicks build on the marks left from earlier actions.
        if (m_chance.percent(60)) {
            ui(w()).cmd_Loeschen1->click();
            marks.clear();
        }
        const int pool = m_chance.pool();
        QList<int> clicks;
        // Mostly six different numbers; sometimes five or seven, so the entry is one short or the
        // seventh click is refused. Otherwise 1 … 8 clicks that may repeat a number and so unmark
        // it again.
        if (m_chance.percent(75)) {
            clicks = m_chance.distinct(m_chance.percent(85) ? 6 : m_chance.between(5, 7), pool);
        } else {
            for (int i = m_chance.between(1, 8); i > 0; --i)
                clicks.append(m_chance.between(1, pool));
        }
        for (int n : clicks)
            clickTicket(n, marks);
        checkTicket(marks, QStringLiteral("after marking"));
        // On the ticket Aufnehmen is enabled exactly when six numbers are marked.
        if (ui(w()).cmd_Aufnehmen->isEnabled() != (marks.size() == 6))
            fail(QStringLiteral("Aufnehmen enabled with %1 marks").arg(marks.size()));
        const QString superzahl = pickSuperzahl(ui(w()).txt_TipEingabeS);
        note(QStringLiteral("%1 marks, Superzahl \"%2\"").arg(marks.size()).arg(superzahl));
        logBoxes();

        if (m_chance.percent(80)) {
            const bool enabled = ui(w()).cmd_Aufnehmen->isEnabled();
            ui(w()).cmd_Aufnehmen->click();
            // A disabled button takes no click, so no box may appear and nothing changes.
            if (!enabled) {
                expectNoBoxes(QStringLiteral("disabled Aufnehmen"));
                return;
            }
        } else {
            // Enter in the Superzahl list adds whatever the ticket holds.
            QTest::keyClick(ui(w()).txt_TipEingabeS, Qt::Key_Return);
        }
        std::optional<QString> tip;
        // A tip is expected only with six marks and a Superzahl chosen; anything else must be
        // refused.
        if (marks.size() == 6 && !superzahl.isEmpty())
            tip = tipText(QList<int>(marks.begin(), marks.end()), superzahl);
        // After a successful add the ticket must be empty; after a refusal it keeps its marks.
        if (expectAdd(tip, QStringLiteral("adding on the ticket")))
            marks.clear();
        checkTicket(marks, QStringLiteral("after Aufnehmen"));
    }

    void randomTip() {
        // The fake platform gets 200 values from the seeded engine before the click, and leftovers
        // are dropped afterwards, so the random tip depends only on the seed.
        for (int i = 0; i < 200; ++i)
            fake().randomValues.push_back(m_chance.unit());
        ui(w()).cmd_Zufall->click();
        fake().randomValues.clear();

        QList<int> numbers;
        for (int i = 0; i < 6; ++i) {
            const QString text = ui(w()).txt_TipEingabe[i]->text();
            const int n = text.toInt();
            // Each field must hold a plain number 1 … 49 without a leading zero, all six
            // different; "07" fails the comparison with QString::number.
            if (n < 1 || n > 49 || text != QString::number(n) || numbers.contains(n))
                fail(QStringLiteral("Zufallstipp put \"%1\" into field %2").arg(text).arg(i));
            numbers.append(n);
        }
        checkTicket(QSet<int>(numbers.begin(), numbers.end()), QStringLiteral("Zufallstipp"));
        const QString superzahl = ui(w()).txt_TipEingabeS->currentText();
        // The Superzahl chosen must be one digit.
        if (superzahl.size() != 1 || !superzahl[0].isDigit())
            fail(QStringLiteral("Zufallstipp chose the Superzahl \"%1\"").arg(superzahl));
        // The random tip is added only seven times in ten and only while the list is below the
        // ceiling.
        if (!m_chance.percent(70) || !roomForMore())
            return;
        ui(w()).cmd_Aufnehmen->click();
        expectAdd(tipText(numbers, superzahl), QStringLiteral("adding a random tip"));
    }

    void pasteTip() {
        if (!roomForMore())
            return deleteAll();
        QClipboard* clipboard = QGuiApplication::clipboard();
        const int kind = m_chance.below(100);
        QString text;
        // kind decides the clipboard: 94 … 99 no text (empty or an image), 80 … 85 a pair of 00 or
        // 50 … 99, 70 … 75 twelve or fourteen digits, 86 … 93 a letter or comma, 76 … 79 a
        // trailing line end, 0 … 69 a well-formed tip.
        if (kind >= 94) {
            if (m_chance.percent(50))
                clipboard->clear();
            else
                clipboard->setImage(QImage(4, 4, QImage::Format_RGB32));
        } else {
            QList<int> numbers = m_chance.distinct(6, m_chance.pool());
            // One number may be copied over another; both indexes are drawn separately, so
            // sometimes nothing changes.
            if (m_chance.percent(10))
                numbers[m_chance.below(6)] = numbers[m_chance.below(6)];
            QStringList pairs;
            for (int n : numbers)
                pairs.append(two(n));
            if (kind >= 80 && kind < 86)
                pairs[m_chance.below(6)] = m_chance.percent(50) ? QStringLiteral("00") : two(m_chance.between(50, 99));
            QString digits = pairs.join(QString()) + QString::number(m_chance.below(10));
            if (kind >= 70 && kind < 76)
                digits = m_chance.percent(50) ? digits.left(12) : digits + QString::number(m_chance.below(10));
            // Index 0 … 12 always falls inside the text here, since this range of kind never
            // shortens it to twelve digits.
            if (kind >= 86)
                digits[m_chance.below(13)] = m_chance.percent(50) ? QLatin1Char('a') : QLatin1Char(',');
            // A separator goes before every even index but the first, so between the pairs and
            // before the Superzahl digit: "0112…" can become "01 12…".
            for (qsizetype i = 0; i < digits.size(); ++i)
                text += (i % 2 == 0 && i > 0 ? m_chance.gap() : QString()) + digits[i];
            if (kind >= 76 && kind < 80)
                text += QLatin1Char('\n');
            clipboard->setText(text);
        }
        const bool hasText = kind < 94;
        note(hasText ? QStringLiteral("clipboard \"") + oneLine(text) + QLatin1Char('"')
                     : QStringLiteral("clipboard without text"));

        const QString bare = withoutBlanks(text);
        // Thirteen digits once blanks, tabs and line ends are gone, six numbers from 01 to 49 and the Superzahl.
        bool usable = hasText && bare.size() == 13 &&
                      std::all_of(bare.begin(), bare.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        QList<int> numbers;
        // Reading stops at the first pair outside 1 … 49. A duplicate still counts as usable here;
        // it is refused later in field mode, and on the ticket the second copy unmarks the first.
        for (int i = 0; usable && i < 6; ++i) {
            numbers.append(bare.mid(2 * i, 2).toInt());
            usable = numbers.last() >= 1 && numbers.last() <= 49;
        }

        QSet<int> marks = markedOnTicket();
        const bool fieldMode = numberMode();
        // On the ticket the pasted numbers toggle onto the marks already there, with the same
        // refusal of a seventh mark as clicks.
        if (!fieldMode && usable) {
            for (int n : numbers)
                toggleMark(marks, n);
        }
        ui(w()).cmd_Paste->click();

        // Without text exactly one box may appear, with exactly this message.
        if (!hasText) {
            if (m_prompt.boxes().size() != 1 ||
                m_prompt.boxes().first().message.text !=
                    QStringLiteral("Es befindet sich kein Lottotipp in der Zwischenablage."))
                fail(QStringLiteral("pasting without text on the clipboard"));
            return;
        }
        if (!usable) {
            // The message ends with the raw clipboard text as read, blanks and line ends included.
            const QString expected =
                QStringLiteral("Der Inhalt der Zwischenablage kann nicht verwendet werden.\rgelesen: ") + text;
            if (m_prompt.boxes().size() != 1 || m_prompt.boxes().first().message.text != expected)
                fail(QStringLiteral("pasting an unusable tip"));
            // An unusable text must stay on the clipboard, while a usable one is taken off it.
            if (clipboard->text() != text)
                fail(QStringLiteral("an unusable tip left the clipboard changed"));
            return;
        }
        if (!clipboard->text().isEmpty())
            fail(QStringLiteral("a pasted tip stayed on the clipboard"));
        std::optional<QString> tip;
        const QString superzahl = bare.right(1);
        // In field mode the pairs go through tipOfFields, so duplicates are refused; on the ticket
        // a tip needs exactly six marks after toggling.
        if (fieldMode) {
            QStringList pairs;
            for (int i = 0; i < 6; ++i)
                pairs.append(bare.mid(2 * i, 2));
            tip = tipOfFields(pairs, superzahl);
        } else if (marks.size() == 6) {
            tip = tipText(QList<int>(marks.begin(), marks.end()), superzahl);
        }
        if (expectAdd(tip, QStringLiteral("pasting a tip")))
            marks.clear();
        if (!fieldMode)
            checkTicket(marks, QStringLiteral("after pasting"));
    }

    // Clicks row `row` of the shown list as the user does.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        // scrollTo first, so the row's visual rectangle lies inside the viewport the click goes
        // to.
        QListView* list = ui(w()).tipPanel->shownList();
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
    }

    // Selects a random entry of the shown list (or none); returns its text, empty for none.
    QString selectEntry(int nonePercent) {
        const QStringList shown = listTexts(ui(w()).tipPanel->shownList());
        // With nothing chosen, selection and current index are both cleared, so the delete and
        // edit actions run without a selected tip.
        if (shown.isEmpty() || m_chance.percent(nonePercent)) {
            QListView* list = ui(w()).tipPanel->shownList();
            list->selectionModel()->clearSelection();
            list->setCurrentIndex(QModelIndex());
            note(QStringLiteral("no entry selected"));
            return QString();
        }
        const int row = m_chance.below(int(shown.size()));
        clickRow(row);
        note(QStringLiteral("row %1 \"%2\"").arg(row).arg(shown[row]));
        // A click must select that row's tip and enable Löschen.
        if (ui(w()).tipPanel->selectedTipText() != shown[row])
            fail(QStringLiteral("clicking row %1 selected \"%2\"").arg(row).arg(ui(w()).tipPanel->selectedTipText()));
        if (!ui(w()).cmd_Loeschen->isEnabled())
            fail(QStringLiteral("a click on the list left Löschen disabled"));
        return shown[row];
    }

    void deleteTip() {
        const QString text = selectEntry(10);
        const QStringList before = m_expected.internal;
        // Half the time the button is used, which may be disabled; the toolbar action always fires
        // and must ask in any case.
        if (m_chance.percent(50)) {
            const bool enabled = ui(w()).cmd_Loeschen->isEnabled();
            ui(w()).cmd_Loeschen->click();
            if (!enabled) {
                expectNoBoxes(QStringLiteral("disabled Löschen"));
                return;
            }
        } else {
            ui(w()).Tool_Loeschen->trigger();
        }
        // The question names the selected tip between < and >; with nothing selected it reads
        // "<>".
        const QString question = QStringLiteral("Soll der Tipp <") + text + QStringLiteral("> gelöscht werden?");
        if (m_prompt.boxes().size() != 1 || m_prompt.boxes().first().message.text != question) {
            fail(QStringLiteral("deleting asked something else than ") + question);
            return;
        }
        if (m_prompt.boxes().first().answer != Button::Yes)
            return;
        // The order of the remaining tips is not predicted: the store's order becomes the expected
        // internal list, and only its contents are compared. deleted counts only a tip that was
        // really removed.
        QStringList remaining = before;
        if (!text.isEmpty() && remaining.removeOne(text))
            ++m_tally.deleted;
        m_expected.internal = storeValues();
        if (multiset(m_expected.internal) != multiset(remaining))
            fail(difference(QStringLiteral("store after deleting one tip"), multiset(m_expected.internal),
                            multiset(remaining)));
        m_expected.zeigen = false;
        if (ui(w()).cmd_Loeschen->isEnabled())
            fail(QStringLiteral("Löschen stayed enabled after deleting"));
    }

    void deleteAll() {
        ui(w()).Menue_Clean->trigger();
        // The list is cleared only after a Yes to this question.
        if (answerTo(QStringLiteral("Sollen wirklich alle Tipp´s gelöscht werden?")) == Button::Yes)
            clearedAll();
    }

    // Deleting all tips also zeroes the current counters; the totals stay.
    void clearedAll() {
        m_expected.internal.clear();
        m_expected.current = {};
        m_expected.zeigen = false;
        ++m_tally.deletedAll;
    }

    void editTip() {
        const QString old = selectEntry(5);
        ui(w()).Tool_Aendern->trigger();
        EditTipDialog* dialog = nullptr;
        // The last visible dialog is taken; a closed one from an earlier edit may still be a child
        // of the window.
        for (EditTipDialog* d : w().findChildren<EditTipDialog*>()) {
            if (d->isVisible())
                dialog = d;
        }
        // Without a selected tip no dialog may open; one that did is closed so checkInvariants
        // does not report it again.
        if (old.isEmpty()) {
            if (dialog) {
                fail(QStringLiteral("Tipp ändern opened without a selected tip"));
                dialog->cmd_Ende->click();
            }
            return;
        }
        if (!dialog) {
            fail(QStringLiteral("Tipp ändern opened no window"));
            return;
        }
        for (int i = 0; i < 6; ++i) {
            // The old tip is shown split by tipText's layout: number i at 4*i, two characters, and
            // the Superzahl as the last character.
            if (dialog->txt_TipAlt[i]->text() != old.mid(4 * i, 2))
                fail(QStringLiteral("the old tip's field %1 shows \"%2\"").arg(i).arg(dialog->txt_TipAlt[i]->text()));
        }
        if (dialog->txt_TipAlt[6]->text() != old.right(1))
            fail(QStringLiteral("the old tip's Superzahl shows \"%1\"").arg(dialog->txt_TipAlt[6]->text()));

        // Up to two attempts, each skipped with a chance of 15 in 100 before it starts. A refused
        // change keeps the dialog open with one new box and leads to the next attempt; a valid one
        // closes it.
        for (int attempt = 0; attempt < 2 && !m_chance.percent(15); ++attempt) {
            QStringList texts = numberTexts(m_chance.pool());
            QStringList fields;
            for (int i = 0; i < 6; ++i)
                fields.append(enter(dialog->txt_TipEingabe[i], texts[i], false));
            const QString superzahl = pickSuperzahl(dialog->txt_TipEingabeS);
            note(QStringLiteral("changed to ") + quoted(fields) + QStringLiteral(" Superzahl \"") + superzahl +
                 QLatin1Char('"'));
            const qsizetype boxes = m_prompt.boxes().size();
            dialog->cmd_Save->click();
            const std::optional<QString> tip = tipOfFields(fields, superzahl);
            if (!tip) {
                if (!dialog->isVisible())
                    fail(QStringLiteral("a refused change closed Tipp ändern"));
                if (m_prompt.boxes().size() != boxes + 1)
                    fail(QStringLiteral("a refused change showed no message"));
                continue;
            }
            if (dialog->isVisible()) {
                fail(QStringLiteral("saving a valid change left Tipp ändern open"));
                dialog->cmd_Ende->click();
                return;
            }
            // The edited tip is expected to leave its old place and stand at the end of the store,
            // as the newest entry.
            QStringList expected = m_expected.internal;
            expected.removeOne(old);
            expected.append(*tip);
            m_expected.internal = storeValues();
            if (multiset(m_expected.internal) != multiset(expected))
                fail(difference(QStringLiteral("store after editing"), multiset(m_expected.internal),
                                multiset(expected)));
            if (m_expected.internal.value(m_expected.internal.size() - 1) != *tip)
                fail(QStringLiteral("the changed tip is not the store's newest entry"));
            m_expected.zeigen = false;
            ++m_tally.edited;
            return;
        }
        // When no change was saved, the dialog is closed either by its Ende button or as a window.
        if (m_chance.percent(70))
            dialog->cmd_Ende->click();
        else
            dialog->close();
        if (dialog->isVisible())
            fail(QStringLiteral("Tipp ändern did not close"));
    }

    void reverseOrder() {
        // Only turning the box on reverses the expected internal order; turning it off leaves that
        // order as it stands, while checkInvariants reverses the sorted view whenever the box is
        // checked.
        ui(w()).Check_Tauschen->click();
        if (ui(w()).Check_Tauschen->isChecked())
            std::reverse(m_expected.internal.begin(), m_expected.internal.end());
    }

    void switchList() {
        const int k = m_chance.below(2);
        // Menue_Sort[0] shows the sorted list, [1] the internal one; either switch turns Zeigen
        // off and must leave Löschen disabled.
        ui(w()).Menue_Sort[k]->trigger();
        m_expected.zeigen = false;
        if (ui(w()).cmd_Loeschen->isEnabled())
            fail(QStringLiteral("Löschen stayed enabled after switching the list"));
    }

    // A cleared entry has empty fields, Superzahl index 0 and no ticket marks, and on the ticket
    // Aufnehmen is disabled.
    void checkEntryCleared(const QString& when) {
        for (int i = 0; i < 6; ++i) {
            if (!ui(w()).txt_TipEingabe[i]->text().isEmpty())
                fail(when + QStringLiteral(" left field %1 filled").arg(i));
        }
        if (ui(w()).txt_TipEingabeS->currentIndex() != 0)
            fail(when + QStringLiteral(" left a Superzahl chosen"));
        checkTicket({}, when);
        if (!numberMode() && ui(w()).cmd_Aufnehmen->isEnabled())
            fail(when + QStringLiteral(" left Aufnehmen enabled on the ticket"));
    }

    void entryMode() {
        const int mode = m_chance.below(2);
        ui(w()).TippEingabe[mode]->trigger();
        // Exactly one of the two mode entries must be checked, the one just triggered.
        if (numberMode() != (mode == 0) || ui(w()).TippEingabe[1]->isChecked() != (mode == 1))
            fail(QStringLiteral("entry mode %1 not checked").arg(mode));
        checkEntryCleared(QStringLiteral("switching the entry mode"));
        // After the switch Aufnehmen is enabled in number mode and disabled on the empty ticket.
        if (ui(w()).cmd_Aufnehmen->isEnabled() != (mode == 0))
            fail(QStringLiteral("Aufnehmen after switching the entry mode"));
    }

    void clearEntry() {
        if (m_chance.percent(50))
            ui(w()).cmd_Loeschen1->click();
        else
            ui(w()).Menue_TipClean[0]->trigger();
        checkEntryCleared(QStringLiteral("clearing the entry"));
    }

    void detailView() {
        const QStringList shown = listTexts(ui(w()).tipPanel->shownList());
        if (shown.isEmpty())
            return;
        const int row = m_chance.below(int(shown.size()));
        // A Ctrl-click on a row must show its details: the 1-based row number, the 22 characters
        // of numbers and the Superzahl at index 26.
        clickRow(row, Qt::ControlModifier);
        const QString tip = shown[row];
        const QString expected = QStringLiteral("Tipp Nummer: %1\r\rTipzahlen %2\rSuperzahl %3")
                                     .arg(row + 1)
                                     .arg(tip.left(22), tip.mid(26, 1));
        if (m_prompt.boxes().size() != 1 || m_prompt.boxes().first().message.text != expected)
            fail(QStringLiteral("detail view of row %1").arg(row));
    }

    // ------------------------------------------------------------ draw evaluation

    QStringList drawTexts() {
        // Seven different numbers, the six drawn ones and the Zusatzzahl, then a Superzahl that is
        // missing a tenth of the time. max(pool, 7) guards distinct against a pool below seven.
        const int pool = m_chance.pool();
        QStringList texts;
        for (int n : m_chance.distinct(7, std::max(pool, 7)))
            texts.append(m_chance.percent(50) ? QString::number(n) : two(n));
        texts.append(m_chance.percent(10) ? QString() : QString::number(m_chance.below(10)));
        // A quarter of the draws get one fault: an empty number, a one-digit twin of another, "0"
        // or a number from 50 to 99.
        if (m_chance.percent(75))
            return texts;
        const int i = m_chance.below(7);
        const int j = (i + 1 + m_chance.below(6)) % 7;
        switch (m_chance.below(4)) {
        case 0:
            texts[i].clear();
            break;
        case 1:
            texts[i] = padded(texts[j]).startsWith(QLatin1Char('0')) ? padded(texts[j]).mid(1) : texts[j];
            break;
        case 2:
            texts[i] = QStringLiteral("0");
            break;
        default:
            texts[i] = QString::number(m_chance.between(50, 99));
            break;
        }
        return texts;
    }

    void evaluate() {
        QStringList fields = drawFields();
        // A fifth of the time the fields stay as earlier actions left them.
        if (!m_chance.percent(20)) {
            const QStringList texts = drawTexts();
            for (int i = 0; i < 8; ++i)
                fields[i] = enter(ui(w()).txt_TipEingabe[7 + i], texts[i], true);
            if (drawFields() != fields)
                fail(QStringLiteral("typing the draw ") + quoted(texts) + QStringLiteral(" left ") +
                     quoted(drawFields()) + QStringLiteral(", expected ") + quoted(fields));
        }
        note(QStringLiteral("draw ") + quoted(fields));
        logBoxes();
        // Return in the last draw field must evaluate like the Ziehung button.
        if (m_chance.percent(25))
            QTest::keyClick(ui(w()).txt_TipEingabe[14], Qt::Key_Return);
        else
            ui(w()).cmd_Ziehung->click();

        // With no tips there is exactly one refusal box, and the fields must not even be padded.
        if (m_expected.internal.isEmpty()) {
            if (m_prompt.boxes().size() != 1 ||
                m_prompt.boxes().first().message.text != QStringLiteral("Es existieren keine Tips, ohne Tips keine "
                                                                        "Auswertung möglich."))
                fail(QStringLiteral("evaluating an empty list"));
            if (drawFields() != fields)
                fail(QStringLiteral("evaluating an empty list changed the draw fields"));
            return;
        }

        QStringList expected = fields;
        std::optional<QString> refusal;
        // The first empty number among the seven refuses the draw; the fields before it are
        // padded, the later ones stay as typed. ["7", "", "12", …] is expected to read ["07", "",
        // "12", …]. The Superzahl at index 7 is neither padded nor checked.
        for (int i = 0; i < 7 && !refusal; ++i) {
            if (expected[i].isEmpty())
                refusal = QStringLiteral("Es fehlen noch Zahlen bei der Ziehung.");
            else
                expected[i] = padded(expected[i]);
        }
        // Duplicates are found after padding, so "7" and "07" collide.
        for (int i = 0; i < 7 && !refusal; ++i) {
            for (int j = i + 1; j < 7 && !refusal; ++j) {
                if (expected[i] == expected[j])
                    refusal = QStringLiteral("Eine Zahl ist doppelt.");
            }
        }
        // The window pads the fields even when it then refuses the draw.
        if (drawFields() != expected)
            fail(QStringLiteral("the draw fields read ") + quoted(drawFields()) + QStringLiteral(", expected ") +
                 quoted(expected));
        const QString outcome = refusal.value_or(QStringLiteral("Auswertung fertig."));
        if (m_prompt.boxes().size() != 1 || m_prompt.boxes().first().message.text != outcome) {
            fail(QStringLiteral("the evaluation did not end with \"") + oneLine(outcome) + QLatin1Char('"'));
            return;
        }
        if (refusal)
            return;

        // After a successful evaluation the store's draw section holds each field text, the
        // Superzahl included, under Keys::zahl(i).
        for (int i = 0; i < 8; ++i) {
            if (store().read(Keys::Ziehung, Keys::zahl(i), QStringLiteral("<missing>")) != expected[i])
                fail(QStringLiteral("the remembered draw's Zahl%1 is not \"%2\"").arg(i).arg(expected[i]));
        }
        DrawFields::Texts texts;
        for (int i = 0; i < 8; ++i)
            texts[i] = expected[i];
        // The recount uses the program's evaluation function on the texts of the list as shown, so
        // hit positions refer to the shown order; the current counters take its eight counts.
        m_expected.hits = Tipps_Auswerten(listTexts(ui(w()).tipPanel->shownList()), Ziehungszahlen::fromFields(texts));
        for (int k = 0; k < 8; ++k)
            m_expected.current[k] = m_expected.hits.counts[k];
        m_expected.zeigen = true;
        ++m_tally.evaluated;
    }

    void pasteDraw() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const int kind = m_chance.below(100);
        QString text;
        // kind 94 … 99 empties the clipboard, 70 … 77 gives 14 or 16 digits, 78 … 81 adds a CRLF,
        // 82 … 93 puts an 'x' among the digits.
        if (kind >= 94) {
            clipboard->clear();
        } else {
            QString digits;
            for (int n : m_chance.distinct(7, std::max(m_chance.pool(), 7)))
                digits += two(n);
            // The first pair may become 00 or 50 … 99; a draw paste checks only the digit count,
            // so this text stays usable.
            if (m_chance.percent(10))
                digits.replace(0, 2, m_chance.percent(50) ? QStringLiteral("00") : two(m_chance.between(50, 99)));
            digits += QString::number(m_chance.below(10));
            if (kind >= 70 && kind < 78)
                digits = m_chance.percent(50) ? digits.left(14) : digits + QStringLiteral("1");
            // Index 0 … 14 always lies inside the text, since this range of kind never shortens
            // it.
            if (kind >= 82)
                digits[m_chance.below(15)] = QLatin1Char('x');
            for (qsizetype i = 0; i < digits.size(); ++i)
                text += (i % 2 == 0 && i > 0 ? m_chance.gap() : QString()) + digits[i];
            if (kind >= 78 && kind < 82)
                text += QStringLiteral("\r\n");
            clipboard->setText(text);
        }
        note(kind < 94 ? QStringLiteral("clipboard \"") + oneLine(text) + QLatin1Char('"')
                       : QStringLiteral("clipboard without text"));
        const QStringList before = drawFields();
        ui(w()).cmd_PasteAuswertung->click();

        const QString bare = withoutBlanks(text);
        // Usable means exactly 15 digits once the blanks are gone: seven pairs go into the number
        // fields as they stand, and the last digit is the Superzahl.
        const bool usable = kind < 94 && bare.size() == 15 &&
                            std::all_of(bare.begin(), bare.end(), [](QChar c) { return c.isDigit(); });
        if (!usable) {
            // An unusable text must give exactly one box and leave the draw fields untouched.
            if (m_prompt.boxes().size() != 1)
                fail(QStringLiteral("an unusable draw on the clipboard was not reported"));
            if (drawFields() != before)
                fail(QStringLiteral("an unusable draw changed the draw fields"));
            return;
        }
        QStringList expected;
        for (int i = 0; i < 7; ++i)
            expected.append(bare.mid(2 * i, 2));
        expected.append(bare.right(1));
        if (drawFields() != expected)
            fail(QStringLiteral("the pasted draw reads ") + quoted(drawFields()));
        if (!clipboard->text().isEmpty())
            fail(QStringLiteral("a pasted draw stayed on the clipboard"));
        expectNoBoxes(QStringLiteral("pasting a draw"));
    }

    void clearDraw() {
        if (m_chance.percent(50))
            ui(w()).cmd_neu->click();
        else
            ui(w()).Menue_TipClean[1]->trigger();
        // Either way of clearing must empty all eight fields and remove the stored draw section;
        // the current counters drop to zero, the totals stay.
        if (drawFields() != QStringList(8, QString()))
            fail(QStringLiteral("clearing the draw left ") + quoted(drawFields()));
        if (!store().entries(Keys::Ziehung).isEmpty())
            fail(QStringLiteral("clearing the draw kept the section LottoZiehung"));
        m_expected.current = {};
    }

    void showHits() {
        const int k = m_chance.below(8);
        ui(w()).cmd_Zeigen[k]->click();
        note(QStringLiteral("Zeigen %1").arg(k));
        // While Zeigen is off, a click must show nothing.
        if (!m_expected.zeigen) {
            expectNoBoxes(QStringLiteral("disabled Zeigen"));
            return;
        }
        QString expected = QStringLiteral("Sorry, keine Treffer gefunden.");
        // With hits the box is the heading, a blank line, then one line per hit with its 1-based
        // position padded to four digits: position 2 gives "Tipp Nr 0003 : " and the tip.
        if (m_expected.current[k] != 0) {
            expected = QString::fromUtf8(Headings[k]) + QStringLiteral("\r\r");
            for (const Treffer& hit : m_expected.hits.liste(k))
                expected +=
                    QStringLiteral("Tipp Nr %1 : %2\r").arg(hit.position + 1, 4, 10, QLatin1Char('0')).arg(hit.tip);
        }
        if (m_prompt.boxes().size() != 1 || m_prompt.boxes().first().message.text != expected)
            fail(QStringLiteral("Zeigen %1 showed \"%2\"")
                     .arg(k)
                     .arg(m_prompt.boxes().isEmpty() ? QStringLiteral("<nothing>")
                                                     : shortened(m_prompt.boxes().first().message.text, 200)));
    }

    void carryOver() {
        // Adds the current counters to the totals; the current counters are not reset, so a second
        // click adds them again.
        ui(w()).cmd_Uebernahme->click();
        for (int k = 0; k < 8; ++k)
            m_expected.totals[k] += m_expected.current[k];
        ++m_tally.carriedOver;
    }

    void resetTotals() {
        ui(w()).cmd_Reset->click();
        m_expected.totals = {};
        // Resetting must also remove the stored TrefferZähler1 … 8 entries.
        for (int n = 1; n <= 8; ++n) {
            if (store().contains(Keys::Ziehung, Keys::trefferZaehler(n)))
                fail(QStringLiteral("resetting the totals kept TrefferZähler%1").arg(n));
        }
    }

    void resetCurrent() {
        ui(w()).cmd_Reset2->click();
        m_expected.current = {};
    }

    // ------------------------------------------------------------ tip files

    // A tip file written by the test; returns the tips an import takes over from it.
    QStringList writeTipFile(const QString& file) {
        QStringList tips;
        QByteArray bytes;
        // 0 … 25 records; the broken record may stand at any index up to count, so it can also
        // come last.
        const int count = m_chance.between(0, 25);
        const int invalidAt = m_chance.percent(15) ? m_chance.between(0, count) : -1;
        for (int i = 0; i <= count; ++i) {
            if (i == invalidAt) {
                QString broken = tipText(m_chance.distinct(6, 49), QStringLiteral("3"));
                // Index 24 is the hyphen of tipText's "  - ", so replacing it gives a record
                // without the hyphen.
                broken[24] = QLatin1Char('+');
                bytes += TipFile::encodeRecord(broken);
                continue;
            }
            if (i == count)
                break;
            // The tips the file holds are recorded in the order written; the broken record is not
            // among them.
            QString tip = tipText(m_chance.distinct(6, m_chance.pool()), QString::number(m_chance.below(10)));
            // Now and then a record that passes the hyphen check without being a tip.
            if (m_chance.percent(3))
                tip = m_chance.percent(50) ? QStringLiteral("ab  cd  ef  gh  ij  kl  - m")
                                           : QStringLiteral("01  02  03  04  05  06  -");
            bytes += TipFile::encodeRecord(tip);
            tips.append(tip);
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            fail(QStringLiteral("cannot write the tip file ") + file);
        // An import stops at the first record without the hyphen.
        return invalidAt >= 0 ? tips.mid(0, invalidAt) : tips;
    }

    void importTips() {
        QString file;
        QStringList importable;
        // r decides the file: below 10 the dialog is cancelled, 10 … 14 a directory is chosen, 15
        // … 54 an earlier export that still fits under the ceiling (when there is one), otherwise
        // a freshly written file.
        const int r = m_chance.below(100);
        const qsizetype before = m_expected.internal.size();
        QStringList exported;
        for (auto it = m_expected.tipFiles.cbegin(); it != m_expected.tipFiles.cend(); ++it) {
            if (before + it.value().size() <= ListCeiling)
                exported.append(it.key());
        }
        if (r < 10) {
            // cancelled
        } else if (r < 15) {
            file = path(QStringLiteral("ordner.lotto"));
            QDir().mkpath(file);
        } else if (r < 55 && !exported.isEmpty()) {
            file = exported[m_chance.below(int(exported.size()))];
            importable = m_expected.tipFiles.value(file);
        } else {
            file = path(QStringLiteral("erzeugt.lotto"));
            importable = writeTipFile(file);
            // The path was just rewritten, so any record of it as an exported file no longer
            // holds.
            m_expected.tipFiles.remove(file);
        }
        note(QStringLiteral("file \"%1\" with %2 tips to take over")
                 .arg(QFileInfo(file).fileName())
                 .arg(importable.size()));
        fake().openFileAnswer = file;
        const qsizetype requests = fake().openRequests.size();
        // Yes is less likely here, so imports often add to the existing tips.
        m_prompt.setYesPercent(40);
        ui(w()).Zahlen_Im->trigger();

        const std::optional<Button> clearFirst = answerTo(QStringLiteral("Wollen Sie die vorhanden Tips zuvor alle"));
        // The question whether to delete the tips first is expected exactly when the list is not
        // empty; they are cleared only after Yes to it and to the delete-all question.
        if (clearFirst.has_value() != (before > 0))
            fail(QStringLiteral("the question whether to delete the tips first"));
        if (clearFirst == Button::Yes &&
            answerTo(QStringLiteral("Sollen wirklich alle Tipp´s gelöscht werden?")) == Button::Yes)
            clearedAll();
        // The file dialog must come up once even when it is then cancelled.
        if (fake().openRequests.size() != requests + 1) {
            fail(QStringLiteral("importing showed no file dialog"));
            return;
        }
        if (file.isEmpty())
            return;

        const qsizetype n = m_expected.internal.size();
        // Tips of the file that stand in the list already, each listed one matched once.
        QHash<QString, int> listed;
        // Each listed copy matches one copy from the file: with "A" listed once and the file
        // holding "A", "A", "B", one A counts as listed and fresh holds "A", "B".
        for (const QString& tip : std::as_const(m_expected.internal))
            ++listed[tip];
        QStringList fresh;
        int alreadyListed = 0;
        for (const QString& tip : std::as_const(importable)) {
            if (listed.value(tip) > 0) {
                --listed[tip];
                ++alreadyListed;
            } else {
                fresh.append(tip);
            }
        }
        static const QRegularExpression skipQuestion(QStringLiteral("^(\\d+) Tipps? der Datei steh"));
        std::optional<Button> skip;
        QString asked;
        for (const Box& box : m_prompt.boxes()) {
            if (const auto match = skipQuestion.match(box.message.text); match.hasMatch()) {
                skip = box.answer;
                asked = match.captured(1);
            }
        }
        // The skip question is expected exactly when some tips are listed already, and it must
        // name their number.
        if (skip.has_value() != (alreadyListed > 0) || (skip && asked != QString::number(alreadyListed)))
            fail(QStringLiteral("the question about %1 tips already listed, asked about \"%2\"")
                     .arg(alreadyListed)
                     .arg(asked));
        // Yes drops the listed tips from the import; otherwise all of them are taken.
        if (skip == Button::Yes)
            importable = fresh;
        // Only the room below the limit is taken: limit 100, 95 listed and 12 to import gives 5.
        const qsizetype taken = std::min(importable.size(), std::max<qsizetype>(0, limit() - n));
        // A directory yields no tips, and the full-list notice is expected only for a file that
        // was really read.
        const bool opened = !QFileInfo(file).isDir();
        m_expected.internal.append(importable.mid(0, taken));
        m_expected.zeigen = false;
        m_tally.imported += int(taken);

        static const QRegularExpression loaded(QStringLiteral("(\\d+) Datensätze wurden geladen"));
        QString reported;
        for (const Box& box : m_prompt.boxes()) {
            if (const auto match = loaded.match(box.message.text); match.hasMatch())
                reported = match.captured(1);
        }
        // The last "… Datensätze wurden geladen" box must name the number taken, 0 included.
        if (reported != QString::number(taken))
            fail(QStringLiteral("the import reported \"%1\" records, expected %2").arg(reported).arg(taken));
        const bool fullShown = !boxesStarting(QStringLiteral("Liste ist voll")).isEmpty();
        if (fullShown != (opened && taken < importable.size()))
            fail(QStringLiteral("the import %1 the full list").arg(fullShown ? "reported" : "did not report"));
    }

    void exportTips() {
        // An empty name stands for a cancelled dialog; the names without ".lotto" test that the
        // extension is added.
        static const QStringList names{"", "export.lotto", "export.lotto", "export", "export", "sicherung.lotto"};
        const QString name = names[m_chance.below(int(names.size()))];
        const QString chosen = name.isEmpty() ? QString() : path(name);
        const QString target = chosen.endsWith(QStringLiteral(".lotto"), Qt::CaseInsensitive) || chosen.isEmpty()
                                   ? chosen
                                   : chosen + ".lotto";
        // The target's old bytes are read first, so declining to replace can be checked against
        // them.
        const bool existed = QFileInfo::exists(target);
        QByteArray old;
        if (existed) {
            QFile in(target);
            if (in.open(QIODevice::ReadOnly))
                old = in.readAll();
        }
        fake().saveFileAnswer = chosen;
        const qsizetype requests = fake().saveRequests.size();
        note(QStringLiteral("file \"%1\"").arg(name));
        ui(w()).Zahlen_Ex->trigger();

        // An empty list gives one box and no file dialog.
        if (m_expected.internal.isEmpty()) {
            if (fake().saveRequests.size() != requests || m_prompt.boxes().size() != 1)
                fail(QStringLiteral("exporting an empty list"));
            return;
        }
        if (fake().saveRequests.size() != requests + 1) {
            fail(QStringLiteral("exporting showed no file dialog"));
            return;
        }
        if (chosen.isEmpty()) {
            expectNoBoxes(QStringLiteral("cancelled export"));
            return;
        }
        const std::optional<Button> replace = answerTo(QStringLiteral("Die Datei"));
        // The replace question is expected only when ".lotto" had to be added and that file
        // existed.
        if (replace.has_value() != (target != chosen && existed))
            fail(QStringLiteral("the question whether to replace ") + target);
        QFile in(target);
        const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        if (replace && replace != Button::Yes) {
            if (bytes != old)
                fail(QStringLiteral("declining to replace changed ") + target);
            return;
        }
        // The file must hold every tip of the store in the store's order, each encoded by
        // TipFile::encodeRecord, with a box naming their number.
        const QStringList values = storeValues();
        QByteArray expected;
        for (const QString& tip : values)
            expected += TipFile::encodeRecord(tip);
        if (bytes != expected)
            fail(QStringLiteral("the exported file holds %1 bytes, expected %2 in the store's order")
                     .arg(bytes.size())
                     .arg(expected.size()));
        expectBox(QStringLiteral("Speichern fertig.\r%1 Datensätze wurden gespeichert").arg(values.size()),
                  QStringLiteral("exporting"));
        // An import can later choose this file and must then take over these tips.
        m_expected.tipFiles[target] = values;
        ++m_tally.exported;
    }

    // ------------------------------------------------------------ archive

    void pickDate() {
        const QDate before = ui(w()).ZiehungDatum->date();
        QDate expected = before;
        // The archive list is clicked only when it has rows; its rows follow archiveOrder, so row
        // r is that date.
        if (m_chance.percent(60) || m_expected.archiveOrder.isEmpty()) {
            expected = Dates[m_chance.below(int(Dates.size()))];
            ui(w()).ZiehungDatum->setDate(expected);
        } else {
            const int row = m_chance.below(int(m_expected.archiveOrder.size()));
            QTest::mouseClick(
                ui(w()).alle_Ziehungen->viewport(), Qt::LeftButton, {},
                ui(w()).alle_Ziehungen->visualRect(ui(w()).alle_Ziehungen->model()->index(row, 0)).center());
            expected = m_expected.archiveOrder[row];
        }
        note(QStringLiteral("date %1").arg(expected.toString(Qt::ISODate)));
        if (ui(w()).ZiehungDatum->date() != expected)
            fail(QStringLiteral("the picker shows %1").arg(ui(w()).ZiehungDatum->date().toString(Qt::ISODate)));
        // dayOfWeek 3 is Wednesday and 6 Saturday; the warning is expected only when the date
        // changed, the Warnung option is on and the day is neither.
        const bool drawDay = expected.dayOfWeek() == 3 || expected.dayOfWeek() == 6;
        const bool warned = !boxesStarting(QStringLiteral("Dieser Datum ist kein Samstag bzw. Mittwoch")).isEmpty();
        if (warned != (expected != before && ui(w()).Warnung->isChecked() && !drawDay))
            fail(QStringLiteral("the weekday warning on changing the date"));
    }

    // An empty field is stored as 0; a text toLongLong cannot read also yields 0.
    static qint64 fieldValue(const QString& text) { return text.isEmpty() ? 0 : text.toLongLong(); }

    void saveDraw() {
        // New draw texts are set directly, bypassing the key handling of the fields.
        if (m_chance.percent(30)) {
            const QStringList texts = drawTexts();
            for (int i = 0; i < 8; ++i)
                ui(w()).txt_TipEingabe[7 + i]->setText(texts[i]);
        }
        // Super 6 usually gets six digits and Spiel 77 seven; otherwise fewer, possibly none,
        // which brings a question.
        if (m_chance.percent(50))
            ui(w()).txt_Super6->setText(m_chance.digits(m_chance.percent(70) ? 6 : m_chance.below(7)));
        if (m_chance.percent(50))
            ui(w()).txt_Spiel77->setText(m_chance.digits(m_chance.percent(70) ? 7 : m_chance.below(8)));
        if (m_chance.percent(25))
            pickDate();
        logBoxes(); // a date warning belongs to picking the date
        const QDate date = ui(w()).ZiehungDatum->date();
        const QStringList fields = drawFields();
        const QString super6 = ui(w()).txt_Super6->text();
        const QString spiel77 = ui(w()).txt_Spiel77->text();
        note(QStringLiteral("%1: ").arg(date.toString(Qt::ISODate)) + quoted(fields) +
             QStringLiteral(" Super6 \"%1\" Spiel77 \"%2\"").arg(super6, spiel77));
        // Yes comes more often here, so most saves get through their questions.
        m_prompt.setYesPercent(80);
        ui(w()).cmd_Save->click();

        const QList<Box>& boxes = m_prompt.boxes();
        int next = 0;
        // The boxes must come in the expected order; each call consumes one, and the save goes on
        // only after Yes.
        const auto asked = [&](const QString& prefix) {
            if (next >= boxes.size() || !boxes[next].message.text.startsWith(prefix)) {
                fail(QStringLiteral("saving a draw did not ask \"") + oneLine(prefix) + QStringLiteral("…\""));
                return false;
            }
            return boxes[next++].answer == Button::Yes;
        };
        const bool drawDay = date.dayOfWeek() == 3 || date.dayOfWeek() == 6;
        // The chain: a short Spiel 77 asks, a short Super 6 asks, then always either the weekday
        // question or the plain confirmation, then the overwrite question for a date already
        // stored. && stops at the first No, and no later box is expected then.
        bool go = spiel77.size() == 7 || asked(QStringLiteral("In dem Feld Spiel 77 sind keine 7 Zahlen"));
        go = go && (super6.size() == 6 || asked(QStringLiteral("In dem Feld Spiel Super6 sind keine 6 Zahlen")));
        go = go &&
             asked(ui(w()).Warnung->isChecked() && !drawDay ? QStringLiteral("Der angegebene Datum ist kein Samstag")
                                                            : QStringLiteral("Soll die Ziehung als "));
        go = go && (!m_expected.archive.contains(date) || asked(QStringLiteral("Die Ziehung für den ")));
        // Boxes beyond the expected ones fail the save.
        if (next != boxes.size())
            fail(QStringLiteral("saving a draw showed \"%1\"").arg(oneLine(boxes.value(next).message.text)));
        if (!go)
            return;

        // Values are stored as numbers, so "007" comes back as 7.
        StoredDraw draw;
        for (int i = 0; i < 8; ++i)
            draw.zahlen[i] = fieldValue(fields[i]);
        draw.super6 = fieldValue(super6);
        draw.spiel77 = fieldValue(spiel77);
        // A new date gets a line at the end of the archive list; overwriting keeps its place.
        if (!m_expected.archive.contains(date))
            m_expected.archiveOrder.append(date);
        m_expected.archive[date] = draw;
        // An empty Super 6 or Spiel 77 field must show the 0 that was stored.
        if (super6.isEmpty() && ui(w()).txt_Super6->text() != QLatin1String("0"))
            fail(QStringLiteral("an empty Super 6 field does not show the 0 stored"));
        if (spiel77.isEmpty() && ui(w()).txt_Spiel77->text() != QLatin1String("0"))
            fail(QStringLiteral("an empty Spiel 77 field does not show the 0 stored"));
        ++m_tally.archived;
    }

    void loadDraw() {
        if (m_chance.percent(30))
            pickDate();
        logBoxes();
        const QDate date = ui(w()).ZiehungDatum->date();
        const QStringList before = drawFields();
        const QString super6 = ui(w()).txt_Super6->text();
        const QString spiel77 = ui(w()).txt_Spiel77->text();
        m_prompt.setYesPercent(80);
        ui(w()).cmd_Load->click();
        note(QStringLiteral("date %1").arg(date.toString(Qt::ISODate)));

        const QList<Box>& boxes = m_prompt.boxes();
        // Loading always asks first; a No must leave all ten fields as they were and show nothing
        // else.
        if (boxes.isEmpty() || !boxes.first().message.text.startsWith(QStringLiteral("Soll die Ziehung vom "))) {
            fail(QStringLiteral("loading did not ask first"));
            return;
        }
        const auto unchanged = [&] {
            return drawFields() == before && ui(w()).txt_Super6->text() == super6 &&
                   ui(w()).txt_Spiel77->text() == spiel77;
        };
        if (boxes.first().answer != Button::Yes) {
            if (!unchanged() || boxes.size() != 1)
                fail(QStringLiteral("declining to load changed something"));
            return;
        }
        // A date never saved gives a second box and leaves the fields unchanged.
        if (!m_expected.archive.contains(date)) {
            if (boxes.size() != 2 || !boxes[1].message.text.startsWith(QStringLiteral("Es wurden keine Ziehung vom ")))
                fail(QStringLiteral("loading a date never saved"));
            if (!unchanged())
                fail(QStringLiteral("loading a date never saved changed the fields"));
            return;
        }
        const StoredDraw& draw = m_expected.archive[date];
        QStringList expected;
        // Loaded numbers appear without padding ("7", not "07"), while Super 6 and Spiel 77 are
        // padded to six and seven digits: a stored 42 shows as "000042".
        for (qint64 z : draw.zahlen)
            expected.append(QString::number(z));
        if (drawFields() != expected)
            fail(QStringLiteral("loaded ") + quoted(drawFields()) + QStringLiteral(", expected ") + quoted(expected));
        if (ui(w()).txt_Super6->text() != QStringLiteral("%1").arg(draw.super6, 6, 10, QLatin1Char('0')) ||
            ui(w()).txt_Spiel77->text() != QStringLiteral("%1").arg(draw.spiel77, 7, 10, QLatin1Char('0')))
            fail(QStringLiteral("loaded Super 6 \"%1\" and Spiel 77 \"%2\"")
                     .arg(ui(w()).txt_Super6->text(), ui(w()).txt_Spiel77->text()));
        if (boxes.size() != 1)
            fail(QStringLiteral("loading a stored draw showed a box"));
        ++m_tally.loaded;
    }

    void statistics() {
        if (m_chance.percent(50))
            ui(w()).Auswertung->trigger();
        else
            ui(w()).Command1->click();
        StatisticsWindow* window = w().statisticsWindow();
        if (!window || !window->isVisible()) {
            fail(QStringLiteral("Zahlenstatistik opened no window"));
            return;
        }
        // The refresh makes the window count the archive again before its counts are read.
        window->cmd_Refresh2->click();
        // The six numbers and the Zusatzzahl count from 1 to 49; the Superzahl only in its own row,
        // for the draws from 07.12.1991 on.
        std::array<int, 50> counts{};
        std::array<int, 10> superzahlen{};
        // Only values 1 … 49 among each draw's seven numbers are counted, and only a Superzahl
        // from 0 to 9.
        for (auto it = m_expected.archive.cbegin(); it != m_expected.archive.cend(); ++it) {
            for (int i = 0; i < 7; ++i) {
                const qint64 value = it->zahlen[size_t(i)];
                if (value >= 1 && value <= 49)
                    ++counts[value];
            }
            if (it.key() >= QDate(1991, 12, 7) && it->zahlen[7] >= 0 && it->zahlen[7] <= 9)
                ++superzahlen[size_t(it->zahlen[7])];
        }
        for (int n = 1; n <= 49; ++n) {
            if (window->model()->count(n) != counts[n])
                fail(QStringLiteral("the statistics count %1 %2 times, the archive holds it %3 times")
                         .arg(n)
                         .arg(window->model()->count(n))
                         .arg(counts[n]));
        }
        for (int d = 0; d < 10; ++d) {
            if (window->SZ_Wert[size_t(d)]->text() != QString::number(superzahlen[size_t(d)]))
                fail(QStringLiteral("the Superzahl row shows %1 for %2, the archive holds it %3 times")
                         .arg(window->SZ_Wert[size_t(d)]->text())
                         .arg(d)
                         .arg(superzahlen[size_t(d)]));
        }
        const qsizetype draws = m_expected.archive.size();
        // The expected status text for none, one and several stored draws; for one the window must
        // show exactly this wording.
        const QString status = draws == 0 ? QStringLiteral(" es konnte keine Ziehung gefunden werden")
                               : draws == 1
                                   ? QStringLiteral(" eine Ziehungen wurden gefunden und ausgewertet")
                                   : QStringLiteral(" %1 Ziehungen wurden gefunden und ausgewertet").arg(draws);
        if (window->txt_Ziehungen->text() != status)
            fail(QStringLiteral("the statistics report \"%1\"").arg(window->txt_Ziehungen->text()));

        // Sometimes the archive is deleted from here; only after Yes must the success box follow
        // and the expected archive be empty.
        if (m_chance.percent(30)) {
            window->cmd_Loeschen->trigger();
            if (answerTo(QStringLiteral("Sind Sie sich sicher, dass alle gezogene Zahlen gelöscht werden")) ==
                Button::Yes) {
                expectBox(QStringLiteral("Löschen erfogreich"), QStringLiteral("deleting the archive"));
                m_expected.archive.clear();
                m_expected.archiveOrder.clear();
            }
        }
        // Half the time the window stays open into later actions.
        if (m_chance.percent(50))
            window->cmd_Close->click();
    }

    // ------------------------------------------------------------ options, shutdown, printing

    void capacity() {
        // Index 0, the smallest limit, comes up more often, so refusals are tried often.
        const int k = m_chance.percent(40) ? 0 : m_chance.below(5);
        const qsizetype n = m_expected.internal.size();
        ui(w()).Max_Anzahl[k]->trigger();
        note(QStringLiteral("Max_Anzahl %1").arg(k));
        // A limit below the current count is refused and nothing changes: 150 tips and index 0
        // (100) must give the box. Index 4 is never refused while the ceiling stays below it.
        if (k < 4 && n > Limits[k]) {
            expectBox(QStringLiteral("Grenze kann nicht gesetzt werden"), QStringLiteral("lowering the limit"));
            return;
        }
        // Asked against the stored entry, which is "1.000 Einträge" until a limit was chosen.
        const bool ask = k >= 2 && m_expected.storedLimitIndex.value_or(1) < k;
        const std::optional<Button> answer = answerTo(QStringLiteral("Achtung, wollen Sie wirklich "));
        if (answer.has_value() != ask)
            fail(QStringLiteral("the confirmation of a large limit was %1").arg(ask ? "missing" : "asked"));
        if (ask && answer != Button::Yes)
            return;
        m_expected.limitIndex = k;
        m_expected.storedLimitIndex = k;
    }

    void restart() {
        // Ends the window as its own Ende button does, then builds a new one on the same store and
        // files.
        w().cmd_Ende_Click();
        m_window.reset();
        start();
        // The current counters, hit lists and Zeigen state start afresh; the tips, totals, archive
        // and tip files stay in m_expected, so the new window must bring them back.
        m_expected.current = {};
        m_expected.hits = {};
        m_expected.zeigen = true;
        m_expected.limitIndex = m_expected.storedLimitIndex.value_or(1);
        ++m_tally.restarts;
    }

    void print() {
        const qsizetype jobs = m_printed.size();
        ui(w()).cmd_Print->click();
        // One print job is expected after Yes, none after No.
        const bool yes = answerTo(QStringLiteral("Liste der Tipp´s jetzt Drucken?")) == Button::Yes;
        if (m_printed.size() != jobs + (yes ? 1 : 0)) {
            fail(QStringLiteral("printing sent %1 jobs").arg(m_printed.size() - jobs));
            return;
        }
        if (!yes)
            return;
        QString all;
        for (const PrintLine& line : m_printed.last())
            all += line.text + QLatin1Char('\n');
        const QStringList shown = listTexts(ui(w()).tipPanel->shownList());
        // Each shown tip must appear in the printout as "Tipp n: " with its 1-based place in the
        // shown list.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!all.contains(QStringLiteral("Tipp %1: %2").arg(i + 1).arg(shown[i])))
                fail(QStringLiteral("the printout lacks tip %1").arg(i + 1));
        }
        m_printed.clear();
    }

    void options() {
        if (m_chance.percent(50)) {
            // The weekday warning must flip and be stored as "True" or "False" under ErrorDay.
            const bool warn = !ui(w()).Warnung->isChecked();
            ui(w()).Warnung->trigger();
            if (ui(w()).Warnung->isChecked() != warn ||
                store().read(Keys::Ziehung, Keys::ErrorDay) != (warn ? QLatin1String("True") : QLatin1String("False")))
                fail(QStringLiteral("the weekday warning option did not turn %1").arg(warn ? "on" : "off"));
            return;
        }
        // Exactly one of the two width buttons is enabled, and a click on it must swap them.
        const bool widen = ui(w()).cmd_More->isEnabled();
        (widen ? ui(w()).cmd_More : ui(w()).cmd_ReMore)->click();
        if (ui(w()).cmd_More->isEnabled() == widen || ui(w()).cmd_ReMore->isEnabled() != widen)
            fail(QStringLiteral("the window width buttons after %1").arg(widen ? "widening" : "narrowing"));
    }

    // ------------------------------------------------------------ the checks after every action

    QString checkInvariants() {
        // Returns the first broken rule as a message, or an empty text when all hold; the checks
        // run from the tip lists through counters, hit lists, limit, menus and archive to the
        // cursor.
        MainWindow& win = w();
        const QStringList sortedView = listTexts(ui(win).Liste_Tips);
        const QStringList internalView = listTexts(ui(win).Liste_Tips2);
        const QStringList stored = storeValues();
        // Both lists and the store must hold the same tips the same number of times, whatever
        // their order.
        if (multiset(sortedView) != multiset(internalView))
            return difference(QStringLiteral("the two tip lists differ (Liste_Tips vs Liste_Tips2)"),
                              multiset(sortedView), multiset(internalView));
        if (multiset(stored) != multiset(sortedView))
            return difference(QStringLiteral("the store's tips differ from the lists"), multiset(stored),
                              multiset(sortedView));
        if (internalView != m_expected.internal)
            return difference(QStringLiteral("Liste_Tips2"), internalView, m_expected.internal);
        // The sorted view must be the expected list sorted ignoring case, and reversed while
        // Check_Tauschen is checked.
        QStringList order = ascending(m_expected.internal);
        if (ui(win).Check_Tauschen->isChecked())
            std::reverse(order.begin(), order.end());
        if (sortedView != order)
            return difference(QStringLiteral("Liste_Tips"), sortedView, order);
        // The fourth status bar panel counts the tips.
        if (win.statusPanelText(3) != QStringLiteral("Tipp Einträge: %1").arg(sortedView.size()))
            return QStringLiteral("status bar shows \"%1\" with %2 tips")
                .arg(win.statusPanelText(3))
                .arg(sortedView.size());

        for (int k = 0; k < 8; ++k) {
            if (ui(win).cmd_Zeigen[k]->isEnabled() != m_expected.zeigen)
                return QStringLiteral("Zeigen %1 is %2").arg(k).arg(m_expected.zeigen ? "disabled" : "enabled");
        }
        for (int k = 0; k < 8; ++k) {
            if (ui(win).Label_Auswerter[k]->text() != QString::number(m_expected.current[k]))
                return QStringLiteral("current counter %1 shows %2, expected %3")
                    .arg(k)
                    .arg(ui(win).Label_Auswerter[k]->text())
                    .arg(m_expected.current[k]);
            if (ui(win).Label_Auswerter[8 + k]->text() != QString::number(m_expected.totals[k]))
                return QStringLiteral("total %1 shows %2, expected %3")
                    .arg(k)
                    .arg(ui(win).Label_Auswerter[8 + k]->text())
                    .arg(m_expected.totals[k]);
            if (m_expected.totals[k] < 0)
                return QStringLiteral("total %1 is negative").arg(k);
        }
        // Once the tips changed (Zeigen off) the hit lists are gone with the evaluation.
        if (win.state().trefferlisten() != (m_expected.zeigen ? m_expected.hits : Auswertungsergebnis{}))
            return QStringLiteral("the hit lists differ from a recount of the last evaluation");

        int checkedLimits = 0;
        for (int k = 0; k < 5; ++k)
            checkedLimits += ui(win).Max_Anzahl[k]->isChecked() ? 1 : 0;
        // Exactly one capacity entry is checked, the expected one, and the window's capacity
        // object agrees with it.
        if (checkedLimits != 1 || !ui(win).Max_Anzahl[m_expected.limitIndex]->isChecked() ||
            win.state().capacity().Grenze() != limit())
            return QStringLiteral("capacity limit %1, expected %2").arg(win.state().capacity().Grenze()).arg(limit());
        if (sortedView.size() > limit())
            return QStringLiteral("%1 tips under the limit %2").arg(sortedView.size()).arg(limit());

        const bool sorted = ui(win).Menue_Sort[0]->isChecked();
        // The two order entries are exclusive, and only the list they select is visible.
        if (sorted == ui(win).Menue_Sort[1]->isChecked() || ui(win).Liste_Tips->isVisible() != sorted ||
            ui(win).Liste_Tips2->isVisible() == sorted)
            return QStringLiteral("the list order menu and the visible list disagree");
        if (numberMode() == ui(win).TippEingabe[1]->isChecked())
            return QStringLiteral("the entry mode menu has not exactly one check mark");

        for (EditTipDialog* dialog : win.findChildren<EditTipDialog*>()) {
            if (dialog->isVisible())
                return QStringLiteral("Tipp ändern is still open");
        }
        if (ui(win).Frame_Archiv->title() !=
            QStringLiteral("Ziehungsarchiv (%1 Datensätze)").arg(m_expected.archive.size()))
            return QStringLiteral("archive caption \"%1\" with %2 stored draws")
                .arg(ui(win).Frame_Archiv->title())
                .arg(m_expected.archive.size());
        // Each stored draw takes 40 bytes of lotto.sav; a missing file reads as 0 bytes, which
        // matches an empty archive.
        if (QFileInfo(path(QStringLiteral("lotto.sav"))).size() != 40 * m_expected.archive.size())
            return QStringLiteral("lotto.sav holds %1 bytes for %2 draws")
                .arg(QFileInfo(path(QStringLiteral("lotto.sav"))).size())
                .arg(m_expected.archive.size());
        // The wait cursor must be gone after each action.
        if (QApplication::overrideCursor())
            return QStringLiteral("the hourglass stayed");
        return QString();
    }

    // The window goes first, before the prompt it answers through and the store it works on.
    TestWindow m_test;
    // Declared before m_prompt, which keeps a reference to it.
    Chance m_chance;
    RandomPrompt m_prompt;
    // Replaced by restart; destroyed before m_prompt and m_test, which are declared earlier.
    std::unique_ptr<MainWindow> m_window;
    Expected m_expected;
    Tally m_tally;
    // One entry per print job, emptied by print after its check.
    QList<QList<PrintLine>> m_printed;
    std::deque<QString> m_log;
    // Empty while everything holds; the test loop stops at the first step that sets it.
    QString m_fault;
};

// A non-empty error fails the test before any action runs.
struct Settings {
    int actions = CiActions;
    quint64 seed = CiSeed;
    QString error;
};

// The handler in place before withoutPlatformNotices was installed; every other message is passed
// on to it, and it is put back when the test ends.
QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform reports at every restart and every raised window that it cannot do
// that. Passed on, these notices would reach QtTest's limit of messages in a long run, and QtTest
// would then swallow the summary and the log of a failure.
void withoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only messages starting with this text are dropped; everything else goes on as before.
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        qtTestHandler(type, context, text);
}

Settings readSettings() {
    Settings settings;
    // The count must parse and be at least 1.
    if (qEnvironmentVariableIsSet("QUOTENBLICK_SOAK_ACTIONS")) {
        bool ok = false;
        settings.actions = qEnvironmentVariableIntValue("QUOTENBLICK_SOAK_ACTIONS", &ok);
        if (!ok || settings.actions < 1)
            settings.error = QStringLiteral("QUOTENBLICK_SOAK_ACTIONS must be a positive number");
    }
    const QString seed = qEnvironmentVariable("QUOTENBLICK_SOAK_SEED");
    // "random" draws a fresh seed from the system generator; an unset or empty value keeps CiSeed.
    // When both variables are wrong, the seed's message is the one kept.
    if (seed == QLatin1String("random")) {
        settings.seed = QRandomGenerator::system()->generate64();
    } else if (!seed.isEmpty()) {
        bool ok = false;
        settings.seed = seed.toULongLong(&ok);
        if (!ok)
            settings.error = QStringLiteral("QUOTENBLICK_SOAK_SEED must be a number or \"random\"");
    }
    return settings;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserActionsKeepListsStoreButtonsAndCountersConsistent();
};

void SoakTest::randomUserActionsKeepListsStoreButtonsAndCountersConsistent() {
    const Settings settings = readSettings();
    if (!settings.error.isEmpty())
        QFAIL(qPrintable(settings.error));
    // The seed is printed before anything runs, so even a crash leaves what is needed to replay
    // the run.
    qInfo("soak: seed %llu, %d actions (replay: QUOTENBLICK_SOAK_SEED=%llu QUOTENBLICK_SOAK_ACTIONS=%d)",
          static_cast<unsigned long long>(settings.seed), settings.actions,
          static_cast<unsigned long long>(settings.seed), settings.actions);

    qtTestHandler = qInstallMessageHandler(withoutPlatformNotices);
    // The guard puts the earlier handler back on every way out, including the early return of
    // QFAIL.
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(qtTestHandler); });

    QElapsedTimer timer;
    timer.start();
    Soak soak(settings.seed);
    for (int i = 0; i < settings.actions; ++i) {
        soak.step(i);
        // The first fault ends the run: the recent log is printed, then the failure names the
        // action number and the seed.
        if (!soak.fault().isEmpty()) {
            qWarning("soak: the last actions before the failure (seed %llu):",
                     static_cast<unsigned long long>(settings.seed));
            soak.printLog();
            QFAIL(qPrintable(
                QStringLiteral("after action #%1 (seed %2): %3").arg(i).arg(settings.seed).arg(soak.fault())));
        }
        // A progress line every 10,000 actions.
        if ((i + 1) % 10000 == 0)
            qInfo("soak: %d actions, %.0f s", i + 1, timer.elapsed() / 1000.0);
    }

    const Tally& t = soak.tally();
    QStringList kinds;
    for (auto it = t.actions.cbegin(); it != t.actions.cend(); ++it)
        kinds.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    qInfo("soak: %d actions in %.1f s, seed %llu", settings.actions, timer.elapsed() / 1000.0,
          static_cast<unsigned long long>(settings.seed));
    qInfo("soak: %s", qPrintable(kinds.join(QStringLiteral(", "))));
    qInfo("soak: added %d, deleted %d, cleared %d, edited %d, evaluated %d, imported %d, exported %d, archived %d, "
          "loaded %d, carried over %d, restarts %d, largest list %d",
          t.added, t.deleted, t.deletedAll, t.edited, t.evaluated, t.imported, t.exported, t.archived, t.loaded,
          t.carriedOver, t.restarts, t.largestList);

    // A soak whose actions all bounce off a refusal proves nothing: a full run must get through.
    if (settings.actions >= CiActions) {
        // Each tally here must be above zero after a run of at least CiActions actions.
        QVERIFY(t.added > 0 && t.deleted > 0 && t.deletedAll > 0 && t.edited > 0);
        QVERIFY(t.evaluated > 0 && t.imported > 0 && t.exported > 0);
        QVERIFY(t.archived > 0 && t.loaded > 0 && t.carriedOver > 0 && t.restarts > 0);
    }
}

int main(int argc, char** argv) {
    // A long run outlasts QtTest's five-minute watchdog; ctest's own timeout still guards the CI run.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    // A QApplication, not just a core one, is needed for the widgets, the clipboard and the cursor
    // checks.
    QApplication app(argc, argv);
    SoakTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
