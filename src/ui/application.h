#pragma once

// Builds the application: German translations, the settings store, the main window.
int runQuotenblick(int argc, char** argv);
