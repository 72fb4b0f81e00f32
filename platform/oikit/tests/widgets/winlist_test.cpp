// winlist_test.cpp - the kit's open windows: top-level ones in creation order and the child
// windows of an MDI area, closed ones left out
#include "oikit/ndmdi.h"
#include "oikit/ndwinlist.h"
#include "wgtfixture.h"

namespace {

using WinList = WgtTest;

TEST_F(WinList, TopLevelWindowsInOrderAndTheChildrenOfTheirMdiAreas) {
  auto* area = Place(new NDMDIArea(), "MDIArea", 0, 0, 400, 300);
  Show();
  auto* a = new NDWin();
  auto* b = new NDWin();
  area->AddChild(a);
  area->AddChild(b);
  NDWin other;
  const std::vector<NDWin*> top = NDTopLevelWindows();
  ASSERT_EQ(2u, top.size());
  EXPECT_EQ(win, top[0]);
  EXPECT_EQ(&other, top[1]);
  EXPECT_EQ((std::vector<NDWin*>{a, b}), NDChildWindows(win));
  EXPECT_TRUE(NDChildWindows(&other).empty());
  EXPECT_TRUE(NDChildWindows(nullptr).empty());
  a->Terminate();
  EXPECT_EQ((std::vector<NDWin*>{b}), NDChildWindows(win));
  other.Terminate();
  EXPECT_EQ((std::vector<NDWin*>{win}), NDTopLevelWindows());
}

}  // namespace
