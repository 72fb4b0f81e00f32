// crc32.cpp - the Ethernet frame check sequence: the reflected CRC-32 (polynomial 0x04C11DB7),
// started at all ones and complemented at the end, eight bytes a step through eight tables
#include <mutex>

#include "coding/ccoding.h"

namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320u;

// tables[0] is the byte-at-a-time table; tables[k] advances a byte's remainder by k more bytes.
std::uint32_t tables[8][256];
std::once_flag built;

void BuildTables() {
  for (std::uint32_t byte = 0; byte < 256; ++byte) {
    std::uint32_t remainder = byte;
    for (int bit = 0; bit < 8; ++bit) remainder = (remainder >> 1) ^ ((remainder & 1u) ? kReflectedPolynomial : 0u);
    tables[0][byte] = remainder;
  }
  for (int k = 1; k < 8; ++k)
    for (std::uint32_t byte = 0; byte < 256; ++byte)
      tables[k][byte] = (tables[k - 1][byte] >> 8) ^ tables[0][tables[k - 1][byte] & 0xFFu];
}

}  // namespace

void CCoding::Init_CRC32_Table() { std::call_once(built, BuildTables); }

std::uint32_t CCoding::Get_CRC(const unsigned int* data, unsigned long count) {
  Init_CRC32_Table();
  std::uint32_t crc = 0xFFFFFFFFu;
  unsigned long i = 0;
  for (; i + 8 <= count; i += 8) {
    const unsigned int* d = data + i;
    const std::uint32_t low = crc ^ ((d[0] & 0xFFu) | (d[1] & 0xFFu) << 8 | (d[2] & 0xFFu) << 16 | (d[3] & 0xFFu) << 24);
    crc = tables[7][low & 0xFFu] ^ tables[6][(low >> 8) & 0xFFu] ^ tables[5][(low >> 16) & 0xFFu] ^
          tables[4][low >> 24] ^ tables[3][d[4] & 0xFFu] ^ tables[2][d[5] & 0xFFu] ^ tables[1][d[6] & 0xFFu] ^
          tables[0][d[7] & 0xFFu];
  }
  for (; i < count; ++i) crc = (crc >> 8) ^ tables[0][(crc ^ data[i]) & 0xFFu];
  return ~crc;
}
