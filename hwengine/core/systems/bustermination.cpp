// bustermination.cpp - switching the local-bus termination of the data modules beside a clock
#include "core/systems/systembuildsteps.h"

#include "basetypes/conditionlist.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/system.h"

#include <vector>

namespace {

enum ModuleKind : int { kData = 0, kClock = 1, kOther = 2 };

// How the modules identify themselves in a frame and how many slots they take.
struct ModuleIdentity {
  const char* type;
  int model;
  int manufacturer;
  int width;
  int kind;
};
constexpr ModuleIdentity kIdentities[] = {
    {"R2351A", 20, 4095, 1, kOther},  {"R2318A", 688, 4095, 1, kData},
    {"R2350B", 698, 4095, 1, kClock}, {"R2353A", 703, 4095, 1, kClock},
    {"R2357A", 716, 4095, 2, kClock}, {"R2318A", 704, 4095, 1, kData},
    {"R2396A", 705, 4095, 1, kData},  {"R2311A", 706, 4095, 1, kData},
    {"R2314A", 707, 4095, 1, kData},  {"R2318B", 708, 4095, 1, kData},
    {"R2313A", 709, 4095, 3, kOther}, {"R2317A", 710, 4095, 3, kOther},
    {"R2313B", 717, 4095, 3, kOther}, {"R2317B", 718, 4095, 3, kOther},
    {"R2385A", 713, 4095, 1, kData},  {"R2388A", 714, 4095, 1, kData},
    {"S2313A", 719, 4095, 1, kData},  {"R2338A", 752, 4095, 1, kData},
    {"R2336A", 753, 4095, 1, kData},  {"S2346A", 754, 4095, 1, kData},
    {"S2349A", 755, 4095, 1, kData}};

int KindOf(const _INSTR_IN_FRAME& entry) {
  for (const ModuleIdentity& identity : kIdentities)
    if (identity.model == entry.ModelCode && identity.manufacturer == entry.ManufactureId)
      return identity.kind;
  return kOther;
}

const _INSTR_IN_FRAME* AtSlot(const std::vector<_INSTR_IN_FRAME>& frame, int cage,
                              long long slot) {
  for (const _INSTR_IN_FRAME& entry : frame)
    if (entry.CageNr == cage && entry.SlotNr == slot) return &entry;
  return nullptr;
}

// The described instrument at that place of the bus, or null.
Instrument* DescribedAt(const DescriptionPool* description, const Dstring& interface,
                        int address) {
  if (description == nullptr) return nullptr;
  for (unsigned long i = 0; Instrument* instrument = description->GetInstrument(i); ++i)
    if (instrument->GetIoPathToken() == IoPathVxiRbDirect &&
        instrument->GetInterface() == interface && instrument->GetLogicalAddress() == address)
      return instrument;
  return nullptr;
}

void SetTermination(System& system, const Instrument& clock, int address, bool on,
                    ConditionList& conditions) {
  ModuleIo& io = *system.GetModuleIo();
  if (Instrument* described = DescribedAt(system.GetDescription(), clock.GetInterface(),
                                          address)) {
    io.SetBusTermination(*described, on ? 1 : 0, conditions);
    io.Unlock(*described, conditions);
    return;
  }
  Instrument temporary("BusTerminationModule");
  temporary.SetIoPathToken(IoPathVxiRbDirect, 0);
  temporary.SetInterface(clock.GetInterface().c_str(), 0);
  temporary.SetLogicalAddress(address, 0);
  if (io.OpenAndLock(temporary, conditions, ModuleIo::kLockWaitSeconds) < 2)
    io.SetBusTermination(temporary, on ? 1 : 0, conditions);
  io.Unlock(temporary, conditions);
  io.CloseQuietly(temporary);
}

// The data modules right of the clock module, up to the first slot that holds no data module;
// the last of them terminates the bus.
void TerminateRightOf(System& system, Instrument& clock, const ModuleIdentity& identity,
                      ConditionList& conditions) {
  std::vector<_INSTR_IN_FRAME> frame;
  if (system.GetModuleIo()->RdFrameInfo(clock, frame, conditions) >= 2) return;
  const _INSTR_IN_FRAME* own = nullptr;
  for (const _INSTR_IN_FRAME& entry : frame)
    if (entry.LogicalAddress == clock.GetLogicalAddress()) own = &entry;
  if (own == nullptr) return;
  std::vector<int> walked;  // logical addresses
  // A frame list holds each slot once, so the walk passes at most all of its entries.
  for (long long slot = static_cast<long long>(own->SlotNr) + identity.width;
       walked.size() < frame.size(); ++slot) {
    const _INSTR_IN_FRAME* entry = AtSlot(frame, own->CageNr, slot);
    if (entry == nullptr || KindOf(*entry) != kData) break;
    walked.push_back(entry->LogicalAddress);
  }
  for (std::size_t i = 0; i < walked.size(); ++i)
    SetTermination(system, clock, walked[i], i + 1 == walked.size(), conditions);
}

}  // namespace

void SetBusTerminations(System& system, ConditionList& conditions) {
  if (system.GetModuleIo() == nullptr) return;
  for (const ModuleIdentity& identity : kIdentities) {
    if (identity.kind != kClock) continue;
    for (unsigned long i = 0; Instrument* instrument = system.GetInstrument(i); ++i)
      if (instrument->GetType() == identity.type &&
          instrument->GetIoPathToken() != IoPathOffline)
        TerminateRightOf(system, *instrument, identity, conditions);
  }
}
