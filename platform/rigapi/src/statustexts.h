// statustexts.h - the texts of the statuses the C API returns
#pragma once

#include <cstdint>

namespace rigapi {

// The text of the API's own statuses and of riglink's client codes; null for any other value.
const char* StatusText(std::int32_t status);

}  // namespace rigapi
