// fortygigcheck.cpp - the 40-gigabit module needs enough data modules, placed left of it
#include "core/systems/systembuildsteps.h"

#include "core/systems/modulefrontends.h"

#include "basetypes/conditionreport.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/frontendgroups.h"
#include "hwengine/systems/system.h"

#include <algorithm>
#include <cstring>

namespace {

// More front ends of one kind than this feed a 40-gigabit module.
constexpr int kFewestFrontEnds = 16;
constexpr unsigned kNoFrame = static_cast<unsigned>(-1);

bool IsFortyGigModule(const Dstring& type) {
  return type == "R2313A" || type == "R2313B" || type == "R2317A" || type == "R2317B";
}

// The first module-info word, read from the module when it was not read yet.
unsigned ModulePosition(System& system, Instrument& instrument, ExState& worst,
                        ConditionList& conditions) {
  if (ModuleIo* io = system.GetModuleIo()) {
    unsigned long manufacturer = 0;
    unsigned long model = 0;
    worst = std::max(worst, io->RdModuleInfo(instrument, manufacturer, model, conditions));
  }
  unsigned first = 0;
  unsigned second = 0;
  instrument.GetModuleInfo(first, second);
  return first;
}

// Counts the front ends whose type text begins `target`, over every module but R2317B ones;
// a module of the 40-gigabit module's frame with such front ends must not sit at a position
// above the 40-gigabit module's.
int CountFeedingFrontEnds(System& system, const char* target, unsigned frame, unsigned position,
                          ExState& worst, ConditionList& conditions) {
  int count = 0;
  for (unsigned long i = 0; Instrument* instrument = system.GetInstrument(i); ++i) {
    const ModuleInfo* module = system.FindModule(instrument->GetName());
    if (module == nullptr || instrument->GetType() == "R2317B") continue;
    int feeding = 0;
    for (const FrontEnd* frontEnd : FrontEndsOf(*module)) {
      const Dstring& type = frontEnd->GetType();
      if (type.length() != 0 && std::strncmp(target, type.c_str(), type.length()) == 0)
        ++feeding;
    }
    if (feeding == 0) continue;
    count += feeding;
    if (instrument->GetFrame() != frame) continue;
    if (ModulePosition(system, *instrument, worst, conditions) > position) {
      worst = Report(conditions, 2, "FWFW_INVALID_40GFT_POSITION", system.GetName());
    }
  }
  return count;
}

}  // namespace

ExState CheckFortyGigComposition(System& system, ConditionList& conditions) {
  Instrument* fortyGig = nullptr;
  for (unsigned long i = 0; Instrument* instrument = system.GetInstrument(i); ++i) {
    if (IsFortyGigModule(instrument->GetType())) {
      fortyGig = instrument;
      break;
    }
  }
  if (fortyGig == nullptr) return 0;
  ExState worst = 0;
  const unsigned frame = fortyGig->GetFrame();
  const unsigned position = ModulePosition(system, *fortyGig, worst, conditions);
  if (frame == kNoFrame) return worst;

  const bool analyzer = fortyGig->GetType() == "R2317A" || fortyGig->GetType() == "R2317B";
  const char* first = analyzer ? "R2319A" : "R2316A";
  const char* second = analyzer ? "R2319B" : "R2316B";
  const int firstCount =
      CountFeedingFrontEnds(system, first, frame, position, worst, conditions);
  const int secondCount =
      CountFeedingFrontEnds(system, second, frame, position, worst, conditions);
  if (firstCount < kFewestFrontEnds && secondCount < kFewestFrontEnds) {
    worst = Report(conditions, 2, "FWFW_40GFT_INSUFFICIENT_DATA_MODULES", system.GetName(), first);
  }
  return worst;
}
