#pragma once

#include <QString>

class Prompt;
class SettingsStore;

// Opens the settings store at start, under the wait cursor. While another program holds the file
// the user is asked "Wiederholen" or "Beenden"; nothing is renamed meanwhile. What the user must
// know about the file (kept aside, only readable, made by a newer version) is told once.
// False when the user chose "Beenden".
bool openStoreAtStart(SettingsStore& store, Prompt& prompt, const QString& path);
