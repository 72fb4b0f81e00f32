// dataportlock.cpp - the editing widgets while the data port is locked to one input: the clock
// module's delay offset, and the delay, format and level widgets of a resource that is data
// port 1 or one of its terminals' connectors
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrparfield.h"

namespace {

// Enabled when the delay may change and the port is not locked.
const char* const kLockedDelayWidgets[] = {"PanelDelay",       "TAreaDelay",        "VyrParLbDelay", "TAreaDelayCycles",
                                     "VyrParEdDelayCycles", "TAreaDelayTime", "VyrParEdDelayTime", "TAreaWidth",
                                     "VyrParEdWidth",    "TAreaDutyCycle",    "VyrParEdDutyCycle"};
// Enabled when the port is not locked.
const char* const kLockedEditWidgets[] = {
    "TAreaFormat", "VyrDsCBoxFormat", "TAreaRiseFallTime", "VyrParEdRiseFallTime", "VyrDsRButHoldWidth",
    "VyrDsRButHoldDutyCycle", "TAreaCrossing", "VyrParEdCrossing", "TAreaPredefined", "CBoxPredefined",
    "TAreaHighLevel", "VyrParEdHighLevel", "TAreaLowLevel", "VyrParEdLowLevel", "TAreaExtImp", "TAreaExtImpT",
    "VyrDsCBoxExtImp", "VyrDsCBoxExtDImp", "TAreaTermVoltage", "TAreaTermVoltageT", "VyrParEdTermVoltage",
    "PanelPolarity", "TAreaPolarity", "TAreaPredefinedClk", "CBoxPredefinedClk", "TAreaHighLevelClk",
    "VyrParEdHighLevelClk", "TAreaLowLevelClk", "VyrParEdLowLevelClk", "NBook.Clock.DiffZDiagramClk",
    "TAreaExtImpClk", "TAreaExtImpTClk", "VyrDsCBoxExtImpClk", "VyrDsCBoxExtDImpClk", "TAreaTermVoltageClk",
    "TAreaTermVoltageTClk", "VyrParEdTermVoltageClk", "PanelDelayCtrln", "TAreaDelayCtrlIn",
    "TAreaDelCtrlRestartOnChange", "PanelDisconnectMode", "TAreaDisconnectMode", "TAreaFrontendMode",
    "VyrDsCBoxFrontendMode", "RefInp.PanelSource.VyrDsCBoxCdrCurr", "TAreaInputType", "VyrDsCBoxInputType",
    "TAreaInputRange", "VyrDsCBoxInputRange", "VyrParEdInputRange", "TAreaThreshold", "VyrParEdThreshold",
    "TAreaIntImp", "TAreaIntImpT", "TAreaIntImpVal", "VyrDsCBoxIntImp", "TAreaDutySerImp", "VyrParEdSerImp"};
// Shown when the port is not locked.
const char* const kLockedTerminations[] = {"NBook.Input.DiffZDiagram", "NBook.Output.DiffZDiagram",
                                     "NBook.Clock.DiffZDiagramClk"};

// Where a resource sits: data port 1 itself, or a connector.
struct ResourcePlace {
  bool port = false;
  int group = 0, module = 0, connector = 0;
};

// From the program-header base of the resource's delay editor; false for a port other than 1.
bool PlaceOf(const char* base, ResourcePlace& place) {
  std::string text = base;
  std::vector<std::string> parts;
  for (char* part = std::strtok(text.data(), ":"); part != nullptr; part = std::strtok(nullptr, ":"))
    parts.emplace_back(part);
  auto part = [&parts](std::size_t n) { return n <= parts.size() ? parts[n - 1].c_str() : ""; };
  if (std::strstr(base, "SGEN") != nullptr) {
    char kind[5] = {};
    int number = 0;
    place.port = std::sscanf(part(3), "%4s%d", kind, &number) == 2 && std::strcmp(kind, "PDAT") == 0 && number == 1;
    return place.port;
  }
  char word[5] = {};
  std::sscanf(part(2), "%3s%d", word, &place.group);
  std::sscanf(part(3), "%3s%d", word, &place.module);
  std::sscanf(part(4), "%4s%d", word, &place.connector);
  return true;
}

// Whether a terminal of data port 1 is connected to the connector; a failing query says no.
bool OnDataPort1(const ResourcePlace& place) {
  ConditionList own;
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring answer;
  if (FrontdeskInst::Call(":" + handle + ":SGEN:PDAT1:TERM1:NUMB?", answer, own) != 0) return false;
  const unsigned long terminals = std::strtoul(answer.c_str(), nullptr, 10);
  for (unsigned long t = 1; t <= terminals; ++t) {
    Dstring query;
    query.sprintf(":%s:SGEN:CONN:PDAT1:TERM%lu?", handle.c_str(), t);
    if (FrontdeskInst::Call(query, answer, own) != 0) return false;
    char open[3] = {}, close[2] = {};
    int group = 0, module = 0, connector = 0;
    if (std::sscanf(answer.c_str(), "%2s%2d%2d%3d%1s", open, &group, &module, &connector, close) == 5 &&
        group == place.group && module == place.module && connector == place.connector)
      return true;
  }
  return false;
}

}  // namespace

int ParameditParamEdWin::itsEvaluateDataPortOneLockState() {
  ConditionList own;
  return itsEvaluateDataPortOneLockState(own);
}

int ParameditParamEdWin::itsEvaluateDataPortOneLockState(ConditionList&) {
  const bool unlocked =
      CoreSources::mDataPortOneLockDs == nullptr || CoreSources::mDataPortOneLockDs->GetState() == DataPortFree;
  if (NDWgt* offset = FindWgt("ClockRef.VyrParEdDelayOffset")) {
    EnableIf(offset, unlocked);
    EnableIf(FindWgt("ClockRef.TAreaDelayOffset"), unlocked);
    return 0;
  }
  auto* cycles = dynamic_cast<VyrParEd*>(FindWgt("VyrParEdDelayCycles"));
  if (cycles == nullptr) return 0;
  ResourcePlace place;
  if (!PlaceOf(cycles->GetDsBaseName(), place)) return 0;
  if (!OnDataPort1(place) && !place.port) return 0;
  const bool allowed = (mRecord && mRecord->IsDelayChangeAllowedWhileHalted() != 0) ||
                       CoreSources::mSystemStateDs == nullptr || CoreSources::mSystemStateDs->GetState() != SysHalt;
  for (const char* name : kLockedTerminations) ShowWgt(name, unlocked);
  // A widget of a function the front end lacks stays disabled when the port is free again.
  for (const char* name : kLockedDelayWidgets) EnableUnlessLacking(FindWgt(name), allowed && unlocked);
  for (const char* name : kLockedEditWidgets) EnableUnlessLacking(FindWgt(name), unlocked);
  return 0;
}

int ParameditParamEdWin::NfyViewDataUpdatedDataPortOneLockState(ConditionList& conditions) {
  return itsEvaluateDataPortOneLockState(conditions);
}

int ParameditParamEdWin::_NfyViewDataUpdatedDataPortOneLockState(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfyViewDataUpdatedDataPortOneLockState(conditions);
}
