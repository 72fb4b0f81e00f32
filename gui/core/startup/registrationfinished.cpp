// registrationfinished.cpp - the start-up once every resource is loaded: the parameter set,
// the setting, the self test and the start of polling
#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/neighbours.h"
#include "panelcore/polling.h"
#include "panelcore/profiles.h"
#include "panelcore/scpiquote.h"
#include "panelcore/startupchoice.h"
#include "riglink/vyrinstrument.h"
#include "startupsteps.h"

namespace panelcore {

namespace {

// The chosen connection and handle become the GUI's own.
void Adopt(const StartUpChoice& choice) {
  if (FrontdeskInst::mInstrument != choice.instrument) {
    delete FrontdeskInst::mInstrument;
    FrontdeskInst::mInstrument = choice.instrument;
  }
  FrontdeskInst::SetAppHandle(choice.handle);
}

// Opens the stored setting, or falls back to a new one when it cannot be loaded.
int PrepareSetting(StartUpChoice& choice, ConditionList& conditions) {
  int result = 0;
  if (choice.option == kSettingOpen) {
    Dstring answer;
    const Dstring load = ":MMEM:SETT:LOAD " + ScpiQuoted(choice.setting) + ", " + choice.cableDelay;
    const int loaded = SendOnHandle(load, answer, conditions);
    if (loaded == 0) {
      result = VYRSystemProfile::SetValue("OPENSETTING_NAME", choice.setting, conditions);
      if (result == 0) result = VYRSystemProfile::SetValue("OPENSETTING_CABLEDELAY", choice.cableDelay, conditions);
    } else {
      ShowFailure(conditions, loaded);
      choice.option = kSettingNew;
    }
  }
  if (choice.option == kSettingNew) {
    Dstring answer;
    result = SendOnHandle(":MMEM:SETT:NEW", answer, conditions);
  };
  return result;
}

// Loop levels, a full update, the counters and the self test; failures stay in the list.
void PrepareModels(ConditionList& conditions) {
  if (InitNumLoopLevels(conditions) != 0) return;
  const Neighbours& neighbours = GetNeighbours();
  if (neighbours.clearSequenceName != nullptr) neighbours.clearSequenceName();
  CoreSources::mDirtyFlagDs->ForceUpdate();
  if (neighbours.berSvrInit != nullptr && neighbours.berSvrInit(conditions) != 0) return;
  DoSelfTest(conditions);
}

}  // namespace

void RegistrationFinished() {
  ConditionList conditions;
  FWBlocker blocker("panelcore::RegistrationFinished", conditions);
  const Neighbours& neighbours = GetNeighbours();
  StartUpChoice choice;
  if (neighbours.chooseStartUp == nullptr || neighbours.chooseStartUp(GetConfigParamSet(), choice, conditions) != 0)
    return;
  Adopt(choice);
  if (int result = blocker.Block()) {
    ShowFailure(conditions, result);
    return;
  }
  ShowFailure(conditions, PrepareSetting(choice, conditions));
  PrepareModels(conditions);
  StartPolling();
  if (neighbours.recordStartUp != nullptr) ShowFailure(conditions, neighbours.recordStartUp(choice, conditions));
}

}  // namespace panelcore
