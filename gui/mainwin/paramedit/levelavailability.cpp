// levelavailability.cpp - the parameter editor shows the amplitude, offset, threshold and offset
// compensation widgets only while the instrument says the front end offers them
#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndcontrols.h"
#include "panelcore/dte.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"

int ParameditParamEdWin::ReadAvailable(const char* tail, bool& available, ConditionList& conditions) {
  Dstring text;
  bool present = false, clash = false;
  const int result = ReadResourceText(tail, text, present, clash, conditions);
  available = present && result == 0 && text == "TRUE";
  return result;
}

int ParameditParamEdWin::AmplitudeAvailableNfyViewDataUpdated(ConditionList& conditions) {
  if (FindWgt("TAreaAmplitude") == nullptr || FindWgt("VyrParEdAmplitude") == nullptr) return 0;
  bool available = false;
  if (ReadAvailable(":VOLT:AMPL:AVA", available, conditions) != 0) {
    conditions.length(0);
    return 0;
  }
  for (const char* name : {"TAreaAmplitude", "VyrParEdAmplitude"}) ShowWgt(name, available);
  return 0;
}

int ParameditParamEdWin::OffsetAvailableNfyViewDataUpdated(ConditionList& conditions) {
  const char* const kNeeded[] = {"TAreaOffset", "VyrParEdOffset", "VyrDsCButOffsetEnable", "IAreaOffsetEnabled",
                                 "IAreaOffsetDisabled"};
  for (const char* name : kNeeded)
    if (FindWgt(name) == nullptr) return 0;
  bool available = false;
  if (ReadAvailable(":VOLT:OFFS:AVA", available, conditions) != 0) {
    conditions.length(0);
    return 0;
  }
  ShowWgt("IAreaOffsetNotAvail", !available);
  for (const char* name : kNeeded) ShowWgt(name, available);
  // The button shows the enable value the instrument holds now, also when that changed first.
  auto* enable = dynamic_cast<NDCBut*>(FindWgt("VyrDsCButOffsetEnable"));
  if (auto* bound = dynamic_cast<VyrDsCBut*>(enable))
    if (bound->Refresh(conditions) != 0) conditions.length(0);
  const bool enabled = enable != nullptr && enable->GetState() != 0;
  // An offset the front end lacks shows none of its editing widgets.
  for (const char* name : {"VyrParEdOffset", "IAreaOffsetEnabled"}) ShowWgt(name, available && enabled);
  for (const char* name : {"TAreaOffsetDisabled", "IAreaOffsetDisabled"}) ShowWgt(name, available && !enabled);
  return 0;
}

int ParameditParamEdWin::DeMuxThresholdAvailableNfyViewDataUpdated(ConditionList& conditions) {
  if (FindWgt("PanelDeMuxThreshold") == nullptr) return 0;
  bool available = false;
  if (int result = ReadAvailable(":INP:THR:AVA", available, conditions)) return result;
  ShowWgt("PanelDeMuxThreshold", available);
  return 0;
}

int ParameditParamEdWin::DeMuxOffsetCompensationAvailableNfyViewDataUpdated(ConditionList& conditions) {
  if (FindWgt("PanelDeMuxOffsetCompensation") == nullptr) return 0;
  bool available = false;
  if (int result = ReadAvailable(":INP:OCOM:AVA", available, conditions)) return result;
  ShowWgt("PanelDeMuxOffsetCompensation", available);
  return 0;
}

int ParameditParamEdWin::_AmplitudeAvailableNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->AmplitudeAvailableNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_OffsetAvailableNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->OffsetAvailableNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_DeMuxThresholdAvailableNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->DeMuxThresholdAvailableNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_DeMuxOffsetCompensationAvailableNfyViewDataUpdated(VyrDs*, void* client,
                                                                           ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->DeMuxOffsetCompensationAvailableNfyViewDataUpdated(conditions);
}
