// icon_test.cpp - icon resources drawn in XPM, and WM_SETICON showing a window's icon on its surface
#include "display/image.h"
#include "winfixture.h"
#include "winlite/icon.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

const std::vector<std::string> kRedSquare{"2 2 2 1", ". c None", "r c #FF0000", "r.", "rr"};
const std::vector<std::string> kBlueBar{"3 1 1 1", "b c #0000FF", "bbb"};

HINSTANCE OtherModule() {
  static int place;
  return reinterpret_cast<HINSTANCE>(&place);
}

class Icons : public WinTest {
protected:
  void SetUp() override {
    WinTest::SetUp();
    ASSERT_TRUE(AddIconResource(nullptr, 128, kRedSquare));
    ASSERT_TRUE(AddIconResource(nullptr, 129, kBlueBar));
    frame = CreateWindow("Button", "iconic", WS_CAPTION | WS_VISIBLE, {10, 10, 200, 100}, nullptr, 0);
  }
  display::Image Shown() { return driver.ShownIcon(frame); }
  LRESULT SetIcon(WPARAM kind, HICON icon) { return SendMessage(frame, WM_SETICON, kind, LPARAM(icon)); }
  HWND frame = nullptr;
};

TEST_F(Icons, AResourceLoadsAsItsPictureByModuleAndId) {
  const display::Image& red = IconImage(LoadIcon(nullptr, 128));
  ASSERT_EQ(2, red.width);
  ASSERT_EQ(2, red.height);
  EXPECT_EQ(0xFFFF0000u, red.At(0, 0));
  EXPECT_EQ(0u, red.At(1, 0) >> 24);  // None is transparent
  EXPECT_EQ(LoadIcon(nullptr, 128), LoadIcon(nullptr, 128));
  EXPECT_EQ(nullptr, LoadIcon(nullptr, 130));
  EXPECT_EQ(nullptr, LoadIcon(OtherModule(), 128));
  EXPECT_EQ(0, IconImage(nullptr).width);
}

TEST_F(Icons, RowsThatAreNoPictureAddNothing) {
  EXPECT_FALSE(AddIconResource(OtherModule(), 5, {"2 2 1 1", "r c #FF0000", "rr"}));
  EXPECT_EQ(nullptr, LoadIcon(OtherModule(), 5));
  EXPECT_FALSE(AddIconResource(nullptr, 128, {"x"}));
  EXPECT_EQ(2, IconImage(LoadIcon(nullptr, 128)).width);  // the picture kept stays
}

TEST_F(Icons, TheSurfaceShowsTheLargeIconElseTheSmallOne) {
  const HICON red = LoadIcon(nullptr, 128), blue = LoadIcon(nullptr, 129);
  EXPECT_EQ(0, Shown().width);
  EXPECT_EQ(0, SetIcon(ICON_SMALL, blue));
  EXPECT_EQ(3, Shown().width);
  EXPECT_EQ(0, SetIcon(ICON_BIG, red));
  EXPECT_EQ(2, Shown().width);
  EXPECT_EQ(0xFFFF0000u, Shown().At(0, 1));
  EXPECT_EQ(LRESULT(red), SendMessage(frame, WM_GETICON, ICON_BIG, 0));
  EXPECT_EQ(LRESULT(blue), SendMessage(frame, WM_GETICON, ICON_SMALL, 0));
  // Each kind answers the icon it replaces; without a large one the small one shows again.
  EXPECT_EQ(LRESULT(red), SetIcon(ICON_BIG, nullptr));
  EXPECT_EQ(3, Shown().width);
  EXPECT_EQ(LRESULT(blue), SetIcon(ICON_SMALL, nullptr));
  EXPECT_EQ(0, Shown().width);
}

// A program's window carries its icon when both kinds are the icon and the desktop shows its
// 32-pixel picture.
TEST_F(Icons, TheDriverSaysWhereAWindowsIconDiffersFromTheProgramsIcon) {
  std::vector<std::string> large{"32 32 1 1", "g c #00FF00"};
  large.insert(large.end(), 32, std::string(32, 'g'));
  ASSERT_TRUE(AddIconResource(nullptr, 131, large));
  const HICON green = LoadIcon(nullptr, 131), red = LoadIcon(nullptr, 128);
  EXPECT_EQ("no icon to compare with", driver.IconMismatch(frame, nullptr));
  EXPECT_EQ("another large icon", driver.IconMismatch(frame, green));
  SetIcon(ICON_BIG, green);
  EXPECT_EQ("another small icon", driver.IconMismatch(frame, green));
  SetIcon(ICON_SMALL, green);
  EXPECT_EQ("", driver.IconMismatch(frame, green));
  SetIcon(ICON_BIG, red);
  SetIcon(ICON_SMALL, red);
  EXPECT_EQ("the desktop shows an icon 2 pixels wide", driver.IconMismatch(frame, red));
}

}  // namespace
