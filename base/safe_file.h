#pragma once
// Replacing a file so that a crash, a full disk or a hostile target never
// leaves a damaged or wrongly replaced file behind.

#include <cstdint>
#include <functional>
#include <string>

namespace tuvik {

// Writes `path` through a temporary file in the same folder: the temporary
// is created exclusively, filled by `fill` (which returns 0 or an errno
// value), flushed to the disk, given the old file's permissions and renamed
// over `path`; then the folder itself is flushed so the new name survives
// a power cut. Only a regular file the user may write, or a new name, is
// replaced; a link at `path` is never followed. Returns 0, or the errno
// value of the first failure, in which case the old file is untouched and
// no temporary file remains.
int replaceFileSafely(const std::string& path, const std::function<int(int fd)>& fill);

// Whether `name` is the name of a temporary file that replaceFileSafely
// makes (one left behind by a crash, say).
bool isSafeSaveTemporary(const std::string& name);

// Writes all of `size` bytes to `fd`; 0 or the errno value of the failure.
int writeFully(int fd, const char* data, size_t size);

// Reads the whole of `name` into `out` when it is a regular file (after
// following links) of at most `limit` bytes. Returns 0; EFBIG when the file
// is larger, so that nothing is read; EINVAL when it is no regular file (a
// pipe, a device, a folder), which is never opened in a way that could
// block; or the errno value of a failed open or read.
int readFileBounded(const std::string& name, int64_t limit, std::string& out);

}  // namespace tuvik
