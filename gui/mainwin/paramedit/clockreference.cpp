// clockreference.cpp - the parameter editor's clock reference source panel with its detect and
// measure buttons, the trigger output protection reset, and what the run state allows
#include "../dialogs/handlers.h"
#include "basetypes/conditionlist.h"
#include "configviews/extclkinpmeas.h"
#include "mainwin/paramedwin.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndresources.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrdswidgets.h"
#include "panelcore/vyrparamds.h"
#include "parser/chanlist.h"

namespace {

constexpr int kPushHit = 150;
constexpr const char* kSourcePanel = "RefInp.PanelSource";
const char* const kExternalOnly[] = {"RefInp.PanelSource.VyrParEdClkMult", "RefInp.PanelSource.TAreaClkMult",
                                     "RefInp.PanelSource.VyrParEdClkDiv", "RefInp.PanelSource.TAreaClkDiv"};
// Enabled only while the system is programmed.
const char* const kProgrammingOnly[] = {"ClockRef.VyrDsRButSysMUXAutomatic", "ClockRef.VyrDsRButSysMUXManual",
                                        "TrigOutput.PanelMode.VyrDsRButSequencer",
                                        "TrigOutput.PanelMode.VyrDsRButClockGen", "PButSetSingleFreq",
                                        "PButSetMultFreq", "ExtInput.PanelSource"};
// Enabled as the delay permission allows, unless the data port is locked to one input.
const char* const kDelayWidgets[] = {"PanelDelay",      "TAreaDelay",        "VyrParLbDelay", "VyrParEdDelayCycles",
                                     "VyrParEdDelayTime", "TAreaDelayCycles", "TAreaDelayTime", "TAreaWidth",
                                     "VyrParEdWidth",   "TAreaDutyCycle",    "VyrParEdDutyCycle"};
const char* const kSweepWidgets[] = {"PanelSweepDelay", "VyrDsSlidrDelaySweep", "VyrParEdDelaySweep",
                                     "TArea-1Period",   "TArea+1Period",        "PanelSweepDelayNA"};

SysStateEnum State() {
  return CoreSources::mSystemStateDs != nullptr ? CoreSources::mSystemStateDs->GetState() : SysProg;
}

Dstring TriggerSourceHeader() { return ":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:TRIG"; }

}  // namespace

void ParameditParamEdWin::AttachTimingHandlers() {
  const struct {
    const char* name;
    int nfy;
    NDNfyProc proc;
  } kHandlers[] = {
      {"CBoxPredefinedSpeed", 172, _EltSelectedCBoxPredefinedSpeed},
      {"CBoxPredefined", 172, _EltSelectedCBoxPredefined},
      {"CBoxPredefinedClk", 172, _EltSelectedCBoxClkPredefined},
      {"RefInp.PanelSource.PButDetect", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitClockRefPanelSourcePButDetect>},
      {"RefInp.PanelSource.PButMeasure", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitClockRefPanelSourcePButMeasure>},
      {"RefInp.PanelSource.PButMeasureDirect", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitClockRefPanelSourcePButMeasureDirect>},
      {"PButDelayStore", kPushHit, CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitMuxPButDelayStore>},
      {"PButDelayRecall", kPushHit, CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitMuxPButDelayRecall>},
      {"PButDelayModeTCOM", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitMuxPButDelaySweepMode>},
      {"PButDelayModeDCAL", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitMuxPButDelaySweepMode>},
      {"PButResetProtectionCircuit", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitDemuxPButResetProtectionCircuit>},
      {"PButOpticMeasure", kPushHit, CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitPButOpticMeasure>},
      {"PButOpticDLCalibrate", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitPButOpticDLCalibrate>},
      {"TrigOutput.PButTrgOutResetProt", kPushHit,
       CallMember<ParameditParamEdWin, &ParameditParamEdWin::HitTrigOutputPanelSourcePButTrgOutResetProt>},
  };
  for (const auto& handler : kHandlers)
    if (NDWgt* wgt = FindWgt(handler.name)) wgt->SetNfyHandler(handler.nfy, handler.proc, this);
}

int ParameditParamEdWin::InitClockRefPanelSource(ConditionList& conditions) {
  auto* panel = dynamic_cast<NDPanel*>(FindWgt(kSourcePanel));
  if (panel == nullptr) return 0;
  // Without the trigger source's data source (no selector of the layout binds it) there is
  // nothing to show.
  VyrParamDs* source = Dte::GetDsByName(TriggerSourceHeader());
  if (source == nullptr) return 0;
  const bool programming = State() == SysProg;
  Dstring trigger;
  if (programming)
    if (int result = source->QueryStrValue(trigger, conditions)) return result;
  const bool external = source->IsFailed() != 0 || trigger == "EXT";
  for (int i = 0; i < panel->GetWgtCount(); ++i) EnableIf(panel->GetWgt(i), programming);
  if (programming)
    for (const char* name : kExternalOnly) EnableIf(FindWgt(name), external);
  if (!programming) return 0;
  if (auto* current = dynamic_cast<VyrDsCBox*>(FindWgt("RefInp.PanelSource.VyrDsCBoxCdrCurr")))
    if (Dte::GetDsByName(BoundHeader(current)) != nullptr) EnableIf(current, trigger == "CDR");
  // The measure button follows the external clock inputs itself.
  if (auto* measure = dynamic_cast<ExtClkInpMeas*>(FindWgt("RefInp.PanelSource.PButMeasure")))
    return measure->Refresh(conditions);
  return 0;
}

int ParameditParamEdWin::InitCdrCurr(ConditionList& conditions) {
  auto* box = dynamic_cast<VyrDsCBox*>(FindWgt("RefInp.PanelSource.VyrDsCBoxCdrCurr"));
  if (box == nullptr || (mRecord != nullptr && (mRecord->IsGen() != 0 || mRecord->IsAna() != 0))) return 0;
  // The chosen connector is read before the list; neither failure is the initialisation's.
  Dstring answer;
  ConditionList ignored;
  FrontdeskInst::Call(TriggerSourceHeader() + ":CDR?", answer, ignored);
  if (FrontdeskInst::Call(TriggerSourceHeader() + ":CDRL?", answer, ignored) == 0) {
    ChanList connectors;
    if (ExState state = connectors.Expression(answer, conditions); state >= 2) return state;
    box->RemoveAllElts();
    int id = 0;
    for (connectors.Reset(); !connectors.IsDone(); connectors.Next()) {
      void* unused = nullptr;
      const Dstring text = connectors.CurrentItem(unused);
      unsigned long group = 0, module = 0, connector = 0;
      connectors.CurrentItem(group, module, connector);
      Dstring entry;
      entry.sprintf("$\"%s\"=C%lu M%lu C%lu (\"%s\")", text.c_str(), group, module, connector, text.c_str());
      box->AppendElt(entry.c_str(), id++);
    }
    if (id == 0) {
      box->Hide();
      if (NDWgt* selector = FindWgt("RefInp.PanelSource.VyrDsRButCdr")) selector->Hide();
    }
  }
  box->ReInitList();
  if (int result = box->Refresh(conditions)) return result;
  return NfyCdrCurrUpdated(conditions);
}

int ParameditParamEdWin::NfyCdrCurrUpdated(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::NfyCdrCurrUpdated", conditions);
  if (int result = blocker.Block()) return result;
  auto* box = dynamic_cast<VyrDsCBox*>(FindWgt("RefInp.PanelSource.VyrDsCBoxCdrCurr"));
  VyrParamDs* source = box != nullptr ? Dte::GetDsByName(BoundHeader(box)) : nullptr;
  if (source == nullptr) return 0;
  Dstring value;
  return source->QueryStrValue(value, conditions);
}

int ParameditParamEdWin::RButExternalNfyViewDataUpdated(ConditionList& conditions) {
  return InitClockRefPanelSource(conditions);
}

int ParameditParamEdWin::VyrParLbExtClkFreqNfyViewDataUpdated(ConditionList& conditions) {
  return InitClockRefPanelSource(conditions);
}

void ParameditParamEdWin::HitClockRefPanelSourcePButDetect() {
  if (State() != SysProg) {
    NDAlrtW::ShowInfo(NDStrR::Load("paramedit", "StrRDetect").c_str());
    return;
  }
  ConditionList conditions;
  int result = Dte::ResetEngine(conditions);
  if (result == 0) result = Dte::SendCmd(TriggerSourceHeader() + ":RCL:DET", conditions);
  panelcore::ShowFailure(conditions, result);
}

void ParameditParamEdWin::MeasureReferenceClock(const char* sourceValue, const char* command) {
  if (State() != SysProg) {
    NDAlrtW::ShowInfo(NDStrR::Load("paramedit", "StrRMeasure").c_str());
    return;
  }
  // Without the trigger source's data source (no selector of the layout binds it) there is
  // nothing to switch.
  VyrParamDs* source = Dte::GetDsByName(TriggerSourceHeader());
  if (source == nullptr) return;
  ConditionList conditions;
  int result = 0;
  Dte::StartTransaction();
  if (int written = source->SetStrValue(sourceValue, conditions)) result = written;
  if (int sent = Dte::SendCmd(TriggerSourceHeader() + command, conditions)) result = sent;
  if (int ended = Dte::EndTransaction(conditions)) result = ended;
  panelcore::ShowFailure(conditions, result);
}

void ParameditParamEdWin::HitClockRefPanelSourcePButMeasure() { MeasureReferenceClock("EXT", ":CLOC:MEAS"); }

void ParameditParamEdWin::HitClockRefPanelSourcePButMeasureDirect() {
  MeasureReferenceClock("EXTD", ":CLOC:MEAS:DIR");
}

void ParameditParamEdWin::HitTrigOutputPanelSourcePButTrgOutResetProt() {
  ConditionList conditions;
  Dstring answer;
  panelcore::ShowFailure(conditions, FrontdeskInst::Call(Dstring(mInfo->GetCmdPath().data()) + ":TRIG:OUTP ON", answer, conditions));
}

int ParameditParamEdWin::InitRunMode(ConditionList& conditions) {
  FWBlocker blocker("ParameditParamEdWin::InitRunMode", conditions);
  if (int result = blocker.Block()) return result;
  const SysStateEnum state = State();
  const bool programming = state == SysProg;
  auto* sysMux = dynamic_cast<VyrDsCBox*>(FindWgt("ClockRef.VyrDsCBoxSysMUX"));
  auto* automatic = dynamic_cast<VyrDsRBut*>(FindWgt("ClockRef.VyrDsRButSysMUXAutomatic"));
  const bool muxFree = programming && (automatic == nullptr || automatic->GetState() == 0);
  if (sysMux != nullptr) sysMux->SetIsDisabled(muxFree ? 0 : 1);
  EnableIf(FindWgt("ClockRef.TAreaSysMUX"), muxFree);
  for (const char* name : kProgrammingOnly) EnableIf(FindWgt(name), programming);
  const bool delayAllowed = (mRecord && mRecord->IsDelayChangeAllowedWhileHalted() != 0) || state != SysHalt;
  const bool locked =
      CoreSources::mDataPortOneLockDs != nullptr && CoreSources::mDataPortOneLockDs->GetState() != DataPortFree;
  if (!locked)
    for (const char* name : kDelayWidgets) EnableUnlessLacking(FindWgt(name), delayAllowed);
  for (const char* name : kSweepWidgets) EnableIf(FindWgt(name), delayAllowed);
  EnableIf(FindWgt("PanelExternalClockInput"), state != SysRunning);
  return FindWgt(kSourcePanel) != nullptr ? InitClockRefPanelSource(conditions) : 0;
}

int ParameditParamEdWin::NfyViewDataUpdatedSysState(ConditionList& conditions) { return InitRunMode(conditions); }

