// coresources.cpp - the global data sources in their creation order and their registrations
#include "panelcore/coresources.h"

#include "basetypes/conditionlist.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/errormgr.h"
#include "panelcore/guilockds.h"
#include "panelcore/neighbours.h"
#include "panelcore/statesources.h"

ErrorMgr* CoreSources::mErrorMgr = nullptr;
DirtyFlagDs* CoreSources::mDirtyFlagDs = nullptr;
RunStopDs* CoreSources::mRunStopDs = nullptr;
SystemStateDs* CoreSources::mSystemStateDs = nullptr;
PLLStateDs* CoreSources::mPLLStateDs = nullptr;
DataPortOneLockDs* CoreSources::mDataPortOneLockDs = nullptr;
ConnectDs* CoreSources::mConnectDs = nullptr;
GuiLockDs* CoreSources::mGuiLockDs = nullptr;

namespace {

StateDs* const* StateViews() {
  static StateDs* views[5];
  views[0] = CoreSources::mRunStopDs;
  views[1] = CoreSources::mSystemStateDs;
  views[2] = CoreSources::mPLLStateDs;
  views[3] = CoreSources::mDataPortOneLockDs;
  views[4] = CoreSources::mConnectDs;
  return views;
}

}  // namespace

int CoreSources::Create() {
  mErrorMgr = new ErrorMgr;
  mDirtyFlagDs = new DirtyFlagDs;
  mRunStopDs = new RunStopDs;
  mSystemStateDs = new SystemStateDs(mRunStopDs);
  mPLLStateDs = new PLLStateDs;
  mDataPortOneLockDs = new DataPortOneLockDs;
  mConnectDs = new ConnectDs;
  mGuiLockDs = new GuiLockDs;
  ConditionList own;
  StateDs* const* views = StateViews();
  int result = 0;
  for (int i = 0; i < 5; ++i) result = mDirtyFlagDs->RegisterView(views[i], own);
  return result;  // the last one, the connection source's
}

void CoreSources::Release() {
  if (mDirtyFlagDs == nullptr) return;
  ConditionList own;
  StateDs* const* views = StateViews();
  for (int i = 0; i < 5; ++i) mDirtyFlagDs->UnregisterView(views[i], own);
  // The system state leaves the run/stop source's views before that goes.
  mConnectDs->Release();
  mSystemStateDs->Release();
  mPLLStateDs->Release();
  mDataPortOneLockDs->Release();
  mRunStopDs->Release();
  mDirtyFlagDs->Release();
  mGuiLockDs->Release();
  mErrorMgr->Release();
  mErrorMgr = nullptr;
  mDirtyFlagDs = nullptr;
  mRunStopDs = nullptr;
  mSystemStateDs = nullptr;
  mPLLStateDs = nullptr;
  mDataPortOneLockDs = nullptr;
  mConnectDs = nullptr;
  mGuiLockDs = nullptr;
}

namespace panelcore {

ErrorMgr* GetErrorMgr() { return CoreSources::mErrorMgr; }
DirtyFlagDs* GetDirtyFlagDs() { return CoreSources::mDirtyFlagDs; }
RunStopDs* GetRunStopDs() { return CoreSources::mRunStopDs; }
SystemStateDs* GetSystemStateDs() { return CoreSources::mSystemStateDs; }
PLLStateDs* GetPLLStateDs() { return CoreSources::mPLLStateDs; }
DataPortOneLockDs* GetDataPortOneLockStateDs() { return CoreSources::mDataPortOneLockDs; }
ConnectDs* GetConnectDs() { return CoreSources::mConnectDs; }
GuiLockDs* GetGuiLockDs() { return CoreSources::mGuiLockDs; }

BerSvr* GetBerSvr() {
  const Neighbours& neighbours = GetNeighbours();
  return neighbours.berSvr != nullptr ? neighbours.berSvr() : nullptr;
}

SysStateEnum GetSystemState() { return CoreSources::mSystemStateDs->GetState(); }
PLLStateEnum GetPLLState() { return CoreSources::mPLLStateDs->GetState(); }
DataPortOneLockEnum GetDataPortOneLockState() { return CoreSources::mDataPortOneLockDs->GetState(); }

}  // namespace panelcore
