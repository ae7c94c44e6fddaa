/*
 * Opens the settings store at start, lets the user retry as long as the file is busy, and then
 * shows at most one report about the opened store.
 */
#include "ui/store_opening.h"

#include "app/store_report.h"
#include "settings/settings_store.h"
#include "ui/prompt.h"
#include "ui/wait_cursor.h"

bool openStoreAtStart(SettingsStore& store, Prompt& prompt, const QString& path) {
    for (;;) {
        SettingsStore::OpenResult opened;
        {
            // The wait cursor lasts only for the open call, so it is gone before any question is
            // shown.
            const WaitCursor wait;
            opened = store.open(path);
        }
        if (opened.busy) {
            // Yes tries again; any other answer gives up.
            if (prompt.show(storeBusyQuestion(path)) == Message::Button::Yes)
                continue;
            return false;
        }
        if (const auto report = storeOpenReport(opened, path, store.path().isEmpty()))
            prompt.show(*report);
        return true;
    }
}
