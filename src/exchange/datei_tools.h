#pragma once

#include "app/message.h"

#include <QList>
#include <QString>

class MaxGrenzeTipps;
class SettingsStore;
class TipLists;

// Exchanging the whole tip list with a tip file (module DateiTools).
namespace DateiTools {

struct ExportResult {
    bool ok = false;
    int written = 0; // records written
    Message message;
};

// Writes every stored tip, in the store's own order, into `fileName` as a whole: a failure leaves
// a previous file of that name untouched.
ExportResult Tips_Exportieren(const SettingsStore& store, const QString& fileName);

struct ImportResult {
    int loaded = 0; // records taken over (the record counter minus 1)
    // Boxes to show before the lists are redrawn, and after.
    QList<Message> beforeRefresh;
    QList<Message> afterRefresh;
};

// Reads `fileName` into the lists and the store in one transaction. `anhaengen` is 1 when the list
// already held tips: each tip then goes under the lowest free key "Tip0" … "Tip<L>"; otherwise
// record r goes under "Tip<r − 1>". Stops before the list is full and at the first record without
// the hyphen; what was taken over stays. Both list orders are restored at the end.
ImportResult Tips_Importieren(SettingsStore& store, TipLists& lists, const QString& fileName, int anhaengen,
                              const MaxGrenzeTipps& capacity, bool tauschen);

// The boxes of the two menu handlers.
Message exportImpossibleMessage();
Message clearFirstQuestion();
// Asked when an extension was added to the typed name and a file of the new name exists: the
// dialog only asked about the name as typed. `title` is the dialog's.
Message replaceQuestion(const QString& fileName, const QString& title);

} // namespace DateiTools
