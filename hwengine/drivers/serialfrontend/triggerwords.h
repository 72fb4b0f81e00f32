// triggerwords.h - the serial tester's trigger parcels: n-bit words as bit items and back
#pragma once

#include <cstdint>

class DataParcel;

// Parcel kinds: a trigger word as it is stored, and a prediction reply that names its direction.
inline constexpr unsigned long kLumiWordParcel = 3;
inline constexpr unsigned long kLumiPredictionParcel = 4;

// The unsigned value of item `index`; 0 past the parcel's end or for a text.
unsigned long LumiParcelWhole(const DataParcel& parcel, unsigned long index);

// The number whose n bits (n = item 2, at most 32) are items first .. first + n - 1, the first
// item the highest bit; only bit 0 of each item counts, and items past the end count as 0.
std::uint32_t TriggerWordToNumber(const DataParcel& parcel, unsigned long first);

// {"LUMI", 3, n}, then "DIRECTION" for a prediction reply, then the n bits of `word` from bit
// n - 1 down to bit 0 as items 0 or 1.
DataParcel BuildTriggerWordParcel(std::uint32_t n, std::uint32_t word, unsigned long kind);

// The low n bits of `word` in reverse order, every bit from n upwards set.
std::uint32_t ReverseWordBits(std::uint32_t n, std::uint32_t word);

// Whether the n bits of `word` are all ones.
bool AllOnes(std::uint32_t n, std::uint32_t word);
