// displaywidgets_test.cpp - the arrow's geometry and drawing, the splitter's name lists, limits,
// drag and cursor
#include <cmath>
#include <string>
#include <vector>

#include "oikit/ndresources.h"
#include "panelcore/vyrdisplay.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

using display::Point;

const int kNoMargins[4] = {0, 0, 0, 0};

TEST(ArrowLayout, RightArrowInA41By21Box) {
  const VyrArrowShape shape = VyrArrowLayout(41, 21, VyrArrowRight, kNoMargins, false, true, 8, 30);
  ASSERT_TRUE(shape.draws);
  EXPECT_EQ((Point{0, 10}), shape.lineFrom);
  EXPECT_EQ((Point{32, 10}), shape.lineTo);
  ASSERT_EQ(1u, shape.heads.size());
  EXPECT_EQ((std::vector<Point>{{40, 10}, {32, 14}, {32, 6}}), shape.heads[0]);
}

TEST(ArrowLayout, DirectionsMarginsAndNothingToDraw) {
  const int margins[4] = {2, 3, 4, 5};
  struct Case {
    unsigned type;
    Point from, to;
  } cases[] = {
      {0, {20, 15}, {20, 3}}, {1, {2, 15}, {36, 3}}, {2, {2, 10}, {36, 10}}, {3, {2, 3}, {36, 15}},
      {4, {20, 3}, {20, 15}}, {5, {36, 3}, {2, 15}}, {6, {36, 10}, {2, 10}}, {7, {36, 15}, {2, 3}},
  };
  for (const Case& c : cases) {
    const VyrArrowShape shape = VyrArrowLayout(41, 21, c.type, margins, false, false, 8, 30);
    EXPECT_EQ(c.from, shape.lineFrom) << c.type;
    EXPECT_EQ(c.to, shape.lineTo) << c.type;
    EXPECT_TRUE(shape.heads.empty());
  }
  EXPECT_FALSE(VyrArrowLayout(41, 21, 8, kNoMargins, true, true, 8, 30).draws);
  EXPECT_FALSE(VyrArrowLayout(1, 1, VyrArrowUp, kNoMargins, true, true, 8, 30).draws);  // start = end
}

TEST(ArrowLayout, WingsOfASlopedArrow) {
  // Type 1 from (0, 4) to (12, 0): dx 12, dy -4, q = 3, wing offset (0.949 h, 0.316 h).
  const int margins[4] = {0, 0, 0, 0};
  const VyrArrowShape shape = VyrArrowLayout(13, 5, VyrArrowUpRight, margins, true, false, 10, 90);
  ASSERT_EQ(1u, shape.heads.size());
  const double len = std::sqrt(12.0 * 12 + 4 * 4);
  const double px = 10 * 12 / len, py = 4 - 10 * 4 / len;
  const double wx = 10 * 3 / std::sqrt(10.0), wy = 10 / std::sqrt(10.0);
  EXPECT_EQ((Point{0, 4}), shape.heads[0][0]);
  EXPECT_EQ((Point{int(px + wx + 0.5), int(py + wy + 0.5)}), shape.heads[0][1]);
  EXPECT_EQ((Point{int(px - wx + 0.5), int(py - wy + 0.5)}), shape.heads[0][2]);
  EXPECT_EQ((Point{int(px + 0.5), int(py + 0.5)}), shape.lineFrom);
}

class DisplayWidgets : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  NDWgt* Plain(const char* name, int x, int y, int w, int h) { return Place(new NDWgt(), name, x, y, w, h); }
  // Presses the left button at (x, y), moves to each of the points and releases there.
  void Drag(int x, int y, const std::vector<Point>& path) {
    display::InputEvent down;
    down.kind = display::InputEvent::Kind::MouseDown;
    down.surface = win->GetId();
    down.at = {x, y};
    down.button = 1;
    backend.Queue().Inject(down);
    for (const Point& p : path) QueueMove(win->GetId(), p.x, p.y);
    display::InputEvent up = down;
    up.kind = display::InputEvent::Kind::MouseUp;
    up.at = path.empty() ? Point{x, y} : path.back();
    backend.Queue().Inject(up);
    NDEvent::ProcessPending();
  }
};

TEST_F(DisplayWidgets, ArrowDrawsItsHeadsAndLine) {
  auto* arrow = Place(new VyrArrow(), "Arrow", 10, 20, 41, 21);
  arrow->SetType(VyrArrowRight);
  arrow->SetEndArrow(1);
  arrow->SetArrowSize(8);
  arrow->SetArrowAngle(30);
  Show();
  std::vector<std::vector<Point>> polygons;
  std::vector<display::Rect> lines;
  for (const display::RecordedOp& op : Ops()) {
    if (op.kind == display::RecordedOp::Kind::Polygon) polygons.push_back(op.points);
    if (op.kind == display::RecordedOp::Kind::Line) lines.push_back(op.box);
  }
  ASSERT_EQ(1u, polygons.size());
  EXPECT_EQ((std::vector<Point>{{50, 30}, {42, 34}, {42, 26}}), polygons[0]);  // window coordinates
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ((display::Rect{10, 30, 42, 30}), lines[0]);
}

TEST(SplitNames, LinesOfATextBecomeNames) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"a\n\rb\n", {"a", "b"}},  {"a\n\nb", {"a", "", "b"}}, {"", {}},
      {"one", {"one"}},          {"x\n", {"x"}},             {"\n", {""}},
  };
  for (const Case& c : cases) {
    VyrSplit split;
    split.AddTLString("old");
    split.SetTLStrings(c.text);
    split.SetBRStrings(c.text);
    std::string joined;
    for (size_t i = 0; i < c.names.size(); ++i) joined += (i ? "\n" : "") + c.names[i];
    EXPECT_EQ(joined, split.GetTLStrings()) << c.text;
    EXPECT_EQ(joined, split.GetBRStrings()) << c.text;
  }
}

TEST_F(DisplayWidgets, HorizontalBarMovesWithinItsNeighboursLimits) {
  NDWgt* top = Plain("Top", 0, 0, 200, 12);
  NDWgt* bottom = Plain("Bottom", 0, 16, 200, 100);
  auto* bar = Place(new VyrSplit(), "Bar", 0, 12, 200, 4);
  bar->SetTLStrings("Top");
  bar->SetBRStrings("Bottom\nMissing");
  Show();
  // Upwards one pixel a step: only the first step is allowed, the top widget keeps 11; a step
  // past a limit moves nothing.
  Drag(50, 13, {{50, 12}, {50, 11}, {50, 10}, {50, 5}});
  EXPECT_EQ(11, bar->GetBox().ori.y);
  EXPECT_EQ(11, top->GetBox().ext.y);
  EXPECT_EQ(15, bottom->GetBox().ori.y);
  EXPECT_EQ(101, bottom->GetBox().ext.y);
  // Down by 30 in two steps; sideways movement does nothing to a horizontal bar.
  Drag(50, 12, {{80, 27}, {10, 42}});
  EXPECT_EQ(41, bar->GetBox().ori.y);
  EXPECT_EQ(0, bar->GetBox().ori.x);
  EXPECT_EQ(41, top->GetBox().ext.y);
  EXPECT_EQ(45, bottom->GetBox().ori.y);
  EXPECT_EQ(71, bottom->GetBox().ext.y);
  // Far down: the bottom widget keeps more than 10.
  Drag(50, 42, {{50, 300}});
  EXPECT_EQ(41, bar->GetBox().ori.y);
  Drag(50, 42, {{50, 101}});
  EXPECT_EQ(100, bar->GetBox().ori.y);
  EXPECT_EQ(12, bottom->GetBox().ext.y);
}

TEST_F(DisplayWidgets, VerticalBarMovesSidewaysAndShowsItsCursor) {
  NDWgt* left = Plain("Left", 0, 0, 100, 200);
  NDWgt* right = Plain("Right", 104, 0, 100, 200);
  auto* bar = Place(new VyrSplit(), "Bar", 100, 0, 4, 200);
  bar->AddTLString("Left");
  bar->AddBRString("Right");
  Show();
  Drag(101, 50, {{121, 90}});
  EXPECT_EQ(120, bar->GetBox().ori.x);
  EXPECT_EQ(0, bar->GetBox().ori.y);
  EXPECT_EQ(120, left->GetBox().ext.x);
  EXPECT_EQ(124, right->GetBox().ori.x);
  EXPECT_EQ(80, right->GetBox().ext.x);
  QueueMove(win->GetId(), 121, 50);
  NDEvent::ProcessPending();
  EXPECT_EQ(7, backend.SurfaceOf(win->GetId())->CursorShape());  // left and right
}

}  // namespace
