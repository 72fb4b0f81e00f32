// windowplacement_test.cpp - a window's placement in the registry: ten values written, the
// window kept as it is without them, a minimised window brought back normal
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/headless.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzWindowPlacement.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "winlite/placement.h"
#include "winlite/window.h"

namespace {

// Each test gets a fresh headless window and compares two views of its placement: what the window
// reports through winlite and what Stored reads straight from the registry. Reading the values by
// name, without CqzWindowPlacement, means a mistake shared by Save and Restore cannot hide itself.
class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"PlacementTestFrame", winlite::DefWindowProc});
    // The rectangle is left, top, right, bottom, so the window is 800 by 600; the tests expect
    // these four numbers back.
    frame_ = winlite::CreateWindow("PlacementTestFrame", "Frame", winlite::WS_CAPTION, {30, 40, 830, 640}, nullptr, 0);
  }
  void TearDown() override { winlite::Shutdown(); }

  // Values come back in the order of the names, state first. A missing value is skipped, so the
  // result gets shorter, and it is empty when the key does not open.
  static std::vector<DWORD> Stored() {
    CqzRegKey key(HKEY_CURRENT_USER);
    std::vector<DWORD> values;
    if (!key.Open(RegistryPaths::kMainframePlacementKey)) return values;
    for (const char* name : {"WindowState", "WindowStateFlags", "WindowStateLeft", "WindowStateTop", "WindowStateRight",
                             "WindowStateBottom", "WindowStateMinPosX", "WindowStateMinPosY", "WindowStateMaxPosX",
                             "WindowStateMaxPosY"}) {
      DWORD value = 12345;
      if (key.GetDWordValue(name, value)) values.push_back(value);
    }
    return values;
  }

  // The first test expects no stored values before its first Save, so this root has to start empty
  // for each test.
  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  winlite::HWND frame_ = nullptr;
};

TEST_F(WindowPlacementTest, WithoutValuesTheWindowKeepsItsPlacementAndASaveWritesAllTen) {
  CqzWindowPlacement placement(frame_);
  EXPECT_TRUE(placement.Restore(RegistryPaths::kMainframePlacementKey, false));
  EXPECT_EQ(winlite::GetWindowRect(frame_).left, 30);
  // Restore must not write defaults when it finds nothing.
  EXPECT_TRUE(Stored().empty());
  EXPECT_TRUE(placement.Save(RegistryPaths::kMainframePlacementKey));
  // State 1 is SW_SHOWNORMAL, then come the flags and the rectangle; the four minimised and
  // maximised coordinates are -1, which reads as 0xFFFFFFFF in a DWORD.
  EXPECT_EQ(Stored(), (std::vector<DWORD>{1, 0, 30, 40, 830, 640, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}));
  // Without a window both calls report failure.
  EXPECT_FALSE(CqzWindowPlacement().Save(RegistryPaths::kMainframePlacementKey));
  EXPECT_FALSE(CqzWindowPlacement().Restore(RegistryPaths::kMainframePlacementKey, true));
}

TEST_F(WindowPlacementTest, AMinimisedWindowComesBackNormalUnlessAllowedAndAMaximisedOneMaximised) {
  CqzWindowPlacement placement(frame_);
  winlite::ShowWindow(frame_, winlite::SW_MINIMIZE);
  ASSERT_TRUE(placement.Save(RegistryPaths::kMainframePlacementKey));
  EXPECT_EQ(Stored().front(), winlite::SW_SHOWMINIMIZED);
  winlite::ShowWindow(frame_, winlite::SW_RESTORE);
  // Moves the right edge to 100, so that 830 afterwards can only come from the registry.
  winlite::MoveWindow(frame_, {0, 0, 100, 100});
  ASSERT_TRUE(placement.Restore(RegistryPaths::kMainframePlacementKey, false));
  EXPECT_FALSE(winlite::IsIconic(frame_));
  EXPECT_EQ(winlite::GetWindowRect(frame_).right, 830);
  // The same stored values now minimise the window: the flag decides, not the saved state.
  ASSERT_TRUE(placement.Restore(RegistryPaths::kMainframePlacementKey, true));
  EXPECT_TRUE(winlite::IsIconic(frame_));

  winlite::WINDOWPLACEMENT maximised;
  winlite::GetWindowPlacement(frame_, &maximised);
  maximised.showCmd = winlite::SW_SHOWMAXIMIZED;
  winlite::SetWindowPlacement(frame_, &maximised);
  ASSERT_TRUE(placement.Save(RegistryPaths::kMainframePlacementKey));
  // Back to normal after saving, so that only Restore can maximise the window again.
  maximised.showCmd = winlite::SW_SHOWNORMAL;
  winlite::SetWindowPlacement(frame_, &maximised);
  ASSERT_FALSE(winlite::IsZoomed(frame_));
  // False holds back the minimised state only; a maximised one is still restored.
  ASSERT_TRUE(placement.Restore(RegistryPaths::kMainframePlacementKey, false));
  EXPECT_TRUE(winlite::IsZoomed(frame_));
  EXPECT_EQ(winlite::GetWindowRect(frame_).Width(), 1920);
}

}  // namespace
