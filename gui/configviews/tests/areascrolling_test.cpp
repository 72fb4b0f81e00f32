// areascrolling_test.cpp - the module and scheme areas of the connection window scrolled by a
// press on their background, within their content, and kept in place by a rebuild
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "configviews/modulearea.h"
#include "configviews/schemearea.h"
#include "configviews/vyrmodule.h"
#include "drag_fixture.h"

namespace {

class AreaScrolling : public DragTest {
protected:
  // Makes the area lower than its content.
  static void SetHeight(NDWgt* area, int height) {
    NDRect16 box = area->GetBox();
    box.ext.y = std::int16_t(height);
    area->SetBox(&box);
  }
  void PortNotice() {
    ConditionList conditions;
    ASSERT_EQ(0, CPortInfo::SendNotifications("", 128, conditions));
    NDEvent::ProcessPending();
  }
};

TEST_F(AreaScrolling, TheModuleAreaFollowsAPressOnItsBackgroundAndARebuildKeepsThePlace) {
  ModuleArea* area = win->GetModuleArea();
  SetHeight(area, 100);
  unsigned long count = 0;
  ASSERT_EQ(area->GetModules(count)[2]->GetBox().ori.y, 143);
  ASSERT_EQ(area->GetScrollHeight(), 206);
  // Left of the pictures: up by 40.
  Drag(In(area, 2, 60), {In(area, 2, 40), In(area, 2, 20)});
  EXPECT_EQ(area->GetScrollPos(), 40);
  EXPECT_EQ(area->GetModules(count)[2]->GetBox().ori.y, 103);
  // No further than the content's end.
  Drag(In(area, 2, 90), {In(area, 2, 0)});
  EXPECT_EQ(area->GetScrollPos(), 106);
  PortNotice();
  EXPECT_EQ(area->GetScrollPos(), 106);
  EXPECT_EQ(area->GetModules(count)[2]->GetBox().ori.y, 143 - 106);
  // Back to the top.
  Drag(In(area, 2, 10), {In(area, 2, 95)});
  EXPECT_EQ(area->GetScrollPos(), 21);
}

TEST_F(AreaScrolling, TheSchemeAreaFollowsAPressOnItsBackgroundWithinItsContent) {
  ConditionList conditions;
  ASSERT_EQ(0, CPortInfo::AppendPort("PDAT", "INPUT_PORT", CONN_ELECTRICAL, 4, "T", conditions));
  PortNotice();
  SchemeArea* area = Scheme();
  SetHeight(area, 60);
  const short x = area->GetScrollX();
  const int lowest = area->GetContentHeight() - 60;
  ASSERT_GT(lowest, 20);
  // Left of the schemes: up by 20, then past the content's end; sideways it stays.
  Drag(In(area, 2, 40), {In(area, 2, 30), In(area, 2, 20)});
  EXPECT_EQ(area->GetScrollY(), 20);
  EXPECT_EQ(area->GetScrollX(), x);
  Drag(In(area, 2, 50), {In(area, 2, -600)});
  EXPECT_EQ(area->GetScrollY(), lowest);
  Drag(In(area, 2, 5), {In(area, 2, 900)});
  EXPECT_EQ(area->GetScrollY(), 0);
}

}  // namespace
