// errstatewin.cpp - the error-state window: its key and binding, title, memory choice, error
// buttons, enabling and menu
#include "errstatewin/errstatewin.h"

#include <iterator>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "mainwin/childwidgets.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/coresources.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "panelcore/statesources.h"
#include "resultviews/errstategrid.h"
#include "segments/vyrsegmentpool.h"

namespace {

constexpr const char* kPortClass = "PDAT";
// The port notice that concerns the window: a port renamed.
constexpr unsigned long kPortRenamed = 4;
constexpr unsigned short kSaveAs = 105;
constexpr int kMenuErrorNumber = 1;
constexpr const char* kSegmentFormats[] = {"Analyzer/Compare.%lu", "Analyzer/Capture.%lu", "Analyzer/ErrMem.%lu"};

void ShowErrStateFailure(int result, ConditionList& conditions) {
  if (result != 0 && result != panelcore::kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, result);
}

}  // namespace

Dstring ErrStateSegment(unsigned long display, unsigned long port) {
  Dstring segment;
  if (display < std::size(kSegmentFormats)) segment.sprintf(kSegmentFormats[display], port);
  return segment;
}

ErrstateErrStateWin::ErrstateErrStateWin(const char* module, const char* name) : MDIChild(module, name) {
  AnalyzerPortInstanceInfo empty;
  empty.SetPortClass(kPortClass);
  empty.SetDisplay(ERRSTATE_NONE);
  MDIChild::SetInstanceInfo(&empty);
  mGrid = dynamic_cast<ErrStateGridManager*>(GetNamedWgt("segEdit"));
  mFirst = dynamic_cast<NDPBut*>(GetNamedWgt("PButFirst"));
  mNext = dynamic_cast<NDPBut*>(GetNamedWgt("PButNext"));
  mPrevious = dynamic_cast<NDPBut*>(GetNamedWgt("PButPrevious"));
  mMemory = dynamic_cast<NDCBox*>(GetNamedWgt("CBoxMemory"));
  if (mFirst) mFirst->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<ErrstateErrStateWin, &ErrstateErrStateWin::HitPButFirst>, this);
  if (mNext) mNext->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<ErrstateErrStateWin, &ErrstateErrStateWin::HitPButNext>, this);
  if (mPrevious)
    mPrevious->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<ErrstateErrStateWin, &ErrstateErrStateWin::HitPButPrevious>, this);
  if (mMemory)
    mMemory->SetNfyHandler(NDCBox::kNfyEltSelected, CallWindowMember<ErrstateErrStateWin, &ErrstateErrStateWin::EltSelectedCBoxMemory>,
                           this);
  if (CoreSources::mSystemStateDs) CoreSources::mSystemStateDs->RegisterProc(_SysStateUpdate, this);
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, kPortClass, kPortRenamed);
}

ErrstateErrStateWin::~ErrstateErrStateWin() {
  if (CoreSources::mSystemStateDs) CoreSources::mSystemStateDs->UnregisterProc(_SysStateUpdate, this);
  CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this));
}

NDWin* ErrstateErrStateWin::LoadProc(InstanceInfo* info) {
  auto* window = new ErrstateErrStateWin();
  window->SetInstanceInfo(info);
  return window;
}

AnalyzerPortInstanceInfo* ErrstateErrStateWin::Key() {
  return static_cast<AnalyzerPortInstanceInfo*>(MDIChild::GetInstanceInfo());
}

const AnalyzerPortInstanceInfo* ErrstateErrStateWin::Key() const {
  return const_cast<ErrstateErrStateWin*>(this)->Key();
}

unsigned long ErrstateErrStateWin::GetPort() const { return Key()->GetPortNum(); }
unsigned long ErrstateErrStateWin::GetDisplay() const { return Key()->GetDisplay(); }

void ErrstateErrStateWin::NfyGetWinSignature(Dstring& signature) {
  Dstring base;
  MDIChild::NfyGetWinSignature(base);
  signature.sprintf("%s@@%lu@@%lu", base.c_str(), GetPort(), GetDisplay());
}

void ErrstateErrStateWin::SetInstanceInfo(InstanceInfo* info) {
  if (!info) return;
  AnalyzerPortInstanceInfo copy;
  copy.SetInstanceName(info->GetInstanceName());
  copy.SetPortClass(kPortClass);
  copy.SetResBox(info->GetResBox());
  copy.SetDisplay(ERRSTATE_NONE);
  MDIChild::SetInstanceInfo(&copy);
  const auto* key = dynamic_cast<const AnalyzerPortInstanceInfo*>(info);
  if (!key) return;
  ConditionList conditions;
  HookOn(key->GetPortNum(), key->GetDisplay(), conditions);
}

int ErrstateErrStateWin::OpenSegment(const Dstring&, ConditionList&) { return 0; }

int ErrstateErrStateWin::HookOn(unsigned long port, unsigned long display, ConditionList& conditions) {
  FWBlocker blocker("ErrstateErrStateWin::HookOn", conditions);
  if (int result = blocker.Block()) return result;
  Key()->SetPortNum(port);
  if (int result = SetWinTitle(conditions)) return result;
  if (mGrid) mGrid->SetFocus();
  return SetDisplay(display, conditions);
}

int ErrstateErrStateWin::SetWinTitle(ConditionList& conditions) {
  FWBlocker blocker("ErrstateErrStateWin::SetWinTitle", conditions);
  if (int result = blocker.Block()) return result;
  Dstring name;
  const int result = CPortInfo::GetPortName(kPortClass, GetPort(), name, conditions);
  if (result != 0) name = "<unknown>";
  std::string title;
  NDStrR::Format(title, NDStrR::Load("errstate", "ErrStateWinLabel").c_str(), {long(GetPort()), name.c_str()});
  SetLabel(title.c_str());
  return result;
}

int ErrstateErrStateWin::SetDisplay(unsigned long display, ConditionList& conditions) {
  FWBlocker blocker("ErrstateErrStateWin::SetDisplay", conditions);
  if (int result = blocker.Block()) return result;
  if (display == GetDisplay()) return 0;
  const Dstring segment = ErrStateSegment(display, GetPort());
  Key()->SetDisplay(display);
  if (!mGrid) return 0;
  if (int result = mGrid->HookOn(0, long(GetPort()), segment, conditions)) return result;
  if (mMemory && mMemory->IsInitialized()) NDCBoxSelectId(mMemory, int(display));
  return 0;
}

int ErrstateErrStateWin::UpdateCBoxMemory(ConditionList& conditions) {
  FWBlocker blocker("ErrstateErrStateWin::UpdateCBoxMemory", conditions);
  if (int result = blocker.Block()) return result;
  for (unsigned long kind = ERRSTATE_COMPARED; kind <= ERRSTATE_ERRMEM; ++kind) {
    unsigned exists = 0;
    if (int result = VyrSegmentPool::Exists(ErrStateSegment(kind, GetPort()), exists, conditions)) return result;
    if (!exists && mMemory) NDCBoxRemove(mMemory, nullptr, int(kind));
  }
  return 0;
}

int ErrstateErrStateWin::UpdateErrorButtons(ConditionList&) {
  EnableWgtIf(mFirst, mGrid && mGrid->CanMoveToError(ERR_FIRST));
  EnableWgtIf(mNext, mGrid && mGrid->CanMoveToError(ERR_NEXT));
  EnableWgtIf(mPrevious, mGrid && mGrid->CanMoveToError(ERR_PREVIOUS));
  return 0;
}

int ErrstateErrStateWin::_UpdateErrorButtons(long, long, void* window, ConditionList& conditions) {
  return static_cast<ErrstateErrStateWin*>(window)->UpdateErrorButtons(conditions);
}

void ErrstateErrStateWin::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("ErrstateErrStateWin::NfyInit", conditions);
  const int blocked = blocker.Block();
  if (mGrid) mGrid->SetMoveCursorNfyProc(_UpdateErrorButtons, this);
  MDIChild::NfyInit();
  if (blocked != 0) return;
  UpdateErrorButtons(conditions);
  UpdateCBoxMemory(conditions);
  if (mMemory) NDCBoxSelectId(mMemory, int(GetDisplay()));
  if (mGrid && mGrid->CanMoveToError(ERR_FIRST)) mGrid->MoveToError(ERR_FIRST, conditions);
}

void ErrstateErrStateWin::MoveToError(int direction, const char* scope) {
  ConditionList conditions;
  FWBlocker blocker(scope, conditions);
  int result = blocker.Block();
  if (result == 0 && mGrid) result = mGrid->MoveToError(static_cast<ERR_DIR>(direction), conditions);
  ShowErrStateFailure(result, conditions);
}

void ErrstateErrStateWin::HitPButFirst() { MoveToError(ERR_FIRST, "ErrstateErrStateWin::HitPButFirst"); }
void ErrstateErrStateWin::HitPButNext() { MoveToError(ERR_NEXT, "ErrstateErrStateWin::HitPButNext"); }
void ErrstateErrStateWin::HitPButPrevious() { MoveToError(ERR_PREVIOUS, "ErrstateErrStateWin::HitPButPrevious"); }

void ErrstateErrStateWin::EltSelectedCBoxMemory() {
  if (!mMemory || mMemory->GetCurElt() < 0) return;
  ConditionList conditions;
  FWBlocker blocker("ErrstateErrStateWin::EltSelectedCBoxMemory", conditions);
  int result = blocker.Block();
  if (result == 0) {
    NDWaitCursor wait;
    result = SetDisplay(static_cast<unsigned long>(mMemory->GetEltId(mMemory->GetCurElt())), conditions);
  }
  ShowErrStateFailure(result, conditions);
}

void ErrstateErrStateWin::NfyEnable() {
  MDIChild::NfyEnable();
  for (NDWgt* wgt : {static_cast<NDWgt*>(mGrid), static_cast<NDWgt*>(mFirst), static_cast<NDWgt*>(mNext),
                     static_cast<NDWgt*>(mPrevious), static_cast<NDWgt*>(mMemory)})
    if (wgt) wgt->Enable();
}

void ErrstateErrStateWin::NfyDisable() {
  MDIChild::NfyDisable();
  for (NDWgt* wgt : {static_cast<NDWgt*>(mGrid), static_cast<NDWgt*>(mFirst), static_cast<NDWgt*>(mNext),
                     static_cast<NDWgt*>(mPrevious), static_cast<NDWgt*>(mMemory)})
    if (wgt) wgt->Disable();
}

int ErrstateErrStateWin::NfyGetMenuItemState(unsigned short id) {
  if (mGrid)
    if (const unsigned long state = mGrid->NfyGetMenuItemState(id)) return int(state);
  return id == kSaveAs ? int(menustate::kEnable) : 0;
}

int ErrstateErrStateWin::NfyItemHit(unsigned short id) {
  if (mGrid && mGrid->NfyItemHit(id)) return 1;
  if (id != kSaveAs) return 0;
  ConditionList conditions;
  FWBlocker blocker("ErrstateErrStateWin::NfyItemHit", conditions);
  int result = blocker.Block();
  if (result == 0) result = SaveSegmentAs(Dstring(""), conditions);
  if (result != 0 && result != panelcore::kLockedByOtherClient && result != panelcore::kCancelledByUser)
    FrontdeskInst::ShowErrorDlg(conditions, kMenuErrorNumber);
  return 0;
}
