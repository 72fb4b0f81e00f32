// loopgrideditwin.cpp - the loop grid editor window: its registry row, signature, menu items
// passed to the grid, the radio buttons and the questions about modified segments at closing
#include "loopgridwin/loopgrideditwin.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "panelcore/vyrdswidgets.h"
#include "sequences/csequence.h"
#include "sequences/loopgrid/loopgridmanager.h"

namespace {

constexpr int kCloseRequest = 2;
constexpr int kErrorNumber = 1;

}  // namespace

LoopGridEditWin::LoopGridEditWin(const char* module, const char* name) : MDIChild(module, name) {
  mGrid = dynamic_cast<LoopGridManager*>(GetNamedWgt("Grid"));
  mPanelCmd = dynamic_cast<NDPanel*>(GetNamedWgt("PanelCmd"));
  mRButCmd0 = dynamic_cast<VyrDsRBut*>(GetNamedWgt("PanelCmd.RButCmd0"));
  mRButCmd1 = dynamic_cast<VyrDsRBut*>(GetNamedWgt("PanelCmd.RButCmd1"));
  if (mRButCmd0) mRButCmd0->SetNfyHandler(NDRBut::kNfyHit, _HitRButCmd0, this);
  if (mRButCmd1) mRButCmd1->SetNfyHandler(NDRBut::kNfyHit, _HitRButCmd1, this);
  RegisterForRequest(kCloseRequest);
}

namespace {

// A radio button's hit to the window's member; the window is the handler's client data.
template <void (LoopGridEditWin::*Member)()>
int WindowNfy(NDRes* source, int nfy) {
  (static_cast<LoopGridEditWin*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}

}  // namespace

int LoopGridEditWin::_HitRButCmd0(NDRes* s, int n, void*) { return WindowNfy<&LoopGridEditWin::HitRButCmd0>(s, n); }
int LoopGridEditWin::_HitRButCmd1(NDRes* s, int n, void*) { return WindowNfy<&LoopGridEditWin::HitRButCmd1>(s, n); }

NDWin* LoopGridEditWin::LoadProc(InstanceInfo* info) {
  auto* window = new LoopGridEditWin();
  if (info) window->SetInstanceInfo(info);
  return window;
}

void LoopGridEditWin::Register() { panelcore::SetToolWindow("LoopGridEdit.Win", LoadProc, nullptr); }

void LoopGridEditWin::NfyGetWinSignature(Dstring& signature) { signature = "LoopGridEdit.Win"; }

int LoopGridEditWin::NfyGetMenuItemState(unsigned short id) {
  return mGrid ? int(mGrid->NfyGetMenuItemState(id)) : 0;
}

int LoopGridEditWin::NfyItemHit(unsigned short id) { return mGrid && mGrid->NfyItemHit(id) ? 1 : 0; }

void LoopGridEditWin::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("LoopGridEditWin::NfyInit", conditions);
  unsigned central = 0;
  if (blocker.Block() == 0 && CPortInfo::HasCentral(central, conditions) == 0) EnableCommands(central, conditions);
  MDIChild::NfyInit();
}

int LoopGridEditWin::EnableCommands(unsigned central, ConditionList& conditions) {
  const Dstring base = Dstring(":") + FrontdeskInst::GetAppHandle();
  int result = 0;
  for (VyrDsRBut* button : {mRButCmd0, mRButCmd1}) {
    if (!button) continue;
    if (!central) {
      button->Disable();
      button->SetIsDisabled(1);
      continue;
    }
    // The second button is bound only when the first was.
    if (result == 0) result = button->SetDsBaseName(base.c_str(), conditions);
    button->SetIsDisabled(0);
  }
  return result;
}

bool LoopGridEditWin::MayClose() {
  ConditionList conditions;
  FWBlocker blocker("LoopGridEditWin::NfyTerminate", conditions);
  const CSequence* sequence = CPortInfo::GetSequence();
  if (!mGrid || !sequence) return true;
  // Whether a cell is modified is known without the instrument: a refused block closes only
  // when nothing would be lost.
  const bool blocked = blocker.Block() != 0;
  const long blocks = std::min(long(sequence->GetNumBlocks()), mGrid->GetNumBlocks());
  const long ports = std::min(long(sequence->GetNumPorts()), mGrid->GetNumPorts());
  for (long b = 1; b <= blocks; ++b)
    for (long p = 1; p <= ports; ++p) {
      if (!mGrid->IsDirty(b, p)) continue;
      if (blocked) return false;
      Dstring name;
      if (int result = mGrid->GetSegmentName(b, p, name, conditions)) {
        if (result != panelcore::kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, kErrorNumber);
        return false;
      }
      NDAlrtRequest request{NDAlrtRequest::Kind::Confirm, "", {}};
      NDStrR::Format(request.text, NDStrR::Load("dataedit", "StrRSegmentModified").c_str(), {name.c_str()});
      request.info.button1 = nd_answer::kYes;
      request.info.button2 = nd_answer::kNo;
      request.info.button3 = nd_answer::kCancel;
      request.info.defaultButton = nd_answer::kYes;
      const int answer = NDAlrtW::Run(request);
      if (answer == nd_answer::kNo) continue;
      if (answer != nd_answer::kYes) return false;
      const int result = mGrid->SaveSegment(b, p, conditions);
      if (result == 0) continue;
      if (result != panelcore::kLockedByOtherClient && result != panelcore::kCancelledByUser)
        FrontdeskInst::ShowErrorDlg(conditions, kErrorNumber);
      return false;
    }
  return true;
}

void LoopGridEditWin::NfyRequest(int request) {
  if (request != kCloseRequest) return;
  if (!MayClose()) {
    RegisterForRequest(kCloseRequest);
    return;
  }
  Terminate();
}
