#include "draw/gui_parts.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "base/run_error.h"

namespace tuvik {

namespace {

GuiParts* installed = nullptr;
bool headlessAllowed = false;

// The library is looked for beside the program, never on a search path.
void* openGuiLibrary() {
  static void* handle = [] {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return static_cast<void*>(nullptr);
    const std::string path = (self.parent_path() / "libtuvik_gui.so").string();
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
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
