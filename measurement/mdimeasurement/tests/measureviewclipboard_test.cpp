// measureviewclipboard_test.cpp - the Edit menu on an open spectral-jitter measurement on the
// firmware server program: the view takes the commands while it has the focus, passes them to its
// control, and refuses them all during a run
#include <gtest/gtest.h>

#include <string>

#include "com/variant.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureView.h"
#include "mfclite/cwnd.h"
#include "qzframework/qzTavMeasureBase.h"
#include "winlite/clipboard.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "workspaceitemsfixture.h"
#include "workspacemodel/qzWorkspaceMenuCommands.h"

namespace {

class MeasureViewClipboardTest : public WorkspaceItemsFixture {
 protected:
  void SetUp() override {
    WorkspaceItemsFixture::SetUp();
    InstallWorkspaceMenuCommands(menu_);
    winlite::OpenClipboard(nullptr);
    winlite::EmptyClipboard();
    winlite::SetClipboardData(winlite::CF_TEXT, "before");
    winlite::CloseClipboard();
  }
  CqzMeasureView& OpenView(const std::string& name) {
    CqzMeasureDoc* doc = NewMeasurement(name);
    EXPECT_NE(doc, nullptr) << testing::PrintToString(boxes_);
    return dynamic_cast<CqzMeasureChildFrame*>(doc->GetWindow())->View();
  }
  bool Enabled(int id) { return model_->IsCommandEnabled(id); }
  void MenuCommand(int id) {
    winlite::LRESULT result = 0;
    EXPECT_TRUE(menu_.OnWndMsg(winlite::WM_COMMAND, static_cast<winlite::WPARAM>(id), 0, result)) << id;
  }
  static bool ControlSays(CqzMeasureView& view, HRESULT (ITavMeasureBase::*query)(VARIANT_BOOL*)) {
    VARIANT_BOOL available = VARIANT_FALSE;
    return SUCCEEDED((view.m_control->*query)(&available)) && available != VARIANT_FALSE;
  }

  mfclite::CWnd menu_;
};

TEST_F(MeasureViewClipboardTest, WhileTheViewHasTheFocusTheEditMenuFollowsItsControlAndARunDisablesIt) {
  CqzMeasureView& view = OpenView("Jitter 1");
  winlite::SetFocus(view.GetSafeHwnd());
  const bool paste = ControlSays(view, &ITavMeasureBase::IsPasteAvailable);
  const bool remove = ControlSays(view, &ITavMeasureBase::IsEditDeleteAvailable);
  EXPECT_TRUE(Enabled(57634));
  EXPECT_EQ(Enabled(57637), paste);
  EXPECT_EQ(Enabled(32782), remove);
  EXPECT_EQ(Enabled(57635), remove);

  // Copy goes to the control's selection, not to the measurement as the tree's copy does.
  MenuCommand(57634);
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(model_->m_clipboardFormat));
  EXPECT_EQ(model_->m_items.Value().size(), 1u);

  view.m_busy.SetValue(true);
  for (int id : {57635, 57634, 57637, 32782}) EXPECT_FALSE(Enabled(id)) << id;
  view.m_busy.SetValue(false);
  EXPECT_TRUE(Enabled(57634));

  // With the focus outside the view the commands are not the view's.
  winlite::SetFocus(frame_);
  EXPECT_FALSE(Enabled(57634));
}

}  // namespace
