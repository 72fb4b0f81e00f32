// resultsgridhost.h - a component's results grid shown for its tests: the window layer on a
// headless backend with a dialog holding one tree-grid item, the grid over its model in that
// item, and all of it taken down again, the grid first; a fixture's base holding all three
//   class EyeGridTest : public ::testing::Test, protected NqzTools::gridtest::GridHost<CqzEYEGridWnd> {
//     void SetUp() override { OpenDialog("EyeGridDialog", 800);  ...  ASSERT_TRUE(ShowOver(model)); }
//     void TearDown() override { CloseDialog(); }
//   };
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "../winlitefixture.h"
#include "display/headless.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "sfttree/sfttree.h"
#include "winlite/window.h"

namespace NqzTools::gridtest {

// The window layer started on backend and a dialog of width x 300 made, its tree-grid item item.
inline winlite::HWND OpenGridDialog(display::HeadlessBackend& backend, const char* dialogClass, int item, int width) {
  winlite::Startup(backend);
  sfttree::RegisterClasses();
  return wintest::CreateDialogWithItem(dialogClass, sfttree::kClassName, "", item, width, 300);
}

// The grid over the model in the dialog's item.
template <class Grid, class Model>
bool ShowGrid(Grid& grid, Model* model, winlite::HWND dialog, int item) {
  grid.SetModel(model);
  return grid.SubclassDlgItem(item, dialog);
}

// The grid let go of its window, then the dialog and the window layer gone.
template <class Grid>
void CloseGrid(Grid& grid, winlite::HWND dialog) {
  grid.Finalize();
  grid.Detach();
  winlite::DestroyWindow(dialog);
  winlite::Shutdown();
}

// The row on a line of the grid.
template <class Grid>
CqzGridRowBase& RowOf(Grid& grid, int line) {
  return *dynamic_cast<CqzGridRowBase*>(grid.GetRow(line));
}

// The backend, dialog and grid of a grid test; the fixture opens the dialog, prepares its model
// and shows the grid over it.
template <class Grid>
class GridHost {
 protected:
  void OpenDialog(const char* dialogClass, int width, int item = 202) {
    item_ = item;
    dialog_ = OpenGridDialog(backend_, dialogClass, item, width);
  }
  template <class Model>
  bool ShowOver(Model& model) {
    return ShowGrid(grid_, &model, dialog_, item_);
  }
  void CloseDialog() { CloseGrid(grid_, dialog_); }
  CqzGridRowBase& Row(int line) { return RowOf(grid_, line); }
  int Width(int column) { return grid_.GetColumns()[std::size_t(column)].width; }
  // The grid's rows in order, each at its tree level and with its text in the first column (not
  // checked where the text given is empty).
  void ExpectRows(const std::vector<std::pair<int, std::string>>& rows) {
    ASSERT_EQ(grid_.GetRowCount(), int(rows.size()));
    for (int line = 0; line < int(rows.size()); ++line) {
      EXPECT_EQ(grid_.GetRowLevel(line), rows[std::size_t(line)].first) << line;
      const std::string& text = rows[std::size_t(line)].second;
      if (!text.empty()) {
        EXPECT_EQ(Row(line).GetCellText(0), text) << line;
      }
    }
  }

  display::HeadlessBackend backend_;
  winlite::HWND dialog_ = nullptr;
  Grid grid_;

 private:
  int item_ = 202;
};

}  // namespace NqzTools::gridtest
