// guidbytes.cpp - a class id in its 16-byte little-endian form
#include "guidbytes.h"

#include <cstring>

#include "littleendian.h"

namespace cfb {

GUID ReadGuid(const std::uint8_t* at) {
  GUID guid;
  guid.Data1 = Get32(at);
  guid.Data2 = static_cast<decltype(guid.Data2)>(Get16(at + 4));
  guid.Data3 = static_cast<decltype(guid.Data3)>(Get16(at + 6));
  std::memcpy(guid.Data4, at + 8, 8);
  return guid;
}

void WriteGuid(std::uint8_t* at, const GUID& guid) {
  Put32(at, guid.Data1);
  Put16(at + 4, guid.Data2);
  Put16(at + 6, guid.Data3);
  std::memcpy(at + 8, guid.Data4, 8);
}

}  // namespace cfb
