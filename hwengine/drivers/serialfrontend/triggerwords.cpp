// triggerwords.cpp - the serial tester's trigger parcels: n-bit words as bit items and back
#include "drivers/serialfrontend/triggerwords.h"

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/shared/driverhelpers.h"

namespace {

constexpr unsigned long kLongestTriggerWord = 32;

std::uint32_t LowBits(std::uint32_t n) {
  return n >= 32 ? 0xFFFFFFFFu : static_cast<std::uint32_t>((std::uint64_t{1} << n) - 1);
}

}  // namespace

unsigned long LumiParcelWhole(const DataParcel& parcel, unsigned long index) {
  return index < parcel.length() ? WholeNumber(parcel[index]) : 0;
}

std::uint32_t TriggerWordToNumber(const DataParcel& parcel, unsigned long first) {
  const unsigned long n = LumiParcelWhole(parcel, 2);
  std::uint32_t word = 0;
  for (unsigned long i = 0; i < n && i < kLongestTriggerWord; ++i)
    word = (word << 1) | (LumiParcelWhole(parcel, first + i) & 1u);
  return word;
}

DataParcel BuildTriggerWordParcel(std::uint32_t n, std::uint32_t word, unsigned long kind) {
  DataParcel parcel;
  parcel.append(DataItem(Dstring("LUMI")));
  parcel.append(DataItem(kLumiWordParcel));
  parcel.append(DataItem(static_cast<unsigned long>(n)));
  if (kind == kLumiPredictionParcel) parcel.append(DataItem(Dstring("DIRECTION")));
  for (std::uint32_t bit = n; bit-- > 0;)
    parcel.append(DataItem(static_cast<unsigned long>((word >> bit) & 1u)));
  return parcel;
}

std::uint32_t ReverseWordBits(std::uint32_t n, std::uint32_t word) {
  std::uint32_t reversed = ~LowBits(n);
  for (std::uint32_t bit = 0; bit < n && bit < 32; ++bit)
    if ((word >> bit) & 1u) reversed |= 1u << (n - 1 - bit);
  return reversed;
}

bool AllOnes(std::uint32_t n, std::uint32_t word) {
  return (word & LowBits(n)) == LowBits(n);
}
