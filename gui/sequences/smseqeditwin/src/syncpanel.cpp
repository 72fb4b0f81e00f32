// syncpanel.cpp - the standard editor's sync settings: widgets bound to the instrument's sync
// parameters, enabled by the sync box, the sync mode and the data port lock
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "sequences/csequence.h"
#include "sequences/cutils.h"
#include "sequences/modulesyncdlg.h"
#include "sequences/propertywidgets.h"
#include "sequences/syncavailable.h"
#include "sequences/syncsettings.h"
#include "smseqeditwin/smseqeditwin.h"

namespace {

// The prefix ends with a dot so that a widget's own name can be appended to it directly to form
// its path.
constexpr char kSyncA[] = "PanelSync.PanelSyncA.";
// The lock source's path before a module scan found the coupled data ports.
constexpr char kNoLockPath[] = "UnknownData";

// Every widget under parent but the sync box itself.
void EnableSyncSettings(NDWgt* parent, const NDWgt* box, bool enabled) {
  // A widget that is not a panel has no children to visit, so the recursion stops at it; a null
  // parent leaves the same way, because dynamic_cast gives null for null.
  auto* panel = dynamic_cast<NDPanel*>(parent);
  if (panel == nullptr) return;
  for (int i = 0; i < panel->GetWgtCount(); ++i) {
    NDWgt* wgt = panel->GetWgt(i);
    // The box is skipped by pointer, so the sweep leaves its state to DoEnabling, which decides it
    // by a different rule.
    if (wgt == box) continue;
    EnableWidget(wgt, enabled);
    // Nested panels are handled by the same call, so a setting is reached however deep it sits.
    EnableSyncSettings(wgt, box, enabled);
  }
}

// With no lock source the ports count as unlocked.
bool Locked() {
  const DataPortOneLockDs* lock = CoreSources::mDataPortOneLockDs;
  return lock != nullptr && lock->GetState() == DataPortLocked;
}

}  // namespace

// Looks in PanelSyncA first, then in its rewiring panel, then directly under PanelSync. PanelSyncA
// and PanelSyncNA themselves are found by the last step.
NDWgt* SmseqeditWin::GetSyncWgt(const char* name) const {
  const std::string inSyncA = std::string(kSyncA) + name;
  if (NDWgt* wgt = GetNamedWgt(inSyncA.c_str())) return wgt;
  const std::string inRewiring = std::string(kSyncA) + "PanelDeMuxRewiring." + name;
  if (NDWgt* wgt = GetNamedWgt(inRewiring.c_str())) return wgt;
  return GetNamedWgt((std::string("PanelSync.") + name).c_str());
}

void SmseqeditWin::SetupSyncPanel() {
  DeletePanels();
  ConditionList conditions;
  int result = 0;
  const unsigned avail = IsSyncAvailable(result, conditions);
  // A failed query ends the setup here, before a panel is shown or hidden and before a widget is
  // bound.
  if (!CheckRval(result, conditions)) return;
  mAutoPolarityAvailable = IsAutoPolaritySelectAvailable(result, conditions);
  if (!CheckRval(result, conditions)) return;
  const Dstring base = avail ? Dstring(":") + FrontdeskInst::GetAppHandle() : Dstring("");
  CUtils::NDWgtShow(mPanelSync, avail != 0);
  CUtils::NDWgtShow(mPanelSyncA, avail != 0);
  CUtils::NDWgtShow(mPanelSyncNA, avail == 0);
  for (VyrDsRBut* radio : {mAutoBitSync, mFastBitSync, mAutoDelayAlign})
    if (radio != nullptr) CheckRval(radio->SetDsBaseName(base.c_str(), conditions), conditions);
  for (VyrDsCBut* check : {mWithAutoPhaseAlignment, mEnableRewiring, mAutoPolaritySelect})
    if (check != nullptr) CheckRval(check->SetDsBaseName(base.c_str(), conditions), conditions);
  for (VyrDsCBox* box : {mBitErrorRateThreshold, mPhaseAccuracy})
    if (box != nullptr) CheckRval(box->SetDsBaseName(base.c_str(), conditions), conditions);
  // Runs last, because it reads the checked states of the widgets bound above and
  // mAutoPolarityAvailable.
  DoEnabling();
}

// Recomputes the enabled states from the widgets' present states, so it can be called after a hit,
// a lock change or an availability change alike.
void SmseqeditWin::DoEnabling() {
  const bool sync = IsChecked(mCButEnableSync);
  const bool fast = IsChecked(mFastBitSync);
  const bool polarity = sync && !fast && mAutoPolarityAvailable != 0;
  // Under the lock just these settings and auto polarity are touched; the sync box and the other
  // settings keep the state they had.
  if (Locked()) {
    for (NDWgt* wgt : {static_cast<NDWgt*>(mAutoBitSync), static_cast<NDWgt*>(mWithAutoPhaseAlignment),
                       static_cast<NDWgt*>(mAutoDelayAlign), static_cast<NDWgt*>(mEnableRewiring)})
      EnableWidget(wgt, false);
    EnableWidget(mAutoPolaritySelect, polarity);
  } else {
    // The sweep sets all settings alike, and the rules below then narrow single ones. Run after
    // them, it would undo them.
    EnableSyncSettings(mPanelSync, mCButEnableSync, sync);
    if (sync) {
      const bool autoBitSync = IsChecked(mAutoBitSync);
      EnableWidget(mWithAutoPhaseAlignment, autoBitSync);
      // Phase accuracy is off in fast mode, and in auto bit sync without phase alignment. With
      // auto bit sync on and alignment off this gives !(true && true), so false; checking
      // alignment makes it true.
      const bool accuracy = !fast && !(autoBitSync && !IsChecked(mWithAutoPhaseAlignment));
      EnableWidget(mTAreaPacc, accuracy);
      EnableWidget(mPhaseAccuracy, accuracy);
      EnableWidget(mTAreaBert, !fast);
      EnableWidget(mBitErrorRateThreshold, !fast);
      EnableWidget(mAutoPolaritySelect, polarity);
    }
    const CSequence* sequence = GetSequence();
    const bool ports = sequence != nullptr && sequence->GetNumPorts() > 0;
    // A box that is already checked stays usable without PanelSyncA being visible, so that sync
    // can still be switched off. Without a port it is disabled in either case.
    EnableWidget(mCButEnableSync, ports && ((mPanelSyncA != nullptr && mPanelSyncA->IsVisible()) || sync));
  }
  // Fast bit sync is shown, never chosen here.
  EnableWidget(mFastBitSync, false);
  EnableWidget(mPButDeMuxRewiring, IsChecked(mEnableRewiring));
}

// A failed query leaves both panels as they are, but the enabling is still recomputed and the
// error is returned.
int SmseqeditWin::SyncAvailableNfyViewDataUpdated(ConditionList& conditions) {
  Dstring value;
  int result = 0;
  if (VyrParamDs* source = Dte::GetDsByName(Dstring(mSyncHeader.c_str()))) result = source->QueryStrValue(value, conditions);
  if (result == 0) {
    CUtils::NDWgtShow(mPanelSyncA, value == "TRUE");
    CUtils::NDWgtShow(mPanelSyncNA, value != "TRUE");
  }
  DoEnabling();
  return result;
}

void SmseqeditWin::HitSyncWidget() { DoEnabling(); }

void SmseqeditWin::HitPButDeMuxRewiring() { SynceditModuleSyncDlg::LoadProcess(0, nullptr); }

int SmseqeditWin::NfyViewDataUpdatedDataPortOneLockState(ConditionList&) {
  DoEnabling();
  return 0;
}

// Registers with the lock source and, once its path is known, with the data source at that path.
// mLockHeader remembers the second name for UnregisterLockSources.
void SmseqeditWin::RegisterLockSources() {
  DataPortOneLockDs* lock = CoreSources::mDataPortOneLockDs;
  if (lock == nullptr) return;
  lock->RegisterProc(_NfyViewDataUpdatedDataPortOneLockState, this);
  const Dstring path = lock->getFoundCmdPath();
  if (path == kNoLockPath) return;
  mLockHeader = (Dstring(":") + FrontdeskInst::GetAppHandle() + path).c_str();
  Dte::RegisterProc(Dstring(mLockHeader.c_str()), _NfyViewDataUpdatedDataPortOneLockState, this, 0);
}

void SmseqeditWin::UnregisterLockSources() {
  if (DataPortOneLockDs* lock = CoreSources::mDataPortOneLockDs)
    lock->UnregisterProc(_NfyViewDataUpdatedDataPortOneLockState, this);
  if (!mLockHeader.empty()) Dte::UnregisterProc(Dstring(mLockHeader.c_str()), _NfyViewDataUpdatedDataPortOneLockState, this);
  // Cleared so that a second call does not unregister the same name again.
  mLockHeader.clear();
}

// Static entry for the kit: the window comes from the client data stored with the handler, which
// must be a SmseqeditWin pointer for the cast to hold.
int SmseqeditWin::_HitSyncWidget(NDRes* source, int nfy, void*) {
  static_cast<SmseqeditWin*>(source->GetNfyHandlerClientData(nfy))->HitSyncWidget();
  return 0;
}

int SmseqeditWin::_HitPButDeMuxRewiring(NDRes* source, int nfy, void*) {
  static_cast<SmseqeditWin*>(source->GetNfyHandlerClientData(nfy))->HitPButDeMuxRewiring();
  return 0;
}

int SmseqeditWin::_NfyViewDataUpdatedDataPortOneLockState(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SmseqeditWin*>(client)->NfyViewDataUpdatedDataPortOneLockState(conditions);
}
