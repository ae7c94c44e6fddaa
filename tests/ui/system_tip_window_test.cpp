// The window "Systemtipp aufnehmen" on a temporary store.
#include "app/capacity_limit.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "tips/system_tip.h"
#include "tips/tip_lists.h"
#include "ui/recording_prompt_support.h"
#include "ui/system_tip_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Drives the system-tip window with mouse clicks and key presses against a settings store in a
// temporary directory, and checks its labels, button states, prompts and the tips it adds to the
// tip lists and the store. init clears the Tip and Tolls keys, reloads the tip lists, sets the
// capacity to 1000, clears the scripted prompt and shows a new window. cleanup fails the test if
// the prompt recorded any unexpected message, then resets the window before the store it was built
// on. Answers to prompts must be queued with answerOk or answerNo before the click that shows the
// message.
class SystemTipWindowTest : public QObject {
    Q_OBJECT

private:
    // Constructed once for the test object, so every test function reuses the same s.sqlite, which
    // is why init removes the Tip and Tolls keys instead of starting from a new file.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
    TipLists m_tips;
    MaxGrenzeTipps m_capacity;
    RecordingPrompt m_prompt;
    std::unique_ptr<SystemTipWindow> m_window;

    QPushButton* box(int n) { return m_window->findChild<QPushButton*>(QStringLiteral("Systemzahl(%1)").arg(n)); }
    QString label(const char* name) { return m_window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QPushButton* aufnehmen() { return m_window->findChild<QPushButton*>(QStringLiteral("cmd_Aufnehmen")); }
    QComboBox* superzahl() { return m_window->findChild<QComboBox*>(QStringLiteral("txt_SystemSuperzahl")); }
    // Each click toggles its button, so passing a number that is already marked takes it back.
    void mark(std::initializer_list<int> numbers) {
        for (int n : numbers)
            QTest::mouseClick(box(n), Qt::LeftButton);
    }

private slots:
    void init() {
        m_store = std::make_unique<SettingsStore>();
        QVERIFY(m_store->open(m_dir.filePath(QStringLiteral("s.sqlite"))).ok);
        m_store->remove(Keys::Tip);
        m_store->remove(Keys::Tolls);
        m_tips.Tips_Lesen(*m_store, false);
        // A limit of 1000 stays above any addition made here; only capacityRefusalKeepsTheTicket
        // lowers it, to 100.
        m_capacity.setGrenze(1000);
        m_prompt.clear();
        m_window = std::make_unique<SystemTipWindow>(*m_store, m_tips, m_capacity, m_prompt, [] { return false; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() {
        // The unexpected messages are joined with '|' so that all of them appear in the failure
        // text.
        QVERIFY2(m_prompt.unexpected().isEmpty(), qPrintable(m_prompt.unexpected().join(u'|')));
        m_window.reset();
        m_store.reset();
    }

    void showsSystemTipsAndStakeAsNumbersAreMarked() {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Systemtipp aufnehmen"));
        QVERIFY(!aufnehmen()->isEnabled());
        // Six marks are one short of the smallest system, so no system is shown and the button
        // stays disabled.
        mark({3, 11, 17, 28, 40, 49});
        QCOMPARE(label("lbl_System"), QStringLiteral("–"));
        QCOMPARE(label("lbl_Hinweis"), QStringLiteral("6 Zahlen angekreuzt, ein System hat 7 bis 14 Zahlen."));
        QVERIFY(!aufnehmen()->isEnabled());
        // Each row adds one mark, for 7 to 14 numbers. The tip count is C(n,6), for example C(9,6)
        // = 84, and the stake is that count times 1,20 €, for example 84 × 1,20 = 100,80 €,
        // written in German number format.
        const struct {
            int mark;
            const char* system;
            const char* tipps;
            const char* einsatz;
        } rows[] = {{1, "System 007", "7", "8,40 €"},         {2, "System 008", "28", "33,60 €"},
                    {4, "System 009", "84", "100,80 €"},      {5, "System 010", "210", "252,00 €"},
                    {6, "System 011", "462", "554,40 €"},     {7, "System 012", "924", "1.108,80 €"},
                    {8, "System 013", "1.716", "2.059,20 €"}, {9, "System 014", "3.003", "3.603,60 €"}};
        for (const auto& row : rows) {
            mark({row.mark});
            QCOMPARE(label("lbl_System"), QString::fromUtf8(row.system));
            QCOMPARE(label("lbl_Tipps"), QString::fromUtf8(row.tipps));
            QCOMPARE(label("lbl_Einsatz"), QString::fromUtf8(row.einsatz));
            QVERIFY(aufnehmen()->isEnabled());
        }
        // With 14 marked no fifteenth can be marked; a marked one can be taken back.
        QVERIFY(!box(10)->isEnabled());
        QVERIFY(box(9)->isEnabled());
        mark({9});
        QCOMPARE(label("lbl_System"), QStringLiteral("System 013"));
        QVERIFY(box(10)->isEnabled());

        // The stake follows the current "Einsatz pro Tipp".
        m_store->write(Keys::Tolls, Keys::EinsatzProTipp, QStringLiteral("50"));
        mark({9});
        QCOMPARE(label("lbl_Einsatz"), QStringLiteral("1.501,50 €"));
        // A screenshot is saved only when QUOTENBLICK_SCREENSHOT_DIR is set. The Superzahl is
        // filled in first so the picture shows it.
        if (!qEnvironmentVariableIsEmpty("QUOTENBLICK_SCREENSHOT_DIR")) {
            superzahl()->setCurrentText(QStringLiteral("7"));
            m_window->grab().save(qEnvironmentVariable("QUOTENBLICK_SCREENSHOT_DIR") +
                                  QStringLiteral("/systemtipp.png"));
        }
    }

    void aufnehmenAddsEveryCombinationOnce() {
        // A single stored tip, 1 to 6 with Superzahl 1, is loaded first. It must survive the
        // addition as a separate entry.
        m_store->write(Keys::Tip, QStringLiteral("Tip0"), QStringLiteral("01  02  03  04  05  06  - 1"));
        m_tips.Tips_Lesen(*m_store, false);
        QSignalSpy added(m_window.get(), &SystemTipWindow::tipsAdded);
        mark({1, 2, 3, 4, 5, 6, 7, 8, 9});

        // No Superzahl yet: refused, nothing added.
        m_prompt.answerOk();
        aufnehmen()->click();
        QCOMPARE(m_prompt.take().value(0).text, QStringLiteral("Geben Sie eine Superzahl ein."));
        QCOMPARE(m_tips.count(), 1);

        superzahl()->setCurrentText(QStringLiteral("4"));
        aufnehmen()->click();
        QCOMPARE(added.size(), 1);
        // The signal's first argument is the number added: C(9,6) = 84, which with the preloaded
        // tip gives 85 in both the lists and the store.
        QCOMPARE(added.first().first().toInt(), 84);
        QCOMPARE(m_tips.count(), 85);
        QCOMPARE(m_store->count(Keys::Tip), 85);
        // The sorted list has the preloaded tip first, and the rest must equal exactly the 84
        // combinations with Superzahl 4.
        QCOMPARE(m_tips.sorted().mid(1), SystemTip::combinations({1, 2, 3, 4, 5, 6, 7, 8, 9}, 4));
        QCOMPARE(label("lbl_Hinweis"), QStringLiteral("84 Tipps aufgenommen."));
        // After a successful addition the marks and the Superzahl are cleared.
        QCOMPARE(m_window->marked(), std::vector<int>{});
        QCOMPARE(superzahl()->currentText(), QString());

        // The same system again: one question names the listed tips; No leaves them out.
        mark({1, 2, 3, 4, 5, 6, 7});
        superzahl()->setCurrentText(QStringLiteral("4"));
        m_prompt.answerNo();
        m_prompt.answerOk();
        aufnehmen()->click();
        const QList<Message> shown = m_prompt.take();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Diese 7 Tipps sind bereits in der Liste drin:\r")));
        QCOMPARE(shown[1].text, QStringLiteral("Alle Tipps stehen bereits in der Liste; es wurde keiner aufgenommen."));
        QCOMPARE(added.size(), 1);
        QCOMPARE(m_tips.count(), 85);
        QCOMPARE(m_window->marked().size(), size_t(7));
    }

    // 10 marks give C(10,6) = 210 tips, more than the 100 free places.
    void capacityRefusalKeepsTheTicket() {
        m_capacity.setGrenze(100);
        mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); // 210 tips
        superzahl()->setCurrentText(QStringLiteral("0"));
        m_prompt.answerOk();
        aufnehmen()->click();
        const Message refusal = m_prompt.take().value(0);
        QCOMPARE(refusal.text, QStringLiteral("Die Liste hat nur noch 100 Plätze frei, es sollen aber 210 Tipps "
                                              "aufgenommen werden.\rEs wurde kein Tipp aufgenommen."));
        // The refusal is all or nothing: neither the lists nor the store gain a tip, and the 10
        // marks stay so the ticket can be changed.
        QCOMPARE(m_tips.count(), 0);
        QCOMPARE(m_store->count(Keys::Tip), 0);
        QCOMPARE(m_window->marked().size(), size_t(10));
    }

    // Space toggles the focused number button. Typing fills the Superzahl, and Return on the
    // window adds the 7 tips to the empty list without any click.
    void keyboardMarksAndAdds() {
        box(1)->setFocus();
        QTest::keyClick(box(1), Qt::Key_Space);
        QVERIFY(box(1)->isChecked());
        for (int n = 2; n <= 7; ++n) {
            box(n)->setFocus();
            QTest::keyClick(box(n), Qt::Key_Space);
        }
        QCOMPARE(label("lbl_System"), QStringLiteral("System 007"));
        superzahl()->setFocus();
        QTest::keyClicks(superzahl(), QStringLiteral("9"));
        QCOMPARE(superzahl()->currentText(), QStringLiteral("9"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(m_tips.count(), 7);
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every private slot, wrapping
// each one in init and cleanup.
QTEST_MAIN(SystemTipWindowTest)
#include "system_tip_window_test.moc"
