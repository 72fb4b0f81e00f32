// startupentries.cpp - the start-up parameter set chosen, asked for and recorded for the GUI
// library's start-up
#include "basetypes/conditionlist.h"
#include "mainwin/settingmru.h"
#include "mainwin/startup.h"
#include "mainwin/startupdialog.h"
#include "mainwin/startupconfig.h"
#include "oikit/ndmsw.h"
#include "panelcore/apphandles.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/neighbours.h"
#include "panelcore/startupchoice.h"
#include "riglink/vyrinstrument.h"

namespace mainwin {

namespace {

using panelcore::kLockedByOtherClient;
constexpr int kShiftModifier = 0x01;

StartUpDialogProc dialogProc = StartUpDialog::LoadProcess;

// The dialog; false when the user cancelled. What the set still holds then is given up.
bool Ask(StartUpConfig& config) {
  if (dialogProc(&config) != nullptr) return true;
  ConditionList dropped;
  config.Release(dropped);
  return false;
}

int ChooseStartUp(unsigned long set, panelcore::StartUpChoice& choice, ConditionList& conditions) {
  StartUpConfig config;
  const int read = config.ReadFromRegistry(set, conditions);
  if (read == kLockedByOtherClient) return read;
  panelcore::ShowFailure(conditions, read);
  if ((config.GetShowDialog() != 0 || (NDMsw::GetModifiersAtStart() & kShiftModifier) != 0) && !Ask(config))
    return 1;
  while (config.IsComplete() == 0)
    if (!Ask(config)) return 1;
  panelcore::ShowFailure(conditions, config.WriteToRegistry(set, conditions));
  choice.instrument = config.GetInstrument();
  choice.handle = config.GetHandle();
  choice.option = config.GetSettingOption();
  choice.setting = config.GetSetting();
  choice.cableDelay = config.GetCableDelay();
  return 0;
}

int RecordStartUp(const panelcore::StartUpChoice& choice, ConditionList& conditions) {
  if (int result = ReadSettingMRU(conditions)) return result;
  Dstring resource;
  if (int result = panelcore::GetCurrentResource(resource, conditions)) return result;
  AddToSettingMRU(new SettingMRUItem(choice.instrument->GetHost(), choice.instrument->GetPort(), resource,
                                     choice.option, choice.setting, choice.cableDelay));
  return WriteSettingMRU(conditions);
}

}  // namespace

void RegisterStartUp() {
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  neighbours.chooseStartUp = ChooseStartUp;
  neighbours.recordStartUp = RecordStartUp;
}

void SetStartUpDialogProc(StartUpDialogProc proc) { dialogProc = proc != nullptr ? proc : StartUpDialog::LoadProcess; }

StartUpConfig* RunStartUpDialog(StartUpConfig* config) { return dialogProc(config); }

}  // namespace mainwin
