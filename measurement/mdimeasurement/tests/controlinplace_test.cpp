// controlinplace_test.cpp - a measurement view puts a control with a window side in place: the
// framework's test control, created by its class id, lives in the view's window at its size
// until the view lets it go; an object without a window side takes no place
#include <gtest/gtest.h>

#include <string>

#include "com/activation.h"
#include "com/server.h"
#include "display/headless.h"
#include "mdimeasurement/qzMeasureView.h"
#include "vyrbuildtree.h"
#include "winlite/window.h"

namespace {

constexpr char kWindowedControl[] = "{6D1B4C31-2F0A-4E55-9A31-5C0E7B421109}";
// An object of the framework's test server without a window side (no IOleObject): its test page.
constexpr char kWindowlessControl[] = "{6D1B4C32-2F0A-4E55-9A31-5C0E7B42110B}";

class ControlInPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    for (const char* library : kLibraries) ASSERT_EQ(com::RegisterServerLibrary(VyrBuildTreePath(library), false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winlite::RegisterClass({"ControlInPlaceFrame", winlite::DefWindowProc});
    frame_ = winlite::CreateWindow("ControlInPlaceFrame", "Frame", winlite::WS_CAPTION, {0, 0, 640, 480}, nullptr, 0);
    winlite::ShowWindow(frame_, winlite::SW_SHOW);
  }
  void TearDown() override {
    CoFreeUnusedLibraries();
    CoUninitialize();
    for (const char* library : kLibraries) com::RegisterServerLibrary(VyrBuildTreePath(library), true);
    winlite::Shutdown();
  }

  static constexpr const char* kLibraries[] = {"lib/libqzframework_testcontrol.so"};
  display::HeadlessBackend backend_;
  winlite::HWND frame_ = nullptr;
};

TEST_F(ControlInPlaceTest, AControlWithAWindowSideLivesInTheViewAtItsSizeUntilTheViewLetsItGo) {
  CqzMeasureView view;
  ASSERT_TRUE(view.Create(frame_));
  ASSERT_TRUE(view.CreateControl(kWindowedControl));
  EXPECT_TRUE(view.m_controlWnd->IsInPlaceActive());
  ASSERT_EQ(winlite::GetChildren(view.GetSafeHwnd()).size(), 1u);
  const winlite::HWND control = winlite::GetChildren(view.GetSafeHwnd())[0];
  EXPECT_EQ(winlite::GetClientRect(control).Width(), winlite::GetClientRect(view.GetSafeHwnd()).Width());
  EXPECT_EQ(winlite::GetClientRect(control).Height(), winlite::GetClientRect(view.GetSafeHwnd()).Height());
  winlite::MoveWindow(view.GetSafeHwnd(), {0, 0, 500, 360});
  EXPECT_EQ(winlite::GetWindowRect(control).right, 500);
  EXPECT_EQ(winlite::GetWindowRect(control).bottom, 360);

  view.OnDestroy();
  EXPECT_FALSE(winlite::IsWindow(control));
  EXPECT_EQ(view.m_controlWnd, nullptr);
}

TEST_F(ControlInPlaceTest, AWindowlessControlNeedsNoPlaceAndAnUnknownClassIsRefused) {
  CqzMeasureView view;
  ASSERT_TRUE(view.Create(frame_));
  ASSERT_TRUE(view.CreateControl(kWindowlessControl));
  EXPECT_FALSE(view.m_controlWnd->IsInPlaceActive());
  EXPECT_TRUE(winlite::GetChildren(view.GetSafeHwnd()).empty());
  CqzMeasureView other;
  ASSERT_TRUE(other.Create(frame_));
  EXPECT_FALSE(other.CreateControl("{00000000-0000-0000-0000-000000000001}"));
  EXPECT_EQ(other.m_controlWnd, nullptr);
}

}  // namespace
