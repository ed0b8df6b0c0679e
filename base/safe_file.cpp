#include "base/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tuvik {

namespace {

constexpr const char kTempPrefix[] = ".tuvik-save-";
// Never ".tvk" nor a picture's extension: a leftover is no program.
constexpr const char kTempSuffix[] = ".part";

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the target may be replaced: a new name, or a regular file this
// user may write. A file without any write permission counts as
// read-only even for the superuser, who would otherwise pass every check.
int checkTarget(const std::string& path, mode_t& mode) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return errno;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
    return 0;
  }
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EPERM;
  if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return EACCES;
  mode = st.st_mode & 07777;
  return 0;
}

void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot flush a folder; the rename has happened anyway.
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

int writeFully(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

bool isSafeSaveTemporary(const std::string& name) {
  const std::string base = baseName(name);
  const size_t prefix = sizeof kTempPrefix - 1, suffix = sizeof kTempSuffix - 1;
  return base.size() == prefix + 6 + suffix && base.compare(0, prefix, kTempPrefix) == 0 &&
         base.compare(base.size() - suffix, suffix, kTempSuffix) == 0;
}

int replaceFileSafely(const std::string& path, const std::function<int(int fd)>& fill) {
  if (path.empty()) return ENOENT;
  mode_t mode = 0;
  if (const int error = checkTarget(path, mode)) return error;
  const std::string folder = folderOf(path);
  std::string temp = folder + "/" + kTempPrefix + "XXXXXX" + kTempSuffix;
  // mkstemps opens with O_EXCL: an existing name, or a link planted there,
  // is never written through.
  const int fd = ::mkstemps(temp.data(), static_cast<int>(sizeof kTempSuffix - 1));
  if (fd < 0) return errno;
  int error = fill(fd);
  if (!error && ::fchmod(fd, mode) != 0) error = errno;
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  syncFolder(folder);
  return 0;
}

int readFileBounded(const std::string& name, int64_t limit, std::string& out) {
  out.clear();
  if (name.empty()) return ENOENT;
  // Non-blocking, so that a pipe put in place of a checked file cannot
  // hold the open; only a regular file is read.
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    error = EINVAL;
  } else if (st.st_size > limit) {
    error = EFBIG;
  } else {
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      done += static_cast<size_t>(n);
    }
    out.resize(done);
  }
  ::close(fd);
  if (error) out.clear();
  return error;
}

}  // namespace tuvik
