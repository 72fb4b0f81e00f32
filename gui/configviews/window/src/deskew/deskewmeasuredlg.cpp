// deskewmeasuredlg.cpp - what both deskew measurement dialogs share: the walk over the marked
// connectors, the reference channel, the measurement with its re-read and the hints
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "configviews/deskewdialogs.h"
#include "deskewwidgets.h"
#include "oikit/ndcbox.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwidgets.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/chanlist.h"

void* const DeskewMeasureDlg::kDone = reinterpret_cast<void*>(1);

namespace {

// "C%d M%d C%d" of a seven-digit pin name; empty for another text.
Dstring PinLabel(const Dstring& pin) {
  int group = 0, module = 0, connector = 0;
  if (std::sscanf(pin.c_str(), "%2d%2d%3d", &group, &module, &connector) != 3) return Dstring("");
  Dstring label;
  label.sprintf("C%d M%d C%d", group, module, connector);
  return label;
}

}  // namespace

DeskewMeasureDlg::DeskewMeasureDlg(const char* resource, const char* delay)
    : NDWin("deskew", resource), mResource(resource), mDelay(delay) {
  mGenSelect = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxGenSelect"));
  mInstructions = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaInstructions"));
  deskew::BindHit<DeskewMeasureDlg, &DeskewMeasureDlg::HitPButOk>(GetNamedWgt("PButOk"), this);
  deskew::BindHit<DeskewMeasureDlg, &DeskewMeasureDlg::HitPButCancel>(GetNamedWgt("PButCancel"), this);
  deskew::BindHit<DeskewMeasureDlg, &DeskewMeasureDlg::HitPButSkip>(GetNamedWgt("PButSkip"), this);
}

template <class Dialog>
void* DeskewMeasureDlg::Run(const CConnList& listed, const CConnList& generators, int centralClock,
                            std::uint16_t generatorCount) {
  Dialog dialog;
  dialog.SetData(listed, generators, centralClock, generatorCount);
  dialog.Init();
  // Nothing marked: nothing to lead through, and nothing past the list to show.
  void* result = dialog.NothingMarked() ? kDone : (dialog.Show(), dialog.Process());
  dialog.Terminate();
  return result;
}

void* DeskewZeroDlg::LoadProcess(const CConnList& listed, const CConnList& generators, int centralClock,
                                 std::uint16_t generatorCount) {
  return Run<DeskewZeroDlg>(listed, generators, centralClock, generatorCount);
}

void* DeskewCableDlg::LoadProcess(const CConnList& listed, const CConnList& generators, int centralClock,
                                  std::uint16_t generatorCount) {
  return Run<DeskewCableDlg>(listed, generators, centralClock, generatorCount);
}

void DeskewMeasureDlg::SetData(const CConnList& listed, const CConnList& generators, int centralClock,
                               std::uint16_t generatorCount) {
  mConns = listed;
  mGenerators = generators;
  mCentralClock = centralClock;
  mNumGenerators = generatorCount;
}

Dstring DeskewMeasureDlg::Scope(const char* operation) const {
  Dstring scope;
  scope.sprintf("Deskew%s::%s", mResource, operation);
  return scope;
}

void DeskewMeasureDlg::ShowFailure(ConditionList& conditions, int result) {
  if (result != 0 && result != -19) FrontdeskInst::ShowErrorDlg(conditions, result);
}

Dstring DeskewMeasureDlg::Text(const char* name) { return Dstring(NDStrR::Load("deskew", name).c_str()); }

void DeskewMeasureDlg::SetInstructions(const Dstring& text) {
  if (mInstructions != nullptr) mInstructions->SetLabel(text.c_str());
}

void DeskewMeasureDlg::SeekFirst() {
  mNumConns = std::uint16_t(mConns.size());
  mCurrent = 0;
  while (mCurrent < mNumConns && mConns[mCurrent]->mMeasSelection != 1) ++mCurrent;
}

void DeskewMeasureDlg::Advance() {
  ++mCurrent;
  while (mCurrent < mNumConns && mConns[mCurrent]->mMeasSelection != 1) ++mCurrent;
  // Past the last marked connector the run ends: no entry behind the list is shown.
  if (mCurrent >= mNumConns) {
    EndModal(kDone);
    return;
  }
  ShowInstructions();
}

void DeskewMeasureDlg::HitPButSkip() { Advance(); }

void DeskewMeasureDlg::HitPButCancel() { EndModal(nullptr); }

Dstring DeskewMeasureDlg::Location() {
  const CConnData* conn = Current();
  if (conn == nullptr) return Dstring("");
  mStatus = conn->mKind;
  Dstring location;
  location.sprintf("%s in Frame %d Slot %d", conn->GetConnLabel().c_str(), int(conn->mFrame), int(conn->mSlot));
  return location;
}

Dstring DeskewMeasureDlg::ReferenceHint() const { return Text(mNumGenerators != 0 ? "StrRSelGen" : "StrRUseTrigger"); }

Dstring DeskewMeasureDlg::ProbeHint() const { return mCentralClock != 0 ? Text("StrRProbeInput") : Dstring(""); }

int DeskewMeasureDlg::FillCBoxGenSelect(ConditionList& conditions) {
  FWBlocker blocker(Scope("FillCBoxGenSelect").c_str(), conditions);
  if (int result = blocker.Block()) return result;
  if (mGenSelect == nullptr) return 0;
  mGenSelect->RemoveAllElts();
  Dstring answer;
  if (int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CAL:RCH?", answer, conditions))
    return result;
  mRefLabel = "";
  // The trigger as reference names no generator: the first one is offered.
  if (answer.length() != 0 && answer != "TRIG") {
    ChanList pins;
    if (pins.Expression(answer, conditions) >= 2) return -1;
    pins.Reset();
    if (pins.Length() != 0) mRefLabel = PinLabel(pins.CurrentItem());
  }
  int chosen = 0;
  for (std::uint16_t i = 0; i < mNumGenerators && i < mGenerators.size(); ++i) {
    const Dstring label = mGenerators[i]->GetConnLabel();
    mGenSelect->AppendElt(label.c_str(), i);
    if (mRefLabel.length() != 0 && label == mRefLabel) chosen = i;
  }
  if (mGenSelect->GetMaxElts() > 0) mGenSelect->SelectElt(chosen, 0);
  return 0;
}

int DeskewMeasureDlg::OfferReference(ConditionList& conditions) {
  if (mNumGenerators != 0 && mStatus == 2) {
    if (mGenSelect != nullptr) mGenSelect->Enable();
    return FillCBoxGenSelect(conditions);
  }
  if (mGenSelect != nullptr) mGenSelect->Disable();
  return 0;
}

int DeskewMeasureDlg::SetReferenceChannel(ConditionList& conditions) {
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring command;
  if (mNumGenerators == 0) {
    command.sprintf(":%s:SGEN:GLOB:CAL:RCH TRIG", handle.c_str());
  } else {
    const int chosen = mGenSelect != nullptr ? mGenSelect->GetCurElt() : ND_NOT_FOUND;
    const Dstring label = chosen != ND_NOT_FOUND ? Dstring(mGenSelect->GetEltLabel(chosen)) : Dstring("");
    const CConnData* reference = nullptr;
    for (std::uint16_t i = 0; i < mNumGenerators && i < mGenerators.size() && reference == nullptr; ++i)
      if (mGenerators[i]->GetConnLabel() == label) reference = mGenerators[i].get();
    // No generator chosen: the instrument keeps the reference it has.
    if (reference == nullptr) return 0;
    command.sprintf(":%s:SGEN:GLOB:CAL:RCH (@%02d%02d%03d)", handle.c_str(), int(reference->mClockGroup),
                    int(reference->mModule), int(reference->mConnector));
  }
  Dstring answer;
  return FrontdeskInst::Call(command, answer, conditions);
}

void DeskewMeasureDlg::HitPButOk() {
  ConditionList conditions;
  FWBlocker blocker(Scope("HitPButOk").c_str(), conditions);
  if (int result = blocker.Block()) {
    ShowFailure(conditions, result);
    return;
  }
  NDWaitCursor wait;
  const CConnData* conn = Current();
  if (conn == nullptr) return;
  if (mStatus == 2)
    if (int result = SetReferenceChannel(conditions)) {
      ShowFailure(conditions, result);
      return;
    }
  const Dstring handle = FrontdeskInst::GetAppHandle();
  Dstring header;
  header.sprintf(":%s:CGR%u:MOD%u:CONN%u:CAL:%s", handle.c_str(), unsigned(conn->mClockGroup), unsigned(conn->mModule),
                 unsigned(conn->mConnector), mDelay);
  Dstring answer;
  int result = FrontdeskInst::Call(header + ":MEAS", answer, conditions);
  // Every field bound to the connector's delay, its row in the window among them, shows the new value.
  if (result == 0) result = Dte::UpdateDsByName(header, conditions);
  if (result != 0) {
    ShowFailure(conditions, result);
    return;
  }
  Advance();
}
