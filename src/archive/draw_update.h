#pragma once

#include "app/message.h"
#include "archive/archive_record.h"
#include "archive/draw_import.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

class SettingsStore;

// "Ziehungen aktualisieren": the published draw archive, once fetched, goes into lotto.sav the way
// an import does (same checks, the whole file written anew, at most 32,767 draws, replacing only
// after a question). This part knows the address setting, the merge and the German messages; the
// fetch itself belongs to the window.
namespace DrawUpdate {

const QString Title = QStringLiteral("Ziehungen aktualisieren");

// The address under "Tolls" / "ZiehungenQuelle", the public archive when none is stored.
QString quelle(const SettingsStore& store);
// Why `text` cannot be the address: the fetch goes to HTTPS addresses only. Nothing when it can.
std::optional<QString> quelleFehler(const QString& text);

struct Result {
    enum class Status { Written, Unchanged, Failed, Cancelled };
    Status status = Status::Failed;
    int added = 0; // draws of dates the archive did not hold
    int replaced = 0;
    // The newest draw of the archive afterwards (when the archive holds any).
    std::optional<ArchiveRecord> newest;
    // The closing message or the refusal.
    std::optional<Message> message;
};

// Merges the served `body` into the lotto.sav of the current directory. `source` names the address
// in messages. On any failure the archive stays byte for byte as it was.
Result Ziehungen_Aktualisieren(const QByteArray& body, const QString& source, const DrawImport::Ask& ask);

// Why a fetch failed, as the window tells it.
enum class Failure { NoNetwork, Timeout, TooLarge, InsecureRedirect, Certificate, HttpStatus, InsecureAddress, Other };
// The refusal for a failed fetch: what went wrong and that nothing was changed. `detail` is the
// status line, the redirect target or the network's own reason.
Message failureMessage(Failure failure, const QString& source, const QString& detail);

} // namespace DrawUpdate
