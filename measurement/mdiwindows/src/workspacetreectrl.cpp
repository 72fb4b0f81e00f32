// workspacetreectrl.cpp - the workspace tree: its nodes from the model, the selection both ways,
// renaming by label editing, the measurement menu and the expanded flag in the workspace file
#include "mdiwindows/qzWorkspaceTreeCtrl.h"

#include <cstdint>
#include <string>

#include "framework/qzTavGlobals.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mfclite/carchive.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

using otlite::HTREEITEM;
using winlite::DWORD;
using winlite::HWND;
using winlite::LPARAM;
using winlite::LRESULT;
using winlite::POINT;
using winlite::RECT;
using winlite::UINT;
using winlite::WPARAM;
using Observer = NqzTools::CqzObserverImpl<CqzWorkspaceTreeCtrl>;

constexpr winlite::DWORD kTreeStyles = 0x2F;
constexpr winlite::WPARAM kF2 = winlite::VK_F1 + 1;

// Menu 166, sub-menu 0 "Measurements": the tree's commands on a measurement.
struct MenuEntry {
  winlite::UINT id;
  const char* text;
};
constexpr MenuEntry kMeasurementsMenu[] = {
    {32817, "&Open"},        {32818, "Cl&ose\tCtrl-F4"},  {32819, "Save\tCtrl+S"},
    {0, ""},                 {32832, "Cu&t\tCtrl+X"},     {32821, "&Copy\tCtrl+C"},
    {32822, "&Paste\tCtrl+V"}, {32823, "&Delete\tDel"},   {CqzWorkspaceTreeCtrl::kRename, "&Rename\tF2"},
    {0, ""},                 {32820, "P&roperties...\tAlt-Enter"},
};

}  // namespace

CqzWorkspaceTreeCtrl::CqzWorkspaceTreeCtrl()
    : observers_{Observer(this, &CqzWorkspaceTreeCtrl::SyncSelection), Observer(this, &CqzWorkspaceTreeCtrl::SyncSelection),
                 Observer(this, &CqzWorkspaceTreeCtrl::OnItemsChanged)} {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  model->m_activeMeasurement.Attach(&observers_[0]);
  model->m_selectedItem.Attach(&observers_[1]);
  model->m_items.Attach(&observers_[2]);
}

// The observers detach themselves as they go.
CqzWorkspaceTreeCtrl::~CqzWorkspaceTreeCtrl() = default;

bool CqzWorkspaceTreeCtrl::Create(DWORD style, const RECT& box, HWND parent, UINT id) {
  return SECTreeCtrl::Create(style | kTreeStyles, box, parent, id);
}

void CqzWorkspaceTreeCtrl::Initialize() { Rebuild(expanded_); }

void CqzWorkspaceTreeCtrl::Rebuild(int expanded) {
  if (GetCount() > 0) DeleteAllItems();
  CqzWorkspaceModel* model = GetWorkspaceModel();
  const std::string title = model->GetTitle();
  HTREEITEM root = InsertItem(title.empty() ? "Measurement" : title, 0, 0, nullptr, -1);
  const std::list<CqzMDICollectionItem> items = model->m_items.Value();
  LPARAM index = 0;
  for (const CqzMDICollectionItem& item : items) InsertItem(item.m_title, 0, 0, root, index++);
  // Expanding tells OnItemExpanded, which keeps the flag it was given.
  expanded_ = expanded;
  Expand(root, expanded != 0);
}

void CqzWorkspaceTreeCtrl::SyncSelection() {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  if (model->m_activeMeasurement.Value() == nullptr) return;
  for (HTREEITEM node = GetChildItem(GetRootItem()); node; node = GetNextSiblingItem(node)) {
    if (model->GetItem(static_cast<int>(GetItemData(node))) == model->m_selectedItem.Value()) {
      SelectItem(node);
      return;
    }
  }
}

CqzMDICollectionItem* CqzWorkspaceTreeCtrl::ItemOfNode(HTREEITEM node) const {
  if (!node || GetItemData(node) == -1) return nullptr;
  return GetWorkspaceModel()->GetItem(static_cast<int>(GetItemData(node)));
}

void CqzWorkspaceTreeCtrl::Serialize(mfclite::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << static_cast<std::uint16_t>(expanded_ & 0xFFFF);
  } else {
    std::uint16_t flag = 0;
    archive >> flag;
    expanded_ = static_cast<std::int16_t>(flag);
  }
}

void CqzWorkspaceTreeCtrl::OnSelChanged() {
  if (winlite::GetFocus() != m_hWnd) return;
  GetWorkspaceModel()->m_selectedItem.SetValue(ItemOfNode(GetSelectedItem()));
}

void CqzWorkspaceTreeCtrl::OnItemExpanded(HTREEITEM) {
  if (HTREEITEM root = GetRootItem()) expanded_ = IsExpanded(root) ? 1 : 0;
}

bool CqzWorkspaceTreeCtrl::OnEndLabelEdit(HTREEITEM node, const std::string* text) {
  // The root keeps what was typed until the next rebuild shows the workspace title again.
  if (GetItemData(node) == -1) return true;
  if (text == nullptr) return false;
  CqzMDICollectionItem* item = ItemOfNode(node);
  return item != nullptr && item->Rename(*text);
}

bool CqzWorkspaceTreeCtrl::OnContextMenu(POINT screen) {
  const bool keyboard = screen.x == -1 && screen.y == -1;
  if (!keyboard) {
    const POINT client{screen.x - winlite::ClientToScreen(m_hWnd, {0, 0}).x, screen.y - winlite::ClientToScreen(m_hWnd, {0, 0}).y};
    UINT flags = 0;
    HTREEITEM node = HitTest(client, &flags);
    if (!node || (flags & (otlite::TVHT_ONITEMLABEL | otlite::TVHT_ONITEMICON | otlite::TVHT_ONITEMSTATEICON)) == 0 ||
        GetItemData(node) == -1)
      return false;
    ShowMenu(screen);
    return true;
  }
  RECT box = GetClientRect();
  POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  if (GetSelectedItem() && GetItemRect(GetSelectedItem(), box, true)) at = {box.left, box.top};
  ShowMenu(winlite::ClientToScreen(m_hWnd, at));
  return true;
}

void CqzWorkspaceTreeCtrl::ShowMenu(POINT screen) {
  winlite::HMENU menu = winlite::CreatePopupMenu();
  UINT position = 0;
  for (const MenuEntry& entry : kMeasurementsMenu) {
    std::string text = entry.text;
    winlite::MENUITEMINFO item;
    item.fMask = winlite::MIIM_ID | winlite::MIIM_TYPE | winlite::MIIM_STATE;
    item.fType = entry.id == 0 ? winlite::MFT_SEPARATOR : winlite::MFT_STRING;
    item.fState = entry.id == 0 || IsCommandEnabled(entry.id) ? 0 : winlite::MFS_GRAYED;
    item.wID = entry.id;
    item.dwTypeData = text.data();
    winlite::InsertMenuItem(menu, position++, true, &item);
  }
  // The main window owns the menu, so its choice takes the main frame's command routing.
  winlite::TrackPopupMenuEx(menu, winlite::TPM_LEFTALIGN | winlite::TPM_RIGHTBUTTON, screen.x, screen.y,
                          winlite::GetAncestor(m_hWnd));
  winlite::DestroyMenu(menu);
}

bool CqzWorkspaceTreeCtrl::IsTreeCommand(UINT id) { return id == kRename || id == kMainRename; }

bool CqzWorkspaceTreeCtrl::IsCommandEnabled(UINT id) const {
  if (!IsTreeCommand(id)) return false;
  // An open measurement is renamed by its own window.
  const CqzMDICollectionItem* item = ItemOfNode(GetSelectedItem());
  return item != nullptr && item->m_measurement == nullptr && winlite::IsWindowVisible(m_hWnd);
}

bool CqzWorkspaceTreeCtrl::OnCmdMsg(UINT id) {
  if (!IsTreeCommand(id)) return false;
  if (IsCommandEnabled(id)) EditLabel(GetSelectedItem());
  return true;
}

bool CqzWorkspaceTreeCtrl::OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == winlite::WM_KEYDOWN && wParam == kF2) return OnCmdMsg(kRename);
  return SECTreeCtrl::OnKitMessage(message, wParam, lParam, result);
}
