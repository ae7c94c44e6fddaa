/*
 * Gathers every caption a user can see in the main window and in every top-level window, puts each
 * into one readable form, and requires each double-quoted phrase in three help topics to be among
 * them. The same readable() form is used both to collect captions and to look up menu actions, so
 * both sides of each comparison match. A second test triggers help menu entries 5 to 7 and checks
 * that each shows exactly the message of its topic.
 */
#include "info/help_texts.h"
#include "ui/test_window_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A caption as the user reads it: without the access-key marker and a trailing colon.
QString readable(QString text) {
    // Every ampersand is removed, then one trailing colon, so "&Von:" reads as "Von".
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// Every caption, title and column header the user can see in `root` and below it.
QSet<QString> captionsIn(QWidget* root) {
    // A set, so a caption that appears in several places counts once; root's own title is included
    // alongside those of its descendants.
    QSet<QString> found{readable(root->windowTitle())};
    for (const QAction* action : root->findChildren<QAction*>())
        found.insert(readable(action->text()));
    for (const QMenu* menu : root->findChildren<QMenu*>())
        found.insert(readable(menu->title()));
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        found.insert(readable(button->text()));
    for (const QLabel* label : root->findChildren<QLabel*>())
        found.insert(readable(label->text()));
    for (const QGroupBox* box : root->findChildren<QGroupBox*>())
        found.insert(readable(box->title()));
    // Windows parented below root, such as dialogs it opened, add their titles too.
    for (const QWidget* window : root->findChildren<QWidget*>()) {
        if (window->isWindow())
            found.insert(readable(window->windowTitle()));
    }
    // Column headers come from each view's model; a view without a model adds none.
    for (const QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c)
            found.insert(readable(model->headerData(c, Qt::Horizontal).toString()));
    }
    return found;
}

// Returns the first action whose readable caption matches, or nullptr, which the caller reports
// together with the caption it looked for.
QAction* actionNamed(QWidget* root, const QString& caption) {
    for (QAction* action : root->findChildren<QAction*>()) {
        if (readable(action->text()) == caption)
            return action;
    }
    return nullptr;
}

} // namespace

// The help names menus, buttons, fields and columns in quotation marks: each must be one the user finds.
class HelpTopicsTest : public QObject {
    Q_OBJECT

private slots:
    void everyQuotedCaptionExists() {
        TestWindow t;
        MainWindow& w = t.create();
        // Triggering these two entries opens their windows, so their captions exist before
        // anything is collected.
        for (const char* opens : {"Gewinnklassen (seit 2013)…", "Tipps gegen das Archiv prüfen…"}) {
            QAction* action = actionNamed(&w, QString::fromUtf8(opens));
            QVERIFY2(action, opens);
            action->trigger();
        }
        QSet<QString> captions = captionsIn(&w);
        for (QWidget* window : QApplication::topLevelWidgets())
            captions.unite(captionsIn(window));

        // Captures the text between each pair of double quotes: in open "File" then "Quit" it
        // yields File and Quit.
        const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
        int checked = 0;
        for (const HelpTexts::Topic& topic :
             {HelpTexts::gewinnklassen(), HelpTexts::ziehungenImportExport(), HelpTexts::archivPruefung()}) {
            for (const QRegularExpressionMatch& match : quoted.globalMatch(topic.box.text)) {
                const QString caption = match.captured(1);
                if (caption.contains(QLatin1Char(';'))) // the file header, no caption
                    continue;
                QVERIFY2(captions.contains(caption), qPrintable(topic.caption + QStringLiteral(": ") + caption));
                ++checked;
            }
        }
        // At least 15 quoted captions must have been compared, so the test cannot pass by finding
        // no quotes at all.
        QVERIFY(checked >= 15);
    }

    void theHelpMenuShowsTheLaterTopics() {
        TestWindow t;
        MainWindow& w = t.create();
        const HelpTexts::Topic topics[] = {HelpTexts::gewinnklassen(), HelpTexts::ziehungenImportExport(),
                                           HelpTexts::archivPruefung()};
        // Entries 5, 6 and 7 of the help menu belong to topics 0, 1 and 2. Ok is queued before
        // each trigger, the entry must show exactly its topic's message, and nothing unexpected
        // may appear afterwards.
        for (int i = 0; i < 3; ++i) {
            QAction* entry = w.findChild<QAction*>(QStringLiteral("Menü_Hilfe(%1)").arg(5 + i));
            QVERIFY(entry);
            QCOMPARE(visibleCaption(entry->text()), topics[i].caption);
            t.prompt().answerOk();
            entry->trigger();
            QCOMPARE(t.prompt().take(), QList<Message>{topics[i].box});
        }
        QVERIFY(t.prompt().unexpected().isEmpty());
    }
};

QTEST_MAIN(HelpTopicsTest)
#include "help_topics_test.moc"
