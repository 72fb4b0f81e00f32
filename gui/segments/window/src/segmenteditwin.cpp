// segmenteditwin.cpp - the segment edit window: its descriptor and binding, title, signature,
// menu commands, error navigation, port changes and the close request
#include "segmentwin/segmenteditwin.h"

#include <cstdint>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "mainwin/childwidgets.h"
#include "mainwin/mdiparent.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/portinfo.h"
#include "panelcore/startupchoice.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/vyrsegmentpool.h"

namespace {

constexpr const char* kModule = "dataedit";
constexpr const char* kPortClass = "PDAT";
// Port notices that concern the window: ports added and removed.
constexpr unsigned long kPortEvents = 6;
constexpr int kCloseRequest = 2;
constexpr unsigned short kSave = 104;
constexpr unsigned short kSaveAs = 105;
constexpr int kMenuErrorNumber = 1;

void ShowSegmentWinFailure(int result, int number, ConditionList& conditions) {
  if (result != 0 && result != panelcore::kLockedByOtherClient && result != panelcore::kCancelledByUser)
    FrontdeskInst::ShowErrorDlg(conditions, number);
}

void FrameToolbarUpdate() {
  if (MDIParent* frame = MDIChild::GetMDIParent()) frame->UpdateTBar();
}

void ShowIf(NDWgt* wgt, bool shown) {
  if (!wgt) return;
  if (shown)
    wgt->Show();
  else
    wgt->Hide();
}

}  // namespace

DataeditSegmentEditWin::DataeditSegmentEditWin(const char* module, const char* name) : MDIChild(module, name) {
  SegmentPortSequenceBlockInstanceInfo empty;
  empty.SetPortClass(kPortClass);
  MDIChild::SetInstanceInfo(&empty);
  mGrid = dynamic_cast<SegmentGridManager*>(GetNamedWgt("segEdit"));
  mGotoLabel = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaGotoError"));
  mFirst = dynamic_cast<NDPBut*>(GetNamedWgt("PButFirst"));
  mNext = dynamic_cast<NDPBut*>(GetNamedWgt("PButNext"));
  mPrevious = dynamic_cast<NDPBut*>(GetNamedWgt("PButPrevious"));
  if (mFirst) mFirst->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<DataeditSegmentEditWin, &DataeditSegmentEditWin::HitPButFirst>, this);
  if (mNext) mNext->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<DataeditSegmentEditWin, &DataeditSegmentEditWin::HitPButNext>, this);
  if (mPrevious)
    mPrevious->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<DataeditSegmentEditWin, &DataeditSegmentEditWin::HitPButPrevious>, this);
  CPortInfo::RegisterNotificationRequest(static_cast<void*>(this), _NfyPortInfo, kPortClass, kPortEvents);
  RegisterForRequest(kCloseRequest);
  mLayoutHeight = GetResBox().ext.y;
}

DataeditSegmentEditWin::~DataeditSegmentEditWin() { CPortInfo::UnregisterNotificationRequests(static_cast<void*>(this)); }

NDWin* DataeditSegmentEditWin::LoadProc(InstanceInfo* info) {
  auto* window = new DataeditSegmentEditWin();
  window->SetInstanceInfo(info);
  return window;
}

void DataeditSegmentEditWin::Register() {
  panelcore::SetToolWindow("dataedit.SegmentEditWin", LoadProc, QueryAllPossibleInstances);
  SegmentGridManager::SetToolbarUpdate(FrameToolbarUpdate);
}

SegmentPortSequenceBlockInstanceInfo* DataeditSegmentEditWin::Descriptor() {
  return static_cast<SegmentPortSequenceBlockInstanceInfo*>(MDIChild::GetInstanceInfo());
}

const SegmentPortSequenceBlockInstanceInfo* DataeditSegmentEditWin::Descriptor() const {
  return const_cast<DataeditSegmentEditWin*>(this)->Descriptor();
}

long DataeditSegmentEditWin::GetBlock() const { return long(Descriptor()->GetBlockNum()); }
long DataeditSegmentEditWin::GetPort() const { return long(Descriptor()->GetPortNum()); }
const Dstring& DataeditSegmentEditWin::GetSegmentPath() const { return Descriptor()->GetSegmentName(); }

void DataeditSegmentEditWin::SetInstanceInfo(InstanceInfo* info) {
  if (!info) return;
  SegmentPortSequenceBlockInstanceInfo copy;
  copy.SetInstanceName(info->GetInstanceName());
  copy.SetPortClass(kPortClass);
  copy.SetResBox(info->GetResBox());
  if (const auto* port = dynamic_cast<const PortInstanceInfo*>(info)) {
    copy.SetPortClass(port->GetPortClass());
    copy.SetPortNum(port->GetPortNum());
  }
  if (const auto* segment = dynamic_cast<const SegmentPortInstanceInfo*>(info))
    copy.SetSegmentName(segment->GetSegmentName());
  if (const auto* block = dynamic_cast<const SegmentPortSequenceBlockInstanceInfo*>(info))
    copy.SetBlockNum(block->GetBlockNum());
  MDIChild::SetInstanceInfo(&copy);
  ConditionList conditions;
  HookOn(copy.GetSegmentName(), long(copy.GetBlockNum()), long(copy.GetPortNum()), conditions);
}

void DataeditSegmentEditWin::NfyGetWinSignature(Dstring& signature) {
  Dstring base;
  MDIChild::NfyGetWinSignature(base);
  signature.sprintf("%s@@%lu@@%lu@@%s", base.c_str(), static_cast<unsigned long>(GetBlock()),
                    static_cast<unsigned long>(GetPort()), GetSegmentPath().c_str());
}

int DataeditSegmentEditWin::HookOn(const Dstring& segment, long block, long port, ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentEditWin::HookOn", conditions);
  if (int result = blocker.Block()) return result;
  Descriptor()->SetBlockNum(static_cast<unsigned long>(block));
  Descriptor()->SetPortNum(static_cast<unsigned long>(port));
  if (mGrid) mGrid->SetFocus();
  return OpenSegment(segment, conditions);
}

int DataeditSegmentEditWin::OpenSegment(const Dstring& segment, ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentEditWin::OpenSegment", conditions);
  if (int result = blocker.Block()) return result;
  Dstring path;
  if (int result = VyrSegmentPool::RealPath(segment, path, conditions)) return result;
  const long block = GetBlock(), port = GetPort();
  Dstring label;
  if (block != 0 && port != 0)
    label.sprintf("%s on Block %ld Port %ld", path.c_str(), block, port);
  else if (port != 0)
    label.sprintf("%s on Port %ld", path.c_str(), port);
  else
    label = path;
  Descriptor()->SetInstanceName(label.c_str());
  Descriptor()->SetSegmentName(path);
  if (!mGrid) return 0;
  if (int result = mGrid->HookOn(block, port, path, conditions)) return result;
  mGrid->SetFocus();
  return SetWinTitle(conditions);
}

int DataeditSegmentEditWin::SetWinTitle(ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentEditWin::SetWinTitle", conditions);
  if (int result = blocker.Block()) return result;
  Dstring name;
  if (int result = mGrid ? mGrid->GetSegmentName(GetBlock(), GetPort(), name, conditions) : 0) return result;
  std::string title;
  if (GetPort() != 0) {
    Dstring portName;
    if (int result = CPortInfo::GetPortName(kPortClass, static_cast<unsigned long>(GetPort()), portName, conditions))
      return result;
    NDStrR::Format(title, NDStrR::Load(kModule, "SegmentEditWinPortLabel").c_str(),
                   {name.c_str(), GetPort(), portName.c_str()});
  } else {
    NDStrR::Format(title, NDStrR::Load(kModule, "SegmentEditWinLabel").c_str(), {name.c_str()});
  }
  SetLabel(title.c_str());
  return 0;
}

int DataeditSegmentEditWin::SaveSegment(ConditionList& conditions) {
  return mGrid ? mGrid->SaveSegment(GetBlock(), GetPort(), conditions) : 0;
}

int DataeditSegmentEditWin::NfyGetMenuItemState(unsigned short id) {
  if (mGrid)
    if (const unsigned long state = mGrid->NfyGetMenuItemState(id)) return int(state);
  return int(NfyGetHostItemState(id));
}

unsigned long DataeditSegmentEditWin::NfyGetHostItemState(unsigned short id) {
  if (id == kSave) return mGrid && mGrid->IsDirty() ? menustate::kEnable : menustate::kDisable;
  if (id == kSaveAs) return menustate::kEnable;
  return 0;
}

int DataeditSegmentEditWin::NfyItemHit(unsigned short id) {
  if (mGrid && mGrid->NfyItemHit(id)) return 1;
  return int(NfyHostItemHit(id));
}

void DataeditSegmentEditWin::NfyKeyAccel(NDEventRec* event) {
  MDIChild::NfyKeyAccel(event);
  if (NDWgt::IsKeyHandled() || event == nullptr) return;
  const auto* keys = dynamic_cast<const NDKyLst*>(NDRLib::Find("dataedit", "SegmentEditKeys"));
  const int id = keys ? keys->MatchEvent(*event) : 0;
  if (id == 0) return;
  NDWgt::KeyHandled();
  if (NfyGetMenuItemState(static_cast<unsigned short>(id)) & menustate::kEnable) NfyItemHit(static_cast<unsigned short>(id));
}

unsigned DataeditSegmentEditWin::NfyHostItemHit(unsigned short id) {
  if (id != kSave && id != kSaveAs) return 0;
  ConditionList conditions;
  FWBlocker blocker("DataeditSegmentEditWin::NfyItemHit", conditions);
  int result = blocker.Block();
  if (result == 0) result = id == kSave ? SaveSegment(conditions) : SaveSegmentAs(Dstring(""), conditions);
  ShowSegmentWinFailure(result, kMenuErrorNumber, conditions);
  return 1;
}

int DataeditSegmentEditWin::EnableGotoButtons(ConditionList&) {
  EnableWgtIf(mFirst, mGrid && mGrid->CanMoveToError(ERR_FIRST));
  EnableWgtIf(mNext, mGrid && mGrid->CanMoveToError(ERR_NEXT));
  EnableWgtIf(mPrevious, mGrid && mGrid->CanMoveToError(ERR_PREVIOUS));
  return 0;
}

int DataeditSegmentEditWin::ShowGotoControls(ConditionList& conditions) {
  const bool shown = mGrid && mGrid->CanShowGoto(conditions);
  for (NDWgt* wgt : {static_cast<NDWgt*>(mGotoLabel), static_cast<NDWgt*>(mFirst), static_cast<NDWgt*>(mNext),
                     static_cast<NDWgt*>(mPrevious)})
    ShowIf(wgt, shown);
  return 0;
}

int DataeditSegmentEditWin::_EnableGotoButtons(long, long, void* window, ConditionList& conditions) {
  return static_cast<DataeditSegmentEditWin*>(window)->EnableGotoButtons(conditions);
}

int DataeditSegmentEditWin::_ShowGotoControls(void* window, ConditionList& conditions) {
  return static_cast<DataeditSegmentEditWin*>(window)->ShowGotoControls(conditions);
}

void DataeditSegmentEditWin::MoveToError(int direction) {
  ConditionList conditions;
  FWBlocker blocker("DataeditSegmentEditWin::MoveToError", conditions);
  int result = blocker.Block();
  if (result == 0 && mGrid) result = mGrid->MoveToError(static_cast<ERR_DIR>(direction), conditions);
  if (result != 0 && result != panelcore::kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, result);
}

void DataeditSegmentEditWin::HitPButFirst() { MoveToError(ERR_FIRST); }
void DataeditSegmentEditWin::HitPButNext() { MoveToError(ERR_NEXT); }
void DataeditSegmentEditWin::HitPButPrevious() { MoveToError(ERR_PREVIOUS); }

int DataeditSegmentEditWin::NfyPortInfo(unsigned long, ConditionList& conditions) {
  FWBlocker blocker("DataeditSegmentEditWin::NfyPortInfo", conditions);
  if (int result = blocker.Block()) return result;
  unsigned long ports = 0;
  if (int result = CPortInfo::GetNumPorts(kPortClass, ports, conditions)) return result;
  // A port that is gone leaves the window bound to no port.
  if (GetPort() != 0 && static_cast<unsigned long>(GetPort()) > ports) Descriptor()->SetPortNum(0);
  if (mGrid)
    if (int result = mGrid->HookOn(GetBlock(), GetPort(), GetSegmentPath(), conditions)) return result;
  return SetWinTitle(conditions);
}

int DataeditSegmentEditWin::_NfyPortInfo(void* window, unsigned long events, ConditionList& conditions) {
  return static_cast<DataeditSegmentEditWin*>(window)->NfyPortInfo(events, conditions);
}

void DataeditSegmentEditWin::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("DataeditSegmentEditWin::NfyInit", conditions);
  if (blocker.Block() != 0) {
    MDIChild::NfyInit();
    return;
  }
  if (mGrid) {
    mGrid->SetMoveCursorNfyProc(_EnableGotoButtons, this);
    mGrid->SetCodingNfyProc(_ShowGotoControls, this);
  }
  MDIChild::NfyInit();
  EnableGotoButtons(conditions);
  // An error-marking segment opens on its first error. The controls are judged here too: a
  // segment shown as a parameter sheet has no pattern widget to call the coding procedure.
  if (mGrid && mGrid->CanMoveToError(ERR_FIRST)) mGrid->MoveToError(ERR_FIRST, conditions);
  ShowGotoControls(conditions);
}

void DataeditSegmentEditWin::NfyResize() {
  MDIChild::NfyResize();
  const NDPoint16 extent = GetBox().ext;
  if (mGrid) {
    const NDRect16 box{{0, 0}, extent};
    mGrid->SetBox(&box);
  }
  for (NDWgt* wgt : {static_cast<NDWgt*>(mGotoLabel), static_cast<NDWgt*>(mFirst), static_cast<NDWgt*>(mNext),
                     static_cast<NDWgt*>(mPrevious)}) {
    if (!wgt) continue;
    NDRect16 box = wgt->GetBox();
    box.ori.y = static_cast<std::int16_t>(wgt->GetResBox().ori.y + extent.y - mLayoutHeight);
    wgt->SetBox(&box);
  }
}

void DataeditSegmentEditWin::NfyEnable() {
  MDIChild::NfyEnable();
  for (NDWgt* wgt : {static_cast<NDWgt*>(mGrid), static_cast<NDWgt*>(mFirst), static_cast<NDWgt*>(mNext),
                     static_cast<NDWgt*>(mPrevious)})
    if (wgt) wgt->Enable();
}

void DataeditSegmentEditWin::NfyDisable() {
  MDIChild::NfyDisable();
  for (NDWgt* wgt : {static_cast<NDWgt*>(mGrid), static_cast<NDWgt*>(mFirst), static_cast<NDWgt*>(mNext),
                     static_cast<NDWgt*>(mPrevious)})
    if (wgt) wgt->Disable();
}

bool DataeditSegmentEditWin::MayClose() {
  if (!mGrid || !mGrid->IsDirty()) return true;
  ConditionList conditions;
  FWBlocker blocker("DataeditSegmentEditWin::NfyTerminate", conditions);
  Dstring name;
  int result = blocker.Block();
  if (result == 0) result = mGrid->GetSegmentName(GetBlock(), GetPort(), name, conditions);
  if (result != 0) {
    if (result != panelcore::kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, kMenuErrorNumber);
    return false;
  }
  NDAlrtRequest request{NDAlrtRequest::Kind::Confirm, "", {}};
  NDStrR::Format(request.text, NDStrR::Load(kModule, "StrRSegmentModified").c_str(), {name.c_str()});
  request.info.button1 = nd_answer::kYes;
  request.info.button2 = nd_answer::kNo;
  request.info.button3 = nd_answer::kCancel;
  request.info.defaultButton = nd_answer::kYes;
  const int answer = NDAlrtW::Run(request);
  if (answer == nd_answer::kNo) return true;
  if (answer != nd_answer::kYes) return false;
  result = SaveSegment(conditions);
  ShowSegmentWinFailure(result, kMenuErrorNumber, conditions);
  return result == 0;
}

void DataeditSegmentEditWin::NfyRequest(int request) {
  if (request != kCloseRequest) return;
  if (!MayClose()) {
    RegisterForRequest(kCloseRequest);
    return;
  }
  Terminate();
}
