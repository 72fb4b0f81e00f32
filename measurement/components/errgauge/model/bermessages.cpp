// bermessages.cpp - the texts of the bit-error-ratio component's failure codes
#include <cstdint>
#include <iterator>

#include "errgauge/qzBERErrors.h"

namespace {

constexpr const char* kMessages[] = {
    "General failure occurred in BER measurement control",
    "Cannot reset calculations for copied data",
    "Cannot reset calculations while logging data",
    "ResetTermCalculations() - failed",
    "ResetPortCalculations() - failed",
    "Invalid analysis term value",
    "No ports available in measurement",
};
constexpr std::uint32_t kFirstCode = 0xE0110001u;

}  // namespace

const char* bercode::Message(HRESULT code) {
  const std::uint32_t index = static_cast<std::uint32_t>(code) - kFirstCode;
  return index < std::size(kMessages) ? kMessages[index] : nullptr;
}

std::string bercode::ErrorText(HRESULT code, const std::string& text) {
  const char* message = Message(code);
  if (message == nullptr) return text;
  return text.empty() ? std::string(message) : std::string(message) + ".\n" + text;
}
