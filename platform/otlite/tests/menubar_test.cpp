// menubar_test.cpp - the kit's menu bar: titles from the left, popups with their items' states,
// the chosen command sent to the frame, Left and Right over to the neighbouring menu, and the
// pointer moved onto another title over to that title's menu
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "otlite/secmenubar.h"
#include "otlitefixture.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"

namespace {

using namespace otlite;

class MenuBarTest : public CommandFrameTest {
 protected:
  void SetUp() override {
    CommandFrameTest::SetUp();
    ASSERT_TRUE(bar_.Create(frame_, 0xE810));
    bar_.SetMenu({{"&File", {{32808, "&New Workspace..."}, {0, ""}, {57665, "E&xit"}}},
                  {"&Window", {{32795, "&Workspace"}, {32805, "&Use Tabs"}}}});
  }
  void TearDown() override {
    winlite::SetMenuChooser(nullptr);
    CommandFrameTest::TearDown();
  }

  SECMenuBar bar_;
};

TEST_F(MenuBarTest, TitlesRunFromTheLeftAlongTheFramesTop) {
  EXPECT_EQ(winlite::GetWindowRect(bar_.m_hWnd).top, winlite::GetWindowRect(frame_).top);
  EXPECT_EQ(bar_.GetClientRect().Height(), SECMenuBar::kHeight);
  EXPECT_EQ(bar_.GetClientRect().Width(), winlite::GetClientRect(frame_).Width());
  const RECT file = bar_.GetTitleRect(0), window = bar_.GetTitleRect(1);
  EXPECT_EQ(file.left, 0);
  EXPECT_EQ(window.left, file.right);
  EXPECT_GT(window.Width(), 0);
  EXPECT_EQ(bar_.PopupAt({window.left + 1, 5}), 1);
  EXPECT_EQ(bar_.PopupAt({window.right + 40, 5}), -1);
  EXPECT_EQ(bar_.GetTitleRect(2).Width(), 0);
}

TEST_F(MenuBarTest, APopupShowsItsItemsInTheirStatesAndSendsTheChosenCommandToTheFrame) {
  bar_.SetStateQuery([](UINT id) { return id == 32795 ? winlite::MFS_CHECKED : id == 32805 ? winlite::MFS_GRAYED : 0u; });
  std::vector<winlite::ShownMenuItem> shown;
  winlite::SetMenuChooser([&shown](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
    shown = items;
    return 32795u;
  });
  const RECT window = bar_.GetTitleRect(1);
  bar_.SendMessage(winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(window.left + 2, 4));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "&Workspace");
  EXPECT_TRUE(shown[0].Checked());
  EXPECT_TRUE(shown[1].Grayed());
  EXPECT_EQ(Commands(), std::vector<UINT>{32795});

  // A grayed item and a dismissed popup choose nothing; the separator stays a separator.
  winlite::SetMenuChooser([&shown](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
    shown = items;
    return 32805u;
  });
  EXPECT_EQ(bar_.TrackPopup(1), 0u);
  EXPECT_EQ(bar_.TrackPopup(0), 0u);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].type, winlite::MFT_SEPARATOR);
  EXPECT_EQ(bar_.TrackPopup(5), 0u);
  EXPECT_EQ(Commands(), std::vector<UINT>{32795});
}

winlite::HWND ShownMenu() {
  for (winlite::HWND top : winlite::TopLevelWindows())
    if (winlite::GetClassName(top) == winlite::WC_POPUPMENU && winlite::IsWindowVisible(top)) return top;
  return nullptr;
}

// The person waits for the menu that replaces previous and takes its first item with Down and
// Return.
void ChooseFirstItemOfTheNextMenu(winlite::TestDriver& driver, winlite::HWND previous) {
  namespace kc = display::key_code;
  winlite::HWND next = nullptr;
  driver.WaitUntil([&] { return (next = ShownMenu()) != nullptr && next != previous; });
  ASSERT_NE(next, nullptr);
  driver.Key(next, kc::kDown);
  driver.Key(next, kc::kReturn);
  driver.WaitUntil([&] { return ShownMenu() == nullptr; });
}

// Right in the File menu goes over to the Window menu (and Left from File round to it too), where
// Return takes the highlighted item: its command reaches the frame.
TEST_F(MenuBarTest, LeftAndRightInAnOpenMenuGoOverToTheNeighbouringTitlesMenu) {
  winlite::TestDriver driver(backend_);
  namespace kc = display::key_code;
  for (const int side : {kc::kRight, kc::kLeft}) {
    Commands().clear();
    std::atomic<bool> done{false};
    std::thread person([&] {
      winlite::HWND file = nullptr;
      driver.WaitUntil([&] { return (file = ShownMenu()) != nullptr; });
      ASSERT_NE(file, nullptr);
      driver.Key(file, side);
      ChooseFirstItemOfTheNextMenu(driver, file);
      done = true;
    });
    EXPECT_EQ(bar_.TrackPopup(0), 32795u) << side;
    driver.ServeUntil([&] { return done.load(); });
    person.join();
    EXPECT_EQ(Commands(), std::vector<winlite::UINT>{32795}) << side;
  }
}

// With the File menu open, the pointer moved onto the Window title opens the Window menu in its
// place, where Return takes the highlighted item; a move onto File's own title changes nothing.
TEST_F(MenuBarTest, ThePointerMovedOntoAnotherTitleGoesOverToItsMenu) {
  winlite::TestDriver driver(backend_);
  std::atomic<bool> done{false};
  std::thread person([&] {
    winlite::HWND file = nullptr;
    driver.WaitUntil([&] { return (file = ShownMenu()) != nullptr; });
    ASSERT_NE(file, nullptr);
    const RECT fileTitle = bar_.GetTitleRect(0), windowTitle = bar_.GetTitleRect(1);
    driver.MoveTo(bar_.m_hWnd, {fileTitle.left + 3, 5});
    EXPECT_EQ(ShownMenu(), file);
    driver.MoveTo(bar_.m_hWnd, {windowTitle.left + 3, 5});
    ChooseFirstItemOfTheNextMenu(driver, file);
    done = true;
  });
  EXPECT_EQ(bar_.TrackPopup(0), 32795u);
  driver.ServeUntil([&] { return done.load(); });
  person.join();
  EXPECT_EQ(Commands(), std::vector<winlite::UINT>{32795});
  EXPECT_EQ(winlite::MenuLeftFor(), -1) << "the Window menu was left by its choice";
}

}  // namespace
