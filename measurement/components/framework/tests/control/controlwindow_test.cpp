// controlwindow_test.cpp - the test control's window in place in a container: the template's
// graph and grid laid out at 60 %, the grid's top band dragging the split, the control drawn
// into metafiles and printers by the share of its windows, tooltips and commands routed
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../grid/cellrow.h"
#include "../winlitefixture.h"
#include "atllite/atldrawinfo.h"
#include "controlwindow.h"
#include "display/headless.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"
#include "winlite/subclass.h"

namespace NqzTools::controltest {
namespace {

// A grid that takes the command 77, and as reflected commands those of notification code 5.
class CommandGrid : public CqzGridWndBase {
public:
  CommandGrid() {
    OnCommand(77, [this] { commands.push_back("own"); });
  }
  bool OnWndMsg(winlite::UINT message, winlite::WPARAM w, winlite::LPARAM l, winlite::LRESULT& result) override {
    if (message != CqzFlexLayoutPart::kReflectedCommand) return CqzGridWndBase::OnWndMsg(message, w, l, result);
    if (winlite::HIWORD(w) != 5) return false;
    commands.push_back("reflected");
    return true;
  }
  std::vector<std::string> commands;
};

std::vector<winlite::MSG>& GraphMessages() {
  static std::vector<winlite::MSG> messages;
  return messages;
}

winlite::LRESULT GraphProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM w, winlite::LPARAM l) {
  GraphMessages().push_back({hwnd, message, w, l});
  return message == winlite::WM_NOTIFY ? 42 : winlite::DefWindowProc(hwnd, message, w, l);
}

class ControlWindowTest : public wintest::WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(control_.Create(window_, {0, 0, 400, 500}));
    CommandGrid& grid = control_.GetGrid();
    grid.SetColumns({{"Name", 100}, {"Port", 80}});
    grid.OutputColumns() = {0, 1};
    grid.AddRow("row", 0, static_cast<IqzGridRow*>(&row_));
    control_.Layout().SetSplit(0.6);
  }
  void TearDown() override {
    winlite::DestroyWindow(window_);
    WindowTest::TearDown();
  }
  // Graph top, the border, grid bottom and right; the border within a pixel of where it is
  // expected (each proportional edge is truncated from the template's starting size) and the
  // grid's top on it.
  void ExpectRows(int border, int bottom) {
    const winlite::RECT g = winlite::GetWindowRect(control_.GraphWindow());
    const winlite::RECT r = winlite::GetWindowRect(control_.GetGrid().m_hWnd);
    EXPECT_EQ(g.top, 0);
    EXPECT_NEAR(g.bottom, border, 1);
    EXPECT_EQ(r.top, g.bottom);
    EXPECT_EQ(r.bottom, bottom);
    EXPECT_EQ(r.right, 400);
  }
  // Draws the control into a fresh metafile; the graph's bounds land in graphBounds.
  std::vector<display::RecordedOp> Draw(bool active, winlite::RECT& graphBounds) {
    const winlite::HDC metafile = winlite::CreateMetaFileDC();
    const winlite::RECT bounds{0, 0, 400, 500};
    atllite::ATL_DRAWINFO info;
    info.hdcDraw = metafile;
    info.prcBounds = &bounds;
    graphBounds = {};
    EXPECT_EQ(control_.Layout().OnDraw(info, active, [&](const atllite::ATL_DRAWINFO& part) { graphBounds = *part.prcBounds; },
                                       &control_.GetGrid()),
              S_OK);
    std::vector<display::RecordedOp> ops = *winlite::RecordedOps(metafile);
    winlite::DeleteDC(metafile);
    return ops;
  }
  static bool HasText(const std::vector<display::RecordedOp>& ops, const std::string& text, int* top = nullptr) {
    for (const display::RecordedOp& op : ops)
      if (op.kind == display::RecordedOp::Kind::Text && op.text == text) {
        if (top) *top = op.box.y;
        return true;
      }
    return false;
  }

  gridtest::CellRow row_{{"a", "b"}};
  TestControlWindow<CommandGrid> control_;
};

TEST_F(ControlWindowTest, TheTemplatesGraphAndGridShareTheControlAndTheBarMovesTheBorder) {
  EXPECT_EQ(winlite::GetWindowText(control_.GraphWindow()), "Graph Button");
  EXPECT_EQ(winlite::GetClassName(control_.GetGrid().m_hWnd), sfttree::kClassName);
  EXPECT_EQ(winlite::GetFocus(), control_.GetGrid().m_hWnd);
  ExpectRows(300, 500);
  winlite::MoveWindow(control_.Dialog(), {0, 0, 400, 1000});
  ExpectRows(600, 1000);
  winlite::MoveWindow(control_.Dialog(), {0, 0, 400, 500});

  // A press in the grid's top band asks the control to drag; the scripted drag ends at 200.
  winlite::SendMessage(control_.GetGrid().GetLeftPane(), winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON,
                       winlite::MAKELPARAM(10, 2));
  winlite::PostMessage(control_.Dialog(), winlite::WM_MOUSEMOVE, winlite::MK_LBUTTON, winlite::MAKELPARAM(10, 250));
  winlite::PostMessage(control_.Dialog(), winlite::WM_LBUTTONUP, 0, winlite::MAKELPARAM(10, 200));
  winlite::ProcessPending();
  ExpectRows(200, 500);
}

TEST_F(ControlWindowTest, DrawingFollowsTheGraphsShareAndTheInactiveControlSaysSo) {
  struct Case {
    int graphBottom;
    bool graph, grid;
    int gridTop;
  };
  // 97 %: the graph alone; 50 %: split at half height; 0.5 %: the grid alone.
  for (const Case& c : {Case{485, true, false, 0}, Case{250, true, true, 250}, Case{2, false, true, 0}}) {
    SCOPED_TRACE(c.graphBottom);
    winlite::MoveWindow(control_.GraphWindow(), {0, 0, 400, c.graphBottom});
    winlite::RECT graph;
    const std::vector<display::RecordedOp> ops = Draw(true, graph);
    EXPECT_EQ(graph.bottom != 0, c.graph);
    if (c.graph) {
      EXPECT_EQ(graph.bottom, c.grid ? c.gridTop : 500);
    }
    int nameTop = -1;
    EXPECT_EQ(HasText(ops, "Name", &nameTop), c.grid);
    if (c.grid) {
      EXPECT_GE(nameTop, c.gridTop);
    }
    EXPECT_FALSE(HasText(ops, "Control - InActive State"));
  }
  winlite::RECT graph;
  const std::vector<display::RecordedOp> inactive = Draw(false, graph);
  EXPECT_TRUE(HasText(inactive, "Control - InActive State"));
  EXPECT_FALSE(HasText(inactive, "Name"));
  EXPECT_EQ(graph.bottom, 0);
  EXPECT_EQ(inactive.front().fill.fg, display::Color::Rgb(128, 128, 128));
}

TEST_F(ControlWindowTest, TooltipRequestsForTheGraphAndCommandsOfTheGridReachThem) {
  const winlite::HWND graph = control_.GraphWindow();
  winlite::SetWindowLongPtr(graph, winlite::GWL_WNDPROC, reinterpret_cast<winlite::LONG_PTR>(&GraphProc));
  GraphMessages().clear();
  for (int code : {CqzFlexLayoutPart::kNeedTextA, CqzFlexLayoutPart::kNeedTextW}) {
    winlite::NMHDR request{nullptr, reinterpret_cast<std::uintptr_t>(graph), code};
    EXPECT_EQ(winlite::SendMessage(control_.Dialog(), winlite::WM_NOTIFY, 9, reinterpret_cast<winlite::LPARAM>(&request)), 42);
  }
  winlite::NMHDR other{nullptr, 5, CqzFlexLayoutPart::kNeedTextA};  // another tool
  winlite::SendMessage(control_.Dialog(), winlite::WM_NOTIFY, 9, reinterpret_cast<winlite::LPARAM>(&other));
  ASSERT_EQ(GraphMessages().size(), 2u);
  EXPECT_EQ(GraphMessages()[0].message, winlite::WM_NOTIFY);
  EXPECT_EQ(GraphMessages()[0].wParam, 9u);

  const auto gridLParam = reinterpret_cast<winlite::LPARAM>(control_.GetGrid().m_hWnd);
  winlite::SendMessage(control_.Dialog(), winlite::WM_COMMAND, winlite::MAKEWPARAM(77, 5), gridLParam);
  winlite::SendMessage(control_.Dialog(), winlite::WM_COMMAND, winlite::MAKEWPARAM(77, 1), gridLParam);
  winlite::SendMessage(control_.Dialog(), winlite::WM_COMMAND, winlite::MAKEWPARAM(77, 1), 0);  // not the grid's
  EXPECT_EQ(control_.GetGrid().commands, (std::vector<std::string>{"reflected", "own"}));
}

}  // namespace
}  // namespace NqzTools::controltest
