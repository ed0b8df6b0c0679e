/*
 * Builds the bytes of bitmap, metafile and wave files in memory whose headers can claim far more
 * than they hold, and writes files to disk. Each builder starts from a zero-filled string of the
 * final length and sets fields by offset, so a field left out is zero.
 */
#include "support/hostile_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace tuvik::testing {

// The string must already hold at + 2 bytes; nothing here grows it.
void Put16(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, size_t at, uint32_t v) {
  Put16(s, at, v & 0xFFFF);
  Put16(s, at + 2, v >> 16);
}

std::string HugeBmp() {
  std::string s(54 + 16, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<uint32_t>(s.size()));
  Put32(s, 10, 54);
  Put32(s, 14, 40);
  // 60000 * 60000 pixels of 3 bytes are 10.8 billion bytes, more than 32 bits can count.
  Put32(s, 18, 60000);
  Put32(s, 22, 60000);
  Put16(s, 26, 1);
  Put16(s, 28, 24);
  return s;
}

std::string HugeWmf(uint16_t units, uint16_t unitsPerInch) {
  std::string s(22 + 18 + 14 + 6, '\0');
  Put32(s, 0, 0x9AC6CDD7u);
  Put16(s, 10, units);
  Put16(s, 12, units);
  Put16(s, 14, unitsPerInch);
  // The checksum is the XOR of the ten 16-bit words before it, so it must be computed after they
  // are filled in.
  uint16_t sum = 0;
  for (size_t i = 0; i < 20; i += 2)
    sum ^= static_cast<uint16_t>(static_cast<uint8_t>(s[i]) | (static_cast<uint8_t>(s[i + 1]) << 8));
  Put16(s, 20, sum);
  Put16(s, 22, 1);
  Put16(s, 24, 9);
  Put16(s, 26, 0x300);
  // Counted in 16-bit words without the 22-byte front header: (60 - 22) / 2 = 19.
  Put32(s, 28, static_cast<uint32_t>((s.size() - 22) / 2));
  Put32(s, 34, 7);
  // A rectangle over the whole picture, then the end record.
  Put32(s, 40, 7);
  Put16(s, 44, 0x041B);
  Put16(s, 46, units);
  Put16(s, 48, units);
  Put32(s, 54, 3);
  return s;
}

std::string WaveWithHeader(uint32_t rate, uint32_t dataClaim) {
  std::string s(44 + 256, '\0');
  std::memcpy(&s[0], "RIFF", 4);
  Put32(s, 4, static_cast<uint32_t>(s.size() - 8));
  std::memcpy(&s[8], "WAVEfmt ", 8);
  Put32(s, 16, 16);
  Put16(s, 20, 1);
  Put16(s, 22, 1);
  Put32(s, 24, rate);
  Put32(s, 28, rate * 2);
  Put16(s, 32, 2);
  Put16(s, 34, 16);
  std::memcpy(&s[36], "data", 4);
  Put32(s, 40, dataClaim);
  return s;
}

bool MakeSparse(const std::string& name, off_t size) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return ok;
}

void WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace tuvik::testing
