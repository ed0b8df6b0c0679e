#pragma once
// Where the Load and Save dialogs open: in the folder of the program being
// edited, or else in the folder last used in them, remembered from one
// start of the program to the next.

#include <QString>

namespace tuvik::ui {

// The settings key of the folder last used in the Load or Save dialog.
inline constexpr char kLastFolderKey[] = "files/lastFolder";

// The folder for a dialog while `programFile` (empty for a new program) is
// edited: its folder, else the remembered one, else the current folder.
// Folders that no longer exist are passed over.
QString dialogFolder(const QString& programFile);

// The examples that come with the program, offered as a place in the Load
// dialog's sidebar: share/tuvik/examples beside an installed program, the
// source tree's examples/ (linked into the build folder) for the build
// tree's program; empty when there are none. `programFolder` is the folder
// of the running program.
QString examplesFolder(const QString& programFolder);

// Remembers the folder of a file chosen in the Load or Save dialog.
void rememberFolder(const QString& chosenFile);

}  // namespace tuvik::ui
