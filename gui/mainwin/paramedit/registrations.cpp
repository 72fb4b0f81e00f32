// registrations.cpp - the parameter editor's data-source procedures: for every instrument value
// whose change must update other widgets of the layout, one handler of the window
#include "basetypes/conditionlist.h"
#include "configviews/diagrams.h"
#include "mainwin/paramedwin.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparamds.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparfield.h"
#include "sequences/csequence.h"

namespace {

using Proc = int (*)(VyrDs* source, void* client, ConditionList& conditions);

// Where a registration's program header comes from: the data source of a widget, the
// resource path followed by a text, or the application handle followed by a text.
enum class HeaderOf { Widget, Resource, Global };

// The widgets that must exist: none, the first or the other, or (both) the two.
struct ProcRow {
  const char* condition;
  const char* other;
  bool both;
  HeaderOf from;
  const char* text;          // the widget, or the text after the resource path
};

ParameditParamEdWin* Window(void* client) { return static_cast<ParameditParamEdWin*>(client); }

// The header of a widget bound through VyrDsBound<Kit>: set only with a base name.
template <class Kit>
bool HeaderOfBound(NDWgt* wgt, Dstring& header) {
  auto* bound = dynamic_cast<VyrDsBound<Kit>*>(wgt);
  if (bound == nullptr) return false;
  if (*bound->GetDsBaseName() != '\0') header = bound->GetDsName();
  return true;
}

}  // namespace

Dstring ParameditParamEdWin::BoundHeader(NDWgt* wgt) {
  Dstring header;
  if (auto* termination = dynamic_cast<DiffZDiagram*>(wgt)) return termination->GetCmdPath();
  HeaderOfBound<NDCBox>(wgt, header) || HeaderOfBound<VyrTArea>(wgt, header) || HeaderOfBound<NDRBut>(wgt, header) ||
      HeaderOfBound<NDCBut>(wgt, header) || HeaderOfBound<VyrCBox>(wgt, header) || HeaderOfBound<NDSlidr>(wgt, header);
  return header;
}

void ParameditParamEdWin::RegisterNfyProcs() {
  struct Entry {
    ProcRow row;
    Proc proc;
    bool readOnly;  // the instrument's to say: the engine never writes it
  };
  // In the order of registration: the engine calls the procedures of one header in that order.
  static const Entry kEntries[] = {
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdFrequency"}, _FrequencyNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdPeriod"}, _PeriodNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdHighLevel"}, _HighLevelNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdLowLevel"}, _LowLevelNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxExtImp"}, _ExtImpNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxExtDImp"}, _ExtDImpNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdTermVoltage"}, _TermVoltageNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdThreshold"}, _ThresholdNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxIntImp"}, _IntImpNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxInputRange"}, _InpRangeNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdInputRange"}, _InpRangeFreeNfyViewDataUpdated, false},
      {{"TAreaNPeriods", nullptr, false, HeaderOf::Global, ":SGEN:GLOB:SYNC:SMOD"}, _SyncSModNfyViewDataUpdated,
       false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "RefInp.PanelSource.VyrDsRButExternal"},
       _RButExternalNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "RefInp.PanelSource.VyrParLbExtClkFreq"},
       _VyrParLbExtClkFreqNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "NBook.Input.DiffZDiagram"}, _NfyTermModelConfigUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxFrontendMode"}, _NfyFrontendModeUpdated, false},
      {{"VyrDsCBoxFrontendMode", nullptr, false, HeaderOf::Widget, "VyrDsCBoxInputType"}, _NfyInputTypeUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "NBook.Output.DiffZDiagram"}, _NfyTermModelConfig2Updated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdHighLevelClk"}, _HighLevelClkNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdLowLevelClk"}, _LowLevelClkNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxExtImpClk"}, _ExtImpClkNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxExtDImpClk"}, _ExtDImpClkNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrParEdTermVoltageClk"}, _TermVoltageClkNfyViewDataUpdated,
       false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "NBook.Clock.DiffZDiagramClk"}, _ClkNfyTermModelConfig2Updated,
       false},
      {{"PanelSweepDelay", "PanelDeMuxSweepDelay", false, HeaderOf::Resource, ":INP:DEL:SWE:AVA"},
       _DelaySweepAvailableNfyViewDataUpdated, true},
      {{"TAreaInternalDelayCycles", nullptr, false, HeaderOf::Resource, ":PULS:DEL:CYCL"}, _NfyChannelFreqencyChanged,
       false},
      {{"PanelDeMuxThreshold", nullptr, false, HeaderOf::Resource, ":INP:THR:AVA"},
       _DeMuxThresholdAvailableNfyViewDataUpdated, true},
      {{"PanelDeMuxOffsetCompensation", nullptr, false, HeaderOf::Resource, ":INP:OCOM:AVA"},
       _DeMuxOffsetCompensationAvailableNfyViewDataUpdated, true},
      {{"TAreaAmplitude", "VyrParEdAmplitude", true, HeaderOf::Resource, ":VOLT:AMPL:AVA"},
       _AmplitudeAvailableNfyViewDataUpdated, true},
      {{"TAreaOffset", "VyrParEdOffset", true, HeaderOf::Resource, ":VOLT:OFFS:AVA"},
       _OffsetAvailableNfyViewDataUpdated, true},
      {{"VyrDsCButOffsetEnable", nullptr, false, HeaderOf::Resource, ":VOLT:OFFS:ENAB"},
       _OffsetAvailableNfyViewDataUpdated, false},
      {{"TAreaDelayCtrlSensUIVal", "TAreaInternalWidth", false, HeaderOf::Global, ":SGEN:GLOB:PER"},
       _NfyChannelFreqencyChanged, false},
      {{"TAreaDelayCtrlSensUIVal", "TAreaInternalWidth", false, HeaderOf::Global, ":SGEN:GLOB:DOFF"},
       _NfyChannelFreqencyChanged, false},
      {{"TAreaDelayCtrlSensUIVal", "TAreaInternalWidth", false, HeaderOf::Resource, ":MUX"},
       _NfyChannelFreqencyChanged, false},
      {{"TAreaDelayCtrlSensUIVal", "TAreaInternalWidth", false, HeaderOf::Resource, ":CAL:CDEL"},
       _NfyChannelFreqencyChanged, false},
      {{"TAreaDelayCtrlDevAmpMax", nullptr, false, HeaderOf::Resource, ":DCON"}, _DelayCtrlDeviationNfyViewDataUpdated,
       false},
      {{"VyrDsRButDelayCtrlOn", nullptr, false, HeaderOf::Resource, ":DCON:STAT"}, _DelayCtrlStateNfyViewDataUpdated,
       false},
      {{"VyrDsCBoxFormat", nullptr, false, HeaderOf::Resource, ":DIG:SIGN:FORM"}, _FormatNfyViewDataUpdated, false},
      {{"VyrDsCBoxFormat", nullptr, false, HeaderOf::Resource, ":DIG:SIGN:MODE"}, _SignalModeNfyViewDataUpdated,
       false},
      {{"VyrDsCBoxFormat", nullptr, false, HeaderOf::Resource, ":DIG:SIGN:SOUR"}, _SignalModeNfyViewDataUpdated,
       false},
      {{"PButDelayModeTCOM", nullptr, false, HeaderOf::Resource, ":OUTP:DEL:SWE:MOD"},
       _DelaySweepModeNfyViewDataUpdated, false},
      {{"PButDelayModeDCAL", nullptr, false, HeaderOf::Resource, ":OUTP:DEL:SWE:MOD"},
       _DelaySweepModeNfyViewDataUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "VyrDsCBoxOpticMethod"}, _NfyOpticMethodUpdated, false},
      {{"ClockRef.VyrDsCBoxTrigMUX", "TrigOutput.VyrDsCBoxTrigMUX", false, HeaderOf::Resource, ":TRIG:MUX"},
       _NfyTrigMuxUpdated, false},
      {{"ClockRef.VyrDsCBoxTrigMUX", "TrigOutput.VyrDsCBoxTrigMUX", false, HeaderOf::Resource, ":TRIG:MODE"},
       _NfyTrigModeUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Widget, "RefInp.PanelSource.VyrDsCBoxCdrCurr"}, _NfyCdrCurrUpdated, false},
      {{"ClockRef.VyrDsCBoxSysMUX", "ClockRef.TAreaSysMUX", true, HeaderOf::Widget, "ClockRef.VyrDsRButSysMUXAutomatic"},
       _NfySegResModeUpdated, false},
      {{nullptr, nullptr, false, HeaderOf::Resource, ":MUX"}, _QueryFrequencyMode, false},
  };
  mProcsRegistered = 1;
  if (CSequence* sequence = CPortInfo::GetSequence()) sequence->RegisterProc(_NfySequence, this);
  if (CoreSources::mDataPortOneLockDs != nullptr)
    CoreSources::mDataPortOneLockDs->RegisterProc(_NfyViewDataUpdatedDataPortOneLockState, this);
  const Dstring path = mInfo->GetCmdPath().data();
  for (const Entry& entry : kEntries) {
    const ProcRow& row = entry.row;
    const bool first = row.condition == nullptr || FindWgt(row.condition) != nullptr;
    const bool second = row.other != nullptr && FindWgt(row.other) != nullptr;
    if (row.both ? !(first && second) : !(first || second)) continue;
    const Dstring header = row.from == HeaderOf::Widget     ? BoundHeader(FindWgt(row.text))
                           : row.from == HeaderOf::Resource ? path + row.text
                                                            : ":" + FrontdeskInst::GetAppHandle() + row.text;
    if (header.length() == 0 || path.length() == 0) continue;
    Dte::RegisterProc(header, entry.proc, this, 0);
    mRegistrations.push_back({header, entry.proc});
    if (entry.readOnly)
      if (VyrParamDs* source = Dte::GetDsByName(header)) source->SetReadOnly(1);
  }
}

void ParameditParamEdWin::UnregisterNfyProcs() {
  mProcsRegistered = 0;
  if (CSequence* sequence = CPortInfo::GetSequence()) sequence->UnregisterProc(_NfySequence, this);
  if (CoreSources::mDataPortOneLockDs != nullptr)
    CoreSources::mDataPortOneLockDs->UnregisterProc(_NfyViewDataUpdatedDataPortOneLockState, this);
  for (const Registration& registration : mRegistrations) Dte::UnregisterProc(registration.header, registration.proc, this);
  mRegistrations.clear();
}

int ParameditParamEdWin::_FrequencyNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->FrequencyNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_PeriodNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->PeriodNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_HighLevelNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->HighLevelNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_LowLevelNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->LowLevelNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_ThresholdNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->ThresholdNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_IntImpNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->IntImpNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_InpRangeNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->InpRangeNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_InpRangeFreeNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->InpRangeFreeNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_NfyCdrCurrUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->NfyCdrCurrUpdated(conditions);
}

int ParameditParamEdWin::_RButExternalNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->RButExternalNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_VyrParLbExtClkFreqNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->VyrParLbExtClkFreqNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_NfyTrigMuxUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->NfyTrigMuxUpdated(conditions);
}

int ParameditParamEdWin::_NfyTrigModeUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->NfyTrigModeUpdated(conditions);
}

int ParameditParamEdWin::_NfySegResModeUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->NfySegResModeUpdated(conditions);
}

int ParameditParamEdWin::_QueryFrequencyMode(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->QueryFrequencyMode(conditions);
}

int ParameditParamEdWin::_NfyViewDataUpdatedSysState(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->NfyViewDataUpdatedSysState(conditions);
}

int ParameditParamEdWin::_ExtImpNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->ExtImpNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_ExtDImpNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->ExtDImpNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_TermVoltageNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->TermVoltageNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_HighLevelClkNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->HighLevelClkNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_LowLevelClkNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->LowLevelClkNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_ExtImpClkNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->ExtImpClkNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_ExtDImpClkNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->ExtDImpClkNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_TermVoltageClkNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return Window(client)->TermVoltageClkNfyViewDataUpdated(conditions);
}
