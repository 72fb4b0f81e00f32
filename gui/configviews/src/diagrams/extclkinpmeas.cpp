// extclkinpmeas.cpp - the measure button follows the parameter checking and the modules'
// external clock inputs
#include "configviews/extclkinpmeas.h"

#include <cstdlib>
#include <string>

#include "basetypes/conditionlist.h"
#include "oikit/ndwin.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/layoutlookup.h"
#include "panelcore/vyrparamds.h"

namespace {

constexpr char kTrigger[] = ":TRIG";

// The models whose first connector has an external clock input.
bool HasClockInput(const Dstring& type) {
  for (const char* model : {"R2313A", "R2313B", "R2317A", "R2317B", "R2338A", "R2336A"})
    if (type == (std::string("\"") + model + "\"").c_str()) return true;
  return false;
}

bool AskInstanceCount(const Dstring& command, unsigned long& count, ConditionList& conditions) {
  Dstring answer;
  if (FrontdeskInst::Call(command, answer, conditions) != 0) return false;
  count = std::strtoul(answer.c_str(), nullptr, 10);
  return true;
}

}  // namespace

NDPFld ExtClkInpMeas::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

void ExtClkInpMeas::CppRegister() { RegisterAs("ExtClkInpMeas", NDPBut::Class()); }

ExtClkInpMeas::ExtClkInpMeas() : ExtClkInpMeas(Class(), nullptr) {}
ExtClkInpMeas::ExtClkInpMeas(NDRClas* klass, const NDResConstruct* construct)
    : VyrKitClass<ExtClkInpMeas, NDPBut>(klass, construct) {}

int ExtClkInpMeas::NfyViewRegistered(VyrDs*, ConditionList& conditions) { return Refresh(conditions); }
int ExtClkInpMeas::NfyViewDataUpdated(VyrDs*, ConditionList& conditions) { return Refresh(conditions); }

void ExtClkInpMeas::NfyEnd() {
  ConditionList conditions;
  UnregisterAll(conditions);
  NDPBut::NfyEnd();
}

int ExtClkInpMeas::UnregisterAll(ConditionList& conditions) {
  int result = 0;
  for (const Dstring& base : mBases) result = Dte::UnregisterView(base + kTrigger, this, conditions);
  mBases.clear();
  return result;
}

int ExtClkInpMeas::SetDsBaseName(const char* prefix, ConditionList& conditions) {
  FWBlocker blocker("ExtClkInpMeas::SetDsBaseName", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = UnregisterAll(conditions)) return result;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  unsigned long groups = 0;
  if (AskInstanceCount(":SR:" + handle + ":CGR@:MOD1:CONN1:PULS:DEL", groups, conditions))
    for (unsigned long g = 1; g <= groups; ++g) {
      Dstring command;
      command.sprintf(":SR:%s:CGR%lu:MOD@:CONN1:PULS:DEL", handle.c_str(), g);
      unsigned long modules = 0;
      if (!AskInstanceCount(command, modules, conditions)) continue;
      for (unsigned long m = 1; m <= modules; ++m) {
        Dstring type;
        command.sprintf(":%s:CGR%lu:MOD%lu:TYPE?", handle.c_str(), g, m);
        if (FrontdeskInst::Call(command, type, conditions) != 0 || !HasClockInput(type)) continue;
        Dstring base;
        base.sprintf("%s:CGR%lu:MOD%lu:CONN1", prefix != nullptr ? prefix : "", g, m);
        mBases.push_back(base);
      }
    }
  int result = 0;
  for (const Dstring& base : mBases) result = Dte::RegisterView(base + kTrigger, this, conditions, 0);
  return result;
}

int ExtClkInpMeas::Refresh(ConditionList& conditions) {
  NDWgt* measure = mOwner != nullptr ? FindLayoutWgt(*mOwner, "RefInp.PanelSource.PButMeasure") : nullptr;
  if (measure == nullptr) return 0;
  Dstring checking;
  int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SYST:CHEC?", checking, conditions);
  if (result == 0 && checking == "OFF") {
    measure->Enable();
    return 0;
  }
  for (const Dstring& base : mBases) {
    VyrParamDs* source = Dte::GetDsByName(base + kTrigger);
    if (source == nullptr) continue;
    Dstring value;
    result = source->QueryStrValue(value, conditions);
    if (result != 0) continue;
    if (value == "INT") {
      measure->Disable();
      break;
    }
    if (value == "EXT10G" || value == "EXT20G") measure->Enable();
  }
  return result;
}
