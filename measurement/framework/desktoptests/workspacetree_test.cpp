// workspacetree_test.cpp - the workspace tree's context menu: a right click selects the node it
// opens the menu for, and the menu's commands act on that measurement
#include <string>

#include "desktopfixture.h"

namespace {

// The tree menu's Properties row from the popup's top, and a band of its text.
constexpr int kTreePropertiesY = 170;
constexpr int kItemTextX = 14, kItemTextWidth = 70, kItemTextHalfHeight = 6;

class GaugedeskWorkspaceTree : public GaugedeskBerRoad {
protected:
  // The tree menu opened by a right click on the first measurement node; 0 when none showed.
  unsigned long TreeMenuOfFirstNode() const {
    const XSession::Box client = session_.X().Geometry(main_);
    session_.X().Run({"xdotool", "mousemove", std::to_string(client.x + kTreeNodeX),
                      std::to_string(client.y + kFirstTreeNodeY),
                      "click", "3"});
    return WaitForPopup();
  }
};

// With the workspace root selected, a right click on the measurement's node selects that node:
// the menu offers Properties enabled (its text black), and choosing it opens that measurement's
// sheet.
TEST_F(GaugedeskWorkspaceTree, ARightClickSelectsTheNodeWhoseMenuActsOnItsMeasurement) {
  const unsigned long sheet = NewBerMeasurement();
  ASSERT_NE(sheet, 0u) << session_.Output();
  ASSERT_TRUE(ConfirmedSheetCloses(sheet));
  ClickIn(main_, kTreeNodeX, kTreeRootY);

  const unsigned long menu = TreeMenuOfFirstNode();
  ASSERT_NE(menu, 0u) << session_.Output();
  display::Image shot;
  ASSERT_TRUE(ShotOf("TreeMenu", shot));
  const XSession::Box items = session_.X().Geometry(menu);
  EXPECT_GT(DarkPixels(shot, {items.x + kItemTextX, items.y + kTreePropertiesY - kItemTextHalfHeight, kItemTextWidth,
                              2 * kItemTextHalfHeight}),
            20)
      << "Properties greyed";
  session_.X().ClickAt(items.x + 40, items.y + kTreePropertiesY);
  const unsigned long properties = session_.WaitForWindow("Bit Error Rate", 20);
  ASSERT_NE(properties, 0u) << "no property sheet";
  EXPECT_TRUE(SheetClosesBy(properties, "Escape"));
}

}  // namespace
