// hardwarechecks.cpp - the hardware checks of a build: serial tester modules, composition, bays
#include "core/systems/systembuildsteps.h"

#include "core/systems/modulefrontends.h"

#include "basetypes/conditionreport.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/systems/frontendgroups.h"
#include "hwengine/systems/system.h"

#include <algorithm>

namespace {

// The serial tester's two module types and the front ends each must hold alone.
struct LumiModuleRule {
  const char* type;
  const char* frontEnds[2];
};
constexpr LumiModuleRule kLumiRules[] = {{"S2346A", {"FE_S2346A_LUMI", "FE_S2342A_LUMI"}},
                                         {"S2349A", {"FE_S2349A_LUMI", "FE_S2340A_LUMI"}}};

// Exactly one group holding exactly one front end of an allowed type.
bool HasLumiFrontEnd(const ModuleInfo& module, const LumiModuleRule& rule) {
  const std::vector<const FrontEnd*> frontEnds = FrontEndsOf(module);
  if (module.GetGroupCount() != 1 || module.GetGroup(0)->GetMemberCount() != 1 ||
      frontEnds.size() != 1)
    return false;
  const Dstring& type = frontEnds.front()->GetType();
  return type == rule.frontEnds[0] || type == rule.frontEnds[1];
}

ExState CheckLumiHardware(System& system, ConditionList& conditions) {
  ExState worst = 0;
  bool seen[2] = {false, false};
  for (unsigned long i = 0; const Instrument* instrument = system.GetInstrument(i); ++i) {
    const ModuleInfo* module = system.FindModule(instrument->GetName());
    if (module == nullptr) continue;
    const Dstring& type = instrument->GetType();
    int rule = 0;
    while (rule < 2 && type != kLumiRules[rule].type) ++rule;
    if (rule < 2 && seen[rule]) {
      worst = Report(conditions, 2, "FW_LUMI_HW_CONFIG_DUPLICATE_MODULE", type);
      continue;
    }
    if (rule == 2 || !HasLumiFrontEnd(*module, kLumiRules[rule])) {
      const std::vector<const FrontEnd*> frontEnds = FrontEndsOf(*module);
      const Dstring frontEnd = frontEnds.empty() ? Dstring("") : frontEnds.front()->GetType();
      worst = Report(conditions, 2, "FW_LUMI_HW_CONFIG_INVALID_MODULE", type, frontEnd);
    }
    if (rule < 2) seen[rule] = true;
  }
  return worst;
}

// A module with upper and lower bays needs a front end in its upper bay; an R2318A or S2313A
// may instead have a generator in its lower bay.
ExState CheckUpperBays(System& system, ConditionList& conditions) {
  ExState worst = 0;
  for (unsigned long i = 0; const Instrument* instrument = system.GetInstrument(i); ++i) {
    const Dstring& type = instrument->GetType();
    const ModuleInfo* module = system.FindModule(instrument->GetName());
    if (module == nullptr || (type.Left(5) != "R2318" && type.Left(5) != "S2313")) continue;
    const FrontEndGroup* upper = module->GetGroup(0);
    if (upper != nullptr && upper->GetFittedCount() != 0) continue;
    const FrontEndGroup* lower = module->GetGroup(1);
    if (type != "R2318B" && lower != nullptr && lower->GetGroupKind() == kGroupGenerator)
      continue;
    worst = Report(conditions, 2,
                   type == "R2318B" ? "FWFW_EMPTY_UPPER_FE_BAY" : "FWFW_EMPTY_UPPER_FE_BAY_18A",
                   type);
  }
  return worst;
}

}  // namespace

ExState CheckHardware(System& system, ConditionList& conditions) {
  if (IsLumiFirmwareProcess()) return CheckLumiHardware(system, conditions);
  const ExState composition = CheckComposition(system, conditions);
  return std::max(composition, CheckUpperBays(system, conditions));
}
