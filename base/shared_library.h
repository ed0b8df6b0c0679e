#pragma once
// A system library opened at run time, for the libraries only some programs
// need: those that never use them do not pay for mapping them.

#include <dlfcn.h>

#include <string>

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

}  // namespace tuvik
