// contextmenu_test.cpp - a right click left to the default procedure asks for the context menu;
// a menu request that a child leaves to the default procedure goes up the parent chain, with the
// window clicked and the point kept, until a window handles it
#include <gtest/gtest.h>

#include <vector>

#include "winfixture.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

struct Request {
  HWND at;
  WPARAM clicked;
  LPARAM point;
  bool operator==(const Request&) const = default;
};
std::vector<Request> menuRequests;

// Records every menu request and handles it only when its window has the id 7.
LRESULT MenuOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU) {
    menuRequests.push_back({hwnd, wParam, lParam});
    if (GetDlgCtrlID(hwnd) == 7) return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WinTest, AChildsUnhandledMenuRequestGoesUpToTheFirstParentThatHandlesIt) {
  RegisterClass({"MenuOwner", MenuOwnerProc});
  const HWND top = CreateWindow("MenuOwner", "Top", WS_CAPTION, {0, 0, 300, 200}, nullptr, 0);
  const HWND bar = CreateWindow("MenuOwner", "", WS_CHILD | WS_VISIBLE, {0, 0, 200, 150}, top, 7);
  const HWND tabs = CreateWindow("MenuOwner", "", WS_CHILD | WS_VISIBLE, {0, 0, 150, 100}, bar, 8);
  const HWND tree = CreateWindow("MenuOwner", "", WS_CHILD | WS_VISIBLE, {0, 0, 100, 80}, tabs, 9);
  const WPARAM clicked = reinterpret_cast<WPARAM>(tree);
  const LPARAM point = MAKELPARAM(40, 30);
  menuRequests.clear();
  SendMessage(tree, WM_CONTEXTMENU, clicked, point);
  EXPECT_EQ(menuRequests, (std::vector<Request>{{tree, clicked, point}, {tabs, clicked, point}, {bar, clicked, point}}));
  // A top-level window has no parent to ask.
  menuRequests.clear();
  SendMessage(top, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(top), MAKELPARAM(-1, -1));
  EXPECT_EQ(menuRequests.size(), 1u);
  // A popup owned by the window is no child of it.
  const HWND popup = CreateWindow("MenuOwner", "", WS_POPUP, {0, 0, 50, 50}, top, 0);
  menuRequests.clear();
  SendMessage(popup, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(popup), point);
  EXPECT_EQ(menuRequests.size(), 1u);
}

// The release of the right button, left to the default procedure, asks the clicked window for its
// menu at the click's place on the screen; the request then goes up as any other.
TEST_F(WinTest, ARightClickLeftToTheDefaultProcedureAsksForTheContextMenuOnTheScreen) {
  RegisterClass({"MenuOwner", MenuOwnerProc});
  const HWND top = CreateWindow("MenuOwner", "Top", WS_CAPTION, {100, 50, 400, 300}, nullptr, 0);
  const HWND bar = CreateWindow("MenuOwner", "", WS_CHILD | WS_VISIBLE, {20, 10, 200, 150}, top, 7);
  const HWND plot = CreateWindow("MenuOwner", "", WS_CHILD | WS_VISIBLE, {5, 5, 100, 80}, bar, 9);
  const POINT screen = ClientToScreen(plot, {30, 40});
  menuRequests.clear();
  SendMessage(plot, WM_RBUTTONUP, 0, MAKELPARAM(30, 40));
  const WPARAM clicked = reinterpret_cast<WPARAM>(plot);
  const LPARAM point = MAKELPARAM(screen.x, screen.y);
  EXPECT_EQ(menuRequests, (std::vector<Request>{{plot, clicked, point}, {bar, clicked, point}}));
  EXPECT_NE(screen.x, 30);
}

}  // namespace
