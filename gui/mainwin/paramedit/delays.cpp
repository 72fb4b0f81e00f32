// delays.cpp - the parameter editor's delay functions: the delay frame's title, the delay
// sweep's availability, the internal values that follow the channel frequency, the
// multiplexers' sweep memory and the demultiplexer's protection reset
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrparamds.h"

namespace {

// What the instrument answers for a clashing number.
constexpr double kClash = 9.91e37;

void SetAreaText(NDWgt* wgt, const Dstring& text) {
  if (wgt != nullptr) wgt->SetLabel(text.c_str());
}

int AskText(const Dstring& command, Dstring& answer, ConditionList& conditions) {
  return FrontdeskInst::Call(command, answer, conditions);
}

}  // namespace

int ParameditParamEdWin::InitDelay(ConditionList& conditions) {
  NDWgt* panel = FindWgt("PanelDelay");
  if (panel == nullptr || !mRecord) return 0;
  Dstring answer;
  const char* tail = mRecord->IsAna() != 0 ? ":INP:DEL:SSR?" : ":PULS:DEL:SSR?";
  if (int result = AskText(Dstring(mInfo->GetCmdPath().data()) + tail, answer, conditions)) return result;
  panel->SetLabel(
      NDStrR::Load("paramedit", answer == "FALS" ? "StrRDelayNoStopOnChange" : "StrRDelayRestartOnChange").c_str());
  return 0;
}

int ParameditParamEdWin::InitDelaySweepAvailable(ConditionList& conditions) {
  return DelaySweepAvailableNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::DelaySweepAvailableNfyViewDataUpdated(ConditionList& conditions) {
  NDWgt* sweep = FindWgt("PanelSweepDelay");
  NDWgt* actual = FindWgt("PanelActualDelay");
  NDWgt* demux = FindWgt("PanelDeMuxSweepDelay");
  const bool sweepPair = sweep != nullptr && FindWgt("PanelSweepDelayNA") != nullptr;
  const bool actualPair = actual != nullptr && FindWgt("PanelActualDelayNA") != nullptr;
  if (!sweepPair && !actualPair && demux == nullptr) {
    conditions.length(0);
    return 0;
  }
  Dstring available;
  if (int result = AskText(Dstring(mInfo->GetCmdPath().data()) + ":INP:DEL:SWE:AVA?", available, conditions))
    return result;
  const bool shown = available == "TRUE";
  NDWgt* const panels[] = {sweepPair || actualPair ? sweep : demux, sweepPair || actualPair ? actual : nullptr};
  for (NDWgt* panel : panels)
    if (panel != nullptr) shown ? panel->Show() : panel->Hide();
  return 0;
}

int ParameditParamEdWin::ReadNumber(const Dstring& header, double& value, bool& clash, ConditionList& conditions) {
  if (VyrParamDs* source = Dte::GetDsByName(header)) {
    if (source->d(value, conditions) == 0) {
      clash = source->IsClashing() != 0;
      return 0;
    }
  }
  Dstring answer;
  if (int result = AskText(header + "?", answer, conditions)) return result;
  value = std::strtod(answer.c_str(), nullptr);
  clash = value == kClash;
  return 0;
}

int ParameditParamEdWin::NfyChannelFreqencyChanged(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::NfyChannelFreqencyChanged", conditions);
  if (int result = blocker.Block()) return result;
  const Dstring path = mInfo->GetCmdPath().data();
  double mux = 0.0, cycles = 0.0, period = 0.0;
  bool muxClash = false, cyclesClash = false, periodClash = false;
  if (int result = ReadNumber(path + ":MUX", mux, muxClash, conditions)) return result;
  if (int result = ReadNumber(path + ":PULS:DEL:CYCL", cycles, cyclesClash, conditions)) return result;
  NDWgt* sensitivityUI = FindWgt("TAreaDelayCtrlSensUIVal");
  NDWgt* width = FindWgt("TAreaInternalWidth");
  NDWgt* internalCycles = FindWgt("TAreaInternalDelayCycles");
  if (muxClash || cyclesClash) {
    for (NDWgt* wgt : {sensitivityUI, width, internalCycles, FindWgt("TAreaInternalDelayTime")}) SetAreaText(wgt, Dstring());
    return 0;
  }
  if (int result = ReadNumber(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:PER", period, periodClash, conditions))
    return result;
  const double unitInterval = mux != 0.0 ? period / mux : 0.0;
  int remembered = 0;
  Dstring text;
  if (sensitivityUI != nullptr) {
    Dstring answer;
    remembered = AskText(path + ":DCON:SENS?", answer, conditions);
    if (remembered == 0) {
      const double sensitivity = std::strtod(answer.c_str(), nullptr);
      NDWgt* sensitivityPs = FindWgt("TAreaDelayCtrlSens");
      if (sensitivity == kClash) {
        SetAreaText(sensitivityPs, Dstring());
        SetAreaText(sensitivityUI, Dstring());
      } else {
        text.sprintf("%.0f ps/V", sensitivity * 1e12);
        SetAreaText(sensitivityPs, text);
        text.sprintf("( %.3f UI/V )", unitInterval != 0.0 ? sensitivity / unitInterval : 0.0);
        SetAreaText(sensitivityUI, text);
      }
    }
  }
  text.sprintf("%.3f ns (internal)", unitInterval * 0.5 * 1e9);
  SetAreaText(width, text);
  text.sprintf("%.3f (internal)", cycles);
  SetAreaText(internalCycles, text);
  return remembered;
}

void ParameditParamEdWin::SendToMultiplexers(const char* word, const char* refusal) {
  if (CoreSources::mSystemStateDs != nullptr && CoreSources::mSystemStateDs->GetState() != SysProg) {
    NDAlrtW::ShowInfo(NDStrR::Load("paramedit", refusal).c_str());
    return;
  }
  ConditionList conditions;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring answer;
  if (AskText(":SR:" + handle + ":CGR@:MOD1:CONN1:PULS:DEL", answer, conditions) != 0) return;
  const unsigned long groups = std::strtoul(answer.c_str(), nullptr, 10);
  int result = 0;
  for (unsigned long g = 1; g <= groups; ++g) {
    Dstring command;
    command.sprintf(":SR:%s:CGR%lu:MOD@:CONN1:PULS:DEL", handle.c_str(), g);
    if (AskText(command, answer, conditions) != 0) continue;
    const unsigned long modules = std::strtoul(answer.c_str(), nullptr, 10);
    for (unsigned long m = 1; m <= modules; ++m) {
      command.sprintf(":%s:CGR%lu:MOD%lu:TYPE?", handle.c_str(), g, m);
      Dstring type;
      if (AskText(command, type, conditions) != 0 || !(type == "\"R2313A\"" || type == "\"R2313B\"")) continue;
      command.sprintf(":%s:CGR%lu:MOD%lu:CONN1:OUTP:DEL:SWE:PROM %s", handle.c_str(), g, m, word);
      result = AskText(command, answer, conditions);
      // A recalled sweep changes what the sources show.
      if (result == 0 && Dstring(word) == "RECALL") result = Dte::Update(conditions);
    }
  }
  panelcore::ShowFailure(conditions, result);
}

void ParameditParamEdWin::HitMuxPButDelayStore() { SendToMultiplexers("STORE", "StrRStoreDelay"); }

void ParameditParamEdWin::HitMuxPButDelayRecall() { SendToMultiplexers("RECALL", "StrRRecallDelay"); }

void ParameditParamEdWin::HitDemuxPButResetProtectionCircuit() {
  ConditionList conditions;
  Dstring answer;
  const int result = AskText(Dstring(mInfo->GetCmdPath().data()) + ":INP ON", answer, conditions);
  panelcore::ShowFailure(conditions, result);
}

int ParameditParamEdWin::_DelaySweepAvailableNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->DelaySweepAvailableNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_NfyChannelFreqencyChanged(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyChannelFreqencyChanged(conditions);
}
