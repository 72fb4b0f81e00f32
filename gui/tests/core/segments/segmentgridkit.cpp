// segmentgridkit.cpp - the segment grid's window for its tests, and modal dialogs driven from an
// alarm while they run
#include "segmentgridkit.h"

#include <gtest/gtest.h>

#include "basetypes/dstring.h"
#include "display/headless.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentgridmanager.h"

namespace {

// What the alarm callback needs to drive one dialog. ran tells WithDialog afterwards whether a
// modal window was found at all.
struct DialogStep {
  std::function<void(NDWin&)> action;
  std::string button;
  bool ran = false;
};
// Shared by WithDialog, which fills it, and ActOnModal, which reads it. There is one step, so one
// dialog can be driven at a time.
DialogStep step;

// The modal window that runs now: the action, then the button.
void ActOnModal(void*) {
  for (NDWin* window : NDTopLevelWindows()) {
    // Of all top-level windows only the one running its own modal loop is wanted; the grid's
    // window is passed over.
    if (!window->IsProcessing()) continue;
    step.ran = true;
    step.action(*window);
    // The hit is sent as a notification, without a mouse event. A name the dialog does not have
    // presses nothing and leaves it open.
    if (NDWgt* button = window->GetNamedWgt(step.button.c_str())) button->SendNfyData(NDPBut::kNfyHit, nullptr);
    return;
  }
}

}  // namespace

void SegmentGridTest::SetUp() {
  SegmentKitTest::SetUp();
  // The layout checks depend on these sizes: 300 wide less 60 for the address column and 16 for
  // the vertical bar leaves 224 for the pattern view.
  ASSERT_EQ(1, NDRLib::LoadLibText("segmentgrid", R"(module segmentgrid
window W NDWin {
  box 0 0 300 240
  widget G SegmentGridManager {
    box 0 0 300 240
    dx 12
    dy 16
    offx 10
    offy 14
    AddrDispExtX 60
    DigitDispExtY 40
    SegmentLabelExtY 20
    AddrBarExtX 16
    DigitBarExtY 16
  }
}
)", "segmentgrid.dat")) << NDRLib::LastError();
}

void SegmentGridTest::TearDown() {
  // The window goes before the base class cleans up, in reverse order of SetUp.
  delete window;
  SegmentKitTest::TearDown();
}

void SegmentGridTest::Open(const char* segment, long width, long length) {
  Show(MakeSegment(segment, "01", width, length));
  ASSERT_NE(nullptr, pattern);
  ASSERT_EQ(1u, grid->IsOk(0, 0)) << "the pattern view is bound to the segment";
}

void SegmentGridTest::Show(const Dstring& name) {
  window = new NDWin("segmentgrid", "W");
  grid = dynamic_cast<SegmentGridManager*>(window->GetNamedWgt("G"));
  ASSERT_NE(nullptr, grid);
  ASSERT_EQ(0, grid->HookOn(0, 0, name, conditions)) << Messages(conditions);
  window->Show();
  // Stays null for an empty name or a segment shown in another view. That is allowed here; Open is
  // stricter and requires a pattern view.
  pattern = dynamic_cast<PatternEdit*>(grid->GetEdit());
}

// Converts a point near the top edge of each view into a vector, so a column and a pattern that
// scrolled apart give two different numbers.
std::pair<long, long> SegmentGridTest::TopVectors() {
  long column = -1, vector = -1, digit = -1;
  const NDPoint16 inColumn{30, 5};
  EXPECT_EQ(0, grid->GetAddrDisp()->ConvertWgtPntToVector(&inColumn, &column, conditions, CLIP_SHOWN));
  EXPECT_EQ(0, pattern->ConvertWgtPntToDigit(NDPoint16{200, 5}, vector, digit, conditions, CLIP_SHOWN));
  return {column, vector};
}

// Redraws into a recording canvas and joins the text drawn, so the length of the result is the
// number of digits shown.
std::string SegmentGridTest::PatternText() {
  display::RecordingCanvas canvas;
  pattern->NfyRedraw(canvas);
  std::string text;
  for (const display::RecordedOp& op : canvas.ops)
    if (op.kind == display::RecordedOp::Kind::Text) text += op.text;
  return text;
}

int SegmentGridTest::WithDialog(const std::function<int()>& command, std::function<void(NDWin&)> action,
                                const char* button) {
  step = DialogStep{std::move(action), button, false};
  // Started before the command, which does not return until its dialog closes; the alarm fires
  // while that dialog is running.
  NDEvent::StartCBackAlarm(ActOnModal, nullptr, 10);
  const int result = command();
  EXPECT_TRUE(step.ran) << "no dialog ran";
  return result;
}
