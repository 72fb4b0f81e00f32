// multiplexers.cpp - the parameter editor's trigger multiplexers with the trigger frequency
// beside them, and the system multiplexer (segment resolution) with its mode
#include <cstdlib>
#include <vector>

#include "basetypes/conditionlist.h"
#include "configviews/extclkinpmeas.h"
#include "mainwin/paramedwin.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrparfield.h"

namespace {

const char* const kTrigMuxBoxes[] = {"ClockRef.VyrDsCBoxTrigMUX", "TrigOutput.VyrDsCBoxTrigMUX"};
const char* const kTrigFreqLabels[] = {"ClockRef.TAreaTrigFreqValue", "TrigOutput.TAreaTrigFreqValue"};
const char* const kTrigMuxRows[] = {"ClockRef.TAreaTrigMux",         "ClockRef.VyrDsCBoxTrigMUX",
                                    "ClockRef.TAreaTrigFrequency",   "ClockRef.TAreaTrigFreqValue",
                                    "TrigOutput.TAreaTrigMux",       "TrigOutput.VyrDsCBoxTrigMUX",
                                    "TrigOutput.TAreaTrigFrequency", "TrigOutput.TAreaTrigFreqValue"};

// The numeric value of a query's answer.
int AskNumber(const Dstring& command, double& value, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  value = std::strtod(answer.c_str(), nullptr);
  return 0;
}

bool InProgramming() {
  return CoreSources::mSystemStateDs == nullptr || CoreSources::mSystemStateDs->GetState() == SysProg;
}

}  // namespace

int ParameditParamEdWin::EvaluateTriggerFrequencyMultiplier(ConditionList& conditions) {
  // The trigger output's box follows the clock reference's; only the first one's result counts.
  const int result = EvalTrigFreqMultForSeveralViews(dynamic_cast<VyrDsCBox*>(FindWgt(kTrigMuxBoxes[0])), conditions);
  if (result == 0) EvalTrigFreqMultForSeveralViews(dynamic_cast<VyrDsCBox*>(FindWgt(kTrigMuxBoxes[1])), conditions);
  return result;
}

int ParameditParamEdWin::EvalTrigFreqMultForSeveralViews(VyrDsCBox* box, ConditionList& conditions) {
  if (box == nullptr) return 0;
  box->RemoveAllElts();
  const Dstring header = Dstring(mInfo->GetCmdPath().data()) + ":TRIG:MUX?";
  double high = 0.0, low = 0.0, current = 0.0;
  if (int result = AskNumber(header + " HLIM", high, conditions)) return result;
  if (int result = AskNumber(header + " LLIM", low, conditions)) return result;
  if (int result = AskNumber(header, current, conditions)) return result;
  if (int result = NfyTrigMuxUpdated(conditions)) return result;
  std::vector<double> factors;
  bool currentListed = false;
  for (double factor = high; high >= low && factor >= low && factor > 0.0; factor /= 2.0) {
    factors.push_back(factor);
    currentListed = currentListed || factor == current;
  }
  if (!currentListed) factors.push_back(current);
  int id = 0;
  for (double factor : factors) {
    Dstring label;
    label.sprintf("#%.8g=%s", factor, FormatMultiplier(factor));
    box->AppendElt(label.c_str(), id++);
  }
  box->ReInitList();
  return box->Refresh(conditions);
}

int ParameditParamEdWin::NfyTrigMuxUpdated(ConditionList& conditions) {
  auto* frequency = dynamic_cast<VyrParEd*>(FindWgt("VyrParEdFrequency"));
  if (frequency == nullptr || (FindWgt(kTrigFreqLabels[0]) == nullptr && FindWgt(kTrigFreqLabels[1]) == nullptr))
    return 0;
  VyrParamDs* factorSource = Dte::GetDsByName(Dstring(mInfo->GetCmdPath().data()) + ":TRIG:MUX");
  VyrParamDs* frequencySource = Dte::GetDsByName(frequency->GetDsName());
  if (factorSource == nullptr) return 0;
  Dstring factor, hertz;
  const int result = factorSource->QueryStrValue(factor, conditions);
  if (result == 0 && frequencySource != nullptr) frequencySource->QueryStrValue(hertz, conditions);
  Dstring text;
  if (result == 0 && factor.length() != 0 && hertz.length() != 0) {
    Dstring value, unit;
    FormatFrequency(std::strtod(factor.c_str(), nullptr) * std::strtod(hertz.c_str(), nullptr), value, unit);
    text = value + " " + unit;
  }
  for (const char* name : kTrigFreqLabels)
    if (NDWgt* label = FindWgt(name)) label->SetLabel(text.c_str());
  return result;
}

int ParameditParamEdWin::NfyTrigModeUpdated(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::NfyTrigModeUpdated", conditions);
  if (int result = blocker.Block()) return result;
  VyrParamDs* source = Dte::GetDsByName(Dstring(mInfo->GetCmdPath().data()) + ":TRIG:MODE");
  if (source == nullptr) return 0;
  Dstring mode;
  if (int result = source->QueryStrValue(mode, conditions)) return result;
  for (const char* name : kTrigMuxRows)
    if (NDWgt* wgt = FindWgt(name)) mode == "SEQ" ? wgt->Hide() : wgt->Show();
  return 0;
}

int ParameditParamEdWin::InitSystemMuxList(ConditionList& conditions) {
  auto* box = dynamic_cast<VyrDsCBox*>(FindWgt("ClockRef.VyrDsCBoxSysMUX"));
  if (box == nullptr) return 0;
  box->RemoveAllElts();
  const Dstring header = ":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:MUX?";
  double high = 0.0, low = 0.0, current = 0.0;
  // A failing limit query leaves the list unfilled.
  if (AskNumber(header + " HLIM", high, conditions) == 0 && AskNumber(header + " LLIM", low, conditions) == 0 &&
      AskNumber(header, current, conditions) == 0) {
    int id = 0;
    for (long v = static_cast<long>(high); v >= static_cast<long>(low) && v > 0; v /= 2) {
      Dstring label;
      label.sprintf("#%ld=%ld", v, v);
      box->AppendElt(label.c_str(), id++);
    }
  }
  box->ReInitList();
  return box->Refresh(conditions);
}

int ParameditParamEdWin::NfySegResModeUpdated(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::NfySegResModeUpdated", conditions);
  if (int result = blocker.Block()) return result;
  VyrParamDs* source = Dte::GetDsByName(BoundHeader(FindWgt("ClockRef.VyrDsRButSysMUXAutomatic")));
  if (source == nullptr) return 0;
  Dstring mode;
  if (int result = source->QueryStrValue(mode, conditions)) return result;
  NDWgt* title = FindWgt("ClockRef.TAreaSysMUX");
  auto* box = dynamic_cast<VyrDsCBox*>(FindWgt("ClockRef.VyrDsCBoxSysMUX"));
  if (mode == "AUT") {
    if (title != nullptr) title->Disable();
    if (box != nullptr) box->SetIsDisabled(1);
  } else if (InProgramming()) {
    if (title != nullptr) title->Enable();
    if (box != nullptr) box->SetIsDisabled(0);
  }
  return 0;
}

int ParameditParamEdWin::InitDelayPages(ConditionList& conditions) {
  if (int result = SyncSModNfyViewDataUpdated(conditions)) return result;
  if (int result = InitFrontendMode(conditions)) return result;
  if (int result = InitDelaySweepAvailable(conditions)) return result;
  if (int result = DeMuxThresholdAvailableNfyViewDataUpdated(conditions)) return result;
  if (int result = DeMuxOffsetCompensationAvailableNfyViewDataUpdated(conditions)) return result;
  if (int result = AmplitudeAvailableNfyViewDataUpdated(conditions)) return result;
  if (int result = OffsetAvailableNfyViewDataUpdated(conditions)) return result;
  if (int result = InitDelay(conditions)) return result;
  if (FindWgt("TAreaDelayCtrlSensUIVal") != nullptr || FindWgt("TAreaInternalWidth") != nullptr) {
    if (int result = NfyChannelFreqencyChanged(conditions)) return result;
  }
  if (FindWgt("TAreaDelayCtrlDevAmpMax") != nullptr) {
    if (int result = DelayCtrlDeviationNfyViewDataUpdated(conditions)) return result;
  }
  if (FindWgt("VyrDsCBoxInputType") != nullptr && FindWgt("VyrDsCBoxFrontendMode") != nullptr) {
    if (int result = NfyInputTypeUpdated(conditions)) return result;
  }
  if (FindWgt("VyrDsCBoxFormat") != nullptr) {
    if (int result = FormatNfyViewDataUpdated(conditions)) return result;
    if (int result = SignalModeNfyViewDataUpdated(conditions)) return result;
  }
  if (auto* measure = dynamic_cast<ExtClkInpMeas*>(FindWgt("RefInp.PanelSource.PButMeasure")))
    if (int result = measure->Refresh(conditions)) return result;
  if (FindWgt("VyrDsCBoxOpticMethod") != nullptr) return NfyOpticMethodUpdated(conditions);
  return 0;
}
