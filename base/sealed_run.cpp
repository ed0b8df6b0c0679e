/*
 * Holds the process-wide seal, judges file names against it, and prepares the private folder and
 * the copies a sealed run works with. Folder and file handles stay open during copying, so files
 * are reached relative to them and not by a path looked up anew.
 */
#include "base/sealed_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "base/safe_file.h"

namespace tuvik {

namespace {

// Larger files are left out of the copy: no picture, sound or program the
// core reads is bigger.
constexpr int64_t kMaxCopiedFileBytes = 64 * 1024 * 1024;

// Copies one entry under the same name; false for anything skipped or failed.
bool copyFile(int fromFolder, const char* name, int toFolder) {
  // O_NOFOLLOW: a link planted in the folder is not copied through.
  const int in = ::openat(fromFolder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  bool copied = false;
  // The checks look at the opened file itself, so a name exchanged after the open cannot change
  // their answer.
  if (::fstat(in, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxCopiedFileBytes) {
    // O_EXCL makes a name already present in the target fail, so it is never overwritten.
    const int out = ::openat(toFolder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out >= 0) {
      char buffer[65536];
      copied = true;
      for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 || writeFully(out, buffer, static_cast<size_t>(n)) != 0) {
          copied = false;
          break;
        }
      }
      ::close(out);
      // A copy that broke off is removed, leaving no truncated file behind.
      if (!copied) ::unlinkat(toFolder, name, 0);
    }
  }
  ::close(in);
  return copied;
}

}  // namespace

Seal& seal() {
  static Seal s;
  return s;
}

bool mayReadFile(const std::string& name) {
  if (!seal().on) return true;
  if (name.empty() || name[0] == '/') return false;
  // Parts are compared whole: "a/../b" is refused, while "a..b" passes.
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = name.find('/', start);
    const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

bool copyReadableFiles(const std::string& from, const std::string& to) {
  const int toFolder = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (toFolder < 0) return false;
  DIR* folder = ::opendir(from.c_str());
  if (!folder) {
    ::close(toFolder);
    return false;
  }
  // This descriptor belongs to `folder` and is closed with it.
  const int fromFolder = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // The result is ignored on purpose of the contract: one uncopied file does not make the whole
    // call fail.
    copyFile(fromFolder, entry->d_name, toFolder);
  }
  ::closedir(folder);
  ::close(toFolder);
  return true;
}

std::string makePrivateFolder(const char* prefix) {
  const char* temp = std::getenv("TMPDIR");
  std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/" + prefix + "XXXXXX";
  // mkdtemp writes the chosen name over the X's in `pattern`, which is then returned.
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace tuvik
