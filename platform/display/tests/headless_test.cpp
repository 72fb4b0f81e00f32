// headless_test.cpp - recorded canvas operations, the queue pump, clipboard and screens
#include <gtest/gtest.h>

#include "display/headless.h"
#include "display/image.h"

namespace {

using display::RecordedOp;

TEST(Headless, CanvasRecordsInWindowCoordinatesWithItsState) {
  display::HeadlessBackend backend;
  auto surface = backend.CreateSurface(3, {0, 0, 100, 80}, "T");
  ASSERT_EQ(surface.get(), backend.SurfaceOf(3));
  display::Canvas& canvas = surface->BeginPaint();
  canvas.SetOrigin({10, 20});
  canvas.SetPen({display::PenKind::Dashed, 2, display::Color::Rgb(1, 2, 3)});
  canvas.FrameRect({1, 1, 5, 5});
  canvas.SetPen({display::PenKind::Invisible, 1, {}});
  canvas.FrameRect({1, 1, 5, 5});  // an invisible pen draws nothing
  canvas.Line({0, 0}, {3, 4});
  canvas.FillPolygon({{0, 0}, {4, 0}, {0, 4}});
  canvas.Text({0, 0, 50, 20}, "Hi", 0x41);
  display::Image image;
  image.width = 4;
  image.height = 2;
  canvas.DrawImage({2, 2, 4, 2}, image);
  surface->EndPaint();
  const auto& ops = backend.SurfaceOf(3)->Ops();
  ASSERT_EQ(4u, ops.size());
  EXPECT_EQ(RecordedOp::Kind::Frame, ops[0].kind);
  EXPECT_EQ((display::Rect{11, 21, 5, 5}), ops[0].box);
  EXPECT_EQ(display::PenKind::Dashed, ops[0].pen.kind);
  EXPECT_EQ(RecordedOp::Kind::Polygon, ops[1].kind);
  EXPECT_EQ((display::Point{14, 20}), ops[1].points[1]);
  EXPECT_EQ("Hi", ops[2].text);
  EXPECT_EQ(0x41, ops[2].flags);
  EXPECT_EQ(4, ops[3].imageWidth);
  surface.reset();
  EXPECT_EQ(nullptr, backend.SurfaceOf(3));
}

TEST(Headless, RaisesAreRecordedPerSurfaceAndInTheirOrder) {
  display::HeadlessBackend backend;
  auto frame = backend.CreateSurface(1, {0, 0, 50, 50}, "frame");
  auto other = backend.CreateSurface(2, {0, 0, 50, 50}, "other");
  frame->Raise();
  other->Raise();
  frame->Raise();
  EXPECT_EQ(backend.SurfaceOf(1)->Raises(), 2);
  EXPECT_EQ(backend.SurfaceOf(2)->Raises(), 1);
  EXPECT_EQ(backend.Raised(), (std::vector<int>{1, 2, 1}));
}

TEST(Headless, InvertingFillTwiceIsRecordedAsTwoInversionsOfOneBox) {
  display::HeadlessBackend backend;
  auto surface = backend.CreateSurface(1, {0, 0, 50, 50}, "");
  display::Canvas& canvas = surface->BeginPaint();
  display::Fill invert;
  invert.kind = display::Fill::Kind::Invert;
  canvas.SetFill(invert);
  canvas.FillRect({5, 5, 10, 10});
  canvas.FillRect({5, 5, 10, 10});
  const auto& ops = backend.SurfaceOf(1)->Ops();
  ASSERT_EQ(2u, ops.size());
  for (const auto& op : ops) {
    EXPECT_EQ(display::Fill::Kind::Invert, op.fill.kind);
    EXPECT_EQ(ops[0].box, op.box);
  }
}

TEST(Headless, PumpGivesQueuedInputThenMovesTheClockToTheDeadline) {
  display::HeadlessBackend backend;
  display::InputEvent in;
  in.kind = display::InputEvent::Kind::Key;
  in.key = 7;
  backend.Queue().Inject(in);
  display::InputEvent out;
  EXPECT_EQ(display::WaitResult::Event, backend.Pump().Wait(500, out));
  EXPECT_EQ(7, out.key);
  EXPECT_EQ(0, backend.GetClock().NowMs());
  EXPECT_EQ(display::WaitResult::Deadline, backend.Pump().Wait(500, out));
  EXPECT_EQ(500, backend.GetClock().NowMs());
  EXPECT_EQ(display::WaitResult::Idle, backend.Pump().Wait(-1, out));
}

// A person's clicks, moves, keys, typing and drags arrive in the order queued with their fields.
TEST(Headless, APersonsInputIsQueuedAsTheEventsItMakes) {
  display::HeadlessBackend backend;
  backend.Queue().Click(4, {10, 20}, 3, 2);
  backend.Queue().Move(5, {1, 2});
  backend.Queue().Key(6, 8, 0x10);
  backend.Queue().Type(7, "\xe9" "a");
  backend.Queue().Drag(8, {3, 4}, {30, 40});
  using Kind = display::InputEvent::Kind;
  struct Expected {
    Kind kind;
    int surface, x, y, button, clicks, key, modifiers;
    char32_t ch;
  };
  const Expected expected[] = {{Kind::MouseDown, 4, 10, 20, 3, 2, 0, 0, 0}, {Kind::MouseUp, 4, 10, 20, 3, 2, 0, 0, 0},
                               {Kind::MouseMove, 5, 1, 2, 0, 1, 0, 0, 0},   {Kind::Key, 6, 0, 0, 0, 1, 8, 0x10, 0},
                               {Kind::Key, 7, 0, 0, 0, 1, 0, 0, 0xe9},      {Kind::Key, 7, 0, 0, 0, 1, 0, 0, U'a'},
                               {Kind::MouseDown, 8, 3, 4, 1, 1, 0, 0, 0},   {Kind::MouseMove, 8, 30, 40, 1, 1, 0, 0, 0},
                               {Kind::MouseUp, 8, 30, 40, 1, 1, 0, 0, 0}};
  for (const Expected& e : expected) {
    display::InputEvent out;
    ASSERT_EQ(display::WaitResult::Event, backend.Pump().Wait(-1, out));
    EXPECT_EQ(e.kind, out.kind);
    EXPECT_EQ(e.surface, out.surface);
    EXPECT_EQ(e.x, out.at.x);
    EXPECT_EQ(e.y, out.at.y);
    EXPECT_EQ(e.button, out.button);
    EXPECT_EQ(e.clicks, out.clicks);
    EXPECT_EQ(e.key, out.key);
    EXPECT_EQ(e.modifiers, out.modifiers);
    EXPECT_EQ(e.ch, out.ch);
  }
  display::InputEvent out;
  EXPECT_EQ(display::WaitResult::Idle, backend.Pump().Wait(-1, out));
}

TEST(Headless, ClipboardTellsOnlyRealChanges) {
  display::HeadlessBackend backend;
  int changes = 0;
  backend.GetClipboard().OnChange([&] { ++changes; });
  backend.GetClipboard().SetText("a");
  backend.GetClipboard().SetText("a");
  backend.GetClipboard().SetText("b");
  EXPECT_EQ(2, changes);
  EXPECT_EQ("b", backend.GetClipboard().Text());
}

TEST(Headless, ScreensAndPrintPages) {
  display::Screens screens({{0, 0, 100, 100}, {100, 0, 50, 50}});
  EXPECT_EQ(0, screens.ScreenAt({99, 99}));
  EXPECT_EQ(1, screens.ScreenAt({100, 0}));
  EXPECT_EQ(-1, screens.ScreenAt({120, 60}));
  display::HeadlessBackend backend;
  EXPECT_EQ(1, backend.GetScreens().Count());
  auto print = backend.CreatePrintTarget();
  print->BeginPage({0, 0, 600, 800}).FrameRect({1, 1, 10, 10});
  print->EndPage();
  EXPECT_EQ(1, print->PageCount());
  EXPECT_EQ(1u, static_cast<display::RecordingPrintTarget&>(*print).Page(0).size());
}

}  // namespace
