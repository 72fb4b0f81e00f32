// blockanswer.h - an answer in the definite-length block form, "#<n><length><bytes>", read into
// the caller's values
#pragma once

#include <cstdint>
#include <string_view>

namespace rigapi {

// Exactly count little-endian floats from the block answer into values; false, with values
// untouched, when the answer is no complete block or its length is not count floats.
bool ReadFloatBlock(std::string_view answer, std::int32_t count, float* values);

}  // namespace rigapi
