// gridwndfixture.h - a grid window base on the split tree-grid control in a test window: four
// columns, two of them locked, and two rows of cells
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../winlitefixture.h"
#include "cellrow.h"
#include "qzframework/grid/qzGridPrint.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace NqzTools::gridtest {

using winlite::MAKELPARAM;
using Calls = std::vector<std::string>;

class TestGrid : public CqzGridWndBase {
public:
  bool OnContextMenuOutsideRows() override {
    ++outside;
    return true;
  }
  int outside = 0;
};

class GridWndTest : public wintest::WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    sfttree::RegisterClasses();
    tree_ = winlite::CreateWindow(sfttree::kClassName, "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 100, 300, 300},
                                  window_, 202);
    ASSERT_TRUE(grid_.SubclassDlgItem(202, window_));
    grid_.SetColumns({{"Name", 100}, {"Port", 80}, {"Value\r\n100 %", 50}, {"Unit", 40}});
    grid_.SetLockedColumns(2);
    grid_.OutputColumns() = {0, 1, 2, 3};
    for (CellRow* row : {&row0_, &row1_}) grid_.AddRow("row", 0, static_cast<IqzGridRow*>(row));
    Resize(300);
  }
  void TearDown() override {
    winlite::DestroyWindow(window_);
    WindowTest::TearDown();
  }
  void Resize(int width) { winlite::MoveWindow(tree_, {0, 100, width, 300}); }
  void Press(winlite::HWND pane, winlite::UINT message, int x, int y, winlite::WPARAM keys = winlite::MK_LBUTTON) {
    winlite::SendMessage(pane, message, keys, MAKELPARAM(x, y));
  }
  void Key(winlite::WPARAM key, winlite::LPARAM flags = 0) { winlite::SendMessage(tree_, winlite::WM_KEYDOWN, key, flags); }
  std::vector<winlite::MSG> Posted(winlite::UINT message) {
    winlite::ProcessPending();
    std::vector<winlite::MSG> found;
    for (const winlite::MSG& m : wintest::OwnMessages())
      if (m.message == message) found.push_back(m);
    return found;
  }

  // The header's height on screen (two text lines for the title "Value\r\n100 %") and the top
  // of a row below it.
  int Header() const { return grid_.GetHeaderHeight(); }
  int RowTop(int row) const { return Header() + row * sfttree::kRowHeight; }
  // A screen y of the 300 x 200 grid printed into 1875 x 1250 (6.25 device pixels a pixel).
  static int Printed(int y) {
    winlite::RECT box{0, y, 0, y};
    NqzGridPrint::MapRect({0, 0, 300, 200}, {0, 0, 1875, 1250}, box);
    return box.top;
  }

  winlite::HWND tree_ = nullptr;
  TestGrid grid_;
  CellRow row0_{{"a", "b", "c", "d"}};
  CellRow row1_{{"e", "f", "g", "h"}};
};

}  // namespace NqzTools::gridtest
