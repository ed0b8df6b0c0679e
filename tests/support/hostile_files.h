#pragma once
// Small hostile files for tests: headers that claim huge pictures, crafted
// wave headers, sparse giants.

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace tuvik::testing {

void Put16(std::string& s, size_t at, uint32_t v);
void Put32(std::string& s, size_t at, uint32_t v);

// A bitmap header claiming 60000 x 60000 pixels of 24 bits, in 70 bytes.
std::string HugeBmp();
// A placeable metafile of 60 bytes whose header claims a picture of `units`
// square at `unitsPerInch`, with a rectangle over all of it.
std::string HugeWmf(uint16_t units, uint16_t unitsPerInch);
// A PCM wave of 16-bit mono samples at `rate` whose data chunk claims
// `dataClaim` bytes (it holds 256).
std::string WaveWithHeader(uint32_t rate, uint32_t dataClaim);
// Makes `name` a sparse file of `size` bytes (nothing on the disk).
bool MakeSparse(const std::string& name, off_t size);
void WriteFileBytes(const std::string& name, const std::string& bytes);

}  // namespace tuvik::testing
