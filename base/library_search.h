#pragma once
// Where the dynamic loader and Qt look for libraries and plugins. Both
// programs open libraries long after start (the GUI module, QtSvg, SDL, the
// metafile readers, Qt's plugins), by which time the current folder is a
// child's program folder: an empty or relative entry of LD_LIBRARY_PATH or
// QT_PLUGIN_PATH would then load whatever lies beside the program.

#include <string>
#include <string_view>

namespace tuvik {

// `list` (entries split at any of `separators`) with only the entries that
// do not depend on the current folder: absolute ones, and for the loader
// those that start from $ORIGIN, the program's own folder.
std::string absoluteSearchEntries(std::string_view list, std::string_view separators);

// Called first in main: drops the relative entries of Qt's plugin paths and
// of LD_LIBRARY_PATH. The loader reads LD_LIBRARY_PATH once at start, so
// when that changes the program starts itself again with the cleaned
// environment (`argv` as it came); an environment without such entries
// costs nothing.
void keepLibrarySearchOffCurrentFolder(char** argv);

}  // namespace tuvik
