#pragma once
// The main window's caption: the program's title, then the name of the
// program file being edited (without its folder) and a star while there
// are changes that are not saved.

#include <QString>
#include <string>

namespace tuvik::ui {

inline constexpr char kWindowTitle[] = "Tuvik: Sketchbench";

QString windowCaption(const std::string& fileName, bool changed);

}  // namespace tuvik::ui
