// mdimenus.cpp - the frame's menus and tool bar: item states from the active tool window or the
// frame, the window list in the window menu, and the paste buttons that follow the clipboard
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "mainwin/mdichild.h"
#include "mainwin/mdiparent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndmswevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndtbar.h"

int MDIParent::ItemState(int id) {
  const auto command = static_cast<unsigned short>(id);
  MDIChild* active = GetCurActiveMDIChild();
  const int state = active != nullptr ? active->NfyGetMenuItemState(command) : 0;
  return state != 0 ? state : NfyGetMenuItemState(command);
}

void MDIParent::NfyMenuUpdate(NDMnu* menu) {
  if (menu == nullptr) return;
  ConditionList conditions;
  FWBlocker blocker("MDIParent::NfyMenuUpdate", conditions);
  blocker.Block();
  const bool windowMenu = menu == mWindowMenu;
  auto& items = menu->Items();
  if (windowMenu)
    items.erase(std::remove_if(items.begin(), items.end(), [](const NDMnu::Item& item) { return item.id == kWindowEntryId; }),
                items.end());
  NfyDoMenuUpdate(menu);
  for (NDMnu::Item& item : items) {
    if (item.submenu != nullptr) {
      item.enabled = true;
      continue;
    }
    const int state = ItemState(item.id);
    if (state == 0) {
      item.enabled = false;
      continue;
    }
    item.enabled = (state & menustate::kDisable) == 0 && (state & menustate::kEnable) != 0;
    if ((state & menustate::kCheck) != 0) item.checked = true;
    if ((state & menustate::kUncheck) != 0) item.checked = false;
  }
  if (!windowMenu) return;
  const bool entriesEnabled = (NfyGetMenuItemState(static_cast<unsigned short>(kWindowEntryId)) & menustate::kEnable) != 0;
  // Listed in the order the windows opened, so that a number keeps naming its window whichever
  // is raised; the active one is checked.
  std::vector<MDIWinListEntry> list = GetMDIChildWinList();
  std::stable_sort(list.begin(), list.end(), [](const MDIWinListEntry& a, const MDIWinListEntry& b) {
    return static_cast<MDIChild*>(a.mWin)->GetOpeningNumber() < static_cast<MDIChild*>(b.mWin)->GetOpeningNumber();
  });
  const MDIChild* active = GetCurActiveMDIChild();
  for (std::size_t i = 0; i < list.size(); ++i) {
    Dstring label;
    void* window = list[i].mWin;
    if (i == kListedWindows) {
      label = "More Windows ...";
      window = nullptr;
    } else {
      label.sprintf("&%zu %s", i + 1, list[i].mLabel.c_str());
    }
    const int index = menu->InsertItem(static_cast<int>(items.size()), kWindowEntryId, label.c_str(), window);
    items[static_cast<std::size_t>(index)].enabled = entriesEnabled;
    items[static_cast<std::size_t>(index)].checked = window != nullptr && window == active;
    if (i == kListedWindows) break;
  }
}

void MDIParent::NfyUpdateTBar() {
  if (mTBar == nullptr) return;
  ConditionList conditions;
  FWBlocker blocker("MDIParent::NfyUpdateTBar", conditions);
  blocker.Block();
  for (int i = 0; i < mTBar->GetWgtCount(); ++i) {
    auto* button = dynamic_cast<NDTBut*>(mTBar->GetWgt(i));
    if (button == nullptr) continue;
    const int state = ItemState(button->GetId());
    const bool enabled = button->IsEnabled() != 0;
    if ((state == 0 || (state & menustate::kDisable) != 0) && enabled)
      mTBar->EnableItem(button->GetId(), 0);
    else if (state != 0 && (state & menustate::kDisable) == 0 && (state & menustate::kEnable) != 0 && !enabled)
      mTBar->EnableItem(button->GetId(), 1);
  }
}

void MDIParent::RegisterPasteButton(NDTBarArea* bar, long id) {
  mPasteButtons.push_back({bar, id});
  UpdatePasteButtons();
}

void MDIParent::UnregisterPasteButton(NDTBarArea* bar, long id) {
  mPasteButtons.erase(std::remove_if(mPasteButtons.begin(), mPasteButtons.end(),
                                     [&](const PasteButton& b) { return b.bar == bar && b.id == id; }),
                      mPasteButtons.end());
}

void MDIParent::UpdatePasteButtons() {
  const int hasText = NDMsw::GetClipboardText().empty() ? 0 : 1;
  for (const PasteButton& button : mPasteButtons) {
    button.bar->EnableItem(static_cast<int>(button.id), hasText);
    button.bar->Invalidate();
  }
}

long MDIParent::hwndNextViewer = 0;
MDIParent::ViewerSend MDIParent::mViewerSend = nullptr;

int MDIParent::ProcessNonOiMswEvent(NDMswEvent* event) {
  if (event == nullptr) return 0;
  const auto passOn = [event] {
    if (hwndNextViewer != 0 && mViewerSend != nullptr) mViewerSend(hwndNextViewer, *event);
  };
  switch (event->message) {
    case nd_msw::kDrawClipboard:
      UpdatePasteButtons();
      if (mTBar != nullptr) mTBar->Invalidate();
      passOn();
      return 1;
    case nd_msw::kChangeCbChain:
      if (event->wParam == hwndNextViewer)
        hwndNextViewer = event->lParam;
      else
        passOn();
      return 1;
    case nd_msw::kDestroy:
      hwndNextViewer = 0;
      return 1;
    default:
      return 0;
  }
}
