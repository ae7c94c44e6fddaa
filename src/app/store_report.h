#pragma once

#include "app/message.h"
#include "settings/settings_store.h"

#include <optional>

// What the user is told at start when the settings file could not be used as it was.
std::optional<Message> storeOpenReport(const SettingsStore::OpenResult& result, const QString& intendedPath,
                                       bool storeIsInMemory);

// Another program holds the settings file: "Wiederholen" (Yes, the default) or "Beenden" (No).
Message storeBusyQuestion(const QString& path);
