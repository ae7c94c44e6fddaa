#pragma once

#include "app/capacity_limit.h"
#include "draw/evaluation.h"
#include "draw/prize_class_result.h"
#include "tips/tip_lists.h"
#include "ui/platform.h"
#include "ui/tip_printer.h"

#include <QObject>
#include <QUrl>

class Prompt;
class SettingsStore;

// What the panels of the main window share: the store, the tip lists, the last evaluation and the
// options more than one panel reads. A panel changes these here and the others hear of it through
// the signals; no panel reaches into another panel's controls.
class AppState : public QObject {
    Q_OBJECT

public:
    AppState(SettingsStore& store, Prompt& prompt, Platform platform, QObject* parent = nullptr);
    ~AppState() override;

    SettingsStore& store() { return m_store; }
    Prompt& prompt() { return m_prompt; }
    Platform& platform() { return m_platform; }
    TipLists& tipLists() { return m_tips; }
    const TipLists& tipLists() const { return m_tips; }
    MaxGrenzeTipps& capacity() { return m_capacity; }
    DefaultPrinter& defaultPrinter() { return m_defaultPrinter; }
    QUrl updateUrl() const { return m_updateUrl; }
    void setUpdateUrl(const QUrl& url) { m_updateUrl = url; }

    // Which tip list is shown: the sorted one ("Sortiert") or the one in internal order.
    TipLists::View shownView() const { return m_shownView; }
    void setShownView(TipLists::View view);
    // "Reihenfolge tauschen".
    bool tauschen() const { return m_tauschen; }
    void setTauschen(bool on) { m_tauschen = on; }
    // "Ziehung ohne Zusatzzahl (Regeln seit 2013)".
    bool ohneZusatzzahl() const { return m_ohneZusatzzahl; }
    void setOhneZusatzzahl(bool on);

    // The last evaluation: counts and hit lists with the positions of that moment.
    const Auswertungsergebnis& trefferlisten() const { return m_trefferlisten; }
    const Gewinnklassenstand& gewinnklassenstand() const { return m_gewinnklassenstand; }
    void setEvaluation(Auswertungsergebnis ergebnis, Gewinnklassenstand stand);

    // The number of tips changed (or may have): the tip count is shown again.
    void countTips() { emit tipCountChanged(m_tips.count()); }
    // The tips changed since the last evaluation: its hit lists and prize classes no longer apply.
    void outdateEvaluation();
    // The tips themselves changed (added, deleted, edited, imported, another copy's changes): the
    // count is shown again, the last evaluation goes and every window showing tips hears of it.
    void noteTipsChanged();

    // Writes an option unless the store holds exactly that value already; false when it could not be stored.
    bool storeOption(const QString& section, const QString& key, const QString& value);

signals:
    void tipCountChanged(int count);
    void evaluationOutdated();
    void evaluationDone();
    void gewinnklassenstandChanged(const Gewinnklassenstand& stand);
    // Every tip was deleted.
    void allTipsDeleted();
    // Any change of the tips, after the lists have taken it.
    void tipsChanged();
    // lotto.sav was written.
    void archiveChanged();
    // The remembered draw changed or went: its quotes are read again.
    void drawChanged();
    void shownViewChanged(TipLists::View view);
    void ohneZusatzzahlChanged(bool on);

private:
    void reportWriteFailure(const QString& error);

    SettingsStore& m_store;
    Prompt& m_prompt;
    Platform m_platform;
    TipLists m_tips;
    MaxGrenzeTipps m_capacity;
    DefaultPrinter m_defaultPrinter = DefaultPrinter::qt();
    QUrl m_updateUrl;
    TipLists::View m_shownView = TipLists::View::Sorted;
    bool m_tauschen = false;
    bool m_ohneZusatzzahl = false;
    Auswertungsergebnis m_trefferlisten;
    Gewinnklassenstand m_gewinnklassenstand;
    bool m_writeFailureShown = false;
};
