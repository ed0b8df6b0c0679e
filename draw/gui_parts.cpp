#include "draw/gui_parts.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/build_info.h"
#include "base/run_error.h"

namespace tuvik {

namespace {

GuiParts* installed = nullptr;
bool headlessAllowed = false;

// The library is looked for beside the program (the build folder) and then
// in the private folder of an installed one, both found from the program's
// own file: never on a search path, in the current folder or beside a
// child's program.
void* openGuiLibrary() {
  static void* handle = [] {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return static_cast<void*>(nullptr);
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& place : {folder, (folder / kInstalledGuiFolder).lexically_normal()}) {
      const std::string path = (place / "libtuvik_gui.so").string();
      if (void* opened = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return opened;
    }
    return static_cast<void*>(nullptr);
  }();
  return handle;
}

}  // namespace

void installGuiParts(GuiParts* parts) { installed = parts; }

bool guiPartsPresent() { return installed != nullptr; }

void* guiLibrarySymbol(const char* name) {
  void* handle = openGuiLibrary();
  return handle ? dlsym(handle, name) : nullptr;
}

GuiParts& guiParts() {
  if (installed) return *installed;
  // Loading the library installs its parts.
  if (openGuiLibrary() && installed) return *installed;
  throw RunError("Cannot load libtuvik_gui.so");
}

void allowHeadlessGuiApplication(bool allowed) { headlessAllowed = allowed; }
bool headlessGuiApplicationAllowed() { return headlessAllowed; }

}  // namespace tuvik
