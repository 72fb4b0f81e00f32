// tviewcell_test.cpp - a tree view offers each cell to the program before drawing its text
#include <string>
#include <vector>

#include "display/canvas.h"
#include "oikit/ndtview.h"
#include "oikit/ndtviewcell.h"
#include "wgtfixture.h"

namespace {

// The cells offered, as "<first cell of the node>:<column>", and the columns taken over.
std::vector<std::string> offered;
int takenColumn = -1;

int DrawCell(NDRes*, int, void* data) {
  auto* cell = static_cast<NDTViewCellDraw*>(data);
  offered.push_back(cell->node->GetCell(0) + ":" + std::to_string(cell->column) + (cell->selected ? "*" : ""));
  if (cell->column != takenColumn) return 0;
  display::Fill fill;
  fill.fg = display::Color::Rgb(1, 2, 3);
  cell->canvas->SetFill(fill);
  cell->canvas->FillRect(cell->box);
  return 1;
}

class TreeViewCells : public WgtTest {};

TEST_F(TreeViewCells, EveryCellIsOfferedAndATakenCellDrawsNoText) {
  auto* tree = Place(new NDTView(), "TView1", 10, 10, 300, 200);
  tree->SetColumns({"Icon", "Name"}, {40, 200});
  tree->GetRoot()->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"i1", "one"}));
  tree->GetRoot()->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"i2", "two"}))->SetSelected(1);
  tree->SetNfyHandler(kNDTViewNfyCellDraw, DrawCell, nullptr);
  struct Case {
    int taken;
    std::vector<std::string> texts;
  } cases[] = {{-1, {"i1", "one", "i2", "two"}}, {0, {"one", "two"}}};
  for (const Case& c : cases) {
    offered.clear();
    takenColumn = c.taken;
    Show();
    tree->Invalidate();
    NDEvent::Update();
    ASSERT_GE(offered.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"i1:0", "i1:1", "i2:0*", "i2:1*"}),
              std::vector<std::string>(offered.end() - 4, offered.end()))
        << "the last paint offers every cell of every row";
    std::vector<std::string> texts = Texts();
    texts.erase(texts.begin(), texts.begin() + 2);  // the column titles
    EXPECT_EQ(c.texts, texts) << "taken column " << c.taken;
  }
}

}  // namespace
