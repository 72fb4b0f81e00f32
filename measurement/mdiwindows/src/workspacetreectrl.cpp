// workspacetreectrl.cpp - the workspace tree: its nodes from the model, the selection both ways,
// renaming by label editing, the measurement menu and its commands, the Edit commands while it has
// the focus, and the expanded flag in the workspace file
#include "mdiwindows/qzWorkspaceTreeCtrl.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mdimeasurement/qzMDI.h"
#include "mdiwindows/qzMDICollectionItem.h"
#include "mfclite/carchive.h"
#include "mfclite/cimagelist.h"
#include "mfclite/commandhelp.h"
#include "winlite/accelerator.h"
#include "winlite/clipboard.h"
#include "winlite/controls.h"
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

// Shows the workspace model as a tree of two levels, a root with the workspace title and one node
// per measurement, and runs commands on the selected node. Nodes hold no pointers: each carries
// its item's index in the model's list, and the root carries -1, which the methods test to leave
// it out. Changes in the model arrive through three observers, while the user's selection goes
// back through OnSelChanged and SelectItemInModel. Keys and menu choices meet in OnCmdMsg, which
// asks IsCommandEnabled before RunCommand acts.
constexpr winlite::DWORD kTreeStyles = 0x2F;
// Function key codes are consecutive, so F2 is one above VK_F1; the Ctrl+F4 entry below counts the
// same way.
constexpr winlite::WPARAM kF2 = winlite::VK_F1 + 1;
// The tree's help context when the help request brings none: the base of resource help contexts
// and the tree's control id.
constexpr std::uintptr_t kTreeHelpContext = 0x20000 + CqzWorkspaceTreeCtrl::kControlId;

// The tree's own keys (table 168).
constexpr winlite::ACCEL kTreeKeys[] = {
    {winlite::FVIRTKEY | winlite::FCONTROL, winlite::VK_F1 + 3, CqzWorkspaceTreeCtrl::kClose},
    {winlite::FVIRTKEY | winlite::FCONTROL, 'S', CqzWorkspaceTreeCtrl::kSave},
    {winlite::FVIRTKEY | winlite::FCONTROL, 'C', CqzWorkspaceTreeCtrl::kCopy},
    {winlite::FVIRTKEY | winlite::FCONTROL, 'V', CqzWorkspaceTreeCtrl::kPaste},
    {winlite::FVIRTKEY, winlite::VK_DELETE, CqzWorkspaceTreeCtrl::kDelete},
    {winlite::FVIRTKEY, kF2, CqzWorkspaceTreeCtrl::kRename},
    {winlite::FVIRTKEY | winlite::FALT, winlite::VK_RETURN, CqzWorkspaceTreeCtrl::kProperties},
};

// Menu 166, sub-menu 0 "Measurements": the tree's commands on a measurement.
struct MenuEntry {
  // An id of 0 marks a separator.
  winlite::UINT id;
  const char* text;
};
constexpr MenuEntry kMeasurementsMenu[] = {
    {CqzWorkspaceTreeCtrl::kOpen, "&Open"},           {CqzWorkspaceTreeCtrl::kClose, "Cl&ose\tCtrl+F4"},
    {CqzWorkspaceTreeCtrl::kSave, "Save\tCtrl+S"},    {0, ""},
    {CqzWorkspaceTreeCtrl::kCut, "Cu&t\tCtrl+X"},     {CqzWorkspaceTreeCtrl::kCopy, "&Copy\tCtrl+C"},
    {CqzWorkspaceTreeCtrl::kPaste, "&Paste\tCtrl+V"}, {CqzWorkspaceTreeCtrl::kDelete, "&Delete\tDel"},
    {CqzWorkspaceTreeCtrl::kRename, "&Rename\tF2"},
    {0, ""},                 {CqzWorkspaceTreeCtrl::kProperties, "P&roperties...\tAlt+Enter"},
};

}  // namespace

// The order of the observers matters, as the body attaches them by index: the first two only move
// the selection, the third answers a change of the item list.
CqzWorkspaceTreeCtrl::CqzWorkspaceTreeCtrl()
    : observers_{Observer(this, &CqzWorkspaceTreeCtrl::SyncSelection), Observer(this, &CqzWorkspaceTreeCtrl::SyncSelection),
                 Observer(this, &CqzWorkspaceTreeCtrl::OnItemsChanged)} {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  model->m_activeMeasurement.Attach(&observers_[0]);
  model->m_selectedItem.Attach(&observers_[1]);
  model->m_items.Attach(&observers_[2]);
}

// The observers detach themselves as they go. A window still there is destroyed by the kit's
// destructor, too late for OnKitMessage to unregister it.
CqzWorkspaceTreeCtrl::~CqzWorkspaceTreeCtrl() {
  if (m_hWnd && HasWorkspaceModel()) GetWorkspaceModel()->UnregisterClipboardHandler(this, m_hWnd);
}

bool CqzWorkspaceTreeCtrl::Create(DWORD style, const RECT& box, HWND parent, UINT id) {
  return SECTreeCtrl::Create(style | kTreeStyles, box, parent, id);
}

// Needs the window from Create. Serialize may have read expanded_ before this, and the first
// Rebuild applies it.
void CqzWorkspaceTreeCtrl::Initialize() {
  images_ = std::make_unique<mfclite::CImageList>();
  // The tree gets a bare pointer, so images_ keeps the list alive. If the bitmap cannot be loaded
  // the tree simply has no images.
  if (images_->Create(kImagesBitmap, kImageSize, 25, winlite::RGB(255, 0, 255))) SetImageList(images_.get());
  Rebuild(expanded_);
  GetWorkspaceModel()->RegisterClipboardHandler(this, m_hWnd);
}

// Builds all nodes anew, which also renews the indices they carry. Call it whenever the model's
// list changes, or nodes would lead to the wrong items.
void CqzWorkspaceTreeCtrl::Rebuild(int expanded) {
  if (GetCount() > 0) DeleteAllItems();
  CqzWorkspaceModel* model = GetWorkspaceModel();
  const std::string title = model->GetTitle();
  // The -1 given here is what marks the root for ItemOfNode, OnEndLabelEdit, OnContextMenu,
  // SelectionIsIdle and CanDelete.
  HTREEITEM root = InsertItem(title.empty() ? "Measurement" : title, 0, 0, nullptr, -1);
  const std::list<CqzMDICollectionItem> items = model->m_items.Value();
  LPARAM index = 0;
  // With three items the nodes carry 0, 1 and 2, the numbers that GetItem takes later.
  for (const CqzMDICollectionItem& item : items) InsertItem(item.m_title, 0, 0, root, index++);
  // Expanding tells OnItemExpanded, which keeps the flag it was given.
  expanded_ = expanded;
  Expand(root, expanded != 0);
  // The selected measurement stays selected, so that the tree's commands still reach it.
  SelectNodeOf(model->m_selectedItem.Value());
}

// Without an active measurement the tree's selection stays as it is.
void CqzWorkspaceTreeCtrl::SyncSelection() {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  if (model->m_activeMeasurement.Value() != nullptr) SelectNodeOf(model->m_selectedItem.Value());
}

// A null item, or one that has no node, leaves the selection alone. Looking at the root's children
// is enough, as Rebuild puts no node deeper.
void CqzWorkspaceTreeCtrl::SelectNodeOf(const CqzMDICollectionItem* item) {
  if (!item) return;
  for (HTREEITEM node = GetChildItem(GetRootItem()); node; node = GetNextSiblingItem(node)) {
    if (GetWorkspaceModel()->GetItem(static_cast<int>(GetItemData(node))) == item) {
      SelectItem(node);
      return;
    }
  }
}

// Gives null for no node and for the root, so callers need one test for both. The index is looked
// up at each call and fits the list as it was at the last Rebuild.
CqzMDICollectionItem* CqzWorkspaceTreeCtrl::ItemOfNode(HTREEITEM node) const {
  if (!node || GetItemData(node) == -1) return nullptr;
  return GetWorkspaceModel()->GetItem(static_cast<int>(GetItemData(node)));
}

IqzMDI* CqzWorkspaceTreeCtrl::MeasurementOfNode(HTREEITEM node) const {
  const CqzMDICollectionItem* item = ItemOfNode(node);
  return item ? item->m_measurement : nullptr;
}

// The flag takes 16 bits in the file and is read back as signed, so a negative value survives: -1
// is written as 0xFFFF and returns as -1, not 65535.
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
  // Only a change made while the tree has the focus counts as the user's. Without this test, a
  // selection set by Rebuild or SyncSelection would be written back into the model. Selecting the
  // root stores null there.
  if (winlite::GetFocus() != m_hWnd) return;
  GetWorkspaceModel()->m_selectedItem.SetValue(ItemOfNode(GetSelectedItem()));
}

void CqzWorkspaceTreeCtrl::OnDoubleClick() {
  CqzMDICollectionItem* item = ItemOfNode(GetSelectedItem());
  if (!item) return;
  item->Activate(true);
  // Activating the item can move the focus to its window; the tree takes it back so that its keys
  // go on working.
  winlite::SetFocus(m_hWnd);
  SelectItemInModel(item);
}

void CqzWorkspaceTreeCtrl::OnItemExpanded(HTREEITEM) {
  // Whichever node was reported, the root's state alone is kept, as 1 or 0.
  if (HTREEITEM root = GetRootItem()) expanded_ = IsExpanded(root) ? 1 : 0;
}

bool CqzWorkspaceTreeCtrl::OnEndLabelEdit(HTREEITEM node, const std::string* text) {
  // The root keeps what was typed until the next rebuild shows the workspace title again.
  if (GetItemData(node) == -1) return true;
  // No text means that the editing was cancelled.
  if (text == nullptr) return false;
  CqzMDICollectionItem* item = ItemOfNode(node);
  // The item decides: the new label stands only if Rename accepts it.
  return item != nullptr && item->Rename(*text);
}

bool CqzWorkspaceTreeCtrl::OnContextMenu(POINT screen) {
  // A request from the keyboard has no mouse position and brings -1, -1 instead.
  const bool keyboard = screen.x == -1 && screen.y == -1;
  if (!keyboard) {
    // Takes the screen position of the client area's corner off the click: with the corner at
    // (100, 50), a click at (130, 90) becomes (30, 40).
    const POINT client{screen.x - winlite::ClientToScreen(m_hWnd, {0, 0}).x, screen.y - winlite::ClientToScreen(m_hWnd, {0, 0}).y};
    UINT flags = 0;
    HTREEITEM node = HitTest(client, &flags);
    // A click beside the label and icons, or on the root, opens no menu and returns false to the
    // caller.
    if (!node || (flags & (otlite::TVHT_ONITEMLABEL | otlite::TVHT_ONITEMICON | otlite::TVHT_ONITEMSTATEICON)) == 0 ||
        GetItemData(node) == -1)
      return false;
    // The menu's commands act on the selected node: the node clicked becomes it, as a left click
    // would make it.
    winlite::SetFocus(m_hWnd);
    SelectItem(node);
    // The model is set directly as well, so that what it holds does not depend on the notice to
    // OnSelChanged.
    SelectItemInModel(ItemOfNode(node));
    ShowMenu(screen);
    return true;
  }
  RECT box = GetClientRect();
  // The middle of the tree is worked out first because GetItemRect writes into box. It remains the
  // place of the menu when nothing is selected or the node has no rectangle.
  POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  if (GetSelectedItem() && GetItemRect(GetSelectedItem(), box, true)) at = {box.left, box.top};
  ShowMenu(winlite::ClientToScreen(m_hWnd, at));
  return true;
}

void CqzWorkspaceTreeCtrl::ShowMenu(POINT screen) {
  // The menu is made anew each time, since which entries are grey depends on the selection and the
  // clipboard at that moment.
  winlite::HMENU menu = winlite::CreatePopupMenu();
  UINT position = 0;
  // A separator must be let through by its id, because IsCommandEnabled answers false for 0 and
  // would grey it.
  for (const MenuEntry& entry : kMeasurementsMenu)
    winlite::InsertMenuCommand(menu, position++, entry.id, entry.text,
                               entry.id == 0 || IsCommandEnabled(entry.id) ? 0 : winlite::MFS_GRAYED);
  // The main window owns the menu, so its choice takes the main frame's command routing.
  winlite::TrackPopupMenuEx(menu, winlite::TPM_LEFTALIGN | winlite::TPM_RIGHTBUTTON, screen.x, screen.y,
                          winlite::GetAncestor(m_hWnd));
  winlite::DestroyMenu(menu);
}

// Decides which commands stop at the tree. A new command needs a case here, in IsCommandEnabled
// and in RunCommand, whose default starts label editing.
bool CqzWorkspaceTreeCtrl::IsTreeCommand(UINT id) {
  switch (id) {
    case kOpen:
    case kClose:
    case kSave:
    case kCut:
    case kCopy:
    case kPaste:
    case kDelete:
    case kRename:
    case kMainRename:
    case kProperties:
      return true;
  }
  return false;
}

// True also when nothing is selected or the item has no measurement, so a caller that needs an
// item must test for it. The root gives false.
bool CqzWorkspaceTreeCtrl::SelectionIsIdle() const {
  const HTREEITEM node = GetSelectedItem();
  if (node && GetItemData(node) == -1) return false;
  const IqzMDI* measurement = MeasurementOfNode(node);
  return !measurement || !measurement->IsBusy();
}

// Stricter than SelectionIsIdle: true guarantees an item with a measurement, which RunCommand
// relies on for close, save and properties.
bool CqzWorkspaceTreeCtrl::SelectionIsOpenAndIdle() const {
  const CqzMDICollectionItem* item = ItemOfNode(GetSelectedItem());
  return item && item->m_open && item->m_measurement && !item->m_measurement->IsBusy();
}

bool CqzWorkspaceTreeCtrl::IsCommandEnabled(UINT id) const {
  // CanCopy, CanPaste and CanDelete are not const, hence the cast; their bodies assign none of the
  // tree's fields.
  auto* self = const_cast<CqzWorkspaceTreeCtrl*>(this);
  switch (id) {
    case kOpen:
      // Open is offered even without an item; RunCommand then returns without doing anything.
      return true;
    case kClose:
    case kSave:
    case kProperties:
      return SelectionIsOpenAndIdle();
    case kCut:
      return SelectionIsIdle();
    case kCopy:
      return self->CanCopy();
    case kPaste:
      return self->CanPaste();
    case kDelete:
      return self->CanDelete();
    case kRename:
    case kMainRename:
      // Renaming needs more than an idle selection, since that is true for no item too; and the
      // label can be edited only while the tree is visible.
      return ItemOfNode(GetSelectedItem()) != nullptr && SelectionIsIdle() && winlite::IsWindowVisible(m_hWnd);
  }
  return false;
}

bool CqzWorkspaceTreeCtrl::OnCmdMsg(UINT id) {
  if (!IsTreeCommand(id)) return false;
  // A tree command that is disabled still returns true, so it is used up here and not offered
  // elsewhere.
  if (IsCommandEnabled(id)) RunCommand(id);
  return true;
}

// Call it only after IsCommandEnabled has agreed: close, save and properties use the item and its
// measurement without a test.
void CqzWorkspaceTreeCtrl::RunCommand(UINT id) {
  CqzMDICollectionItem* item = ItemOfNode(GetSelectedItem());
  CqzWorkspaceModel* model = GetWorkspaceModel();
  switch (id) {
    case kOpen:
      if (!item) return;
      item->Activate(true);
      break;
    case kClose:
      item->m_measurement->Close();
      break;
    case kSave:
      item->m_measurement->Save();
      break;
    case kProperties:
      item->m_measurement->ShowProperties();
      break;
    case kCut:
      // With no item, or when Cut reports failure, the model's selection is not touched.
      if (!item || !item->Cut(model->m_clipboardFormat, true)) return;
      // A removed item leaves no selection behind.
      SelectItemInModel(item);
      return;
    case kCopy:
      Copy();
      return;
    case kPaste:
      Paste();
      return;
    case kDelete:
      Delete();
      return;
    default:
      // Both rename ids come here, the tree's own and the main menu's.
      EditLabel(GetSelectedItem());
      return;
  }
  // Open, close, save and properties end here and give the focus back to the tree; the other
  // commands have returned by now.
  winlite::SetFocus(m_hWnd);
}

// Compares addresses only and never looks into the item, so it may be called with a pointer whose
// item has just been removed. Such a pointer matches nothing and the model keeps its selection.
void CqzWorkspaceTreeCtrl::SelectItemInModel(CqzMDICollectionItem* item) {
  CqzWorkspaceModel* model = GetWorkspaceModel();
  for (CqzMDICollectionItem& held : model->m_items.Value()) {
    if (&held != item) continue;
    model->m_selectedItem.SetValue(item);
    return;
  }
}

bool CqzWorkspaceTreeCtrl::CanCopy() { return SelectionIsIdle(); }

// While a label is edited its edit window has the text: the Edit commands go to that text and
// leave the measurement alone.
bool CqzWorkspaceTreeCtrl::Copy() {
  if (const winlite::HWND edit = GetEditControl()) {
    winlite::SendMessage(edit, winlite::WM_COPY, 0, 0);
    return true;
  }
  CqzMDICollectionItem* item = ItemOfNode(GetSelectedItem());
  // Nothing to copy counts as success.
  if (!item) return true;
  const bool copied = item->Copy(GetWorkspaceModel()->m_clipboardFormat, true);
  SelectItemInModel(item);
  return copied;
}

bool CqzWorkspaceTreeCtrl::CanPaste() {
  // The format asked for must fit what Paste will do: text for an open label editor, a measurement
  // otherwise.
  const winlite::UINT format = GetEditControl() ? winlite::CF_TEXT : GetWorkspaceModel()->m_clipboardFormat;
  return winlite::IsClipboardFormatAvailable(format);
}

bool CqzWorkspaceTreeCtrl::Paste() {
  if (const winlite::HWND edit = GetEditControl()) {
    winlite::SendMessage(edit, winlite::WM_PASTE, 0, 0);
    return true;
  }
  const bool pasted = GetWorkspaceModel()->PasteMeasurement(GetWorkspaceModel()->m_clipboardFormat) != nullptr;
  // The focus returns to the tree whether or not a measurement was pasted.
  winlite::SetFocus(m_hWnd);
  return pasted;
}

bool CqzWorkspaceTreeCtrl::CanDelete() {
  const HTREEITEM node = GetSelectedItem();
  if (node && GetItemData(node) == -1) return false;
  // While a label is edited only its text is at stake, so a busy measurement does not disable the
  // command.
  return GetEditControl() || SelectionIsIdle();
}

bool CqzWorkspaceTreeCtrl::Delete() {
  if (const winlite::HWND edit = GetEditControl()) {
    winlite::DWORD first = 0, end = 0;
    winlite::SendMessage(edit, winlite::EM_GETSEL, reinterpret_cast<winlite::WPARAM>(&first),
                         reinterpret_cast<winlite::LPARAM>(&end));
    // Delete as the Del key does: without a selection, the character after the caret (all the
    // bytes of its UTF-8 sequence).
    if (first == end) {
      const std::string text = winlite::GetWindowText(edit);
      // Steps over one character by its bytes. In "aéb" the é takes bytes 1 and 2; with the caret
      // at 1, next starts at 2, finds the continuation byte 0xA9 (0xA9 & 0xC0 is 0x80) and moves
      // to 3, so bytes 1 to 3 are selected.
      std::size_t next = end + 1;
      while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
      winlite::SendMessage(edit, winlite::EM_SETSEL, end, static_cast<winlite::LPARAM>(next));
      winlite::SendMessage(edit, winlite::EM_SCROLLCARET, 0, 0);
    }
    // Removes the user's selection or the one just made.
    winlite::SendMessage(edit, winlite::WM_CLEAR, 0, 0);
    return true;
  }
  if (CqzMDICollectionItem* item = ItemOfNode(GetSelectedItem())) GetWorkspaceModel()->RemoveItem(item);
  return true;
}

bool CqzWorkspaceTreeCtrl::TranslateKey(const winlite::MSG& msg) {
  // Keys typed into the label editor carry that window's handle and are not taken here, so Del and
  // Ctrl+C keep their meaning in the text.
  return msg.hwnd == m_hWnd && winlite::TranslateAccelerator(m_hWnd, kTreeKeys, static_cast<int>(std::size(kTreeKeys)), msg);
}

bool CqzWorkspaceTreeCtrl::OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Keys held with Alt arrive as WM_SYSKEYDOWN, so Alt+Enter needs the second message. A key found
  // in the table comes back as WM_COMMAND with lParam 0, handled just below.
  if ((message == winlite::WM_KEYDOWN || message == winlite::WM_SYSKEYDOWN) && TranslateKey({m_hWnd, message, wParam, lParam}))
    return true;
  // Commands from the tree's keys; notices of its own controls carry their window.
  if (message == winlite::WM_COMMAND && lParam == 0) return OnCmdMsg(winlite::LOWORD(wParam));
  if (message == mfclite::WM_COMMANDHELP) {
    // A help request with a context of its own keeps it. The message counts as handled even when
    // there is no main frame to show the help.
    if (HasMainFrame()) GetMainFrame()->WinHelp(lParam ? static_cast<std::uintptr_t>(lParam) : kTreeHelpContext,
                                                CqzTavMainFrame::kHelpContext);
    result = 1;
    return true;
  }
  // Unregistering must happen while the window handle is still valid. The message then goes on to
  // the base class.
  if (message == winlite::WM_DESTROY && HasWorkspaceModel()) GetWorkspaceModel()->UnregisterClipboardHandler(this, m_hWnd);
  return SECTreeCtrl::OnKitMessage(message, wParam, lParam, result);
}
