// seccustomstatusbar.cpp - the kit's status bar: panes by id with a text, a tip, an icon and a style
#include "otlite/seccustomstatusbar.h"

#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

// The icon handle is only borrowed: nothing here deletes it, so the bitmap must outlive its use in
// the pane.
struct Pane {
  UINT id = 0;
  UINT style = SBPS_NORMAL;
  int width = SECCustomStatusBar::kDefaultPaneWidth;
  std::string text;
  std::string tip;
  HBITMAP icon = nullptr;
};

// Kept with the window, not in the SECCustomStatusBar object, so the methods reach it through
// m_hWnd and have no panes before Create.
struct StatusBarState : WindowState {
  std::vector<Pane> panes;
};

constexpr int kIconSize = 16;

// The panes' boxes: the stretching ones share what the fixed ones leave, from the left.
std::vector<RECT> PaneBoxes(HWND hwnd, const StatusBarState& state) {
  const RECT client = GetClientRect(hwnd);
  int fixed = 0, stretching = 0;
  for (const Pane& pane : state.panes) {
    if (pane.style & SBPS_STRETCH)
      ++stretching;
    else
      fixed += pane.width;
  }
  const int spare = client.Width() - fixed;
  // In a client 401 wide with 100 taken by fixed panes, two stretching panes get 301 / 2 = 150
  // each and the odd pixel stays free at the right. When the fixed panes fill the bar, the share
  // is 0.
  const int share = stretching > 0 && spare > 0 ? spare / stretching : 0;
  std::vector<RECT> boxes;
  int left = client.left;
  for (const Pane& pane : state.panes) {
    const int width = pane.style & SBPS_STRETCH ? share : pane.width;
    boxes.push_back({left, client.top + 2, left + width, client.bottom});
    left += width;
  }
  return boxes;
}

void PaintBar(HWND hwnd, const StatusBarState& state) {
  HDC dc = BeginPaint(hwnd);
  FillRect(dc, GetClientRect(hwnd), GetSysColor(COLOR_BTNFACE));
  const std::vector<RECT> boxes = PaneBoxes(hwnd, state);
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    const Pane& pane = state.panes[index];
    RECT box = boxes[index];
    if (!(pane.style & SBPS_NOBORDERS)) DrawEdge(dc, box, EDGE_SUNKEN);
    box.left += 3;
    if (pane.icon) {
      HDC icon = CreateCompatibleDC(dc);
      SelectObject(icon, pane.icon);
      // Centred in height: in a box 22 high the icon starts (22 - 16) / 2 = 3 below the top.
      BitBlt(dc, box.left, box.top + (box.Height() - kIconSize) / 2, kIconSize, kIconSize, icon, 0, 0, SRCCOPY);
      DeleteDC(icon);
      // The text starts after the icon and a gap of 2, so it moves right by 18.
      box.left += kIconSize + 2;
    }
    DrawText(dc, pane.text, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  EndPaint(hwnd);
}

// The state is made on WM_CREATE; a message that comes while there is none gets the default
// processing.
LRESULT StatusBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new StatusBarState);
    return 0;
  }
  StatusBarState* state = StateOf<StatusBarState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  // wParam is unsigned, so a negative index passed by GetTipText or GetIcon turns into a huge one
  // and fails this test too.
  const bool known = wParam < state->panes.size();
  switch (message) {
    case SB_SETTIPTEXT:
      if (!known) return FALSE;
      // The characters are copied, so the sender's buffer may go afterwards; null clears the tip.
      state->panes[wParam].tip = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    case SB_GETTIPTEXT:
      // The result is the address of the std::string itself, not of its characters. It holds only
      // until SetPanes replaces the panes, so a caller copies it at once.
      return known ? reinterpret_cast<LRESULT>(&state->panes[wParam].tip) : 0;
    case SB_SETICON:
      if (!known) return FALSE;
      state->panes[wParam].icon = reinterpret_cast<HBITMAP>(lParam);
      InvalidateRect(hwnd);
      return TRUE;
    case SB_GETICON:
      return known ? reinterpret_cast<LRESULT>(state->panes[wParam].icon) : 0;
    case WM_PAINT:
      PaintBar(hwnd, *state);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

StatusBarState* State(const SECCustomStatusBar& bar) { return StateOf<StatusBarState>(bar.m_hWnd); }

// Null without a state or for an index out of range, which gives the getters their fallback
// values. The pointer must not be kept across SetPanes, which rebuilds the vector.
Pane* PaneAt(const SECCustomStatusBar& bar, int index) {
  StatusBarState* state = State(bar);
  if (!state || index < 0 || index >= static_cast<int>(state->panes.size())) return nullptr;
  return &state->panes[index];
}

RECT BottomOf(HWND parent) {
  const RECT client = GetClientRect(parent);
  return {client.left, client.bottom - SECCustomStatusBar::kHeight, client.right, client.bottom};
}

}  // namespace

bool SECCustomStatusBar::Create(HWND parent, DWORD style, UINT id) {
  RegisterClass({kStatusBarClass, StatusBarProc, GetSysColor(COLOR_BTNFACE)});
  HWND hwnd = winlite::CreateWindow(kStatusBarClass, "", style | WS_CHILD, BottomOf(parent), parent, static_cast<int>(id));
  return hwnd != nullptr && Attach(hwnd);
}

// Needs the window, so it comes after Create. Null ids are accepted with a count of 0, which
// empties the bar.
bool SECCustomStatusBar::SetPanes(const UINT* ids, int count) {
  StatusBarState* state = State(*this);
  if (!state || count < 0 || (count > 0 && ids == nullptr)) return false;
  // Every pane starts afresh: texts, tips, icons, widths and styles set before are lost, even for
  // an id that stays.
  state->panes.assign(static_cast<std::size_t>(count), Pane{});
  for (int index = 0; index < count; ++index) {
    state->panes[index].id = ids[index];
    // With ids {ID_SEPARATOR, 5} the first pane takes the spare width and the second keeps
    // kDefaultPaneWidth.
    if (ids[index] == ID_SEPARATOR) state->panes[index].style = SBPS_STRETCH;
  }
  Invalidate();
  return true;
}

int SECCustomStatusBar::GetCount() const {
  StatusBarState* state = State(*this);
  return state ? static_cast<int>(state->panes.size()) : 0;
}

UINT SECCustomStatusBar::GetItemID(int index) const {
  const Pane* pane = PaneAt(*this, index);
  // An unknown index answers like a separator, so callers that must tell them apart check
  // GetCount.
  return pane ? pane->id : ID_SEPARATOR;
}

// For an id used twice, such as several separators, the leftmost pane is found.
int SECCustomStatusBar::CommandToIndex(UINT id) const {
  for (int index = 0; index < GetCount(); ++index)
    if (GetItemID(index) == id) return index;
  return -1;
}

bool SECCustomStatusBar::SetPaneText(int index, const std::string& text, bool update) {
  Pane* pane = PaneAt(*this, index);
  if (!pane) return false;
  // The same text again needs no painting (a preview sends its page line on every paint).
  if (pane->text == text) return true;
  pane->text = text;
  Invalidate();
  // Paints now instead of with the next WM_PAINT, so the text shows even while the caller stays
  // busy.
  if (update) winlite::UpdateWindow(m_hWnd);
  return true;
}

std::string SECCustomStatusBar::GetPaneText(int index) const {
  const Pane* pane = PaneAt(*this, index);
  return pane ? pane->text : std::string();
}

UINT SECCustomStatusBar::GetPaneStyle(int index) const {
  const Pane* pane = PaneAt(*this, index);
  return pane ? pane->style : SBPS_NORMAL;
}

void SECCustomStatusBar::SetPaneStyle(int index, UINT style) {
  // Replaces the whole style: a separator given one without SBPS_STRETCH falls back to its stored
  // width.
  if (Pane* pane = PaneAt(*this, index)) pane->style = style;
  Invalidate();
}

int SECCustomStatusBar::GetPaneWidth(int index) const {
  const Pane* pane = PaneAt(*this, index);
  return pane ? pane->width : 0;
}

void SECCustomStatusBar::SetPaneWidth(int index, int width) {
  // Stored for a stretching pane too, but PaneBoxes ignores it until the pane loses SBPS_STRETCH.
  if (Pane* pane = PaneAt(*this, index)) pane->width = width;
  Invalidate();
}

RECT SECCustomStatusBar::GetItemRect(int index) const {
  StatusBarState* state = State(*this);
  if (!state || index < 0 || index >= static_cast<int>(state->panes.size())) return {};
  // Worked out anew from the client size and all panes, so a box fetched earlier is stale after a
  // resize or a width or style change.
  return PaneBoxes(m_hWnd, *state)[index];
}

void SECCustomStatusBar::RecalcLayout() {
  // Reads the parent's present client area, so it is to be called after the parent has its new
  // size.
  if (m_hWnd) MoveWindow(BottomOf(winlite::GetParent(m_hWnd)));
}

std::string SECCustomStatusBar::GetTipText(int index) {
  // The cast matches the std::string address that SB_GETTIPTEXT answers; 0 for an unknown pane
  // becomes an empty text.
  const auto* tip = reinterpret_cast<const std::string*>(SendMessage(SB_GETTIPTEXT, index, 0));
  return tip ? *tip : std::string();
}

HBITMAP SECCustomStatusBar::GetIcon(int index) { return reinterpret_cast<HBITMAP>(SendMessage(SB_GETICON, index, 0)); }

}  // namespace otlite
