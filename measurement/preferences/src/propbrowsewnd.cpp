// propbrowsewnd.cpp - the property grid's rows, clicks, in-place edit and drop-down list
#include "preferences/qzPropBrowseWnd.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "com/bstr.h"
#include "preferences/qzPreferenceProperty.h"
#include "winlite/accelerator.h"
#include "winlite/controls.h"
#include "winlite/filedialog.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/subclass.h"
#include "winlite/window.h"

namespace {

using namespace winlite;
using Kind = CQZPreferenceProperty::Kind;

// Shows preferences as rows of an owner-drawn list box and edits them in place with one edit
// window and one drop-down list that all rows share. Both the list box and the edit are
// subclassed, so messages reach this class first and mostly go on to the saved procedures. Clicks
// post messages that open an editor; currentItem_ is the value being edited until CommitEdit or
// Escape resets it. Losing the focus commits the edit. Create must succeed before rows are added,
// and the properties must outlive their rows, which hold plain pointers.
constexpr int kEditId = 1;
// The edit takes at most this many characters from a predefined string.
constexpr std::size_t kEditCharacters = 127;

// Null once WM_DESTROY has cleared the window data; the window procedures then fall back to
// DefWindowProc.
CQZPropBrowseWnd* GridOf(HWND hwnd) { return static_cast<CQZPropBrowseWnd*>(GetWindowData(hwnd)); }

// The item data is the pointer AddItem stored. A row that does not exist gives null.
CQZPreferenceProperty* ValueOfRow(HWND grid, int row) {
  const LRESULT data = SendMessage(grid, LB_GETITEMDATA, WPARAM(row), 0);
  return data == LB_ERR ? nullptr : reinterpret_cast<CQZPreferenceProperty*>(data);
}

std::string Shown(const CQZPreferenceProperty& value) { return com::Utf8FromUtf16(value.GetDisplayText()); }

}  // namespace

CQZPropBrowseWnd::CQZPropBrowseWnd() = default;

CQZPropBrowseWnd::~CQZPropBrowseWnd() {
  // The parent may have destroyed the grid with its other children already, so the handle is
  // checked first.
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool CQZPropBrowseWnd::Create(HWND parent, const RECT& box, int id) {
  hwnd_ = CreateWindow(WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_NOTIFY,
                       box, parent, id);
  if (!hwnd_) return false;
  // The pointer must be in place before the procedure is exchanged, because GridProc sends
  // messages without a grid to DefWindowProc and the list box would miss them.
  SetWindowData(hwnd_, this);
  listProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&GridProc)));
  edit_ = CreateWindow(WC_EDIT, "", WS_CHILD | ES_AUTOHSCROLL, {0, 0, 10, 10}, hwnd_, kEditId);
  if (!edit_) return false;
  SetWindowData(edit_, this);
  editProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
  const display::Font* font = GetWindowFont(parent);
  for (HWND window : {hwnd_, edit_}) SetWindowFont(window, font);
  if (!dropList_.Create(edit_)) return false;
  return true;
}

// The grid does not take ownership of the value. The name column grows to the widest name plus 4
// pixels and does not shrink again. The row's string stays empty because drawing reads name and
// text from the value.
void CQZPropBrowseWnd::AddItem(CQZPreferenceProperty* value) {
  nameColumnWidth_ = std::max(nameColumnWidth_, GetTextExtent(GetWindowFont(hwnd_), value->GetName()).x + 4);
  const LRESULT row = SendMessage(hwnd_, LB_ADDSTRING, 0, LPARAM(""));
  SendMessage(hwnd_, LB_SETITEMDATA, WPARAM(row), LPARAM(value));
}

// Turns a client y into a row and its rectangle, counting from 2 pixels below the top edge. With
// rows 16 high and row 3 at the top, y 40 gives (40 - 2) / 16 = 2, so row 5 from 34 to 50. Outside
// the rows the result is -1 and the box is not set.
int CQZPropBrowseWnd::RowAt(int y, RECT& box) const {
  const int height = int(SendMessage(hwnd_, LB_GETITEMHEIGHT, 0, 0));
  const int row = int(SendMessage(hwnd_, LB_GETTOPINDEX, 0, 0)) + (y - 2) / height;
  // The division rounds towards zero, so y 1 would count as the top row without the first test.
  if (y < 2 || row >= int(SendMessage(hwnd_, LB_GETCOUNT, 0, 0))) return -1;
  const RECT client = GetClientRect(hwnd_);
  const int top = 2 + (row - int(SendMessage(hwnd_, LB_GETTOPINDEX, 0, 0))) * height;
  box = {2, top, client.right - 2, top + height};
  return row;
}

// The button is a square as wide as the row is high. In a row from 0 to 200, 16 high, with a name
// column of 80, the cell runs from 80 to 184 with a button and to 200 without.
RECT CQZPropBrowseWnd::ValueCell(const RECT& row, const CQZPreferenceProperty& value) const {
  RECT cell{row.left + nameColumnWidth_, row.top, row.right, row.bottom};
  if (value.HasButton()) cell.right -= row.bottom - row.top;
  return cell;
}

void CQZPropBrowseWnd::DrawItem(const DRAWITEMSTRUCT& item) {
  const CQZPreferenceProperty* value = reinterpret_cast<const CQZPreferenceProperty*>(item.itemData);
  if (!value) return;
  const HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const RECT& row = item.rcItem;
  const RECT name{row.left, row.top, row.left + nameColumnWidth_, row.bottom};
  FillRect(dc, name, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  DrawText(dc, value->GetName(), {name.left + 2, name.top + 1, name.right, name.bottom}, format);
  const RECT cell = ValueCell(row, *value);
  FillRect(dc, cell, GetSysColor(COLOR_WINDOW));
  // A changed value stays red until its changed flag is cleared, which saving does.
  dc->SetTextColor(value->IsChanged() ? display::Color::Rgb(kChangedRed, 0, 0) : GetSysColor(COLOR_WINDOWTEXT));
  DrawText(dc, Shown(*value), {cell.left + 2, cell.top + 1, cell.right, cell.bottom}, format);
  const display::Color line = GetSysColor(COLOR_BTNHIGHLIGHT);
  // The lines come after the fills, which would otherwise paint over them.
  DrawLine(dc, {name.right, row.top}, {name.right, row.bottom}, line);
  DrawLine(dc, {row.left, row.bottom - 1}, {row.right, row.bottom - 1}, line);
  if (value->HasButton()) {
    const RECT square{cell.right, row.top, row.right, row.bottom};
    // Only the selected row shows its button, matching OnButtonDown, where a click on another row
    // merely selects it.
    if (selected) {
      DrawButton(dc, square, *value);
    } else {
      FillRect(dc, square, GetSysColor(COLOR_WINDOW));
    }
  }
}

void CQZPropBrowseWnd::DrawButton(HDC dc, const RECT& square, const CQZPreferenceProperty& value) const {
  const Kind kind = value.GetKind();
  // HasButton is true for this kind as well, but there is no editor a button could open.
  if (kind == Kind::None) return;
  FillRect(dc, square, GetSysColor(COLOR_BTNFACE));
  DrawEdge(dc, square, EDGE_RAISED);
  dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  if (kind == Kind::File || kind == Kind::Folder) {
    DrawText(dc, "...", square, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  // The drop-down arrow.
  const int middle = (square.left + square.right) / 2, top = (square.top + square.bottom) / 2 - 2;
  // Four lines, each shorter by one pixel at both ends, with lengths 7, 5, 3 and 1, form a
  // triangle pointing down.
  for (int step = 0; step < 4; ++step)
    DrawLine(dc, {middle - 3 + step, top + step}, {middle + 4 - step, top + step}, GetSysColor(COLOR_WINDOWTEXT));
}

void CQZPropBrowseWnd::PostToParent(UINT message) { PostMessage(GetParent(hwnd_), message, 0, 0); }

LRESULT CQZPropBrowseWnd::GridProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CQZPropBrowseWnd* grid = GridOf(hwnd);
  return grid ? grid->OnGridMessage(message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CQZPropBrowseWnd::OnGridMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      OnButtonDown(wParam, lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(lParam);
      return 0;
    // The editors and the error box are started by posted messages, so the click or focus change
    // that caused them is finished before the focus moves again.
    case kStartEdit:
      StartEdit();
      return 0;
    case kInvalidValue:
      MessageBox(hwnd_, "Invalid value!", "Error", MB_OK | MB_ICONERROR);
      return 0;
    case kOpenEditor:
      OpenEditor(reinterpret_cast<CQZPreferenceProperty*>(wParam));
      return 0;
    case WM_COMMAND:
      // The edit's notifications.
      return 0;
    case WM_DESTROY:
      // With the pointer cleared, messages that arrive after this one no longer reach the grid
      // object.
      SetWindowData(hwnd_, nullptr);
      return CallWindowProc(listProc_, hwnd_, message, wParam, lParam);
    default:
      break;
  }
  return ListBoxHandles(message, wParam, lParam);
}

// Passes a message to the list box's own procedure and compares the selection before and after.
// The parent thus hears of a change whether a click, a key or a message caused it, but not when
// the selection is merely lost.
LRESULT CQZPropBrowseWnd::ListBoxHandles(UINT message, WPARAM wParam, LPARAM lParam) {
  // Asked of the list box itself: through the grid the question would come back here.
  const LRESULT before = CallWindowProc(listProc_, hwnd_, LB_GETCURSEL, 0, 0);
  const LRESULT result = CallWindowProc(listProc_, hwnd_, message, wParam, lParam);
  // Handling the message may have destroyed the window, and then there is no selection left to ask
  // for.
  if (!IsWindow(hwnd_)) return result;
  const LRESULT after = CallWindowProc(listProc_, hwnd_, LB_GETCURSEL, 0, 0);
  if (after != before && after != LB_ERR) SendMessage(GetParent(hwnd_), kSelectionChanged, WPARAM(after), 0);
  return result;
}

// The first click on a row selects it; a click on the row already selected opens its button's
// editor or the in-place edit, depending on where it falls. Clicks on the name do no more than
// select.
void CQZPropBrowseWnd::OnButtonDown(WPARAM wParam, LPARAM lParam) {
  RECT row{};
  const int index = RowAt(GET_Y_LPARAM(lParam), row);
  // This has to be asked before the list box sees the click, since afterwards the clicked row is
  // selected either way.
  const bool wasSelected = index >= 0 && SendMessage(hwnd_, LB_GETCURSEL, 0, 0) == index;
  ListBoxHandles(WM_LBUTTONDOWN, wParam, lParam);
  if (!wasSelected) return;
  CQZPreferenceProperty* value = ValueOfRow(hwnd_, index);
  const int x = GET_X_LPARAM(lParam);
  const RECT cell = ValueCell(row, *value);
  if (value->HasButton() && x >= cell.right) {
    editRect_ = {cell.left, cell.top, cell.right, cell.bottom - 2};
    PostMessage(hwnd_, kOpenEditor, WPARAM(value), MAKELPARAM(row.right, row.bottom));
  } else if (x >= row.left + nameColumnWidth_) {
    // The rectangle reaches to the row's right edge because StartEdit takes the button's width off
    // itself.
    editRect_ = {cell.left, cell.top, row.right, cell.bottom - 1};
    currentItem_ = value;
    if (value->GetKind() != Kind::None) PostMessage(hwnd_, kStartEdit, 0, 0);
  }
}

void CQZPropBrowseWnd::OnDoubleClick(LPARAM lParam) {
  RECT row{};
  const int index = RowAt(GET_Y_LPARAM(lParam), row);
  if (index < 0) return;
  // The first click of the pair selects the row.
  if (SendMessage(hwnd_, LB_GETCURSEL, 0, 0) != index) ListBoxHandles(WM_LBUTTONDOWN, 0, lParam);
  CQZPreferenceProperty* value = ValueOfRow(hwnd_, index);
  if (value->GetKind() == Kind::File || value->GetKind() == Kind::Folder) {
    PostMessage(hwnd_, kOpenEditor, WPARAM(value), MAKELPARAM(row.right, row.bottom));
    return;
  }
  // A double click moves on to the following predefined string, so a Boolean showing False becomes
  // True. A value whose text is not predefined is left alone.
  const std::u16string* next = value->NextPredefinedString(Shown(*value));
  if (!next) return;
  value->SetValueFromText(*next);
  if (value->IsChanged()) PostToParent(kValueChanged);
  InvalidateRect(hwnd_);
}

// Needs currentItem_ and editRect_ set beforehand. The value itself is not touched here; it
// changes when the edit is committed.
void CQZPropBrowseWnd::StartEdit() {
  if (!currentItem_) return;
  SetWindowText(edit_, Shown(*currentItem_));
  // For a row 16 high, a click on the value leaves a rectangle 15 high, and 15 + 1 takes off
  // exactly the 16 pixels of the button.
  RECT box = editRect_;
  const Kind kind = currentItem_->GetKind();
  if (!currentItem_->GetPredefinedStrings().empty() || kind == Kind::File || kind == Kind::Folder)
    box.right -= box.bottom - box.top + 1;
  // A plain value can be typed freely even when it has predefined strings. For other kinds,
  // FilterKey holds back keys and OnEditMessage blocks cut and paste.
  dropDownEdit_ = kind != Kind::Plain;
  MoveWindow(edit_, box);
  ShowWindow(edit_, SW_SHOW);
  // From here on, losing the focus is what ends the edit, through WM_KILLFOCUS and CommitEdit.
  SetFocus(edit_);
}

void CQZPropBrowseWnd::OpenEditor(CQZPreferenceProperty* value) {
  if (!value) return;
  switch (value->GetKind()) {
    case Kind::Plain:
    case Kind::Choice:
    case Kind::Boolean:
      // StartEdit comes first, because the list selects its entry by the edit's text and fills
      // that same edit.
      currentItem_ = value;
      StartEdit();
      ShowDropList(editRect_, *value);
      break;
    case Kind::File:
      if (BrowseFile(*value)) PostToParent(kValueChanged);
      break;
    case Kind::Folder:
      // The window layer has no folder chooser: the folder is typed in place.
      currentItem_ = value;
      StartEdit();
      break;
    case Kind::None:
      break;
  }
  UpdateWindow(hwnd_);
  InvalidateRect(GetParent(hwnd_));
}

void CQZPropBrowseWnd::ShowDropList(const RECT& cell, CQZPreferenceProperty& value) {
  // The pop-up is a top-level window, so the cell's client coordinates are converted to screen
  // coordinates.
  const POINT topLeft = ClientToScreen(hwnd_, {cell.left, cell.top});
  const POINT bottomRight = ClientToScreen(hwnd_, {cell.right, cell.bottom});
  dropList_.Show({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, value);
}

LRESULT CQZPropBrowseWnd::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CQZPropBrowseWnd* grid = GridOf(hwnd);
  return grid ? grid->OnEditMessage(message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CQZPropBrowseWnd::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KILLFOCUS:
      CommitEdit(reinterpret_cast<HWND>(wParam));
      break;
    case WM_KEYDOWN:
      if ((wParam == VK_DOWN || wParam == VK_UP) && dropList_.IsShown()) dropList_.Step(wParam == VK_DOWN);
      break;
    case WM_SYSKEYDOWN:
      // Alt+Down opens the list under the edit.
      if (wParam == VK_DOWN && currentItem_ && !currentItem_->GetPredefinedStrings().empty()) {
        ShowDropList(editRect_, *currentItem_);
        return 0;
      }
      break;
    case WM_LBUTTONDBLCLK:
      // Only the edit's text moves on to the next string. The value follows at the commit, so
      // Escape can still drop the change.
      if (currentItem_) {
        if (const std::u16string* next = currentItem_->NextPredefinedString(GetWindowText(edit_).substr(0, kEditCharacters)))
          SetWindowText(edit_, com::Utf8FromUtf16(*next));
      }
      return 0;
    case WM_CUT:
    case WM_PASTE:
      // A value picked from a list takes no text from the clipboard, nor gives its text away.
      if (dropDownEdit_) return 0;
      break;
    case WM_DESTROY:
      SetWindowData(edit_, nullptr);
      break;
    default:
      break;
  }
  return CallWindowProc(editProc_, edit_, message, wParam, lParam);
}

// Ends the edit when the focus goes anywhere but the drop-down list. Refused text leaves the value
// as it was and posts the error message; otherwise the parent is told if the value is marked as
// changed.
void CQZPropBrowseWnd::CommitEdit(HWND newFocus) {
  const HWND popup = dropList_.GetSafeHwnd();
  // The list box is a child of the pop-up, so the focus may land on either. Both belong to the
  // edit in progress, which must stay open to take the picked entry.
  if (newFocus && (newFocus == popup || GetParent(newFocus) == popup)) return;
  ShowWindow(edit_, SW_HIDE);
  dropList_.Hide();
  // Escape has reset the item before the focus moves, so its text is dropped here.
  if (!currentItem_) return;
  CQZPreferenceProperty* value = currentItem_;
  // Resetting the item before the value is set keeps a further loss of focus from committing the
  // same edit twice.
  currentItem_ = nullptr;
  if (!value->SetValueFromText(com::Utf16FromUtf8(GetWindowText(edit_)))) {
    PostMessage(hwnd_, kInvalidValue, 0, 0);
  } else if (value->IsChanged()) {
    PostToParent(kValueChanged);
  }
  InvalidateRect(hwnd_);
}

// FALSE marks a key the grid keeps for itself, TRUE one that may go on. Keys matter to it only
// while the edit is visible.
BOOL CQZPropBrowseWnd::FilterKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !IsWindowVisible(edit_)) return TRUE;
  switch (msg.wParam) {
    case VK_ESCAPE:
      // The item must be reset before the edit is hidden or the focus moves, since either can lead
      // to CommitEdit, which would store the abandoned text.
      currentItem_ = nullptr;
      ShowWindow(edit_, SW_HIDE);
      dropList_.Hide();
      SetFocus(hwnd_);
      InvalidateRect(hwnd_);
      return FALSE;
    case VK_RETURN:
      // Hiding the edit takes the focus from it, which commits it.
      SetFocus(hwnd_);
      ShowWindow(edit_, SW_HIDE);
      PostToParent(kValueChanged);
      InvalidateRect(hwnd_);
      return FALSE;
    default:
      // Where the text may not be typed, only Up and Down pass, and OnEditMessage uses them to
      // step through an open list.
      return dropDownEdit_ && msg.wParam != VK_UP && msg.wParam != VK_DOWN ? FALSE : TRUE;
  }
}

// True means that an existing path was picked and handed to the value. When the dialog is
// cancelled or the path does not exist, the value is left alone.
bool CQZPropBrowseWnd::BrowseFile(CQZPreferenceProperty& value) {
  FileDialogRequest request;
  request.owner = hwnd_;
  request.filters = {{"All Files (*.*)", "*.*"}};
  request.flags = OFN_FILEMUSTEXIST;
  // The dialog starts in the folder the display text names; the name field is empty.
  request.initialFolder = com::Utf8FromUtf16(value.GetDisplayText());
  std::string path;
  std::error_code error;
  if (!GetFileName(request, path) || !std::filesystem::exists(path, error)) return false;
  VARIANT chosen;
  VariantInit(&chosen);
  chosen.vt = VT_BSTR;
  chosen.bstrVal = com::BstrFromUtf8(path);
  value.SetValue(chosen);
  // SetValue has made its own copy, so the string allocated here is released.
  VariantClear(&chosen);
  return true;
}
