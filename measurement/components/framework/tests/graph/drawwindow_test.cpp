// drawwindow_test.cpp - the graph window over a dialog item: frames of the test graph copied to
// the item's context, dropped nested requests, nothing while the model updates its lists, the
// layout of a print at printer resolution, tips and their cutting, the context menu and the
// window's record
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "../memorystream.h"
#include "drawwindowfixture.h"
#include "qzframework/persist/qzPersistItem.h"
#include "winlite/menuitem.h"

namespace NqzTools::graphtest {
namespace {

TEST_F(DrawWindowTest, TheFirstRequestMakesTheGraphAndDrawsItsFrameAndPlot) {
  Paint();
  ASSERT_NE(model_.graph, nullptr);
  EXPECT_EQ(model_.graph->frames, 1);
  // The plot frame at columns 64 and 384, rows 32 and 284 from the bottom, as the graph lays
  // itself out in 400 x 300 at 96 dpi; white around it.
  for (int y = 50; y < 270; y += 10) {
    EXPECT_TRUE(Dark(64, y) || Dark(63, y) || Dark(65, y)) << "left edge, row " << y;
    EXPECT_TRUE(Dark(384, y) || Dark(383, y) || Dark(385, y)) << "right edge, row " << y;
  }
  EXPECT_EQ(Pixel(2, 150), 0xFFFFFFu);
  // The diagonal plot from (0, 0) to (10, 10) crosses the middle of the plot area.
  bool onDiagonal = false;
  for (int dy = -2; dy <= 2; ++dy) onDiagonal = onDiagonal || Dark(224, 158 + dy);
  EXPECT_TRUE(onDiagonal);
  EXPECT_EQ(Pixel(300, 80), 0xFFFFFFu);  // below the diagonal, no ink
}

TEST_F(DrawWindowTest, TheBackColourClearsTheFrame) {
  model_.attributes.GetBackColor().SetValue(0x0000FFu);  // red as a Windows colour
  Paint();
  EXPECT_EQ(Pixel(2, 150), 0xFF0000u);
}

TEST_F(DrawWindowTest, ARequestDuringAFrameIsDropped) {
  Paint();
  int nested = 0;
  model_.graph->duringFrame = [&] {
    ++nested;
    Paint();
  };
  Paint();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(model_.graph->frames, 2);
}

TEST_F(DrawWindowTest, WhileTheModelUpdatesItsListsNothingIsDrawnOrHandled) {
  Paint();
  int clicks = 0;
  struct Counter {
    int* count;
    void On(IqzGLEventContext&) { ++*count; }
  } counter{&clicks};
  IqzGLEventNotificationImpl<Counter> handler;
  handler.Bind(&counter, &Counter::On);
  window_->GetBaseImpl()->GetEventContext().AttachHandler(&handler, winlite::WM_LBUTTONDOWN, 0, 0);
  winlite::SendMessage(window_->Handle(), winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(200, 150));
  EXPECT_EQ(clicks, 1);

  model_.updateLists.Lock();
  Paint();
  winlite::SendMessage(window_->Handle(), winlite::WM_LBUTTONDOWN, 0, winlite::MAKELPARAM(200, 150));
  EXPECT_EQ(model_.graph->frames, 1);
  EXPECT_EQ(clicks, 1);
  model_.updateLists.Unlock(false);
  Paint();
  EXPECT_EQ(model_.graph->frames, 2);
  window_->GetBaseImpl()->GetEventContext().DetachHandler(&handler, winlite::WM_LBUTTONDOWN, 0, 0);
}

// A frame into a picture cut short (the model updating its lists), or a pick pass whose graph
// fails, leaves nothing bound: the next frame goes to the context it is drawn for.
TEST_F(DrawWindowTest, AnInterruptedPictureOrPickPassLeavesTheNextFrameItsOwnTarget) {
  struct Case {
    const char* interruption;
    std::function<void()> interrupt;
  };
  const Case cases[] = {
      {"a picture while the lists update",
       [this] {
         winlite::DibTarget picture(kWidth, kHeight);
         model_.updateLists.Lock();
         EXPECT_EQ(window_->OnGraphDraw(picture.Context(), {0, 0, kWidth, kHeight}), S_OK);
         model_.updateLists.Unlock(false);
       }},
      {"a pick pass whose graph fails",
       [this] {
         int passes = 0;
         model_.graph->plot.beforeDraw = [&passes] {
           ++passes;
           throw std::runtime_error("pick pass");
         };
         winlite::SendMessage(window_->Handle(), winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, winlite::MAKELPARAM(224, 142));
         model_.graph->plot.beforeDraw = nullptr;
         EXPECT_EQ(passes, 1);
       }},
  };
  for (const Case& c : cases) {
    Paint();
    c.interrupt();
    winlite::DibTarget next(kWidth, kHeight);
    const int frames = model_.graph->frames;
    PaintGraphWindow(*window_, next.Context(), kWidth, kHeight);
    EXPECT_EQ(model_.graph->frames, frames + 1) << c.interruption;
    // The frame's white margin, left of the plot, reached the context it was drawn for.
    EXPECT_EQ(next.Pixel(2, kHeight - 1 - 150), 0xFFFFFFu) << c.interruption;
  }
}

TEST_F(DrawWindowTest, APressOnThePlotReachesItsHandlerThroughTheWindowsSelectionPass) {
  Paint();
  int hits = 0;
  struct Counter {
    int* count;
    void On(IqzGLEventContext&) { ++*count; }
  } counter{&hits};
  IqzGLEventNotificationImpl<Counter> handler;
  handler.Bind(&counter, &Counter::On);
  CqzGLEventContext& events = window_->GetBaseImpl()->GetEventContext();
  const std::uint32_t name = model_.graph->plot.pickName;
  events.AttachItemHandler(name, &handler, winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, 0);
  // (5, 5) of the data lies at client (224, 142) in the 400 x 300 window.
  winlite::SendMessage(window_->Handle(), winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, winlite::MAKELPARAM(224, 142));
  EXPECT_EQ(hits, 1);
  winlite::SendMessage(window_->Handle(), winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, winlite::MAKELPARAM(300, 250));
  EXPECT_EQ(hits, 1);
  events.DetachItemHandler(name, &handler, winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, 0);
}

TEST_F(DrawWindowTest, MouseMessagesBeforeTheFirstFrameMakeNothing) {
  winlite::SendMessage(window_->Handle(), winlite::WM_SIZE, 0, 0);
  winlite::SendMessage(window_->Handle(), winlite::WM_MOUSEMOVE, 0, winlite::MAKELPARAM(10, 10));
  EXPECT_FALSE(window_->HasBaseImpl());
  EXPECT_EQ(model_.graph, nullptr);
}

TEST_F(DrawWindowTest, PrintingAt600DpiLaysOutAt150AndThenForTheWindow) {
  Paint();
  winlite::DibTarget page(1200, 900);
  const winlite::HDC printer = page.Context();
  winlite::SetDeviceResolution(printer, 600, 600);
  model_.graph->layouts.clear();

  EXPECT_EQ(window_->OnGraphDraw(printer, {0, 0, 1200, 900}), S_OK);

  ASSERT_EQ(model_.graph->layouts.size(), 2u);
  const GraphLayout& print = model_.graph->layouts[0];
  // The frame is rendered at 150 dpi (a quarter of the size) and stretched onto the page.
  EXPECT_EQ(print.width, 300);
  EXPECT_EQ(print.height, 225);
  EXPECT_EQ(print.dpiX, 150);
  EXPECT_EQ(print.dpiY, 150);
  const GraphLayout& screen = model_.graph->layouts[1];
  EXPECT_EQ(screen.width, kWidth);
  EXPECT_EQ(screen.height, kHeight);
  EXPECT_EQ(screen.dpiX, 96);
  EXPECT_EQ(model_.graph->frames, 2);
  // The stretched frame reaches the page: the white around the plot at its left edge.
  EXPECT_EQ(page.Pixel(4, 450), 0xFFFFFFu);
}

TEST(ToolTipTextTest, MoreThanFortyLineBreaksAreCut) {
  std::string forty, fortyOne;
  for (int i = 0; i < 40; ++i) forty += "line" + std::to_string(i) + "\n";
  fortyOne = forty + "last\n";
  forty += "last";
  EXPECT_EQ(CqzCutToolTipText(forty), forty);
  const std::string cut = CqzCutToolTipText(fortyOne);
  EXPECT_EQ(cut, forty.substr(0, forty.rfind('\n')) + "...");
  // A text that begins with a line break: the 40th break after the first character.
  const std::string leading = "\n" + fortyOne;
  EXPECT_EQ(CqzCutToolTipText(leading), "\n" + forty.substr(0, forty.rfind('\n')) + "...");
  EXPECT_EQ(CqzCutToolTipText("100% sure"), "100% sure");
}

struct Lines {
  int count = 0;
  void Add(IqzGLEventContext& event) {
    for (int i = 0; i < count; ++i) event.AddLine() = "l" + std::to_string(i);
  }
};

TEST_F(DrawWindowTest, TheTipShowsTheHandlersLinesCutAfterForty) {
  Paint();
  CqzGLDrawWindowBaseImpl* impl = window_->GetBaseImpl();
  const winlite::HWND tip = impl->GetToolTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(winlite::SendMessage(tip, winlite::TTM_GETMAXTIPWIDTH, 0, 0), 32767);
  EXPECT_EQ(winlite::SendMessage(tip, winlite::TTM_GETDELAYTIME, winlite::TTDT_AUTOPOP, 0), 10000);
  Lines lines;
  IqzGLEventNotificationImpl<Lines> handler;
  handler.Bind(&lines, &Lines::Add);
  impl->GetEventContext().AttachHandler(&handler, kGLToolTipRequest, 0, 0);
  lines.count = 41;  // 40 line breaks: shown whole
  std::string shown = winlite::ShowToolTip(tip);
  EXPECT_EQ(shown.substr(shown.size() - 4), "\nl40");
  lines.count = 42;
  shown = winlite::ShowToolTip(tip);
  EXPECT_EQ(shown.substr(shown.size() - 7), "\nl39...");
  impl->GetEventContext().DetachHandler(&handler, kGLToolTipRequest, 0, 0);
}

TEST_F(DrawWindowTest, ATipHidesWhenThePointerMovesMoreThan16Pixels) {
  EXPECT_FALSE(CqzToolTipMovedAway({0, 0}, {16, 0}));
  EXPECT_FALSE(CqzToolTipMovedAway({0, 0}, {11, 11}));  // 15.6
  EXPECT_TRUE(CqzToolTipMovedAway({0, 0}, {17, 0}));
  EXPECT_TRUE(CqzToolTipMovedAway({0, 0}, {12, 12}));  // 16.97

  Paint();
  const winlite::HWND tip = window_->GetBaseImpl()->GetToolTip();
  winlite::SetCursorPos(300, 200);
  winlite::ShowToolTip(tip);  // remembers where the text was made
  const int before = winlite::GetToolTipStatus(tip)->activations;
  winlite::SetCursorPos(316, 200);
  winlite::SendMessage(window_->Handle(), winlite::WM_MOUSEMOVE, 0, winlite::MAKELPARAM(216, 150));
  EXPECT_EQ(winlite::GetToolTipStatus(tip)->activations, before);
  winlite::SetCursorPos(317, 200);
  winlite::SendMessage(window_->Handle(), winlite::WM_MOUSEMOVE, 0, winlite::MAKELPARAM(217, 150));
  EXPECT_EQ(winlite::GetToolTipStatus(tip)->activations, before + 2);
  EXPECT_TRUE(winlite::GetToolTipStatus(tip)->active);
  EXPECT_GE(winlite::GetToolTipStatus(tip)->relayed, 2);
}

TEST_F(DrawWindowTest, TheContextMenuWithoutHandlerItemsHasNoLeadingSeparator) {
  Paint();
  std::vector<winlite::ShownMenuItem> shown;
  winlite::SetMenuChooser([&](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
    shown = items;
    return 0u;
  });
  const winlite::POINT screen = winlite::ClientToScreen(window_->Handle(), {200, 150});
  winlite::SendMessage(window_->Handle(), winlite::WM_CONTEXTMENU, 0, winlite::MAKELPARAM(screen.x, screen.y));
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "Display Options");
  EXPECT_EQ(shown[2].text, "Properties");

  struct Extra {
    CqzPopupMenuSeparator item{0x800};
    void Add(IqzGLEventContext& event) { event.GetPopupMenu().AddItem(&item); }
  } extra;
  IqzGLEventNotificationImpl<Extra> handler;
  handler.Bind(&extra, &Extra::Add);
  CqzGLEventContext& events = window_->GetBaseImpl()->GetEventContext();
  events.AttachHandler(&handler, winlite::WM_CONTEXTMENU, 0, 0);
  winlite::SendMessage(window_->Handle(), winlite::WM_CONTEXTMENU, 0, winlite::MAKELPARAM(screen.x, screen.y));
  EXPECT_EQ(shown.size(), 5u);  // the handler's item, the separator, the graph's three
  events.DetachHandler(&handler, winlite::WM_CONTEXTMENU, 0, 0);
  winlite::SetMenuChooser(nullptr);
}

TEST_F(DrawWindowTest, WithoutAGraphTheRecordIsOneZeroByte) {
  MemoryStream stream;
  EXPECT_EQ(window_->PersistSave(stream.Get()), S_OK);
  EXPECT_EQ(stream.Bytes(), std::vector<std::uint8_t>{0});
}

TEST_F(DrawWindowTest, TheGraphsRecordIsFramedByItsClassTagAndRestored) {
  Paint();
  model_.graph->GetZoomViewport().Select(3);
  MemoryStream stream;
  ASSERT_EQ(window_->PersistSave(stream.Get()), S_OK);
  const std::vector<std::uint8_t> bytes = stream.Bytes();
  ASSERT_GT(bytes.size(), 33u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[1]), 15), ".?AVWindowGraph");

  // A new window loads the record into a graph of its own, made for the load.
  window_->Finalize();
  window_ = std::make_unique<CqzGLDrawWindow>();
  ASSERT_TRUE(window_->SubclassDlgItem(kGraphId, dialog_));
  window_->SetModel(&model_);
  MemoryStream input;
  input.Set(bytes);
  EXPECT_EQ(window_->PersistLoad(input.Get()), S_OK);
  EXPECT_EQ(model_.graph->GetZoomViewport().Current(), 3);

  // A record of another graph class is refused at its tag.
  std::vector<std::uint8_t> foreign = bytes;
  foreign[5] = 'X';
  input.Set(foreign);
  EXPECT_EQ(window_->PersistLoad(input.Get()), CqzPersistItem::kDocfileCorrupt);
}

TEST_F(DrawWindowTest, TheLastFrameIsWrittenAsAJpegFile) {
  const std::string path = ::testing::TempDir() + "drawwindow_frame.jpg";
  EXPECT_FALSE(window_->SaveJpeg(path.c_str()));
  Paint();
  ASSERT_TRUE(window_->SaveJpeg(path.c_str()));
  // The outside reader's check: a whole, undamaged picture of the window's size.
  const std::string command = "jpeginfo -c '" + path + "' | grep -Eq ' 400 x +300 24bit .* OK'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace NqzTools::graphtest
