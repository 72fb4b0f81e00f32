// outputlevelmessages.cpp - the texts of the output level component's failure codes
#include <cstdint>
#include <iterator>

#include "swinggauge/qzMeasureOutputLevel.h"

namespace {

constexpr const char* kMessages[] = {
    "General failure occurred in Output Level measurement control ",
    "Cannot reset calculations for copied data ",
    "Cannot reset calculations while logging data",
    "ResetTermCalculations() - failed",
    "ResetPortCalculations() - failed",
    "Invalid analysis term value",
    "No ports available in measurement",
    "Invalid use pass fail enumeration value",
    "Invalid pass fail value enumeration value",
};
constexpr std::uint32_t kFirstCode = 0xE0120001u;

}  // namespace

const char* olevcode::Message(HRESULT code) {
  const std::uint32_t index = static_cast<std::uint32_t>(code) - kFirstCode;
  return index < std::size(kMessages) ? kMessages[index] : nullptr;
}
