// deskewcabledlg.cpp - the cable-delay measurement dialog: cable, active or passive probe with
// its attenuation and delay, the instrument's probe usage, and the instructions per case
#include "basetypes/conditionlist.h"
#include "configviews/deskewdialogs.h"
#include "deskewwidgets.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrparfield.h"

namespace {

int SendUsage(const char* usage, ConditionList& conditions) {
  Dstring answer;
  return FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CAL:PUS " + usage, answer, conditions);
}

}  // namespace


DeskewCableDlg::DeskewCableDlg() : DeskewMeasureDlg("CableDlg", "CDEL") {
  mCable = dynamic_cast<NDRBut*>(GetNamedWgt("PanelProbe.RButCable"));
  mProbe = dynamic_cast<NDRBut*>(GetNamedWgt("PanelProbe.RButProbe"));
  mProbePassive = dynamic_cast<NDRBut*>(GetNamedWgt("PanelProbe.RButProbePassive"));
  deskew::BindHit<DeskewCableDlg, &DeskewCableDlg::HitRButCable>(mCable, this);
  deskew::BindHit<DeskewCableDlg, &DeskewCableDlg::HitRButProbe>(mProbe, this);
  deskew::BindHit<DeskewCableDlg, &DeskewCableDlg::HitRButProbePassive>(mProbePassive, this);
}

void DeskewCableDlg::EnableProbeFields(bool attenuation, bool delay) {
  deskew::Enable(GetNamedWgt("PanelProbe.EdProbeAttn"), attenuation);
  deskew::Enable(GetNamedWgt("PanelProbe.TAreaProbeAttn"), attenuation);
  deskew::Enable(GetNamedWgt("PanelProbe.EdProbeDelay"), delay);
  deskew::Enable(GetNamedWgt("PanelProbe.TAreaProbeDelay"), delay);
}

bool DeskewCableDlg::ProbeSelected() const {
  return (mProbe != nullptr && mProbe->GetState() != 0) || (mProbePassive != nullptr && mProbePassive->GetState() != 0);
}

void DeskewCableDlg::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("DeskewCableDlg::NfyInit", conditions);
  const int blocked = blocker.Block();
  NDWin::NfyInit();
  if (blocked != 0) return;
  SeekFirst();
  deskew::Select(mCable);
  const Dstring base = ":" + FrontdeskInst::GetAppHandle();
  for (const char* name : {"PanelProbe.EdProbeAttn", "PanelProbe.EdProbeDelay"})
    if (auto* field = dynamic_cast<VyrParEd*>(GetNamedWgt(name)))
      if (field->SetDsBaseName(base.c_str(), conditions) != 0) return;
  if (mCentralClock == 0) {
    deskew::Enable(mProbe, false);
    deskew::Enable(mProbePassive, false);
  }
  bool probe = false;
  Dstring usage;
  if (FrontdeskInst::Call(base + ":SGEN:GLOB:CAL:PUS?", usage, conditions) != 0) return;
  const bool probeUsed = usage == "ON" || usage == "PASS";
  if (probeUsed && mCentralClock != 0) {
    probe = true;
    deskew::Select(usage == "ON" ? mProbe : mProbePassive);
    EnableProbeFields(true, true);
  } else {
    // Probes need a central clock: without one the instrument measures with the cable.
    if (probeUsed && SendUsage("OFF", conditions) != 0) return;
    deskew::Select(mCable);
    EnableProbeFields(false, false);
  }
  if (NothingMarked()) return;
  mStatus = Current()->mKind;
  if (mStatus == 2) {
    EnableProbeFields(false, probe);
    if (OfferReference(conditions) != 0) {
      ShowInstructions();
      return;
    }
  } else if (mGenSelect != nullptr) {
    mGenSelect->Disable();
  }
  ShowInstructions();
}

void DeskewCableDlg::HitRButCable() {
  deskew::Select(mCable);
  HitProbeUsage("DeskewCableDlg::HitRButCable", false, "OFF");
}

void DeskewCableDlg::HitRButProbe() {
  deskew::Select(mProbe);
  HitProbeUsage("DeskewCableDlg::HitRButProbe", true, "ON");
}

void DeskewCableDlg::HitRButProbePassive() {
  deskew::Select(mProbePassive);
  HitProbeUsage("DeskewCableDlg::HitRButProbePassive", true, "PASS");
}

void DeskewCableDlg::HitProbeUsage(const char* scope, bool probe, const char* usage) {
  ConditionList conditions;
  FWBlocker blocker(scope, conditions);
  int result = blocker.Block();
  if (result == 0) {
    // The attenuation is the generator side's: an analyzer's probe has only its delay.
    EnableProbeFields(probe && mStatus == 1, probe);
    result = OfferReference(conditions);
    if (result == 0) {
      ShowInstructions();
      result = SendUsage(usage, conditions);
    }
  }
  ShowFailure(conditions, result);
}

void DeskewCableDlg::ShowInstructions() {
  const Dstring location = Location();
  const bool probe = ProbeSelected();
  Dstring text;
  Dstring placed;
  if (mStatus == 1 && probe) {
    placed.sprintf("%s %s\n\n", Text("StrRConnectProbeDUT").c_str(), location.c_str());
    text = Text("StrRConnectProbe") + ProbeHint() + Text("StrRSetAttnDelay") + placed + Text("StrRClickOk");
  } else if (mStatus == 1) {
    placed.sprintf("%s %s\n%s", Text("StrRDisconnect").c_str(), location.c_str(), Text("StrRAndConn").c_str());
    text = placed + ProbeHint() + Text("StrRClickOk");
  } else if (probe) {
    placed.sprintf("%s %s\n\n", Text("StrRConnect50OhmProbeDUT").c_str(), location.c_str());
    text = Text("StrRRemoveDevice") + ReferenceHint() + Text("StrRSetDelay") + placed + Text("StrRClickOk");
  } else {
    placed.sprintf("%s from DUT\n", location.c_str());
    text = ReferenceHint() + Text("StrRDisconnect") + placed + Text("StrRAndConnRef") + Text("StrRClickOk");
  }
  SetInstructions(text);
}
