// guidbytes.h - a class id in its 16-byte little-endian form
#pragma once

#include <cstdint>

#include "com/comtypes.h"

namespace cfb {

GUID ReadGuid(const std::uint8_t* at);
void WriteGuid(std::uint8_t* at, const GUID& guid);

}  // namespace cfb
