// polling.cpp - the poll of the instrument: dirty flags, the other client's lock and the error
// counters on the kit alarm, the full update of the data sources from the main loop
#include "panelcore/polling.h"

#include "basetypes/conditionlist.h"
#include "oikit/ndevent.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/fwblocker.h"
#include "panelcore/guilockds.h"
#include "panelcore/neighbours.h"
#include "panelcore/statesources.h"
#include "startupsteps.h"

namespace panelcore {

namespace {

unsigned inMainLoop = 0;
unsigned callSyncAlarmProc = 0;
unsigned isProcessingSyncAlarmProc = 0;
unsigned polling = 0;
long long startMs = 0;
PollSchedule schedule;

float SecondsSinceStart() { return static_cast<float>(NDEvent::Now() - startMs) / 1000.0f; }

// Another client has let the instrument go: everything is read again.
int AfterOtherClientsLock(ConditionList& conditions) {
  const Neighbours& neighbours = GetNeighbours();
  int levels = 0;
  if (neighbours.isNumLoopLevelsInitialized == nullptr || neighbours.isNumLoopLevelsInitialized() == 0)
    levels = InitNumLoopLevels(conditions);
  if (neighbours.clearSequenceName != nullptr) neighbours.clearSequenceName();
  CoreSources::mDirtyFlagDs->ForceUpdate();
  const unsigned berReady = neighbours.berSvrIsInitialized != nullptr && neighbours.berSvrIsInitialized() != 0;
  if (levels == 0 && !berReady && neighbours.berSvrInit != nullptr) neighbours.berSvrInit(conditions);
  return CoreSources::mGuiLockDs->UnLock(conditions);
}

void AsyncTimeOut() {
  ConditionList own;
  FWBlocker blocker("panelcore::AsyncTimeOut", own);
  const int result = blocker.Block();
  if (result == kLockedByOtherClient) {
    if (CoreSources::mGuiLockDs->IsLocked() == 0) CoreSources::mGuiLockDs->Lock(own);
    return;
  }
  if (result != 0) return;
  if (CoreSources::mGuiLockDs->IsLocked() != 0 && AfterOtherClientsLock(own) != 0) return;
  if (CoreSources::mDirtyFlagDs->IsDirty() == 0 && CoreSources::mDirtyFlagDs->UpdateFromFW(own) != 0) return;
  const Neighbours& neighbours = GetNeighbours();
  if (CoreSources::mSystemStateDs->GetState() != SysProg && neighbours.berSvrUpdateFromFW != nullptr)
    neighbours.berSvrUpdateFromFW(own);
}

void SyncTimeOut() {
  ConditionList own;
  if (CoreSources::mDirtyFlagDs->IsDirty() != 0) CoreSources::mDirtyFlagDs->Update(own);
}

void RunSyncPass() {
  isProcessingSyncAlarmProc = 1;
  callSyncAlarmProc = 0;
  SyncTimeOut();
  isProcessingSyncAlarmProc = 0;
}

}  // namespace

void StartPolling() {
  callSyncAlarmProc = 0;
  isProcessingSyncAlarmProc = 0;
  startMs = NDEvent::Now();
  schedule.Start();
  polling = 1;
  NDEvent::StartCBackAlarm(AsyncAlarmProc, nullptr, 1000);
}

void EndPolling() {
  NDEvent::StopCBackAlarm(nullptr);
  callSyncAlarmProc = 0;
  isProcessingSyncAlarmProc = 0;
  polling = 0;
}

void AsyncAlarmProc(void*) {
  // A tick that meets a synchronous pass (a notification running a modal loop) only keeps
  // the schedule.
  if (isProcessingSyncAlarmProc == 0) {
    callSyncAlarmProc = 1;
    AsyncTimeOut();
  }
  NDEvent::StartCBackAlarm(AsyncAlarmProc, nullptr, schedule.NextIntervalMs(SecondsSinceStart()));
}

void SyncAlarmProc() { RunSyncPass(); }

void MainLoop() {
  NDEvent::Update();
  inMainLoop = 1;
  callSyncAlarmProc = 0;
  isProcessingSyncAlarmProc = 0;
  while (inMainLoop != 0) {
    if (NDEvent::ProcessNext() == 0) break;  // nothing can arrive any more
    if (callSyncAlarmProc != 0) RunSyncPass();
  }
  NDEvent::Update();
}

void MainLoopExit() { inMainLoop = 0; }

unsigned IsPolling() { return polling; }
unsigned IsSyncPassDue() { return callSyncAlarmProc; }

}  // namespace panelcore
