// lbox_test.cpp - the list box: cells, selection by mouse and keys, scrolling, notifications
#include "oikit/ndlbox.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

std::string DescribeRow(void* d) { return std::to_string(static_cast<NDLBoxRowNfy*>(d)->row); }

class ListBoxes : public WgtTest {
protected:
  // 100 rows of two columns; 5 rows visible.
  NDLBox* List() {
    auto* list = Place(new NDLBox(), "LBoxFiles", 10, 10, 200, 5 * NDLBox::kRowHeight + 2);
    list->SetColumnWidths({120, 80});
    for (int i = 0; i < 100; ++i) list->AppendRow({"file" + std::to_string(i), std::to_string(i * 10)});
    for (int nfy : {NDLBox::kNfySelChanged, NDLBox::kNfyHit, NDLBox::kNfyValidate}) Watch(list, nfy, DescribeRow);
    Show();
    list->SetFocus();
    return list;
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + std::to_string(s.nfy) + "=" + s.data;
    return out;
  }
  void ClickWith(int x, int y, int modifiers, int clicks = 1) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::MouseDown;
    e.surface = win->GetId();
    e.at = {x, y};
    e.button = 1;
    e.clicks = clicks;
    e.modifiers = modifiers;
    backend.Queue().Inject(e);
    NDEvent::ProcessPending();
  }
};

TEST_F(ListBoxes, KeysMoveTheFocusRowAndScrollItIntoView) {
  NDLBox* list = List();
  struct Case {
    int key;
    int focus;
    int top;
  } cases[] = {
      {kc::kDown, 0, 0},     {kc::kEnd, 99, 95},     {kc::kPageUp, 94, 94}, {kc::kUp, 93, 93},
      {kc::kPageDown, 98, 94}, {kc::kDown, 99, 95}, {kc::kDown, 99, 95},   {kc::kHome, 0, 0},
  };
  for (const Case& c : cases) {
    Key(c.key);
    EXPECT_EQ(c.focus, list->GetFocusRow()) << c.key;
    EXPECT_EQ(c.top, list->GetTopRow()) << c.key;
    EXPECT_EQ(std::vector<int>{c.focus}, list->GetSelectedRows());
  }
  Key(kc::kReturn);
  EXPECT_EQ("172=0 172=99 172=94 172=93 172=98 172=99 172=99 172=0 210=0", Log());
  EXPECT_TRUE(seen.back().keyHandled);
}

TEST_F(ListBoxes, ClicksSelectAndADoubleClickHits) {
  NDLBox* list = List();
  list->SetTopRow(10);
  ClickAt(20, 10 + 1 + 2 * NDLBox::kRowHeight + 3);  // the third row shown
  ClickWith(20, 10 + 1 + 2 * NDLBox::kRowHeight + 3, 0, 2);
  ClickAt(20, 10 + 1 + 4 * NDLBox::kRowHeight + 3);
  EXPECT_EQ("172=12 150=12 172=14", Log());
  EXPECT_TRUE(seen[0].mouseHandled);
  list->SetMultiSelect(1);
  ClickWith(20, 10 + 1 + 3, 0);                           // row 10 alone
  ClickWith(20, 10 + 1 + NDLBox::kRowHeight + 3, display::modifier::kShift);  // 10 to 11
  ClickWith(20, 10 + 1 + 4 * NDLBox::kRowHeight + 3, display::modifier::kControl);  // and 14
  EXPECT_EQ((std::vector<int>{10, 11, 14}), list->GetSelectedRows());
  ClickWith(20, 10 + 1 + 3, display::modifier::kControl);  // toggled off
  EXPECT_EQ((std::vector<int>{11, 14}), list->GetSelectedRows());
}

TEST_F(ListBoxes, CellsComeFromTheCellCallbacksAndOnlyVisibleRowsAreDrawn) {
  struct Squares : NDLBox {
    std::string NfyCellString(int row, int col) override { return col ? std::to_string(row * row) : "r" + std::to_string(row); }
  };
  auto* list = Place(new Squares(), "LBoxSquares", 10, 10, 200, 3 * NDLBox::kRowHeight + 2);
  list->SetColumnWidths({100, 100});
  list->SetRowCount(10000);
  Show();
  list->ScrollRowIntoView(5000);
  NDEvent::Update();
  EXPECT_EQ((std::vector<std::string>{"r4998", "24980004", "r4999", "24990001", "r5000", "25000000"}), Texts());
  EXPECT_EQ("25000000", list->GetCellString(5000, 1));
  EXPECT_EQ("", list->GetCellString(10000, 0));
  EXPECT_EQ("", list->GetCellString(0, 2));
}

TEST_F(ListBoxes, SelectionOperationsAndBadRowsRefused) {
  NDLBox* list = List();
  EXPECT_EQ(ND_NOT_FOUND, list->SelectRow(100));
  EXPECT_EQ(ND_NOT_FOUND, list->SelectRow(-1));
  EXPECT_EQ(ND_NOT_FOUND, list->DeselectRow(100));
  EXPECT_EQ(ND_NOT_FOUND, list->SetFocusRow(100));
  EXPECT_EQ(ND_NOT_FOUND, list->ScrollRowIntoView(-1));
  EXPECT_EQ(ND_NOT_FOUND, list->SetCellText(100, 0, "x"));
  EXPECT_EQ(ND_NOT_FOUND, list->SetCellText(0, 2, "x"));
  EXPECT_EQ(ND_NOT_FOUND, list->RemoveRow(100));
  EXPECT_EQ(0, list->IsRowSelected(100));
  list->SelectRow(3);
  list->SelectRow(4);  // single selection: the other goes
  EXPECT_EQ(std::vector<int>{4}, list->GetSelectedRows());
  list->SelectAll();  // only a multiple-selection box selects all
  EXPECT_EQ(std::vector<int>{4}, list->GetSelectedRows());
  list->SetMultiSelect(1);
  list->SelectRow(6, 1);
  EXPECT_EQ((std::vector<int>{4, 6}), list->GetSelectedRows());
  list->SelectAll();
  EXPECT_EQ(100u, list->GetSelectedRows().size());
  list->DeselectAll();
  EXPECT_TRUE(list->GetSelectedRows().empty());
  EXPECT_EQ(1, list->RemoveRow(0));
  EXPECT_EQ("file1", list->GetCellString(0, 0));
  list->SetRowCount(2);
  list->SetTopRow(50);
  EXPECT_EQ(0, list->GetTopRow());
  EXPECT_EQ("172=6", Log());
}

TEST_F(ListBoxes, AHeaderRowShowsTheColumnTitlesAboveTheRowsAndTakesNoClicks) {
  NDLBox* list = List();
  list->SetHeader({"Name", "Size"});
  list->SetTopRow(10);
  NDEvent::Update();
  const std::vector<std::string> texts = Texts();
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{"Name", "Size", "file10", "100"}), std::vector<std::string>(texts.begin(), texts.begin() + 4));
  EXPECT_EQ(4, list->GetVisibleRows());  // one row less below the header
  ClickAt(20, 10 + 1 + 3);  // on the header: nothing
  ClickAt(20, 10 + 1 + NDLBox::kRowHeight + 3);  // the first row shown
  EXPECT_EQ("172=10", Log());
  list->ScrollRowIntoView(99);
  EXPECT_EQ(96, list->GetTopRow());
  list->SetHeader({});
  EXPECT_EQ(5, list->GetVisibleRows());
}

}  // namespace
