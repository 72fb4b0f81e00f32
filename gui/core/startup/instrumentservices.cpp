// instrumentservices.cpp - connect, run and stop the instrument for the windows
#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/neighbours.h"
#include "panelcore/statesources.h"

namespace panelcore {

int Connect(ConditionList& conditions) { return CoreSources::mConnectDs->Connect(conditions); }
int Disconnect(ConditionList& conditions) { return CoreSources::mConnectDs->Disconnect(conditions); }
unsigned IsConnected() { return CoreSources::mConnectDs->IsConnected(); }

int Run(ConditionList& conditions) {
  FWBlocker blocker("panelcore::Run", conditions);
  if (int result = blocker.Block()) return result;
  const Neighbours& neighbours = GetNeighbours();
  if (neighbours.syncSegments != nullptr)
    if (int result = neighbours.syncSegments(conditions)) return result;
  if (neighbours.measModeUpdateBeforeRun != nullptr)
    if (int result = neighbours.measModeUpdateBeforeRun(conditions)) return result;
  return CoreSources::mRunStopDs->Run(conditions);
}

int Stop(ConditionList& conditions) { return CoreSources::mRunStopDs->Stop(conditions); }

void NfyDelayedStop(void*) {
  ConditionList dropped;
  Stop(dropped);
}

int SequenceForce(ConditionList& conditions) {
  FWBlocker blocker("panelcore::SequenceForce", conditions);
  if (int result = blocker.Block()) return result;
  const Neighbours& neighbours = GetNeighbours();
  if (neighbours.syncSegments != nullptr)
    if (int result = neighbours.syncSegments(conditions)) return result;
  Dstring answer;
  return FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:SEQ:FORC", answer, conditions);
}

}  // namespace panelcore
