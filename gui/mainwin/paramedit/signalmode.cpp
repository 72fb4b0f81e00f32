// signalmode.cpp - the parameter editor's signal mode and format: in clock mode the timing page
// shows the internal values instead of the editors, the crossing point is set only for NRZ
// without delay control, and the delay control's deviation with its limits
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "panelcore/dte.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/vyrparamds.h"

namespace {

// The signal as the resource's sources describe it.
struct SignalState {
  Dstring mode, source, control, format;
  bool clockMode = false;
};

// The widgets that show the editors, and those that show the internal values in clock mode.
constexpr const char* kPulseModeWgts[] = {"PanelHold",       "VyrParEdWidth",       "VyrParEdDutyCycle",
                                          "VyrDsCBoxFormat", "VyrParEdDelayCycles", "VyrParEdDelayTime"};
constexpr const char* kClockModeWgts[] = {"TAreaInternalWidth", "TAreaInternalDutyCycle", "TAreaInternalFormat",
                                          "TAreaInternalDelayCycles", "TAreaInternalDelayTime"};
constexpr const char* kSignalModeWgts[] = {"TAreaSignalMode", "TAreaSignalModeRestartOnChange",
                                           "VyrDsRButSignalModePuls", "VyrDsRButSignalModeClock"};

void SetLabelOf(NDWgt* wgt, const char* format, double value) {
  if (wgt == nullptr) return;
  Dstring text;
  text.sprintf(format, value);
  wgt->SetLabel(text.c_str());
}

}  // namespace

int ParameditParamEdWin::ReadResourceText(const char* tail, Dstring& text, bool& present, bool& clash,
                                          ConditionList& conditions) {
  VyrParamDs* source = Dte::GetDsByName(Dstring(mInfo->GetCmdPath().data()) + tail);
  present = source != nullptr;
  clash = false;
  if (source == nullptr) return 0;
  const int result = source->QueryStrValue(text, conditions);
  clash = source->IsClashing() != 0;
  return result;
}

int ParameditParamEdWin::FormatNfyViewDataUpdated(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::FormatNfyViewDataUpdated", conditions);
  if (int result = blocker.Block()) return result;
  SignalState s;
  bool present = false, modeClash = false, clash = false;
  if (int result = ReadResourceText(":DIG:SIGN:MODE", s.mode, present, modeClash, conditions); result || !present)
    return result;
  if (int result = ReadResourceText(":DIG:SIGN:SOUR", s.source, present, clash, conditions); result || !present)
    return result;
  if (int result = ReadResourceText(":DCON:STAT", s.control, present, clash, conditions); result || !present)
    return result;
  bool formatClash = false;
  if (int result = ReadResourceText(":DIG:SIGN:FORM", s.format, present, formatClash, conditions); result || !present)
    return result;
  if (formatClash) s.format = "NRZ";
  s.clockMode = !modeClash && s.mode == "CLOC" && !(s.source == "DATA");
  const bool settable = !s.clockMode && s.format == "NRZ" && s.control == "OFF";
  ShowWgt("VyrParEdCrossing", settable);
  ShowWgt("TAreaInternalCrossing", s.clockMode || !(s.format == "NRZ") || s.control == "ON");
  return 0;
}

int ParameditParamEdWin::DelayCtrlStateNfyViewDataUpdated(ConditionList& conditions) {
  return FormatNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::SignalModeNfyViewDataUpdated(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::SignalModeNfyViewDataUpdated", conditions);
  if (int result = blocker.Block()) return result;
  SignalState s;
  bool present = false, modeClash = false, clash = false;
  const int modeResult = ReadResourceText(":DIG:SIGN:MODE", s.mode, present, modeClash, conditions);
  if (!present) return 0;
  const int sourceResult = ReadResourceText(":DIG:SIGN:SOUR", s.source, present, clash, conditions);
  if (!present) return 0;
  s.clockMode = !modeClash && s.mode == "CLOC" && !(s.source == "DATA");
  if (modeResult != 0) return modeResult;
  if (sourceResult != 0) return sourceResult;
  bool formatClash = false;
  if (int result = ReadResourceText(":DIG:SIGN:FORM", s.format, present, formatClash, conditions); result || !present)
    return result;
  if (formatClash) s.format = "NRZ";

  for (const char* name : kPulseModeWgts) ShowWgt(name, !s.clockMode);
  for (const char* name : kClockModeWgts) ShowWgt(name, s.clockMode);
  if (FindWgt("VyrParEdCrossing") != nullptr) {
    if (int result = ReadResourceText(":DCON:STAT", s.control, present, clash, conditions); result || !present)
      return result;
    ShowWgt("VyrParEdCrossing", !s.clockMode && s.format == "NRZ" && s.control == "OFF");
  }
  const bool nrzPulses = !s.clockMode && s.format == "NRZ";
  ShowWgt("TAreaInternalCrossing", nrzPulses ? s.control == "ON" : true);
  for (const char* name : kSignalModeWgts) ShowWgt(name, !(s.source == "DATA"));

  int result = 0;
  const Dstring path = mInfo->GetCmdPath().data();
  if (NDWgt* cycles = FindWgt("TAreaInternalDelayCycles")) {
    VyrParamDs* source = Dte::GetDsByName(path + ":PULS:DEL:CYCL");
    if (source == nullptr) return 0;
    double value = 0.0;
    result = source->d(value, conditions);
    if (result == 0) SetLabelOf(cycles, "%.3f (internal)", value);
  }
  if (NDWgt* time = FindWgt("TAreaInternalDelayTime")) {
    if (VyrParamDs* source = Dte::GetDsByName(path + ":PULS:DEL:TIME")) {
      double value = 0.0;
      result = source->d(value, conditions);
      if (result == 0) SetLabelOf(time, "%.3f ns (internal)", value);
    }
  }
  return result;
}

int ParameditParamEdWin::DelayCtrlDeviationNfyViewDataUpdated(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::DelayCtrlDeviationNfyViewDataUpdated", conditions);
  if (int result = blocker.Block()) return result;
  VyrParamDs* source = Dte::GetDsByName(Dstring(mInfo->GetCmdPath().data()) + ":DCON");
  if (source == nullptr) return 0;
  double value = 0.0;
  if (int result = source->d(value, conditions)) return result;
  NDWgt* const labels[] = {FindWgt("TAreaDelayCtrlDevAmpMax"), FindWgt("TAreaDelayCtrlDevLLim"),
                           FindWgt("TAreaDelayCtrlDevHLim")};
  if (source->IsClashing() != 0) {
    for (NDWgt* label : labels)
      if (label != nullptr) label->SetLabel("");
    return 0;
  }
  SetLabelOf(labels[0], "%.0f ps", value * 1e12);
  Dstring limit;
  if (int result = source->QueryLLimStrValue(limit, conditions)) return result;
  SetLabelOf(labels[1], "%.0f ps", std::strtod(limit.c_str(), nullptr) * 1e12);
  if (int result = source->QueryHLimStrValue(limit, conditions)) return result;
  SetLabelOf(labels[2], "%.0f ps", std::strtod(limit.c_str(), nullptr) * 1e12);
  return 0;
}

int ParameditParamEdWin::_FormatNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->FormatNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_SignalModeNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->SignalModeNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_DelayCtrlStateNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->DelayCtrlStateNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_DelayCtrlDeviationNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->DelayCtrlDeviationNfyViewDataUpdated(conditions);
}
