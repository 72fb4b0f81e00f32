// systemclassification.cpp - module families, over-programming, system kind and multiplexer limit
#include "core/systems/systembuildsteps.h"

#include "basetypes/conditionreport.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

#include <algorithm>

namespace {

struct FamilyBit {
  const char* type;
  unsigned bit;
};
constexpr FamilyBit kFamilyBits[] = {
    {"R2396A", kFamilyR2396A}, {"R2318A", kFamilyR2318A}, {"R2318B", kFamilyR2318B},
    {"R2311A", kFamilyR2311A}, {"R2314A", kFamilyR2314A}, {"S2346A", kFamilyS2346A},
    {"S2349A", kFamilyS2349A}, {"R2385A", kFamilyR2385A}, {"R2388A", kFamilyR2388A},
    {"R2357A", kFamilyR2357A}, {"R2313A", kFamilyR2313A}, {"R2313B", kFamilyR2313B},
    {"R2317A", kFamilyR2317A}, {"R2317B", kFamilyR2317B}, {"R2338A", kFamilyR2338A},
    {"R2336A", kFamilyR2336A}};

// Kinds 1 to 15: the first whose allowed mask holds every family present.
struct KindRow {
  int kind;
  unsigned allowed;
};
constexpr KindRow kKinds[] = {{1, 0x0201},  {2, 0x0202},  {3, 0x0203},  {4, 0x0384},
                              {5, 0x0385},  {6, 0x0386},  {7, 0x0387},  {8, 0x0218},
                              {9, 0x0219},  {10, 0x021A}, {11, 0x021B}, {12, 0x039C},
                              {13, 0x039D}, {14, 0x039E}, {15, 0x039F}};

// Module parameter 10 is the board speed in Hz, read with module command 400.
constexpr unsigned long kReadValueCommand = 400;
constexpr unsigned long kBoardSpeedParameter = 10;
constexpr unsigned long kReadSeconds = 30;
// Boards of at most 667 MHz (666666666.67 Hz rounded) cannot be over-programmed.
constexpr unsigned long kOverProgrammingMegahertz = 667;

unsigned FamilyMask(const System& system, bool& clockPresent) {
  unsigned mask = 0;
  clockPresent = false;
  for (unsigned long i = 0; const Instrument* instrument = system.GetInstrument(i); ++i) {
    if (instrument->IsClockModule()) clockPresent = true;
    for (const FamilyBit& family : kFamilyBits)
      if (instrument->GetType() == family.type) mask |= family.bit;
  }
  return mask;
}

ExState ReadOverProgramming(System& system, ConditionList& conditions) {
  ModuleIo* io = system.GetModuleIo();
  ExState worst = 0;
  for (unsigned long i = 0; Instrument* instrument = system.GetInstrument(i); ++i) {
    if (!system.GetOverProgramming() || io == nullptr) break;
    if (instrument->GetIoPathToken() == IoPathOffline) continue;
    DataItem speed(0ul);
    const ExState read = io->RdSimpleDataWithWait(*instrument, kReadValueCommand,
                                                  kBoardSpeedParameter, speed, 0, conditions,
                                                  kReadSeconds);
    worst = std::max(worst, read);
    if (read >= 2) {
      Report(conditions, 2, "FW_ERR_OVERPROG_QUERY", instrument->GetName());
      continue;
    }
    if (kOverProgrammingMegahertz >= (speed.u() / 100000 + 5) / 10) system.SetOverProgramming(0);
  }
  return worst;
}

int SystemKind(unsigned mask, bool clockPresent) {
  const bool serialTester = (mask & kFamiliesSerialTester) != 0;
  if (serialTester && !clockPresent) return 19;
  if (mask & (kFamilyR2317A | kFamilyR2317B | kFamilyR2336A)) return 17;
  if (mask & (kFamilyR2313A | kFamilyR2313B | kFamilyR2338A)) return 16;
  if (serialTester) return 18;
  for (const KindRow& row : kKinds)
    if ((mask & ~row.allowed) == 0) return row.kind;
  return 1;
}

unsigned long MaxMuxFactor(unsigned mask) {
  if (mask & (kFamilyR2338A | kFamilyR2336A)) return 2048;
  if (mask & (kFamilyR2313B | kFamilyR2317B)) return (mask & kFamilyR2318A) ? 1024 : 2048;
  if (mask & (kFamilyR2313A | kFamilyR2317A)) return 1024;
  if (mask & kFamiliesSerialTester) return 512;
  if (mask & kFamiliesR2311AR2314A) return 256;
  if (mask & (kFamilyR2318B | kFamilyR2385A | kFamilyR2388A)) return 128;
  if (mask & kFamilyR2318A) return 64;
  return 16;
}

// The limits of the system's first "SMUX" property: 1 up to the largest factor.
ExState LimitMultiplexer(System& system, ConditionList& conditions) {
  for (unsigned long i = 0; Property* property = system.GetProperty(i); ++i) {
    if (property->GetName() != "SMUX") continue;
    DataParcel high;
    high.append(DataItem(system.GetMaxMuxFactor()));
    const ExState result = property->SetHLim(high, conditions);
    if (result != 0) return result;
    DataParcel low;
    low.append(DataItem(1ul));
    return property->SetLLim(low, conditions);
  }
  return 0;
}

}  // namespace

ExState ClassifySystem(System& system, ConditionList& conditions) {
  bool clockPresent = false;
  system.SetModuleTypeMask(FamilyMask(system, clockPresent));
  ExState worst = ReadOverProgramming(system, conditions);
  system.SetSystemKind(SystemKind(system.GetModuleTypeMask(), clockPresent));
  system.SetMaxMuxFactor(MaxMuxFactor(system.GetModuleTypeMask()));
  return std::max(worst, LimitMultiplexer(system, conditions));
}
