// errorwin_test.cpp - the error list window: its rows follow the error manager, stacked by their
// heights; the reset button resets the engine, which empties the list; closing keeps the list
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "berfixture.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/errormgr.h"
#include "panelcore/ndtools.h"
#include "panelcore/vyrtextlabel.h"
#include "resultwin/errorwin.h"

namespace {

class ErrorWindow : public BerServerTest {
protected:
  void OpenErrors() {
    ErrorErrorWin::Register();
    panelcore::RegisterWindows();
    errors = dynamic_cast<ErrorErrorWin*>(NDTools::CreateWinByName("error.ErrorWin", nullptr, 0, nullptr));
    panelcore::UnregisterWindows();
    ASSERT_NE(errors, nullptr);
    errors->Init();
    errors->Show();
    NDEvent::ProcessPending();
  }
  void TearDown() override {
    if (errors && !errors->IsTerminated()) errors->Terminate();
    delete errors;
    CoreSources::mErrorMgr->clear();
    BerServerTest::TearDown();
  }
  static ConditionList Three() {
    ConditionList list;
    list.append(Condition{101, WARNING, Dstring("value out of range")});
    list.append(Condition{202, ERROR, Dstring("first line\nsecond line")});
    list.append(Condition{303, FATAL, Dstring("module gone")});
    return list;
  }
  ErrorErrorWin* errors = nullptr;
};

TEST_F(ErrorWindow, RowsFollowTheManagerStackedByTheirHeights) {
  OpenErrors();
  EXPECT_EQ(errors->GetRowCount(), 0);
  EXPECT_FALSE(errors->GetResetButton()->IsEnabled());
  CoreSources::mErrorMgr->add(Three());
  ASSERT_EQ(errors->GetRowCount(), 3);
  EXPECT_TRUE(errors->GetResetButton()->IsEnabled());
  int heights = 0;
  for (int i = 0; i < 3; ++i) heights += errors->GetRow(i)->GetBox().ext.y;
  EXPECT_EQ(errors->GetExtentHeight(), errors->GetRow(0)->GetBox().ori.y + heights + 4);
  // The two-line message makes its row taller and pushes the third down.
  const NDRect16 first = errors->GetRow(0)->GetBox();
  const NDRect16 second = errors->GetRow(1)->GetBox();
  const NDRect16 third = errors->GetRow(2)->GetBox();
  EXPECT_GT(second.ext.y, first.ext.y);
  EXPECT_EQ(second.ori.y, first.ori.y + first.ext.y + 2);
  EXPECT_EQ(third.ori.y, second.ori.y + second.ext.y + 2);
  EXPECT_STREQ(errors->GetRow(1)->GetNamedWgt("TAreaLevel")->GetLabel(), "ERROR");
  EXPECT_STREQ(errors->GetRow(2)->GetNamedWgt("TAreaId")->GetLabel(), "303");
  EXPECT_STREQ(dynamic_cast<VyrMLTArea*>(errors->GetRow(0)->GetNamedWgt("VyrMLTAreaMessage"))->GetLabel(),
               "value out of range");
  // The rows are as wide as the list less its scroll bar.
  EXPECT_EQ(first.ext.x, 512 - 16 - 2);
  CoreSources::mErrorMgr->clear();
  EXPECT_EQ(errors->GetRowCount(), 0);
  EXPECT_FALSE(errors->GetResetButton()->IsEnabled());
}

TEST_F(ErrorWindow, ResetEmptiesTheListAndCloseKeepsIt) {
  CoreSources::mErrorMgr->add(Three());
  OpenErrors();
  ASSERT_EQ(errors->GetRowCount(), 3);
  errors->GetNamedWgt("PButClose")->SendNfyData(NDPBut::kNfyHit, nullptr);
  EXPECT_TRUE(errors->IsTerminated());
  EXPECT_EQ(CoreSources::mErrorMgr->list().length(), 3u);
  delete errors;
  errors = nullptr;
  OpenErrors();
  ASSERT_EQ(errors->GetRowCount(), 3);
  errors->GetResetButton()->SendNfyData(NDPBut::kNfyHit, nullptr);
  EXPECT_EQ(CoreSources::mErrorMgr->list().length(), 0u);
  EXPECT_EQ(errors->GetRowCount(), 0);
}

}  // namespace
