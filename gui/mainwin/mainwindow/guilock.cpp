// guilock.cpp - while another client holds the instrument the tool windows wait outside the
// visible area, the tool areas show their disabled icons and the lock window tells why
#include "mainwin/lockwin.h"
#include "mainwin/mainwindow.h"
#include "mainwin/mdichild.h"
#include "oikit/ndmdi.h"
#include "oikit/ndwidgets.h"

namespace {

constexpr const char* kToolAreas[] = {"IAreaConnect", "IAreaSequenceForce", "IAreaRun", "IAreaStop"};

// Each enabled icon with its disabled variant.
constexpr MainWinMainWindow::IconId kVariants[][2] = {
    {MainWinMainWindow::kConnectUp, MainWinMainWindow::kConnectUpD},
    {MainWinMainWindow::kConnectDn, MainWinMainWindow::kConnectDnD},
    {MainWinMainWindow::kDisconnectUp, MainWinMainWindow::kDisconnectUpD},
    {MainWinMainWindow::kDisconnectDn, MainWinMainWindow::kDisconnectDnD},
    {MainWinMainWindow::kSeqForceDn, MainWinMainWindow::kSeqForceDnD},
    {MainWinMainWindow::kSeqForceUp, MainWinMainWindow::kSeqForceUpD},
    {MainWinMainWindow::kRunDn, MainWinMainWindow::kRunDnD},
    {MainWinMainWindow::kRunUp, MainWinMainWindow::kRunUpD},
    {MainWinMainWindow::kStopDn, MainWinMainWindow::kStopDnD},
    {MainWinMainWindow::kStopUp, MainWinMainWindow::kStopUpD},
};

// The live box of an initialised window, else the box its resource gives.
NDRect16 BoxOf(const NDWin& window) { return window.IsInitialized() != 0 ? window.GetBox() : window.GetResBox(); }

void PlaceAt(NDWin& window, const NDRect16& box) {
  if (window.IsInitialized() != 0)
    window.SetBox(&box);
  else
    window.SetResBox(&box);
}

}  // namespace

void MainWinMainWindow::SwapAreaIcons(bool disabled) {
  for (const char* name : kToolAreas) {
    NDIArea* area = Area(name);
    if (area == nullptr) continue;
    for (const auto& variant : kVariants)
      if (area->GetIcon() == mIcons[variant[disabled ? 0 : 1]]) {
        area->SetIcon(mIcons[variant[disabled ? 1 : 0]]);
        break;
      }
  }
}

void MainWinMainWindow::NfyGuiLocked() {
  NDMDIArea* area = GetMDIChildArea();
  mChildWasMaximized = 0;
  mLockedChild = nullptr;
  if (area != nullptr && area->GetActive() != nullptr && area->GetActive()->GetState() == nd_winstate::kMaximized) {
    mLockedChild = area->GetActive();
    area->Restore(mLockedChild);
    mChildWasMaximized = 1;
  }
  for (int i = 0; area != nullptr && i < area->GetChildCount(); ++i) {
    auto* child = dynamic_cast<MDIChild*>(area->GetChild(i));
    if (child == nullptr) continue;
    const NDRect16 box = BoxOf(*child);
    child->SetSavedBox(box);
    const NDRect16 away{{static_cast<std::int16_t>(-box.ext.x), static_cast<std::int16_t>(-box.ext.y)}, box.ext};
    PlaceAt(*child, away);
  }
  SwapAreaIcons(true);
  if (mLockWin == nullptr) mLockWin = LockingLockWin::LoadShow();
  EnableUserNfy();
  NfyUpdateTBar();
}

void MainWinMainWindow::NfyGuiUnLocked() {
  if (mLockWin != nullptr) {
    LockingLockWin* lock = mLockWin;
    mLockWin = nullptr;
    lock->Terminate();
    delete lock;
  }
  EnableUserNfy();
  SwapAreaIcons(false);
  NDMDIArea* area = GetMDIChildArea();
  for (int i = 0; area != nullptr && i < area->GetChildCount(); ++i)
    if (auto* child = dynamic_cast<MDIChild*>(area->GetChild(i))) PlaceAt(*child, child->GetSavedBox());
  if (mChildWasMaximized != 0 && mLockedChild != nullptr && area != nullptr) {
    area->Maximize(mLockedChild);
    area->Activate(mLockedChild);
  }
  mChildWasMaximized = 0;
  mLockedChild = nullptr;
  UpdateTBar();
}
