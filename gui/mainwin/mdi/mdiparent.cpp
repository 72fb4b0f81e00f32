// mdiparent.cpp - the frame: the active tool window, command routing, the window list and cycling
#include "mainwin/mdiparent.h"

#include "basetypes/conditionlist.h"
#include "mainwin/mdichild.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/ndtools.h"

namespace {

// The dispatch procedure that the frame's replaced; null while the frame's is not installed.
NDDispatchProc previousDispatch = nullptr;

}  // namespace

MDIParent::MDIParent(const char* module, const char* name) : NDWin(module, name) {
  if (previousDispatch == nullptr) previousDispatch = NDEvent::SetEventDispatchProc(EventDispatcher);
  MDIChild::SetMDIParent(this);
  NDTools::SetMainWindow(this);
  FWBlocker::SetBusyIndicator(this);
  // The display keeps its listeners: this one reaches whichever frame exists when it is told.
  NDMsw::OnClipboardChange(ClipboardChanged);
  mResizeArea = new NDIArea("MDIParent", "ResizeIconArea");
  AddWgtAtIndex(mResizeArea, GetWgtCount());
  UpdateResizeArea();
}

MDIParent::~MDIParent() {
  FWBlocker::SetBusyIndicator(nullptr);
  if (NDTools::GetMainWindow() == this) NDTools::SetMainWindow(nullptr);
  if (MDIChild::GetMDIParent() == this) MDIChild::SetMDIParent(nullptr);
  if (previousDispatch != nullptr) NDEvent::SetEventDispatchProc(previousDispatch);
  previousDispatch = nullptr;
}

void MDIParent::AddMDIChild(MDIChild* child) {
  if (mArea != nullptr && child != nullptr) mArea->AddChild(child);
}

MDIChild* MDIParent::GetCurActiveMDIChild() const {
  if (mArea == nullptr || mArea->GetChildCount() == 0) return nullptr;
  NDWin* top = mArea->GetChild(mArea->GetChildCount() - 1);
  return top->GetState() == nd_winstate::kIconified ? nullptr : dynamic_cast<MDIChild*>(top);
}

std::vector<MDIWinListEntry> MDIParent::GetMDIChildWinList() const {
  std::vector<MDIWinListEntry> list;
  for (int i = 0; mArea != nullptr && i < mArea->GetChildCount(); ++i) {
    auto* child = dynamic_cast<MDIChild*>(mArea->GetChild(i));
    Dstring label;
    if (child != nullptr && child->NfyGetWinListLabel(label) != 0) list.push_back({label, child});
  }
  return list;
}

void MDIParent::PopupNextMDIChild() {
  const std::vector<MDIWinListEntry> list = GetMDIChildWinList();
  if (list.size() < 2) {
    NDMsw::Beep();
    return;
  }
  mArea->Activate(list.front().mWin);
}

int MDIParent::NfyGetMenuItemState(unsigned short) { return 0; }
int MDIParent::NfyItemHit(unsigned short) { return 0; }
void MDIParent::NfyDoMenuUpdate(NDMnu*) {}

void MDIParent::Dispatch(int id) {
  const auto command = static_cast<unsigned short>(id);
  MDIChild* active = GetCurActiveMDIChild();
  if (active != nullptr && active->NfyItemHit(command) != 0) return;
  NfyItemHit(command);
}

void MDIParent::NfySelMenuBar(int id, void* clientData) {
  ConditionList conditions;
  FWBlocker blocker("MDIParent::NfySelMenuBar", conditions);
  blocker.Block();
  if (id != kWindowEntryId) {
    Dispatch(id);
    return;
  }
  if (clientData != nullptr) {
    NDTools::ShowWin(static_cast<NDWin*>(clientData));
    return;
  }
  std::vector<MDIWinListEntry> list = GetMDIChildWinList();
  if (NDWin* chosen = MDIParentWinSelectorLoadProcess(&list)) NDTools::ShowWin(chosen);
}

void MDIParent::NfyTBarItemHit(int id) {
  mToolbarHit = 1;
  Dispatch(id);
  mToolbarHit = 0;
}

void MDIParent::ClipboardChanged() {
  if (MDIParent* frame = MDIChild::GetMDIParent()) frame->UpdatePasteButtons();
}

void MDIParent::NfyFWBlocked() { ++mBlocked; }
void MDIParent::NfyFWUnBlocked() { --mBlocked; }

int MDIParent::EventDispatcher(NDWgt* target, int event, void* data) {
  const auto* record = static_cast<const NDEventRec*>(data);
  constexpr int kKeyDown = 201;
  constexpr int kKey = 203;
  constexpr int kAlt = 0x02;
  constexpr int kMeta = 0x04;
  constexpr int kControl = 0x10;
  constexpr int kTab = 7;
  if (record != nullptr && event == kKeyDown &&
      ((record->modifiers & (kMeta | kControl)) == (kMeta | kControl) || (record->modifiers & kAlt) != 0))
    return 0;
  if (record != nullptr && event == kKey && (record->modifiers & kControl) != 0 && record->key == kTab &&
      MDIChild::GetMDIParent() != nullptr) {
    MDIChild::GetMDIParent()->PopupNextMDIChild();
    return 1;
  }
  return previousDispatch != nullptr ? previousDispatch(target, event, data) : NDEvent::DefDispatch(target, event, data);
}
