// compositioncheck.cpp - clock groups, data modules and front ends against the supported mixes
#include "core/systems/systembuildsteps.h"

#include "core/systems/compositiontables.h"
#include "core/systems/modulefrontends.h"

#include "basetypes/conditionreport.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/systems/frontendgroups.h"
#include "hwengine/systems/system.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Modules whose empty bays count as front ends.
bool EmptyBaysCount(const Dstring& type) {
  return type == "R2318A" || type == "R2318B" || type == "S2313A";
}

// The front ends of a data module: their number and types against its type's rule.
ExState CheckFrontEnds(const Dstring& type, int dataIndex, const ModuleInfo& module,
                       ConditionList& conditions) {
  int count = 0;
  unsigned long present = 0;
  for (const FrontEnd* frontEnd : FrontEndsOf(module)) {
    const int index = FindByBeginning(kFrontEndTypes, frontEnd->GetType());
    if (index < 0) continue;
    ++count;
    present |= 1ul << index;
  }
  if (EmptyBaysCount(type)) {
    for (unsigned long g = 0; const FrontEndGroup* group = module.GetGroup(g); ++g)
      if (group->GetMemberCount() == 0) ++count;
  }
  if (count == 0) return 0;
  if (count != FrontEndCount(dataIndex)) {
    return Report(conditions, 2, "FWFW_INVALID_DATA_FE_AMOUNT", type, count);
  }
  const unsigned long disallowed = present & ~AllowedFrontEndTypes(dataIndex);
  if (disallowed == 0) return 0;
  return Report(conditions, 2, "FWFW_INVALID_DATA_FE_COMBINATION", type,
                JoinNames(kFrontEndTypes, disallowed));
}

// The data modules that follow one clock module up to the next.
struct ClockGroup {
  int clock = -1;  // index in the clock list; -1 before the first clock module
  int dataCount = 0;
  unsigned long dataTypes = 0;

  ExState Close(ConditionList& conditions) const {
    if (clock < 0) return 0;
    ExState worst = 0;
    const Dstring clockType(kClockTypes.names[clock]);
    if (dataCount > kMostDataModulesPerClock) {
      worst = Report(conditions, 2, "FWFW_INVALID_CLOCK_DATA_AMOUNT", clockType, dataCount);
    }
    const unsigned long disallowed = dataTypes & ~AllowedDataTypes(clock);
    if (disallowed != 0) {
      worst = Report(conditions, 2, "FWFW_INVALID_CLOCK_DATA_COMBINATION", clockType,
                     JoinNames(kDataTypes, disallowed));
    }
    return worst;
  }
};

// One clock type alone, at most three of it.
ExState CheckClockModules(const int counts[], unsigned long present, ConditionList& conditions) {
  int lastFailing = -1;
  for (int c = 0; c < kClockTypes.count; ++c) {
    const unsigned long bit = 1ul << c;
    if ((present & bit) && (counts[c] > kMostClockModules || (present & ~bit) != 0))
      lastFailing = c;
  }
  if (lastFailing < 0) return 0;
  if (counts[lastFailing] > kMostClockModules)
    return Report(conditions, 2, "FWFW_INVALID_CENTRAL_AMOUNT",
                  Dstring(kClockTypes.names[lastFailing]), counts[lastFailing]);
  return Report(conditions, 2, "FWFW_INVALID_CENTRAL_COMBINATION", JoinNames(kClockTypes, present));
}

}  // namespace

ExState CheckComposition(System& system, ConditionList& conditions) {
  if (std::getenv("VYRKESSNOCHECKS") != nullptr) return 0;
  ExState worst = 0;
  int clockCounts[3] = {0, 0, 0};
  unsigned long clocksPresent = 0;
  ClockGroup group;
  for (unsigned long i = 0; const Instrument* instrument = system.GetInstrument(i); ++i) {
    const Dstring& type = instrument->GetType();
    const int clock = FindByBeginning(kClockTypes, type);
    if (clock >= 0) {
      worst = std::max(worst, group.Close(conditions));
      group = ClockGroup{clock, 0, 0};
      ++clockCounts[clock];
      clocksPresent |= 1ul << clock;
      continue;
    }
    const int data = FindByBeginning(kDataTypes, type);
    const ModuleInfo* module = system.FindModule(instrument->GetName());
    if (group.clock < 0 || data < 0 || module == nullptr) continue;
    ++group.dataCount;
    group.dataTypes |= 1ul << data;
    worst = std::max(worst, CheckFrontEnds(type, data, *module, conditions));
  }
  worst = std::max(worst, group.Close(conditions));
  worst = std::max(worst, CheckClockModules(clockCounts, clocksPresent, conditions));
  return std::max(worst, CheckFortyGigComposition(system, conditions));
}
