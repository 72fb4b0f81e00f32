// systemswitch.cpp - the GUI switched to another server, system and setting while it runs: to a
// recent start-up, or to the one the start-up dialog names; the old handle and connection are
// given up, the setting opened or made, polling restarted and the configuration window reopened
#include <memory>

#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingmru.h"
#include "mainwin/startup.h"
#include "mainwin/startupconfig.h"
#include "oikit/ndmsw.h"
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
#include "panelcore/vyrtextlabel.h"
#include "profiletext.h"
#include "riglink/vyrinstrument.h"

namespace {

using panelcore::ShowFailure;

// What the set opened is given up; a failure is shown.
void GiveUp(StartUpConfig& config, ConditionList& conditions) { ShowFailure(conditions, config.Release(conditions)); }

int SendOnGui(const Dstring& command, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(command, answer, conditions);
}

// The setting the set asks for, in force on the GUI's handle: a stored one (a new one when it
// cannot be loaded), a new one, or the one in force; the label shows it.
int PutSetting(StartUpConfig& config, VyrTextLabel* label, ConditionList& conditions) {
  const Dstring handle = FrontdeskInst::GetAppHandle();
  if (config.GetSettingOption() == panelcore::kSettingOpen) {
    const int loaded = SendOnGui(":" + handle + ":MMEM:SETT:LOAD " + ScpiQuoted(config.GetSetting()) + ", " +
                                     config.GetCableDelay(),
                                 conditions);
    if (loaded != 0) {
      ShowFailure(conditions, loaded);
      config.SetSettingOption(panelcore::kSettingNew);
    } else {
      int result = VYRSystemProfile::SetValue("OPENSETTING_NAME", config.GetSetting(), conditions);
      if (result == 0) result = VYRSystemProfile::SetValue("OPENSETTING_CABLEDELAY", config.GetCableDelay(), conditions);
      if (label != nullptr) label->SetText(config.GetSetting().c_str());
      if (result != 0) return result;
    }
  }
  if (config.GetSettingOption() == panelcore::kSettingNew) {
    if (int result = SendOnGui(":" + handle + ":MMEM:SETT:NEW", conditions)) return result;
    if (label != nullptr) label->SetText("UNTITLED");
  }
  return 0;
}

// The models of the new system: loop levels, the sequence's name, all data again, the
// bit-error-count server and the self test.
int RestartModels(ConditionList& conditions) {
  const panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  if (neighbours.initNumLoopLevels != nullptr)
    if (int result = neighbours.initNumLoopLevels(conditions)) return result;
  if (neighbours.clearSequenceName != nullptr) neighbours.clearSequenceName();
  CoreSources::mDirtyFlagDs->ForceUpdate();
  if (neighbours.berSvrInit != nullptr)
    if (int result = neighbours.berSvrInit(conditions)) return result;
  return panelcore::DoSelfTest(conditions);
}

bool BerSvrRuns() {
  const panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  return neighbours.berSvrIsInitialized != nullptr && neighbours.berSvrIsInitialized() != 0;
}

}  // namespace

void MainWinMainWindow::RecallFromMRU(unsigned long n) {
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::RecallFromMRU", conditions);
  StartUpConfig config;
  if (int result = ReadSettingMRU(conditions)) return ShowFailure(conditions, result);
  if (n < 1 || n > GetSettingMRU()->entries()) return;
  const SettingMRUItem entry = *GetSettingMRU()->GetItem(n);
  // The block comes after the connection and the system are open: while the GUI blocks the
  // instrument, the server holds the commands of every other connection, a new one of the GUI's
  // own included.
  NDMsw::SetWaitCursor(1);
  int result = config.Connect(entry.mServer, entry.mPort, conditions);
  if (result == 0) result = config.OpenSystem(entry.mSystem, conditions, 0);
  NDMsw::SetWaitCursor(0);
  if (result != 0) {
    ShowFailure(conditions, result);
    GiveUp(config, conditions);
    return;
  }
  if (int blocked = blocker.Block()) {
    ShowFailure(conditions, blocked);
    return GiveUp(config, conditions);
  }
  config.SetSettingOption(entry.mSettingOption);
  config.SetSetting(entry.mSetting);
  config.SetCableDelay(entry.mCableDelay);
  SwitchTo(config, blocker, conditions, true);
}

void MainWinMainWindow::SystemConfiguration() {
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::SystemConfiguration", conditions);
  StartUpConfig config;
  const unsigned long set = panelcore::GetConfigParamSet();
  // The stored set and the dialog may open another connection: the block waits for the switch.
  NDMsw::SetWaitCursor(1);
  const int read = config.ReadFromRegistry(set, conditions);
  NDMsw::SetWaitCursor(0);
  ShowFailure(conditions, read);
  if (read == 0) {
    Dstring value;
    int result = ReadProfileText("OPENSETTING_NAME", config.GetSetting().c_str(), value, conditions);
    config.SetSetting(value);
    if (result == 0) result = ReadProfileText("OPENSETTING_CABLEDELAY", config.GetCableDelay().c_str(), value, conditions);
    if (result == 0) config.SetCableDelay(value);
    ShowFailure(conditions, result);
  }
  if (mainwin::RunStartUpDialog(&config) == nullptr) return GiveUp(config, conditions);
  ShowFailure(conditions, config.WriteToRegistry(set, conditions));
  if (int blocked = blocker.Block()) {
    ShowFailure(conditions, blocked);
    return GiveUp(config, conditions);
  }
  SwitchTo(config, blocker, conditions, false);
}

void MainWinMainWindow::SwitchTo(StartUpConfig& config, FWBlocker& blocker, ConditionList& conditions, bool record) {
  riglink::VyrInstrument* own = FrontdeskInst::mInstrument;
  const bool sameConnection = config.GetInstrument() == own;
  const bool sameHandle = sameConnection && config.GetHandle() == FrontdeskInst::GetAppHandle();
  if (sameHandle && config.GetSettingOption() == panelcore::kSettingUse) {
    ShowFailure(conditions, StoreAsMRUItem(panelcore::kSettingUse, config.GetCableDelay().c_str(), conditions));
    return GiveUp(config, conditions);
  }
  if (SaveTouchedSetting(conditions) == panelcore::kCancelledByUser) return GiveUp(config, conditions);
  conditions.length(0);  // a failed save goes on with the switch
  NDMsw::SetWaitCursor(1);
  const bool closed = CloseToolWindows();
  NDMsw::SetWaitCursor(0);
  if (!closed) return GiveUp(config, conditions);

  panelcore::EndPolling();
  const bool berSvrRan = BerSvrRuns();
  if (berSvrRan) panelcore::GetNeighbours().berSvrEnd();
  ShowFailure(conditions, blocker.UnLock());
  if (!sameHandle) {
    ShowFailure(conditions, SendOnGui(":VYR:INST:HAND:DEST " + FrontdeskInst::GetAppHandle(), conditions));
    FrontdeskInst::SetAppHandle("");
    if (mSystemLabel != nullptr) mSystemLabel->SetText("");
    if (mSettingLabel != nullptr) mSettingLabel->SetText("");
  }
  if (!sameConnection) {
    ShowFailure(conditions, FrontdeskInst::DisconnectFromServer(conditions));
    delete own;
    FrontdeskInst::mInstrument = config.GetInstrument();
  }
  if (FrontdeskInst::GetAppHandle().length() == 0) {
    FrontdeskInst::SetAppHandle(config.GetHandle());
    Dstring resource;
    const int result = config.GetCurrentResource(resource, conditions);
    if (result == 0 && mSystemLabel != nullptr) mSystemLabel->SetText(resource.c_str());
    ShowFailure(conditions, result);
  }

  int result = blocker.Block();
  if (result != 0) {
    // Polling goes on whatever the block gave, so that a lock by another client is noticed and
    // its end too; the bit-error-count server comes back when it ran.
    ShowFailure(conditions, result);
    if (berSvrRan) ShowFailure(conditions, panelcore::GetNeighbours().berSvrInit(conditions));
    panelcore::StartPolling();
    return;
  }
  result = PutSetting(config, mSettingLabel, conditions);
  ShowFailure(conditions, result);
  if (result == 0) result = RestartModels(conditions);
  panelcore::StartPolling();
  if (result == 0) result = StoreAsMRUItem(config.GetSettingOption(), config.GetCableDelay().c_str(), conditions);
  if (result == 0 && record) result = config.WriteToRegistry(panelcore::GetConfigParamSet(), conditions);
  NDMsw::SetWaitCursor(1);
  ReopenConnectWin();
  NDMsw::SetWaitCursor(0);
  ShowFailure(conditions, result);
}
