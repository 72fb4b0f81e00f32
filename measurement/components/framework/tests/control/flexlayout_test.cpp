// flexlayout_test.cpp - the graph/grid split of a control window: 60 % at the start, kept on
// growing, base rectangles when smaller, nothing on minimising, and drags of the bar between them
#include <gtest/gtest.h>

#include <vector>

#include "../winlitefixture.h"
#include "qzframework/qzFlexLayout.h"
#include "winlite/messages.h"

namespace NqzTools::wintest {
namespace {

using winlite::RECT;

class FlexLayoutTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialog_ = winlite::CreateWindow("FrameworkTestWindow", "", winlite::WS_POPUP, {0, 0, 400, 500}, nullptr, 0);
    graph_ = winlite::CreateWindow("FrameworkTestWindow", "", winlite::WS_CHILD, {0, 0, 400, 100}, dialog_, 201);
    grid_ = winlite::CreateWindow("FrameworkTestWindow", "", winlite::WS_CHILD, {0, 100, 400, 200}, dialog_, 202);
    layout_.Initialize(dialog_);
  }
  void Size(int width, int height) {
    winlite::MoveWindow(dialog_, {0, 0, width, height});
    layout_.OnSize(winlite::SIZE_RESTORED, width, height);
  }
  // top and bottom of graph and grid
  std::vector<int> Edges() {
    const RECT g = winlite::GetWindowRect(graph_), r = winlite::GetWindowRect(grid_);
    return {g.top, g.bottom, r.top, r.bottom};
  }

  winlite::HWND dialog_ = nullptr, graph_ = nullptr, grid_ = nullptr;
  CqzFlexLayoutPart layout_{201, 202};
};

using Rows = std::vector<int>;

TEST_F(FlexLayoutTest, TheGraphKeepsItsShareOfEveryLargerHeight) {
  EXPECT_EQ(Edges(), (Rows{0, 300, 300, 500}));
  Size(800, 1000);
  EXPECT_EQ(Edges(), (Rows{0, 600, 600, 1000}));
  EXPECT_EQ(winlite::GetWindowRect(grid_).right, 800);
  layout_.OnSize(winlite::SIZE_MINIMIZED, 0, 0);
  EXPECT_EQ(Edges(), (Rows{0, 600, 600, 1000}));
  Size(300, 400);  // smaller than at the start: the starting rectangles
  EXPECT_EQ(Edges(), (Rows{0, 300, 300, 500}));

  Size(400, 500);
  layout_.SetSplit(0.25);
  EXPECT_EQ(Edges(), (Rows{0, 125, 125, 500}));
  Size(400, 900);
  EXPECT_EQ(Edges(), (Rows{0, 225, 225, 900}));
}

// A share given at the start: the graph over 5 % of 500 rows, kept when the control grows.
TEST_F(FlexLayoutTest, AShareGivenAtTheStartIsKept) {
  layout_.Initialize(dialog_, 0.05);
  EXPECT_EQ(Edges(), (Rows{0, 25, 25, 500}));
  Size(400, 1000);
  EXPECT_EQ(Edges(), (Rows{0, 50, 50, 1000}));
}

TEST_F(FlexLayoutTest, ADraggedBarSetsTheSplitAPressWithoutAMoveDoesNot) {
  // A press 2 pixels into the grid's top band and a release there.
  winlite::PostMessage(dialog_, winlite::WM_LBUTTONUP, 0, winlite::MAKELPARAM(10, 302));
  EXPECT_EQ(layout_.OnStartDrag(winlite::MAKELPARAM(10, 2)), -1);
  EXPECT_EQ(Edges(), (Rows{0, 300, 300, 500}));

  winlite::PostMessage(dialog_, winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, winlite::MAKELPARAM(10, 250));
  winlite::PostMessage(dialog_, winlite::WM_LBUTTONUP, 0, winlite::MAKELPARAM(10, 200));
  EXPECT_EQ(layout_.OnStartDrag(winlite::MAKELPARAM(10, 2)), 0);
  EXPECT_EQ(Edges(), (Rows{0, 200, 200, 500}));
  Size(400, 1000);  // the new share, 40 %, holds
  EXPECT_EQ(Edges(), (Rows{0, 400, 400, 1000}));
}

}  // namespace
}  // namespace NqzTools::wintest
