// tviewtitle_test.cpp - a click on a tree view's column title is offered to the program first
#include <string>

#include "oikit/ndtview.h"
#include "oikit/ndtviewtitle.h"
#include "wgtfixture.h"

namespace {

class TreeViewTitles : public WgtTest {
protected:
  NDTView* Tree(int result) {
    auto* tree = Place(new NDTView(), "TView1", 10, 10, 300, 200);
    tree->SetColumns({"Name", "Size"}, {200, 100});
    for (const char* name : {"b", "c", "a"})
      tree->GetRoot()->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{name, ""}));
    Watch(tree, kNDTViewNfyTitleClick, [](void* d) { return std::to_string(*static_cast<int*>(d)); }, result);
    Show();
    return tree;
  }
  static std::string Names(const NDTView& tree) {
    std::string out;
    for (const NDTViewNode* n : tree.GetRows()) out += n->GetCell(0);
    return out;
  }
};

TEST_F(TreeViewTitles, TheProgramSeesTheColumnAndMayKeepTheOrder) {
  NDTView* tree = Tree(0);
  ClickAt(10 + 250, 10 + 8);  // "Size": offered, then sorted by the view
  ClickAt(10 + 20, 10 + 8);   // "Name"
  EXPECT_EQ("abc", Names(*tree));
  Watch(tree, kNDTViewNfyTitleClick, [](void* d) { return std::to_string(*static_cast<int*>(d)); }, 1);
  ClickAt(10 + 20, 10 + 8);  // taken over by the program: not reversed
  EXPECT_EQ("abc", Names(*tree));
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("1", seen[0].data);
  EXPECT_EQ("0", seen[1].data);
  EXPECT_EQ("0", seen[2].data);
  EXPECT_EQ(0, tree->GetSortColumn());
  EXPECT_EQ(1, tree->IsSortAscending());
}

}  // namespace
