#pragma once
// A system library opened at run time, for the libraries only some programs
// need: those that never use them do not pay for mapping them.

#include <dlfcn.h>

#include <functional>
#include <string>
#include <vector>

namespace tuvik {

// Opens `soname` and resolves entry points one by one; the first failure is
// kept as the reason. The handle is never closed: what was resolved stays
// valid for the whole process.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) fail();
  }
  template <typename F>
  void resolve(F& slot, const char* symbol) {
    if (!handle_) return;
    void* address = dlsym(handle_, symbol);
    if (!address) {
      fail();
      return;
    }
    slot = reinterpret_cast<F>(address);
  }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void fail() {
    if (!error_.empty()) return;
    const char* why = dlerror();
    error_ = why ? why : "cannot load library";
  }
  void* handle_;
  std::string error_;
};

// One entry point of a table: its exported name and the member of
// `Library` that receives it.
template <typename Library>
struct EntryPoint {
  template <typename F>
  EntryPoint(const char* symbolName, F Library::*member)
      : symbol(symbolName), store([member](SharedLibrary& file, Library& library, const char* name) {
          file.resolve(library.*member, name);
        }) {}
  const char* symbol;
  std::function<void(SharedLibrary&, Library&, const char*)> store;
};

// A library file and the entry points taken from it.
template <typename Library>
struct LibraryFile {
  const char* soname;
  std::vector<EntryPoint<Library>> entries;
};

// Opens every file of the table and resolves its entry points into
// `library`. Returns the first failure's reason (the earlier file's when
// several fail) and then leaves every entry of `library` null; empty when
// all were found.
template <typename Library>
std::string loadEntryPoints(Library& library, const std::vector<LibraryFile<Library>>& files) {
  std::string error;
  for (const LibraryFile<Library>& file : files) {
    SharedLibrary opened(file.soname);
    for (const EntryPoint<Library>& entry : file.entries) entry.store(opened, library, entry.symbol);
    if (!opened.ok() && error.empty()) error = opened.error();
  }
  if (!error.empty()) library = Library{};
  return error;
}

}  // namespace tuvik
