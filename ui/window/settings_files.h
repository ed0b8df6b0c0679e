#pragma once
// The window's settings are read only from regular files: a FIFO, a device
// or a folder where QSettings looks would keep the window from ever
// appearing, or fail its start.

namespace tuvik::ui {

// Checks every file QSettings reads for this application (the user's and
// the system's, the application's and the organization's). A scope with
// one that is not a regular file starts with the default settings, kept in
// a private folder for this run, and stderr says so. Call once the
// application's names are set, before any QSettings.
void keepSettingsToRegularFiles();

}  // namespace tuvik::ui
