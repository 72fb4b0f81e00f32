// sectreectrl.cpp - the kit's tree control: its nodes, rows, painting, mouse and label edit
#include "otlite/sectreectrl.h"

#include <algorithm>

#include "mfclite/cimagelist.h"
#include "winlite/colorref.h"
#include "winlite/controls.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/subclass.h"
#include "winlite/window.h"

namespace otlite {

using namespace winlite;

struct SECTreeNode {
  std::string text;
  int image = 0;
  int selectedImage = 0;
  LPARAM data = 0;
  bool expanded = false;
  SECTreeNode* parent = nullptr;
  std::vector<std::unique_ptr<SECTreeNode>> children;
};

namespace {

constexpr int kTextGap = 3;
constexpr std::uintptr_t kEditTimer = 1;

// The node after this one among its siblings.
HTREEITEM NextIn(const std::vector<std::unique_ptr<SECTreeNode>>& siblings, HTREEITEM node) {
  for (std::size_t index = 0; index + 1 < siblings.size(); ++index)
    if (siblings[index].get() == node) return siblings[index + 1].get();
  return nullptr;
}

}  // namespace

SECTreeCtrl::SECTreeCtrl() = default;

SECTreeCtrl::~SECTreeCtrl() {
  if (m_hWnd) DestroyWindow(Detach());
}

bool SECTreeCtrl::Create(DWORD style, const RECT& box, HWND parent, UINT id) {
  RegisterClass({kTreeCtrlClass, &SECWnd::KitProc, GetSysColor(COLOR_WINDOW)});
  HWND hwnd = CreateWindow(kTreeCtrlClass, "", style | WS_CHILD, box, parent, static_cast<int>(id));
  return hwnd != nullptr && Attach(hwnd);
}

HTREEITEM SECTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent, LPARAM data) {
  auto node = std::make_unique<SECTreeNode>();
  node->text = text;
  node->image = image;
  node->selectedImage = selectedImage;
  node->data = data;
  node->parent = parent;
  HTREEITEM inserted = node.get();
  (parent ? parent->children : top_).push_back(std::move(node));
  Invalidate();
  return inserted;
}

void SECTreeCtrl::DeleteAllItems() {
  if (edit_) EndLabelEdit(false);
  winlite::KillTimer(m_hWnd, kEditTimer);
  pendingEdit_ = nullptr;
  selected_ = nullptr;
  top_.clear();
  ++clears_;
  Invalidate();
}

int SECTreeCtrl::GetCount() const { return static_cast<int>(AllRows().size()); }
HTREEITEM SECTreeCtrl::GetRootItem() const { return top_.empty() ? nullptr : top_.front().get(); }
HTREEITEM SECTreeCtrl::GetChildItem(HTREEITEM node) const {
  return node && !node->children.empty() ? node->children.front().get() : nullptr;
}
HTREEITEM SECTreeCtrl::GetNextSiblingItem(HTREEITEM node) const {
  return node ? NextIn(node->parent ? node->parent->children : top_, node) : nullptr;
}
HTREEITEM SECTreeCtrl::GetParentItem(HTREEITEM node) const { return node ? node->parent : nullptr; }
std::string SECTreeCtrl::GetItemText(HTREEITEM node) const { return node ? node->text : std::string(); }
void SECTreeCtrl::SetItemText(HTREEITEM node, const std::string& text) {
  if (!node) return;
  node->text = text;
  Invalidate();
}
LPARAM SECTreeCtrl::GetItemData(HTREEITEM node) const { return node ? node->data : 0; }
int SECTreeCtrl::GetItemImage(HTREEITEM node) const { return node ? node->image : -1; }

mfclite::CImageList* SECTreeCtrl::SetImageList(mfclite::CImageList* images) {
  mfclite::CImageList* replaced = images_;
  images_ = images;
  Invalidate();
  return replaced;
}

void SECTreeCtrl::SelectItem(HTREEITEM node) {
  if (node == selected_) return;
  selected_ = node;
  Invalidate();
  OnSelChanged();
}

void SECTreeCtrl::Expand(HTREEITEM node, bool expand) {
  if (!node || node->expanded == expand) return;
  node->expanded = expand;
  // A collapsed node's descendants cannot stay selected.
  for (HTREEITEM up = selected_ ? selected_->parent : nullptr; !expand && up; up = up->parent)
    if (up == node) SelectItem(node);
  Invalidate();
  OnItemExpanded(node);
}

bool SECTreeCtrl::IsExpanded(HTREEITEM node) const { return node && node->expanded; }

std::vector<SECTreeCtrl::Row> SECTreeCtrl::Rows(bool shownOnly) const {
  std::vector<Row> rows;
  struct Walker {
    std::vector<Row>& rows;
    bool shownOnly;
    void Walk(const std::vector<std::unique_ptr<SECTreeNode>>& nodes, int depth) {
      for (const auto& node : nodes) {
        rows.push_back({node.get(), depth});
        if (node->expanded || !shownOnly) Walk(node->children, depth + 1);
      }
    }
  } walker{rows, shownOnly};
  walker.Walk(top_, 0);
  return rows;
}

bool SECTreeCtrl::GetItemRect(HTREEITEM node, RECT& box, bool textOnly) const {
  const std::vector<Row> rows = ShownRows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (rows[index].node != node) continue;
    const int top = static_cast<int>(index) * kRowHeight;
    box = {0, top, GetClientRect().right, top + kRowHeight};
    if (textOnly) {
      const int left = (rows[index].depth + 1) * kIndent + kImageSize + kTextGap;
      // Measured with the font the paint draws in, so that the selection's box holds the label.
      box = {left, top, left + GetTextExtent(GetWindowFont(m_hWnd), node->text).x + 2 * kTextGap, top + kRowHeight};
    }
    return true;
  }
  return false;
}

HTREEITEM SECTreeCtrl::HitTest(POINT client, UINT* flags) const {
  const std::vector<Row> rows = ShownRows();
  const int index = client.y < 0 ? -1 : client.y / kRowHeight;
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    if (flags) *flags = TVHT_NOWHERE;
    return nullptr;
  }
  const Row& row = rows[static_cast<std::size_t>(index)];
  RECT text;
  GetItemRect(row.node, text, true);
  const int button = row.depth * kIndent, image = (row.depth + 1) * kIndent;
  UINT where = TVHT_ONITEMRIGHT;
  if (client.x < button)
    where = TVHT_ONITEMINDENT;
  else if (client.x < image)
    where = row.node->children.empty() ? TVHT_ONITEMINDENT : TVHT_ONITEMBUTTON;
  else if (client.x < text.left)
    where = TVHT_ONITEMICON;
  else if (client.x < text.right)
    where = TVHT_ONITEMLABEL;
  if (flags) *flags = where;
  return row.node;
}

void SECTreeCtrl::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  const RECT client = GetClientRect();
  FillRect(dc, client, GetSysColor(COLOR_WINDOW));
  const std::vector<Row> rows = ShownRows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const Row& row = rows[index];
    const int top = static_cast<int>(index) * kRowHeight;
    if (!row.node->children.empty()) {
      const RECT box{row.depth * kIndent + 3, top + 4, row.depth * kIndent + 12, top + 13};
      FrameRect(dc, box, GetSysColor(COLOR_BTNSHADOW));
      DrawLine(dc, {box.left + 2, top + 8}, {box.right - 2, top + 8}, GetSysColor(COLOR_WINDOWTEXT));
      if (!row.node->expanded) DrawLine(dc, {box.left + 4, box.top + 2}, {box.left + 4, box.bottom - 2}, GetSysColor(COLOR_WINDOWTEXT));
    }
    const int image = (row.depth + 1) * kIndent;
    if (!images_ || !images_->Draw(dc, row.node->image, {image, top + (kRowHeight - kImageSize) / 2},
                                   ColorRef(GetSysColor(COLOR_WINDOW))))
      FrameRect(dc, {image + 2, top + 2, image + kImageSize - 2, top + kRowHeight - 2}, GetSysColor(COLOR_BTNSHADOW));
    RECT text;
    GetItemRect(row.node, text, true);
    const bool selected = row.node == selected_;
    if (selected) FillRect(dc, text, GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawText(dc, row.node->text, {text.left + kTextGap, text.top, client.right, text.bottom},
             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  EndPaint(m_hWnd);
}

void SECTreeCtrl::OnButtonDown(POINT at) {
  const bool hadFocus = GetFocus() == m_hWnd;
  SetFocus(m_hWnd);
  winlite::KillTimer(m_hWnd, kEditTimer);
  pendingEdit_ = nullptr;
  UINT flags = 0;
  HTREEITEM node = HitTest(at, &flags);
  if (!node) return;
  if (flags & TVHT_ONITEMBUTTON) {
    Expand(node, !node->expanded);
    return;
  }
  // A second look at the selected label asks for an edit, unless a double click follows.
  if (hadFocus && node == selected_ && (flags & TVHT_ONITEMLABEL) && (GetStyle(m_hWnd) & TVS_EDITLABELS)) {
    pendingEdit_ = node;
    winlite::SetTimer(m_hWnd, kEditTimer, kEditDelayMs);
  }
  SelectItem(node);
}

void SECTreeCtrl::OnEditTimer() {
  winlite::KillTimer(m_hWnd, kEditTimer);
  HTREEITEM node = pendingEdit_;
  pendingEdit_ = nullptr;
  if (node && node == selected_ && !edit_) EditLabel(node);
}

bool SECTreeCtrl::OnKey(WPARAM key, LPARAM state) {
  if (key == WPARAM(VK_F1 + 9) && (state & MK_SHIFT)) {
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(-1, -1));
    return true;
  }
  const std::vector<Row> rows = ShownRows();
  std::size_t at = 0;
  while (at < rows.size() && rows[at].node != selected_) ++at;
  const bool found = at < rows.size();
  switch (key) {
    case VK_UP:
      if (found && at > 0) SelectItem(rows[at - 1].node);
      return true;
    case VK_DOWN:
      if (!found && !rows.empty()) SelectItem(rows.front().node);
      if (found && at + 1 < rows.size()) SelectItem(rows[at + 1].node);
      return true;
    case VK_LEFT:
      if (found && selected_->expanded)
        Expand(selected_, false);
      else if (found && selected_->parent)
        SelectItem(selected_->parent);
      return true;
    case VK_RIGHT:
      if (found && !selected_->children.empty()) Expand(selected_, true);
      return true;
    default:
      return false;
  }
}

HWND SECTreeCtrl::EditLabel(HTREEITEM node) {
  if (edit_) EndLabelEdit(true);
  RECT box;
  if (!node || !GetItemRect(node, box, true)) return nullptr;
  box.right = std::max(box.right + 2 * kIndent, GetClientRect().right);
  edit_ = CreateWindow(WC_EDIT, node->text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, box, m_hWnd, 1);
  if (!edit_) return nullptr;
  editing_ = node;
  SetWindowData(edit_, this);
  editProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&SECTreeCtrl::EditProc)));
  SetFocus(edit_);
  winlite::SendMessage(edit_, EM_SETSEL, 0, -1);
  return edit_;
}

void SECTreeCtrl::EndLabelEdit(bool keepText) {
  const HWND edit = edit_;
  HTREEITEM node = editing_;
  if (!edit) return;
  // Cleared first: destroying the edit takes its focus, which would end the edit again.
  edit_ = nullptr;
  editing_ = nullptr;
  const std::string text = winlite::GetWindowText(edit);
  if (GetFocus() == edit) SetFocus(m_hWnd);
  SetWindowData(edit, nullptr);
  DestroyWindow(edit);
  // The hook may rebuild the tree; the text goes to the node only if the tree was not cleared.
  const unsigned clears = clears_;
  if (OnEndLabelEdit(node, keepText ? &text : nullptr) && keepText && clears_ == clears) SetItemText(node, text);
  Invalidate();
}

LRESULT SECTreeCtrl::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* tree = static_cast<SECTreeCtrl*>(GetWindowData(hwnd));
  if (!tree || tree->edit_ != hwnd) return winlite::DefWindowProc(hwnd, message, wParam, lParam);
  const WNDPROC proc = tree->editProc_;
  if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
    tree->EndLabelEdit(wParam == VK_RETURN);
    return 0;
  }
  if (message == WM_KILLFOCUS) {
    const LRESULT result = CallWindowProc(proc, hwnd, message, wParam, lParam);
    tree->EndLabelEdit(true);
    return result;
  }
  return CallWindowProc(proc, hwnd, message, wParam, lParam);
}

bool SECTreeCtrl::OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return true;
    case WM_LBUTTONDOWN:
      OnButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return true;
    case WM_LBUTTONDBLCLK:
      OnButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      winlite::KillTimer(m_hWnd, kEditTimer);
      pendingEdit_ = nullptr;
      OnDoubleClick();
      return true;
    case WM_TIMER:
      if (wParam != kEditTimer) return false;
      OnEditTimer();
      return true;
    case WM_CONTEXTMENU:
      result = 0;
      return OnContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_KEYDOWN:
      return OnKey(wParam, lParam);
    case WM_DESTROY:
      if (edit_) EndLabelEdit(false);
      return false;
    default:
      return false;
  }
}

}  // namespace otlite
