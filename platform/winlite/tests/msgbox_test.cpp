// msgbox_test.cpp - message boxes shown as dialogs sized for their text and caption, and answered
// by a handler instead
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/gdi.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

TEST_F(WinTest, AYesNoBoxShowsItsButtonsIgnoresEscAndAnswersTheButtonClicked) {
  std::atomic<bool> done{false};
  std::string dump;
  std::thread operatorThread([&] {
    const HWND box = driver.WaitForWindow("Question");
    ASSERT_NE(nullptr, box);
    dump = driver.Dump(box);
    driver.Key(box, display::key_code::kEscape);  // no Cancel button: Esc does nothing
    EXPECT_NE(nullptr, driver.WaitForWindow("Question", 100));
    driver.Click(GetDlgItem(box, IDNO));
    done = true;
  });
  EXPECT_EQ(IDNO, MessageBox(nullptr, "Really?\nSecond line", "Question", MB_YESNO | MB_ICONQUESTION));
  driver.ServeUntil([&] { return done.load(); });
  operatorThread.join();
  EXPECT_NE(std::string::npos, dump.find("\"Really?\nSecond line\""));
  EXPECT_NE(std::string::npos, dump.find("Button 6 \"&Yes\""));
  EXPECT_NE(std::string::npos, dump.find("Button 7 \"&No\""));
  EXPECT_EQ(1, backend.Beeps());
}

// Each kind of box shows its standard icon left of the text: a disc or a triangle in the icon's
// colour, with its mark (a cross of two strokes for an error) and no letter standing for it.
TEST_F(WinTest, ABoxShowsTheStandardIconOfItsKind) {
  const struct {
    UINT type;
    std::size_t corners;
    display::Color ground;
    const char* mark;
  } cases[] = {
      {MB_ICONERROR, 32, display::Color::Rgb(204, 0, 0), nullptr},
      {MB_ICONQUESTION, 32, display::Color::Rgb(0, 64, 192), "?"},
      {MB_ICONWARNING, 3, display::Color::Rgb(255, 204, 0), "!"},
      {MB_ICONINFORMATION, 32, display::Color::Rgb(0, 64, 192), "i"},
  };
  for (const auto& c : cases) {
    std::atomic<bool> done{false};
    std::vector<display::RecordedOp> ops;
    RECT text{};
    std::thread operatorThread([&] {
      const HWND box = driver.WaitForWindow("Kind");
      ASSERT_NE(nullptr, box);
      ops = driver.PaintedOps(box);
      text = GetWindowRect(GetDlgItem(box, 0xFFFF));
      driver.Key(box, display::key_code::kEscape);
      done = true;
    });
    MessageBox(nullptr, "The text.", "Kind", MB_OK | c.type);
    driver.ServeUntil([&] { return done.load(); });
    operatorThread.join();
    const auto shape = std::find_if(ops.begin(), ops.end(), [&](const display::RecordedOp& op) {
      return op.kind == display::RecordedOp::Kind::Polygon && op.fill.fg == c.ground;
    });
    ASSERT_NE(shape, ops.end()) << c.type;
    EXPECT_EQ(shape->points.size(), c.corners) << c.type;
    for (const display::Point& p : shape->points) EXPECT_LT(p.x, text.left) << c.type << " left of the text";
    std::vector<std::string> marks;
    int strokes = 0;
    for (auto op = shape + 1; op != ops.end(); ++op) {
      if (op->kind == display::RecordedOp::Kind::Text && op->text != "The text." && op->text != "OK") marks.push_back(op->text);
      if (op->kind == display::RecordedOp::Kind::Line && op->pen.width == 3) ++strokes;
    }
    EXPECT_EQ(marks, c.mark ? std::vector<std::string>{c.mark} : std::vector<std::string>{}) << c.type;
    EXPECT_EQ(strokes, c.mark ? 0 : 2) << c.type;
  }
}

TEST_F(WinTest, AnOkBoxEndsWithEscAndAHandlerAnswersWithoutABox) {
  std::atomic<bool> done{false};
  std::thread operatorThread([&] {
    const HWND box = driver.WaitForWindow("Note");
    ASSERT_NE(nullptr, box);
    driver.Key(box, display::key_code::kEscape);
    done = true;
  });
  EXPECT_EQ(IDOK, MessageBox(nullptr, "Done.", "Note", MB_OK));
  driver.ServeUntil([&] { return done.load(); });
  operatorThread.join();

  MessageBoxRequest seen{};
  SetMessageBoxHandler([&](const MessageBoxRequest& request) {
    seen = request;
    return IDRETRY;
  });
  EXPECT_EQ(IDRETRY, MessageBox(nullptr, "Again?", "Retry", MB_RETRYCANCEL | MB_ICONWARNING));
  EXPECT_EQ("Again?", seen.text);
  EXPECT_EQ("Retry", seen.caption);
  EXPECT_EQ(MB_RETRYCANCEL | MB_ICONWARNING, seen.type);
  EXPECT_TRUE(TopLevelWindows().empty());
  SetMessageBoxHandler(nullptr);
}

// A short text under a long caption, and a short caption over a short text: the box is wide
// enough for the whole caption in its title bar, beside the icon and the three buttons there.
TEST_F(WinTest, ABoxIsWideEnoughForItsCaption) {
  for (const std::string caption : {"Velmora 38605 System Builder", "busgateway"}) {
    std::atomic<bool> done{false};
    int width = 0;
    std::thread operatorThread([&] {
      const HWND box = driver.WaitForWindow(caption);
      ASSERT_NE(nullptr, box);
      driver.OnGui([&] { width = GetClientRect(box).Width(); });
      driver.Key(box, display::key_code::kReturn);
      done = true;
    });
    EXPECT_EQ(IDOK, MessageBox(nullptr, "Done!", caption, MB_OK | MB_ICONINFORMATION));
    driver.ServeUntil([&] { return done.load(); });
    operatorThread.join();
    EXPECT_GE(width, GetTextExtent(DialogFont(), caption).x * 3 / 2 + 110) << caption;
  }
}

// A box asked for without an owner while a dialog holds the focus (a question from a page's apply)
// goes over that dialog, which waits disabled until the box is answered; with nothing focused it
// stays without an owner.
TEST_F(WinTest, ABoxWithoutAnOwnerGoesOverTheWindowThatHoldsTheFocus) {
  DialogTemplate form;
  form.style = WS_POPUP | WS_CAPTION;
  form.cx = 120;
  form.cy = 60;
  form.caption = "Properties";
  form.items.push_back({WC_EDIT, "", 10, 5, 5, 60, 12, WS_TABSTOP});
  const HWND sheet = CreateDialogIndirect(form, nullptr, nullptr, 0);
  ASSERT_NE(nullptr, sheet);
  SetFocus(GetDlgItem(sheet, 10));
  std::atomic<bool> done{false};
  bool sheetEnabledDuringBox = true;
  std::thread operatorThread([&] {
    const HWND box = driver.WaitForWindow("Load");
    ASSERT_NE(nullptr, box);
    driver.OnGui([&] { sheetEnabledDuringBox = IsWindowEnabled(sheet); });
    driver.Click(GetDlgItem(box, IDYES));
    done = true;
  });
  EXPECT_EQ(IDYES, MessageBox(nullptr, "Continue?", "Load", MB_YESNO | MB_ICONQUESTION));
  driver.ServeUntil([&] { return done.load(); });
  operatorThread.join();
  EXPECT_FALSE(sheetEnabledDuringBox);
  EXPECT_TRUE(IsWindowEnabled(sheet));

  std::vector<HWND> owners;
  SetMessageBoxHandler([&](const MessageBoxRequest& request) {
    owners.push_back(request.owner);
    return IDOK;
  });
  MessageBox(nullptr, "Focused", "Note", MB_OK);
  DestroyWindow(sheet);
  MessageBox(nullptr, "Nothing focused", "Note", MB_OK);
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(owners, (std::vector<HWND>{sheet, nullptr}));
}

}  // namespace
