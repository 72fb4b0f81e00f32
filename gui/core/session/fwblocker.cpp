// fwblocker.cpp - the nested client block: one BLOC for the outermost level, one UNL for the last
#include "panelcore/fwblocker.h"

#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"

unsigned long FWBlocker::mGlobalBlockCount = 0;
unsigned long FWBlocker::mBlocksTaken = 0;

namespace {

FWBusyIndicator* busyIndicator = nullptr;

}  // namespace

FWBlocker::FWBlocker(const char* /*caller*/, ConditionList& conditions) : mConditions(conditions) {}

FWBlocker::~FWBlocker() {
  while (mOwnCount != 0)
    if (UnLock() != 0) break;
}

int FWBlocker::Block() {
  if (mGlobalBlockCount == 0) {
    const Dstring handle = FrontdeskInst::GetAppHandle();
    if (handle.length() != 0) {
      Dstring answer;
      const int result = FrontdeskInst::Call(":" + handle + ":SYST:CLI:BLOC", answer, mConditions);
      if (result != 0) return result;
      if (busyIndicator != nullptr) busyIndicator->NfyFWBlocked();
    }
    ++mBlocksTaken;
  }
  ++mOwnCount;
  ++mGlobalBlockCount;
  return 0;
}

int FWBlocker::UnLock() {
  if (mGlobalBlockCount == 0 || mOwnCount == 0) return 0;
  --mOwnCount;
  --mGlobalBlockCount;
  if (mGlobalBlockCount != 0) return 0;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  if (handle.length() == 0) return 0;
  Dstring answer;
  const int result = FrontdeskInst::Call(":" + handle + ":SYST:CLI:UNL", answer, mConditions);
  if (busyIndicator != nullptr) busyIndicator->NfyFWUnBlocked();
  return result;
}

int FWBlocker::IsBlocked() { return mGlobalBlockCount != 0 ? 1 : 0; }

unsigned long FWBlocker::BlockNumber() { return mGlobalBlockCount != 0 ? mBlocksTaken : 0; }

void FWBlocker::SetBusyIndicator(FWBusyIndicator* indicator) { busyIndicator = indicator; }
