// pointer_test.cpp - system cursors, modules' cursor resources, the current cursor over the thread's windows, the pointer
// clamped into the clip rectangle, and RedrawWindow
#include <gtest/gtest.h>

#include <vector>

#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/pointer.h"
#include "winlite/redraw.h"

namespace {

using namespace winlite;

// Client coordinates of the left presses PressProc has seen, oldest first. The vector is global
// and outlives a single test, so SetUp empties it once the window is up.
std::vector<POINT> presses;

LRESULT PressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) presses.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The popup covers screen (100, 50) to (300, 150) and has no caption, so client (x, y) is screen
// (x + 100, y + 50); the clipping test counts on that origin.
class PointerTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterClass({"PointerWindow", PressProc, GetSysColor(COLOR_WINDOW)});
    window_ = CreateWindow("PointerWindow", "Pointer", WS_POPUP, {100, 50, 300, 150}, nullptr, 0);
    ShowWindow(window_, SW_SHOW);
    presses.clear();
  }
  // Neither the clip rectangle nor the current cursor is tied to window_, so both are released
  // here, before the base fixture is torn down, and do not reach the next test.
  void TearDown() override {
    ClipCursor(nullptr);
    SetCursor(nullptr);
    WinTest::TearDown();
  }
  // Looked up anew at each call as the newest surface, so a test that opens another window before
  // calling this may no longer get the one of window_.
  display::HeadlessSurface* Surface() { return backend.SurfaceOf(backend.NewestSurface()); }
  HWND window_ = nullptr;
};

TEST_F(PointerTest, SystemCursorsAreShapesOfTheWindowsSurface) {
  const struct {
    int id, shape;
  } cases[] = {{IDC_ARROW, 0}, {IDC_WAIT, 1}, {IDC_SIZEALL, 5}, {IDC_SIZEWE, 7}, {IDC_SIZENS, 8}};
  for (const auto& c : cases) {
    const HCURSOR cursor = LoadCursor(nullptr, c.id);
    ASSERT_NE(cursor, nullptr) << c.id;
    EXPECT_EQ(CursorShape(cursor), c.shape);
    SetCursor(cursor);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_EQ(Surface()->CursorShape(), c.shape);
  }
  EXPECT_EQ(LoadCursor(nullptr, 99), nullptr);
  // A module handle that is not null is searched for its own resources and does not fall back to
  // the system cursors, even for an id they have.
  EXPECT_EQ(LoadCursor(reinterpret_cast<::HINSTANCE>(1), IDC_ARROW), nullptr);
  EXPECT_EQ(CursorShape(nullptr), -1);
  // Without a cursor the surface goes back to shape 0, the arrow's, although CursorShape(nullptr)
  // itself answers -1.
  SetCursor(nullptr);
  EXPECT_EQ(Surface()->CursorShape(), 0);
}

TEST_F(PointerTest, AModulesCursorResourcesAreCursorsOfTheirOwnShowingTheirShapes) {
  // Made-up handle values: the test needs them only to differ, as a cursor resource is found by
  // module and id together.
  const auto module = reinterpret_cast<::HINSTANCE>(0x5000);
  const auto other = reinterpret_cast<::HINSTANCE>(0x6000);
  AddCursorResource(module, 215, IDC_SIZENS);
  AddCursorResource(module, 210, IDC_HAND);
  const HCURSOR sizing = LoadCursor(module, 215);
  ASSERT_NE(sizing, nullptr);
  EXPECT_EQ(LoadCursor(module, 215), sizing);
  EXPECT_NE(sizing, LoadCursor(nullptr, IDC_SIZENS));
  EXPECT_NE(LoadCursor(module, 210), sizing);
  EXPECT_EQ(CursorShape(sizing), IDC_SIZENS);
  EXPECT_EQ(CursorShape(LoadCursor(module, 210)), IDC_HAND);
  SetCursor(sizing);
  EXPECT_EQ(Surface()->CursorShape(), IDC_SIZENS);
  // Another module, an id not added, a shape that does not exist: nothing.
  EXPECT_EQ(LoadCursor(other, 215), nullptr);
  EXPECT_EQ(LoadCursor(module, 211), nullptr);
  // The unknown shape shows up only at the load, which answers null; the test checks no result of
  // the adding.
  AddCursorResource(module, 212, 99);
  EXPECT_EQ(LoadCursor(module, 212), nullptr);
  // Added again: the same cursor with the new shape.
  AddCursorResource(module, 215, IDC_SIZEALL);
  // The handle taken before the second adding stays good and reports the new shape, so code that
  // kept it need not load the cursor again.
  EXPECT_EQ(LoadCursor(module, 215), sizing);
  EXPECT_EQ(CursorShape(sizing), IDC_SIZEALL);
}

TEST_F(PointerTest, AClippedPointerReachesWindowsInsideTheRectangle) {
  // Right and bottom lie outside the clip, so the pointer can reach x 150 to 199 and y 70 to 89.
  RECT clip{150, 70, 200, 90};
  ASSERT_TRUE(ClipCursor(&clip));
  RECT held;
  ASSERT_TRUE(GetClipCursor(&held));
  EXPECT_EQ(held.left, 150);
  EXPECT_EQ(held.bottom, 90);
  driver.ClickAt(window_, {5, 5});      // screen (105, 55): clamped to (150, 70)
  driver.ClickAt(window_, {190, 90});   // screen (290, 140): clamped to (199, 89)
  driver.ClickAt(window_, {60, 30});    // inside: unchanged
  ClipCursor(nullptr);
  EXPECT_FALSE(GetClipCursor(&held));
  driver.ClickAt(window_, {5, 5});
  driver.WaitIdle();
  // The window receives the clamped point in its own coordinates: screen (150, 70) arrives as (50,
  // 20) and screen (199, 89) as (99, 39). The fourth press, made after the clip was lifted,
  // arrives with its x of 5 unchanged.
  ASSERT_EQ(presses.size(), 4u);
  EXPECT_EQ(presses[0].x, 50);
  EXPECT_EQ(presses[0].y, 20);
  EXPECT_EQ(presses[1].x, 99);
  EXPECT_EQ(presses[1].y, 39);
  EXPECT_EQ(presses[2].x, 60);
  EXPECT_EQ(presses[3].x, 5);
}

TEST_F(PointerTest, RedrawWindowPaintsAtOnceWhenAsked) {
  const int before = Surface()->Paints();
  EXPECT_TRUE(RedrawWindow(window_, RDW_INVALIDATE | RDW_UPDATENOW));
  // Nothing runs the message loop between the two counts, so the added paint must have happened
  // inside RedrawWindow.
  EXPECT_GT(Surface()->Paints(), before);
  EXPECT_FALSE(RedrawWindow(nullptr, RDW_UPDATENOW));
}

}  // namespace
