// cspinbuttonctrl_test.cpp - the up-down wrapper in a dialog: range, position through the buddy
// field, the buddy handed over, and arrow clicks the dialog is told of
#include <gtest/gtest.h>

#include "display/headless.h"
#include "mfclite/cdialog.h"
#include "mfclite/cspinbuttonctrl.h"
#include "winlite/controls.h"
#include "winlite/controls/updown.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

DialogTemplate DepthForm() {
  DialogTemplate form;
  form.caption = "Depth";
  form.cx = 120;
  form.cy = 40;
  form.items = {{WC_EDIT, "", 1005, 7, 7, 60, 14, WS_TABSTOP},
                {UPDOWN_CLASS, "", 1004, 70, 7, 10, 14, UDS_SETBUDDYINT | UDS_NOTHOUSANDS},
                {WC_EDIT, "", 1012, 7, 24, 60, 14, WS_TABSTOP}};
  return form;
}

class SpinDialog : public mfclite::CDialog {
public:
  SpinDialog() : CDialog(DepthForm()) {}
};

// A dialog that is told of each arrow step, as a page marks itself changed.
class ToldSpinDialog : public mfclite::CDialog {
public:
  ToldSpinDialog() : CDialog(DepthForm()) {
    OnNotify(1004, UDN_DELTAPOS, [this](NMHDR*) { ++steps; });
  }
  int steps = 0;
};

class SpinButtonTest : public ::testing::Test {
protected:
  void SetUp() override { Startup(backend); }
  void TearDown() override { Shutdown(); }
  display::HeadlessBackend backend;
};

TEST_F(SpinButtonTest, RangeAndPositionGoThroughTheBuddyField) {
  SpinDialog dialog;
  ASSERT_TRUE(dialog.Create());
  mfclite::CSpinButtonCtrl spin(GetDlgItem(dialog.m_hWnd, 1004));
  mfclite::CWnd depth;
  ASSERT_TRUE(depth.Attach(GetDlgItem(dialog.m_hWnd, 1005)));
  EXPECT_EQ(spin.SetBuddy(&depth), nullptr);
  spin.SetRange32(1, 32000);
  int low = 0, high = 0;
  spin.GetRange32(low, high);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 32000);

  EXPECT_EQ(spin.SetPos32(40000), 1) << "the range pulled the first position in";
  EXPECT_EQ(GetWindowText(depth.m_hWnd), "32000");
  SetWindowText(depth.m_hWnd, "250");
  bool failed = true;
  EXPECT_EQ(spin.GetPos32(&failed), 250);
  EXPECT_FALSE(failed);
  SetWindowText(depth.m_hWnd, "0");
  EXPECT_EQ(spin.GetPos32(&failed), 250);
  EXPECT_TRUE(failed);

  mfclite::CWnd other;
  ASSERT_TRUE(other.Attach(GetDlgItem(dialog.m_hWnd, 1012)));
  EXPECT_EQ(spin.SetBuddy(&other), &depth);
  EXPECT_EQ(spin.GetBuddy(), other.m_hWnd);
  other.Detach();
  depth.Detach();
}

// A dialog that handles the arrows' notification lets the step happen, as its handler leaves the
// answer 0: a click on the up arrow tells the dialog and moves the number in the field.
TEST_F(SpinButtonTest, AnArrowClickMovesThePositionWhenTheDialogIsToldOfIt) {
  ToldSpinDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HWND arrows = GetDlgItem(dialog.m_hWnd, 1004);
  mfclite::CSpinButtonCtrl spin(arrows);
  SendMessage(arrows, UDM_SETBUDDY, WPARAM(GetDlgItem(dialog.m_hWnd, 1005)), 0);
  spin.SetRange32(1, 10);
  spin.SetPos32(1);
  TestDriver driver(backend);
  const RECT box = GetWindowRect(arrows);
  driver.ClickAt(arrows, {box.Width() / 2, 1});
  driver.WaitIdle();
  EXPECT_EQ(dialog.steps, 1);
  EXPECT_EQ(GetWindowText(GetDlgItem(dialog.m_hWnd, 1005)), "2");
  driver.ClickAt(arrows, {box.Width() / 2, box.Height() - 2});
  driver.WaitIdle();
  EXPECT_EQ(dialog.steps, 2);
  EXPECT_EQ(spin.GetPos32(), 1);
  dialog.DestroyWindow();
}

}  // namespace
