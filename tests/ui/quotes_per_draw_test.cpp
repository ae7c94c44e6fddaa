// The quotes typed in "Gewinnklassen" stay with their draw.
#include "draw/draw_fields.h"
#include "draw/quote_archive.h"
#include "settings/keys.h"
#include "settings/settings_store.h"
#include "ui/prize_classes_window.h"
#include "ui/recording_prompt_support.h"

#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Both draws leave the Zusatzzahl empty; A is the draw the other tests evaluate.
const DrawFields::Texts A = {"03", "11", "17", "28", "40", "49", "", "5"};
const DrawFields::Texts B = {"01", "07", "19", "23", "36", "42", "", "0"};

// Returns the quote column (column 3) of every row the model has, in row order.
QStringList quoteColumn(PrizeClassesWindow& g) {
    QStringList texts;
    const QAbstractItemModel* model = g.findChild<QTableView*>(QStringLiteral("Tabelle_Gewinnklassen"))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 3).data().toString());
    return texts;
}

void typeQuote(PrizeClassesWindow& g, int klasse, const QString& text) {
    QTableView* view = g.findChild<QTableView*>(QStringLiteral("Tabelle_Gewinnklassen"));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(klasse - 1, 3));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
    QVERIFY(editor);
    // With all text selected, the typed text replaces the old quote.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(view->currentIndex()));
}

// Builds the expected quote column: "0,00 €" for every class except the listed ones, so quotes({})
// means no quote at all.
QStringList quotes(std::initializer_list<std::pair<int, const char*>> set) {
    QStringList texts(9, QStringLiteral("0,00 €"));
    for (const auto& [klasse, text] : set)
        texts[klasse - 1] = QString::fromUtf8(text);
    return texts;
}

} // namespace

class QuotesPerDrawTest : public QObject {
    Q_OBJECT

private slots:
    void quotesComeBackWithTheirDrawAndAcrossARestart() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sqlite"));
        RecordingPrompt prompt;
        auto store = std::make_unique<SettingsStore>();
        QVERIFY(store->open(path).ok);
        auto window = std::make_unique<PrizeClassesWindow>(*store, prompt);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Storing the draw and then calling quotenLesen makes the window show the quotes kept for
        // that draw, with no main window involved.
        auto evaluate = [&](const DrawFields::Texts& draw) {
            DrawFields::Ziehung_Merken(*store, draw);
            window->quotenLesen();
        };

        evaluate(A);
        typeQuote(*window, 3, QStringLiteral("3.338,70"));
        typeQuote(*window, 9, QStringLiteral("6"));
        const QStringList quotesA = quotes({{3, "3.338,70 €"}, {9, "6,00 €"}});
        QCOMPARE(quoteColumn(*window), quotesA);

        evaluate(B);
        // B has no quotes yet, and A's quotes do not carry over to it.
        QCOMPARE(quoteColumn(*window), quotes({}));
        typeQuote(*window, 8, QStringLiteral("12,30"));

        evaluate(A);
        // Going back to A shows its quotes again, and B's quote for class 8 has not changed them.
        QCOMPARE(quoteColumn(*window), quotesA);
        evaluate(B);
        QCOMPARE(quoteColumn(*window), quotes({{8, "12,30 €"}}));
        // The same draw typed in another order and without leading zeros is the same draw.
        evaluate({"49", "3", "40", "11", "28", "17", "", "5"});
        QCOMPARE(quoteColumn(*window), quotesA);

        // The window is destroyed before the store because it was built on a reference to that
        // store.
        window.reset();
        store.reset();
        store = std::make_unique<SettingsStore>();
        QVERIFY(store->open(path).ok);
        window = std::make_unique<PrizeClassesWindow>(*store, prompt);
        // The new window shows A, the last draw evaluated before the reopen, and its quotes.
        QCOMPARE(quoteColumn(*window), quotesA);
        evaluate(B);
        QCOMPARE(quoteColumn(*window), quotes({{8, "12,30 €"}}));
        // Clearing the draw shows no quotes; they are still kept for the draw.
        store->remove(Keys::Ziehung);
        window->quotenLesen();
        QCOMPARE(quoteColumn(*window), quotes({}));
        evaluate(A);
        // Evaluating A again brings back its quotes, although the draw had been removed.
        QCOMPARE(quoteColumn(*window), quotesA);
        QVERIFY(prompt.unexpected().isEmpty());
    }
};

QTEST_MAIN(QuotesPerDrawTest)
#include "quotes_per_draw_test.moc"
