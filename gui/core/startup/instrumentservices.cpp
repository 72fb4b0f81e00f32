// instrumentservices.cpp - connect, run and stop the instrument for the windows
#include "basetypes/conditionlist.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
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

int CheckTriggerMode(ConditionList& conditions) {
  constexpr int kYes = 2;
  FWBlocker blocker("panelcore::CheckTriggerMode", conditions);
  if (int result = blocker.Block()) return result;
  VyrParamDs* mode = Dte::AllocDsByName(":" + FrontdeskInst::GetAppHandle() + ":TRIG:MODE", 0);
  Dstring value;
  int result = mode->QueryStrValue(value, conditions);
  if (result == 0 && value != "SEQ" &&
      NDAlrtW::ShowQuestion(NDStrR::Load("sequence", "StrRTriggerModeSetToClock").c_str()) == kYes)
    result = mode->SetStrValue("SEQ", conditions);
  Dte::FreeDs(mode);
  return result;
}

}  // namespace panelcore
