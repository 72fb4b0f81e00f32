// tview_test.cpp - the tree view: rows of expanded nodes, sorting by column titles,
// selection by clicks and keys, expansion, scrolling a node into view, printing the rows
#include <algorithm>

#include "display/headless.h"
#include "oikit/ndprint.h"
#include "oikit/ndtview.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

class TreeViews : public WgtTest {
protected:
  NDTView* Tree() {
    auto* tree = Place(new NDTView(), "TView1", 10, 10, 300, 200);
    tree->SetColumns({"Name", "Size"}, {200, 100});
    NDTViewNode* root = tree->GetRoot();
    NDTViewNode* db = root->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"setups", ""}, 1));
    db->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"b.set", "20"}, 2));
    db->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"a.set", "30"}, 2));
    root->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"notes", "10"}, 3));
    Watch(tree, NDTView::kNfyNodeClick, Describe);
    Watch(tree, NDTView::kNfyHit, Describe);
    Watch(tree, NDTView::kNfyExpand, Describe);
    Show();
    return tree;
  }
  static std::string Describe(void* d) { return static_cast<NDTViewNfy*>(d)->node->GetCell(0); }
  static std::string Names(const std::vector<NDTViewNode*>& nodes) {
    std::string out;
    for (const NDTViewNode* n : nodes) out += (out.empty() ? "" : " ") + n->GetCell(0);
    return out;
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + std::to_string(s.nfy) + "=" + s.data;
    return out;
  }
  // The middle of row n below the header, at x.
  void ClickRow(int n, int x, int modifiers = 0) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::MouseDown;
    e.surface = win->GetId();
    e.at = {10 + x, 10 + 1 + NDTView::kHeaderHeight + n * NDTView::kRowHeight + 8};
    e.button = 1;
    e.modifiers = modifiers;
    backend.Queue().Inject(e);
    NDEvent::ProcessPending();
  }
};

TEST_F(TreeViews, ExpandSortAndSelect) {
  NDTView* tree = Tree();
  EXPECT_EQ("setups notes", Names(tree->GetRows()));
  ClickRow(0, 2 + 4);  // the node's box expands it
  EXPECT_EQ("setups b.set a.set notes", Names(tree->GetRows()));
  ClickAt(10 + 20, 10 + 8);  // the "Name" title sorts ascending
  EXPECT_EQ("notes setups a.set b.set", Names(tree->GetRows()));
  ClickAt(10 + 20, 10 + 8);  // again: descending
  EXPECT_EQ("setups b.set a.set notes", Names(tree->GetRows()));
  ClickAt(10 + 250, 10 + 8);  // "Size"
  EXPECT_EQ(1, tree->GetSortColumn());
  EXPECT_EQ("setups b.set a.set notes", Names(tree->GetRows()));  // "" < "10" at the top level
  ClickRow(2, 60);
  tree->SetSelectionMode(1);
  ClickRow(1, 60, display::modifier::kControl);
  EXPECT_EQ("b.set a.set", Names(tree->GetSelectedNodes()));  // in row order
  ClickRow(1, 60, display::modifier::kControl);
  EXPECT_EQ("a.set", Names(tree->GetSelectedNodes()));
  tree->SetFocus();
  Key(kc::kDown);
  EXPECT_EQ("notes", Names(tree->GetSelectedNodes()));
  Key(kc::kUp);
  Key(kc::kUp);
  Key(kc::kUp);
  Key(kc::kLeft);  // collapses the selected "setups"
  EXPECT_EQ("setups notes", Names(tree->GetRows()));
  EXPECT_EQ("173=setups 172=a.set 172=b.set 172=b.set 172=notes 172=a.set 172=b.set 172=setups 173=setups", Log());
  EXPECT_EQ(ND_NOT_FOUND, tree->SortBy(2, true));
  EXPECT_EQ(2, tree->GetRows()[0]->GetChild(0)->GetKind());
  EXPECT_EQ(nullptr, tree->GetRoot()->GetChild(5));
  EXPECT_EQ(nullptr, tree->GetRoot()->RemoveChild(tree->GetRows()[0]->GetChild(0)));  // not a top node
  EXPECT_NE(nullptr, tree->GetRoot()->RemoveChild(tree->GetRows()[1]));
  EXPECT_EQ("setups", Names(tree->GetRows()));
}

// The icon view lays the rows out as tiles, three to a line in 300 pixels, their second cells as
// labels and no titles; a click on a tile selects its node, the arrows step by tile and line.
TEST_F(TreeViews, TheIconViewShowsTilesSelectedByClicksAndArrows) {
  NDTView* tree = Tree();
  ClickRow(0, 2 + 4);  // setups b.set a.set notes
  tree->SetViewType(NDTView::kViewIcons);
  NDEvent::ProcessPending();
  EXPECT_EQ(NDTView::kViewIcons, tree->GetViewType());
  EXPECT_EQ(3, tree->GetTilesPerLine());
  const std::vector<std::string> texts = Texts();
  EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), "Name")) << "no title row";
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "20")) << "b.set's label: its second cell";
  // The tile of a.set: line 0, column 2; of notes: line 1, column 0.
  const struct Case {
    int column, line;
    const char* selected;
  } cases[] = {{2, 0, "a.set"}, {0, 1, "notes"}, {1, 1, "notes"}};  // beyond the last tile nothing changes
  for (const Case& c : cases) {
    ClickAt(10 + 1 + c.column * NDTView::kTileWidth + 40, 10 + 1 + c.line * NDTView::kTileHeight + 20);
    EXPECT_EQ(c.selected, Names(tree->GetSelectedNodes())) << c.column << " " << c.line;
  }
  tree->SetFocus();
  Key(kc::kUp);
  EXPECT_EQ("setups", Names(tree->GetSelectedNodes())) << "one line up";
  Key(kc::kRight);
  EXPECT_EQ("b.set", Names(tree->GetSelectedNodes()));
  tree->SetViewType(7);
  EXPECT_EQ(NDTView::kViewDetails, tree->GetViewType());
}

TEST_F(TreeViews, ShowNodeScrollsTheFewestRowsToBringTheNodeIntoView) {
  NDTView* tree = Tree();
  NDTViewNode* root = tree->GetRoot();
  for (int i = 0; i < 30; ++i)
    root->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"n" + std::to_string(i), ""}, 4));
  const int shown = (200 - NDTView::kHeaderHeight - 2) / NDTView::kRowHeight;
  const std::vector<NDTViewNode*> rows = tree->GetRows();
  ASSERT_EQ(32u, rows.size());
  EXPECT_EQ(31, tree->ShowNode(rows[31]));
  EXPECT_EQ(31 - shown + 1, tree->GetTopRow());  // the last row at the bottom
  EXPECT_EQ(31 - shown + 2, tree->ShowNode(rows[31 - shown + 2]));  // already shown: no scrolling
  EXPECT_EQ(31 - shown + 1, tree->GetTopRow());
  tree->ShowNode(rows[3]);
  EXPECT_EQ(3, tree->GetTopRow());  // above: at the top
  // A child of a collapsed node is no row.
  EXPECT_EQ(ND_NOT_FOUND, tree->ShowNode(rows[0]->GetChild(0)));
  EXPECT_EQ(3, tree->GetTopRow());
}

TEST_F(TreeViews, PrintingWritesEveryRowShownIndentedOnAsManyPagesAsItNeeds) {
  NDTView* tree = Tree();
  ClickRow(0, 2 + 4);  // "setups" expanded
  NDTViewNode* root = tree->GetRoot();
  for (int i = 0; i < 60; ++i)
    root->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"n" + std::to_string(i), ""}, 4));
  NDPrintJob job;
  ASSERT_EQ(1, job.Begin((::testing::TempDir() + "oikit_tree.pdf").c_str(), "Tree"));
  const int perPage = (842 - 2 * 36) / 14;
  EXPECT_EQ(2, tree->PrintRows(job));
  EXPECT_EQ(1, job.End());
  auto* pages = static_cast<display::RecordingPrintTarget*>(job.Target());
  std::vector<display::RecordedOp> texts;
  for (int p = 0; p < pages->PageCount(); ++p)
    for (const display::RecordedOp& op : pages->Page(p))
      if (op.kind == display::RecordedOp::Kind::Text) texts.push_back(op);
  ASSERT_EQ(2u * 64u, texts.size());  // both columns of every row
  EXPECT_EQ("setups", texts[0].text);
  EXPECT_EQ("b.set", texts[2].text);
  EXPECT_EQ("20", texts[3].text);
  EXPECT_EQ(texts[0].box.x + NDTView::kIndent, texts[2].box.x);  // a child one step in
  EXPECT_EQ(texts[0].box.x + 200, texts[3].box.x);  // the second column where the first ends
  EXPECT_EQ(texts[0].box.y + 14, texts[2].box.y);
  int onFirst = 0;
  for (const display::RecordedOp& op : pages->Page(0)) onFirst += op.kind == display::RecordedOp::Kind::Text;
  EXPECT_EQ(2 * perPage, onFirst);
  EXPECT_EQ("n59", texts[2 * 63].text);
}

}  // namespace
