// systembuild.cpp - building an allocated system: modules, checks, classification, linking
#include "core/systems/systembuildsteps.h"

#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/systems/propertynetworkbuilder.h"
#include "hwengine/systems/system.h"

#include <algorithm>
#include <memory>

namespace {

// Every instrument's modules and property rows, the hardware checks and the external links.
ExState BuildNetwork(System& system, DescriptionPool& description, ConditionList& conditions) {
  PropertyNetworkBuilder builder(system, description);
  ExState worst = 0;
  for (unsigned long i = 0; Instrument* instrument = system.GetInstrument(i); ++i) {
    auto module = std::make_unique<ModuleInfo>();
    const ExState result = builder.InstantiateInstrument(*instrument, *module, conditions);
    worst = std::max(worst, result);
    if (result < 2) system.AddModule(module.release());
  }
  if (worst > 1) return worst;
  worst = std::max(worst, CheckHardware(system, conditions));
  if (worst < 2) worst = std::max(worst, builder.ResolveExternalLinks(conditions));
  return worst;
}

}  // namespace

ExState BuildSystem(System& system, DescriptionPool& description, ConditionList& conditions) {
  ExState worst = BuildNetwork(system, description, conditions);
  if (worst >= 2) return worst;
  worst = std::max(worst, ClassifySystem(system, conditions));
  worst = std::max(worst, ApplyResetOverrides(system, conditions));
  worst = std::max(worst, ApplyOfflineIdentities(system, conditions));
  if (worst >= 2) return worst;
  system.RegisterPinSystemNames();
  return std::max(worst, LinkPropertyNetwork(system, conditions));
}
