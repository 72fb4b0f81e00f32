// blockanswer.cpp - an answer in the definite-length block form read into the caller's values
#include "blockanswer.h"

#include <bit>
#include <cstring>

namespace rigapi {
namespace {

// The payload of "#<n><length><bytes>": n length digits (1 to 9), then exactly length bytes.
bool BlockPayload(std::string_view answer, std::string_view& payload) {
  if (answer.size() < 2 || answer[0] != '#' || answer[1] < '1' || answer[1] > '9') return false;
  const std::size_t digits = static_cast<std::size_t>(answer[1] - '0');
  if (answer.size() < 2 + digits) return false;
  std::size_t length = 0;
  for (const char c : answer.substr(2, digits)) {
    if (c < '0' || c > '9') return false;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  if (answer.size() - 2 - digits != length) return false;
  payload = answer.substr(2 + digits);
  return true;
}

}  // namespace

bool ReadFloatBlock(std::string_view answer, std::int32_t count, float* values) {
  static_assert(std::endian::native == std::endian::little, "the instrument sends little-endian floats");
  std::string_view payload;
  if (count < 0 || !BlockPayload(answer, payload)) return false;
  if (payload.size() != static_cast<std::size_t>(count) * sizeof(float)) return false;
  std::memcpy(values, payload.data(), payload.size());
  return true;
}

}  // namespace rigapi
