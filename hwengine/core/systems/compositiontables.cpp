// compositiontables.cpp - the lists of clock, data and front-end types and the mixes they allow
#include "core/systems/compositiontables.h"

#include <cstring>
#include <iterator>

namespace {

const char* const kClockNames[] = {"R2350B", "R2353A", "R2357A"};

const char* const kDataNames[] = {"R2396A", "R2318A", "R2318B", "R2311A", "R2314A", "R2313A",
                                  "R2313B", "R2317A", "R2317B", "R2385A", "R2388A", "S2313A",
                                  "R2338A", "R2336A", "S2346A", "S2349A"};

const char* const kFrontEndNames[] = {
    "Empty",     "R23IO_stim", "R23IO_recv", "R2390A",    "R2393A",    "R2329A",
    "R2316A",    "R2316B",     "R2319A",     "R2319B",    "R2312A",    "R2312B",
    "R2310A",    "R2310B",     "FE_R2311A",  "FE_R2314A", "FE_R2313",  "FE_R2313B",
    "FE_R2317",  "FE_R2317B",  "FE_R2385A",  "FE_R2388A", "FE_S2313A", "FE_R2338A",
    "FE_R2336A", "FE_S2346A",  "FE_S2349A",  "FE_S2346A_LUMI", "FE_S2349A_LUMI"};

constexpr unsigned long Bit(int index) { return 1ul << index; }

// Per clock type, by data-type index.
constexpr unsigned long kAllowedData[] = {
    Bit(0) | Bit(1) | Bit(2) | Bit(9) | Bit(10) | Bit(11),  // R2350B
    Bit(14) - 1,                                           // R2353A: R2396A to R2336A
    Bit(0) | Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(9) | Bit(10) | Bit(11) | Bit(12) | Bit(13) |
        Bit(14) | Bit(15)};                                // R2357A

struct FrontEndRule {
  int count;
  unsigned long allowed;  // by front-end index
};
// Per data type, by data-type index.
constexpr FrontEndRule kFrontEndRules[] = {
    {4, Bit(0) | Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5)},  // R2396A
    {2, Bit(6) | Bit(8) | Bit(10) | Bit(12)},                  // R2318A
    {2, Bit(7) | Bit(9) | Bit(11) | Bit(13)},                  // R2318B
    {1, Bit(14)},                                              // R2311A
    {1, Bit(15)},                                              // R2314A
    {1, Bit(16)},                                              // R2313A
    {1, Bit(17)},                                              // R2313B
    {1, Bit(18)},                                              // R2317A
    {1, Bit(19)},                                              // R2317B
    {1, Bit(20)},                                              // R2385A
    {1, Bit(21)},                                              // R2388A
    {2, Bit(22)},                                              // S2313A
    {1, Bit(23)},                                              // R2338A
    {1, Bit(24)},                                              // R2336A
    {1, Bit(25)},                                              // S2346A
    {1, Bit(26)}};                                             // S2349A

}  // namespace

const TypeList kClockTypes{kClockNames, static_cast<int>(std::size(kClockNames))};
const TypeList kDataTypes{kDataNames, static_cast<int>(std::size(kDataNames))};
const TypeList kFrontEndTypes{kFrontEndNames, static_cast<int>(std::size(kFrontEndNames))};

int FindByBeginning(const TypeList& list, const Dstring& text) {
  for (int i = 0; i < list.count; ++i)
    if (std::strncmp(list.names[i], text.c_str(), text.length()) == 0) return i;
  return -1;
}

Dstring JoinNames(const TypeList& list, unsigned long mask) {
  Dstring joined;
  for (int i = 0; i < list.count; ++i) {
    if (!(mask & Bit(i))) continue;
    if (joined.length() != 0) joined += " & ";
    joined += list.names[i];
  }
  return joined;
}

unsigned long AllowedDataTypes(int clockIndex) { return kAllowedData[clockIndex]; }
int FrontEndCount(int dataIndex) { return kFrontEndRules[dataIndex].count; }
unsigned long AllowedFrontEndTypes(int dataIndex) { return kFrontEndRules[dataIndex].allowed; }
