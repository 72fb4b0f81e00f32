// surfacerole_test.cpp - what each top-level window is on the desktop and whether a person may
// size it, the desktop's moves followed, a combo box at its closed height and owner-drawn buttons
#include <string>
#include <vector>

#include "display/backend.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls/listbox.h"
#include "winlite/controls/tooltip.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/menu.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

constexpr DWORD kDialogFrame = 0x00400000;

TEST_F(WinTest, EachTopLevelWindowTakesTheRoleOfWhatItIs) {
  const HWND frame = CreateWindow("Button", "Frame", WS_CAPTION | WS_SYSMENU, {10, 10, 400, 300}, nullptr, 0);
  struct Case {
    const char* className;
    DWORD style;
    bool owned;
    display::SurfaceRole role;
    bool sizable;  // by a person on the desktop
  } const cases[] = {
      {"Button", WS_CAPTION, false, display::SurfaceRole::Frame, true},
      {"Button", WS_POPUP | kDialogFrame, false, display::SurfaceRole::Frame, true},  // a splash window
      // A dialog as a program's main window: a frame that keeps its layout's size.
      {WC_DIALOG, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, false, display::SurfaceRole::Frame, false},
      {WC_DIALOG, WS_POPUP | WS_CAPTION | WS_SYSMENU, true, display::SurfaceRole::Dialog, false},
      {WC_DIALOG, WS_CAPTION, true, display::SurfaceRole::Dialog, false},
      {WC_POPUPMENU, WS_POPUP, true, display::SurfaceRole::Popup, false},
      {"Button", WS_POPUP | WS_BORDER, false, display::SurfaceRole::Popup, false},  // a drop-down list
      {TOOLTIPS_CLASS, TTS_ALWAYSTIP, true, display::SurfaceRole::ToolTip, false},
  };
  for (const Case& c : cases) {
    const HWND hwnd = CreateWindow(c.className, "", c.style, {20, 20, 120, 80}, c.owned ? frame : nullptr, 0);
    ASSERT_NE(GetSurface(hwnd), nullptr) << c.className;
    EXPECT_EQ(GetSurface(hwnd)->Role(), c.role) << c.className << " " << std::hex << c.style;
    const auto* surface = static_cast<const display::HeadlessSurface*>(GetSurface(hwnd));
    EXPECT_EQ(surface->Owner(), c.owned ? GetSurface(frame) : nullptr) << c.className;
    EXPECT_EQ(surface->Sizable(), c.sizable) << c.className << " " << std::hex << c.style;
    DestroyWindow(hwnd);
  }
  const HWND child = CreateWindow("Button", "", WS_CHILD | WS_VISIBLE, {0, 0, 50, 20}, frame, 3);
  EXPECT_EQ(GetSurface(child), nullptr);
}

// The desktop's notice that it put the window's client area at the box (screen coordinates).
display::InputEvent PlacedOnDesktop(HWND window, display::Rect box) {
  display::InputEvent placed;
  placed.kind = display::InputEvent::Kind::Configure;
  placed.surface = int(reinterpret_cast<std::uintptr_t>(window));
  placed.box = box;
  return placed;
}

// Where the window manager puts a frame is where its children's screen points are, so that a
// popup opens at its owner's place; a new size reaches the window as WM_SIZE.
TEST_F(WinTest, AWindowFollowsWhereTheDesktopPutsIt) {
  const HWND frame = CreateWindow("Button", "Frame", WS_CAPTION, {0, 0, 400, 300}, nullptr, 0);
  const HWND child = CreateWindow("Button", "", WS_CHILD | WS_VISIBLE, {30, 40, 80, 60}, frame, 3);
  backend.Queue().Inject(PlacedOnDesktop(frame, {200, 150, 500, 350}));
  driver.WaitIdle();
  EXPECT_EQ(ClientToScreen(child, {5, 6}).x, 200 + 30 + 5);
  EXPECT_EQ(ClientToScreen(child, {5, 6}).y, 150 + 40 + 6);
  EXPECT_EQ(GetClientRect(frame).Width(), 500);
  EXPECT_EQ(GetClientRect(frame).Height(), 350);
}

// The pointer's screen position follows the desktop's mouse events, so that a context menu
// asked for at the cursor opens where the click was.
TEST_F(WinTest, TheCursorPositionFollowsThePointerOnTheScreen) {
  const HWND frame = CreateWindow("Button", "Frame", WS_CAPTION | WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0);
  backend.Queue().Inject(PlacedOnDesktop(frame, {200, 150, 400, 300}));
  display::InputEvent pointer;
  pointer.kind = display::InputEvent::Kind::MouseMove;
  pointer.surface = int(reinterpret_cast<std::uintptr_t>(frame));
  pointer.at = {70, 30};
  backend.Queue().Inject(pointer);
  driver.WaitIdle();
  POINT at{};
  ASSERT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(at.x, 270);
  EXPECT_EQ(at.y, 180);
}

TEST_F(WinTest, AComboBoxIsOneLineHighWhateverHeightItIsGiven) {
  const HWND dialog = CreateWindow(WC_DIALOG, "D", WS_CAPTION, {0, 0, 300, 300}, nullptr, 0);
  const HWND combo = CreateWindow(WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, {10, 10, 150, 160}, dialog, 4);
  const RECT closed = GetWindowRect(combo);
  EXPECT_LT(closed.Height(), 30);
  EXPECT_GT(closed.Height(), 12);
  EXPECT_EQ(closed.Width(), 140);
  MoveWindow(combo, {10, 50, 150, 250});
  EXPECT_EQ(GetWindowRect(combo).Height(), closed.Height());
  EXPECT_EQ(GetWindowRect(combo).top, 50);
}

std::vector<DRAWITEMSTRUCT> drawn;

LRESULT DrawingParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM) drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WinTest, AnOwnerDrawnButtonIsDrawnByItsParent) {
  RegisterClass({"DrawingParent", DrawingParentProc});
  const HWND top = CreateWindow("DrawingParent", "Top", WS_CAPTION | WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
  const HWND button =
      CreateWindow(WC_BUTTON, "Graph", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, {10, 20, 110, 70}, top, 201);
  drawn.clear();
  UpdateWindow(top);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].CtlType, ODT_BUTTON);
  EXPECT_EQ(drawn[0].CtlID, 201u);
  EXPECT_EQ(drawn[0].hwndItem, button);
  EXPECT_NE(drawn[0].hDC, nullptr);
  EXPECT_EQ(drawn[0].rcItem.Width(), 100);
  EXPECT_EQ(drawn[0].rcItem.Height(), 50);
  // Its own face is not drawn: the parent's picture stays.
  EXPECT_EQ(driver.PaintedTexts(top), std::vector<std::string>{});
}

}  // namespace
