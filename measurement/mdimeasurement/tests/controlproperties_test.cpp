// controlproperties_test.cpp - in every measurement control a measurement view hosts, the graph's
// context menu item "Properties" opens the control's property sheet; the fast eye-mask graph's
// menu holds its view settings alone
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostedcontrolfixture.h"
#include "pages/modalrun.h"
#include "shownmenu.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"

namespace {

class ControlPropertiesTest : public HostedControlTest {
 protected:
  // The graph's window: the control's item that the dialog names "Graph Button".
  winlite::HWND GraphWindow() {
    for (winlite::HWND child : winlite::GetChildren(ControlWindow()))
      if (winlite::GetWindowText(child) == "Graph Button") return child;
    return nullptr;
  }
};

TEST_P(ControlPropertiesTest, TheGraphsPropertiesItemOpensThePropertySheet) {
  const winlite::HWND graph = GraphWindow();
  ASSERT_NE(graph, nullptr);
  ScriptedMenus menus;
  const auto openMenu = [&] {
    const winlite::POINT screen = winlite::ClientToScreen(graph, {20, 20});
    return winlite::SendMessage(graph, winlite::WM_CONTEXTMENU, 0, winlite::MAKELPARAM(screen.x, screen.y));
  };
  if (std::string(GetParam().shortType) == "MeasureFastEyeMask") {
    openMenu();
    EXPECT_EQ(menus.Find("Properties"), nullptr);
    EXPECT_NE(menus.Find("View Settings"), nullptr);
    return;
  }
  menus.Choose("Properties");
  winlite::TestDriver driver(backend_);
  const std::string title = std::string(GetParam().shortType) + " Properties";
  bool shown = false;
  RunModal(driver, title, openMenu, [&](winlite::HWND sheet) {
    shown = true;
    driver.Click(winlite::GetDlgItem(sheet, winlite::IDCANCEL));
  });
  ASSERT_NE(menus.Find("Properties"), nullptr) << "the graph's menu offers it";
  EXPECT_TRUE(shown) << title;
  EXPECT_EQ(winlite::FindWindow(title), nullptr);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlPropertiesTest, ::testing::ValuesIn(kHostedControls),
                         HostedControlName);

}  // namespace
