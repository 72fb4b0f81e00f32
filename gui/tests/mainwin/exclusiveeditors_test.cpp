// exclusiveeditors_test.cpp - one editor window opened in the place of another in the frame
#include <cstdlib>

#include "framefixture.h"
#include "oikit/ndmdi.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "sequences/cutils.h"

namespace {

NDWin* LoadEditor(InstanceInfo* info) {
  auto* editor = new TestTool("Sequence", "Tool");
  editor->SetInstanceInfo(info);
  return editor;
}

NDWin* LoadOtherEditor(InstanceInfo* info) {
  auto* editor = new TestTool("Serial", "Other");
  editor->SetInstanceInfo(info);
  return editor;
}

class ExclusiveEditorsTest : public FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    WinInfo editor;
    editor.SetInfo("testframe.Tool", LoadEditor, nullptr);
    NDTools::RegisterWin(editor);
    WinInfo other;
    other.SetInfo("testframe.Other", LoadOtherEditor, nullptr);
    NDTools::RegisterWin(other);
  }
  void TearDown() override {
    unsetenv("VYR_TEST_SMSEQEDIT");
    NDTools::UnregisterWinByName("testframe.Tool");
    NDTools::UnregisterWinByName("testframe.Other");
    FrameTest::TearDown();
  }
};

}  // namespace

// The new editor takes the old one's place (at least 10 from the left and 30 from the top) and
// the old one closes; with no old editor the new one opens at its own box.
TEST_F(ExclusiveEditorsTest, TheNewEditorTakesThePlaceOfTheOld) {
  CUtils::NDOpenWinExclusive("testframe.Other", "testframe.Tool");
  NDWin* other = NDTools::GetWinByName("testframe.Other", nullptr, nullptr);
  ASSERT_NE(nullptr, other);
  EXPECT_EQ(1, area_->GetChildCount());
  const NDRect16 own = other->GetResBox();
  EXPECT_EQ(own.ext.x, other->GetBox().ext.x);
  const NDRect16 moved{{5, 40}, {300, 200}};
  other->SetBox(&moved);
  CUtils::NDOpenWinExclusive("testframe.Tool", "testframe.Other");
  NDWin* editor = NDTools::GetWinByName("testframe.Tool", nullptr, nullptr);
  ASSERT_NE(nullptr, editor);
  EXPECT_EQ(10, editor->GetBox().ori.x);
  EXPECT_EQ(40, editor->GetBox().ori.y);
  EXPECT_EQ(300, editor->GetBox().ext.x);
  EXPECT_EQ(200, editor->GetBox().ext.y);
  EXPECT_EQ(nullptr, NDTools::GetWinByName("testframe.Other", nullptr, nullptr));
  EXPECT_EQ(1, area_->GetChildCount());
}

TEST_F(ExclusiveEditorsTest, BothStayOpenForTheTests) {
  setenv("VYR_TEST_SMSEQEDIT", "", 1);
  CUtils::NDOpenWinExclusive("testframe.Other", "testframe.Tool");
  CUtils::NDOpenWinExclusive("testframe.Tool", "testframe.Other");
  EXPECT_NE(nullptr, NDTools::GetWinByName("testframe.Other", nullptr, nullptr));
  EXPECT_NE(nullptr, NDTools::GetWinByName("testframe.Tool", nullptr, nullptr));
  EXPECT_EQ(2, area_->GetChildCount());
}
