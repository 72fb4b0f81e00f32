// bytecount.h - counts as the client table and the log show them
#pragma once

#include "basetypes/dstring.h"

#include <cstdint>

// "1023", "1.50k" from 1024 up, "1.00M" from 1048576 up.
Dstring FormatByteCount(std::uint32_t count);

// The plain decimal number.
Dstring DecimalText(unsigned long value);
