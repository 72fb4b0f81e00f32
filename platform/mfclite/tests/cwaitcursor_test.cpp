// cwaitcursor_test.cpp - the wait cursor of a scope, with and without the mouse captured
#include <gtest/gtest.h>

#include "display/headless.h"
#include "mfclite/cwaitcursor.h"
#include "winlite/dialog.h"
#include "winlite/window.h"

namespace {

class CWaitCursorTest : public ::testing::Test {
 protected:
  void SetUp() override { winlite::Startup(backend); }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend;
};

TEST_F(CWaitCursorTest, TheHourglassLastsTheScopeAndThePreviousCursorReturns) {
  const winlite::HCURSOR cross = winlite::LoadCursor(nullptr, winlite::IDC_CROSS);
  winlite::SetCursor(cross);
  winlite::DialogTemplate form;
  form.cx = 40;
  form.cy = 20;
  const winlite::HWND window = winlite::CreateDialogIndirect(form, nullptr, nullptr, 0);
  ASSERT_NE(window, nullptr);
  struct Case {
    winlite::HWND capture;
  } cases[] = {{nullptr}, {window}};
  for (const Case& c : cases) {
    {
      const mfclite::CWaitCursor wait(c.capture);
      EXPECT_EQ(winlite::CursorShape(winlite::GetCursor()), winlite::IDC_WAIT);
      EXPECT_EQ(winlite::GetCapture(), c.capture);
    }
    EXPECT_EQ(winlite::GetCursor(), cross);
    EXPECT_EQ(winlite::GetCapture(), nullptr);
  }
  winlite::DestroyWindow(window);
  winlite::SetCursor(nullptr);
}

}  // namespace
