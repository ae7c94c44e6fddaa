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
    int loaded = 0;  // records taken over (the record counter minus 1)
    int skipped = 0; // left out as already listed
    int leftOut = 0; // left out because the list was full
    // Boxes to show before the lists are redrawn, and after.
    QList<Message> beforeRefresh;
    QList<Message> afterRefresh;
};

// Reads `fileName` into the lists and the store in one transaction. `anhaengen` is 1 when the list
// already held tips: each tip then goes under the lowest free key "Tip0" … "Tip<L>"; otherwise
// record r goes under "Tip<r − 1>". Stops before the list is full and at the first record without
// the hyphen; what was taken over stays. Both list orders are restored at the end. With
// `skipListed` a tip of the file that already stands in the list is left out, as often as it stands
// there. Tips that find no room are counted, not taken.
ImportResult Tips_Importieren(SettingsStore& store, TipLists& lists, const QString& fileName, int anhaengen,
                              const MaxGrenzeTipps& capacity, bool tauschen, bool skipListed = false);

// How many tips of `fileName` (up to its first record that is no tip) already stand in the list,
// each listed tip matched once. 0 when the file cannot be read: the import reports that.
int alreadyListed(const QString& fileName, const TipLists& lists);
// Whether to leave out the `count` tips of the file that already stand in the list; default: yes.
Message skipListedQuestion(int count);

// The boxes of the two menu handlers.
Message exportImpossibleMessage();
Message clearFirstQuestion();
// Asked when an extension was added to the typed name and a file of the new name exists: the
// dialog only asked about the name as typed. `title` is the dialog's.
Message replaceQuestion(const QString& fileName, const QString& title);

} // namespace DateiTools
