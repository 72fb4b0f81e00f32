// mdiarming.cpp - the frame's initialisation: its menu bar's sub-menus ask the frame before they
// open, its menu choices and the MDI area's activation reach the frame
#include "mainwin/mdichild.h"
#include "mainwin/mdiparent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndresources.h"
#include "oikit/ndtbar.h"

namespace {

MDIParent* FrameOf(NDRes* source, int nfy) { return static_cast<MDIParent*>(source->GetNfyHandlerClientData(nfy)); }

int OnMenuUpdate(NDRes* source, int nfy, void* data) {
  FrameOf(source, nfy)->NfyMenuUpdate(static_cast<NDMnu*>(data));
  return 0;
}

int OnMenuSelect(NDRes* source, int nfy, void* data) {
  const auto* info = static_cast<NDMnuSelectInfo*>(data);
  if (info != nullptr) FrameOf(source, nfy)->NfySelMenuBar(info->id, info->clientData);
  return 0;
}

int OnToolSelect(NDRes* source, int nfy, void* data) {
  const auto* info = static_cast<NDTBarSelectInfo*>(data);
  if (info != nullptr) FrameOf(source, nfy)->NfyTBarItemHit(info->id);
  return 0;
}

int OnActiveChanged(NDRes* source, int nfy, void*) {
  FrameOf(source, nfy)->NfyUpdateView();
  return 0;
}

void FindMenuBar(NDWgt* wgt, void* out) {
  auto** bar = static_cast<NDMnuBar**>(out);
  if (*bar == nullptr) *bar = dynamic_cast<NDMnuBar*>(wgt);
}

}  // namespace

void MDIParent::MenuArm(NDMnu* menu) {
  if (menu == nullptr) return;
  menu->SetNfyHandler(NDMnu::kNfyUpdate, OnMenuUpdate, this);
  for (NDMnu::Item& item : menu->Items())
    if (item.submenu != nullptr) MenuArm(item.submenu);
}

void MDIParent::SetWindowMenuId(unsigned short id) {
  mWindowMenuId = id;
  mWindowMenu = nullptr;
  NDMnuBar* bar = nullptr;
  Propagate(FindMenuBar, &bar);
  if (bar == nullptr || bar->GetMenu() == nullptr) return;
  if (NDMnu::Item* item = bar->GetMenu()->FindItem(id)) mWindowMenu = item->submenu;
}

void MDIParent::MenuBarArm() {
  NDMnuBar* bar = nullptr;
  Propagate(FindMenuBar, &bar);
  if (bar == nullptr || bar->GetMenu() == nullptr) return;
  bar->SetNfyHandler(NDMnuBar::kNfySelect, OnMenuSelect, this);
  for (NDMnu::Item& title : bar->GetMenu()->Items()) MenuArm(title.submenu);
}

void MDIParent::NfyUpdateView() {
  NDWin* active = GetCurActiveMDIChild();
  if (mActiveSeen && active == mLastActive) return;
  mActiveSeen = true;
  mLastActive = active;
  NfyUpdateTBar();
}

void MDIParent::NfyInit() {
  NDWin::NfyInit();
  if (mTBar != nullptr) {
    mTBar->Init();
    for (int i = 0; i < mTBar->GetWgtCount(); ++i)
      if (auto* button = dynamic_cast<NDTBut*>(mTBar->GetWgt(i))) mTBar->EnableItem(button->GetId(), 0);
    mTBar->SetNfyHandler(NDTBarArea::kNfySelect, OnToolSelect, this);
  }
  if (mArea != nullptr) mArea->SetNfyHandler(NDMDIArea::kNfyActiveChanged, OnActiveChanged, this);
  NfyUpdateTBar();
  MenuBarArm();
  UpdateResizeArea();
}
