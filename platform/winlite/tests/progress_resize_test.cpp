// progress_resize_test.cpp - the progress bar, boxes asked from a worker, and the resize rule
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "display/headless.h"
#include "winfixture.h"
#include "winlite/anythreadbox.h"
#include "winlite/colorref.h"
#include "winlite/controls.h"
#include "winlite/gdi.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/progressbar.h"
#include "winlite/resizerule.h"

namespace {

using namespace winlite;

// Builds a small dialog with a progress bar, a list view and an OK button, on which the tests
// check the bar's position and colours and the rule that rearranges controls when a dialog grows.
// The bar's class has to be registered before the dialog is created, because the template refers
// to it by name. The worker test uses no dialog: a second thread asks for a message box while the
// GUI thread keeps serving until the answer is back.
DialogTemplate BarForm() {
  DialogTemplate form;
  form.caption = "Bar";
  form.cx = 120;
  form.cy = 80;
  form.items = {
      {PROGRESS_CLASS, "", 10, 4, 4, 100, 10},
      {WC_LISTVIEW, "", 11, 4, 18, 100, 40, LVS_REPORT},
      {WC_BUTTON, "OK", IDOK, 4, 62, 40, 12},
  };
  return form;
}

TEST_F(WinTest, ProgressBarKeepsItsPositionInsideTheRangeAndWrapsWhenStepping) {
  RegisterProgressBar();
  RegisterProgressBar();  // a second call does nothing
  HWND dialog = CreateDialogIndirect(BarForm(), nullptr, nullptr, 0);
  ASSERT_NE(dialog, nullptr);
  HWND bar = GetDlgItem(dialog, 10);
  EXPECT_EQ(GetClassName(bar), PROGRESS_CLASS);
  SendMessage(bar, PBM_SETRANGE32, 0, 3);
  SendMessage(bar, PBM_SETSTEP, 1, 0);
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, 0, 0), 3);
  struct Case {
    UINT message;
    WPARAM value;
    LRESULT position;
  };
  // The cases run in order on one bar with range 0..3 and step 1, each starting where the last
  // ended. Set to 2, a step reaches 3, the next passes the end and wraps to 0, 9 is held at 3, and
  // -4 is held at 0. WPARAM is unsigned, so -4 arrives as a huge value that has to be read back as
  // signed.
  for (Case c : {Case{PBM_SETPOS, 2, 2}, Case{PBM_STEPIT, 0, 3}, Case{PBM_STEPIT, 0, 0},
                 Case{PBM_SETPOS, 9, 3}, Case{PBM_SETPOS, WPARAM(-4), 0}}) {
    SendMessage(bar, c.message, c.value, 0);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), c.position) << c.message << " " << c.value;
  }
  DestroyWindow(dialog);
}

TEST_F(WinTest, ProgressBarTakesTwoColoursAndShowsItsText) {
  RegisterProgressBar();
  HWND dialog = CreateDialogIndirect(BarForm(), nullptr, nullptr, 0);
  HWND bar = GetDlgItem(dialog, 10);
  EXPECT_EQ(SendMessage(bar, PBM_GETBARCOLOR, 0, 0), LRESULT(ColorRef(GetSysColor(COLOR_HIGHLIGHT))));
  // Setting a colour returns the one it replaces, here still the system highlight.
  EXPECT_EQ(SendMessage(bar, PBM_SETBARCOLOR, 0, RGB(0, 0, 128)), LRESULT(ColorRef(GetSysColor(COLOR_HIGHLIGHT))));
  SendMessage(bar, PBM_SETBKCOLOR, 0, RGB(1, 2, 3));
  EXPECT_EQ(SendMessage(bar, PBM_GETBARCOLOR, 0, 0), LRESULT(RGB(0, 0, 128)));
  EXPECT_EQ(SendMessage(bar, PBM_GETBKCOLOR, 0, 0), LRESULT(RGB(1, 2, 3)));
  SendMessage(bar, PBM_SETPOS, 50, 0);
  SetWindowText(bar, "Half");
  ShowWindow(dialog, SW_SHOW);
  UpdateWindow(dialog);
  const display::Surface* surface = GetSurface(dialog);
  ASSERT_NE(surface, nullptr);
  // The text reads over both parts: in the bar's colour over the background, then in the
  // background's over the bar.
  std::vector<display::Color> texts;
  // A cast to a reference throws if the surface is not a headless one, where a pointer cast would
  // give null. The colours are collected in paint order, so the comparison below checks the order
  // as well.
  for (const display::RecordedOp& op : dynamic_cast<const display::HeadlessSurface&>(*surface).Ops())
    if (op.kind == display::RecordedOp::Kind::Text && op.text == "Half") texts.push_back(op.textColor);
  EXPECT_EQ(texts, (std::vector<display::Color>{DisplayColor(RGB(0, 0, 128)), DisplayColor(RGB(1, 2, 3))}));
  DestroyWindow(dialog);
}

TEST_F(WinTest, AWorkersBoxIsAnsweredOnTheGuiThread) {
  std::thread::id askedOn;
  // IDNO is given only for the expected text, so that answer also shows that the worker's text
  // arrived unchanged.
  SetMessageBoxHandler([&](const MessageBoxRequest& request) {
    askedOn = std::this_thread::get_id();
    return request.text == "Continue ?" ? IDNO : IDOK;
  });
  int answer = 0;
  // Only the flag is atomic. The plain answer is written before the flag is set and read after
  // join(), so the two threads never touch it at once.
  std::atomic<bool> done{false};
  std::thread worker([&] {
    answer = MessageBoxFromAnyThread(nullptr, "Continue ?", "Worker", MB_YESNO);
    done = true;
  });
  // Serving has to come before join(). The box is answered on this thread, so joining first would
  // leave both threads waiting for each other.
  driver.ServeUntil([&] { return done.load(); });
  worker.join();
  // The handler holds references to locals of this test and must be removed before they go out of
  // scope.
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(askedOn, GuiThread());
}

TEST_F(WinTest, ResizeRuleScalesTheListAndMovesTheButtonKeepingItsSize) {
  RegisterProgressBar();
  HWND dialog = CreateDialogIndirect(BarForm(), nullptr, nullptr, 0);
  ResizeRule rule;
  // Note must see the dialog at its original size, because Apply works out the new places from
  // that layout. The rectangles to compare with are also taken before Apply.
  rule.Note(dialog);
  const RECT client = GetClientRect(dialog);
  const RECT list = GetWindowRect(GetDlgItem(dialog, 11));
  const RECT button = GetWindowRect(GetDlgItem(dialog, IDOK));
  const RECT bar = GetWindowRect(GetDlgItem(dialog, 10));
  rule.Apply(dialog, client.Width() * 2, client.Height() * 2);
  const RECT grownList = GetWindowRect(GetDlgItem(dialog, 11));
  const RECT movedButton = GetWindowRect(GetDlgItem(dialog, IDOK));
  EXPECT_EQ(grownList.Width(), list.Width() * 2);
  EXPECT_EQ(grownList.Height(), list.Height() * 2);
  EXPECT_EQ(grownList.top, list.top * 2);
  EXPECT_EQ(movedButton.Width(), button.Width());
  EXPECT_EQ(movedButton.Height(), button.Height());
  EXPECT_EQ(movedButton.top, button.top * 2);
  EXPECT_EQ(GetWindowRect(GetDlgItem(dialog, 10)).Width(), bar.Width());  // not a "Sys" class
  DestroyWindow(dialog);
}

}  // namespace
