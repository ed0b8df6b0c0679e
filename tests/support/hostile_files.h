#pragma once
// Small hostile files for tests and fuzz targets: headers that claim huge
// pictures, crafted wave headers, sparse giants.

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace tuvik::testing {

// Little-endian fields.
inline void put16(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, size_t at, uint32_t v) {
  put16(s, at, v & 0xFFFF);
  put16(s, at + 2, v >> 16);
}

// A bitmap header claiming 60000 x 60000 pixels of 24 bits, in 70 bytes.
inline std::string hugeBmp() {
  std::string s(54 + 16, '\0');
  s[0] = 'B';
  s[1] = 'M';
  put32(s, 2, static_cast<uint32_t>(s.size()));
  put32(s, 10, 54);
  put32(s, 14, 40);
  put32(s, 18, 60000);
  put32(s, 22, 60000);
  put16(s, 26, 1);
  put16(s, 28, 24);
  return s;
}

// A placeable metafile of 60 bytes whose header claims a picture of `units`
// square at `unitsPerInch`, with a rectangle over all of it.
inline std::string hugeWmf(uint16_t units, uint16_t unitsPerInch) {
  std::string s(22 + 18 + 14 + 6, '\0');
  put32(s, 0, 0x9AC6CDD7u);
  put16(s, 10, units);
  put16(s, 12, units);
  put16(s, 14, unitsPerInch);
  uint16_t sum = 0;
  for (size_t i = 0; i < 20; i += 2)
    sum ^= static_cast<uint16_t>(static_cast<uint8_t>(s[i]) | (static_cast<uint8_t>(s[i + 1]) << 8));
  put16(s, 20, sum);
  put16(s, 22, 1);
  put16(s, 24, 9);
  put16(s, 26, 0x300);
  put32(s, 28, static_cast<uint32_t>((s.size() - 22) / 2));
  put32(s, 34, 7);
  // A rectangle over the whole picture, then the end record.
  put32(s, 40, 7);
  put16(s, 44, 0x041B);
  put16(s, 46, units);
  put16(s, 48, units);
  put32(s, 54, 3);
  return s;
}

// A PCM wave of 16-bit mono samples at `rate` whose data chunk claims
// `dataClaim` bytes (it holds `dataBytes`).
inline std::string waveWithHeader(uint32_t rate, uint32_t dataClaim, size_t dataBytes = 256) {
  std::string s(44 + dataBytes, '\0');
  std::memcpy(&s[0], "RIFF", 4);
  put32(s, 4, static_cast<uint32_t>(s.size() - 8));
  std::memcpy(&s[8], "WAVEfmt ", 8);
  put32(s, 16, 16);
  put16(s, 20, 1);
  put16(s, 22, 1);
  put32(s, 24, rate);
  put32(s, 28, rate * 2);
  put16(s, 32, 2);
  put16(s, 34, 16);
  std::memcpy(&s[36], "data", 4);
  put32(s, 40, dataClaim);
  return s;
}

// Makes `name` a sparse file of `size` bytes (nothing on the disk).
inline bool makeSparse(const std::string& name, off_t size) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return ok;
}

inline void writeFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace tuvik::testing
