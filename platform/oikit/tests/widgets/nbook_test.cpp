// nbook_test.cpp - the notebook: tabs clicked, pages removed, disabled and activated
#include <algorithm>
#include <string>
#include <vector>

#include "display/headless.h"
#include "oikit/ndnbook.h"
#include "wgtfixture.h"

namespace {

std::string DescribeActivate(void* d) {
  auto* n = static_cast<NDNBookNfyActivate*>(d);
  return std::to_string(n->oldPage) + ">" + std::to_string(n->newPage) + ":" + n->page->GetName();
}

class Notebooks : public WgtTest {
protected:
  NDNBook* Book() {
    auto* book = Place(new NDNBook(), "NBookSetup", 10, 10, 300, 200);
    for (const char* name : {"Data", "Clock", "Trigger"}) {
      auto* page = new NDPanel();
      page->SetName(name);
      book->AddPage(page, name);
    }
    Watch(book, NDNBook::kNfyActivate, DescribeActivate);
    Show();
    return book;
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + s.data;
    return out;
  }
};

TEST_F(Notebooks, TabsActivatePagesAndOnlyTheActivePageShows) {
  NDNBook* book = Book();
  EXPECT_EQ(0, book->GetActivePage());
  NDEvent::Update();
  EXPECT_EQ((std::vector<std::string>{"Data", "Clock", "Trigger"}), Texts());
  const auto& ops = backend.SurfaceOf(win->GetId())->Ops();
  int clockTabX = 0;
  for (const auto& op : ops)
    if (op.kind == display::RecordedOp::Kind::Text && op.text == "Clock") clockTabX = op.box.x + op.box.w / 2;
  ClickAt(clockTabX, 10 + 10);
  EXPECT_EQ(1, book->GetActivePage());
  EXPECT_FALSE(book->GetPage(0)->IsVisible());
  EXPECT_TRUE(book->GetPage(1)->IsVisible());
  EXPECT_EQ((NDRect16{{1, NDNBook::kTabHeight}, {298, 177}}).ext.y, book->GetPage(1)->GetBox().ext.y);
  ClickAt(clockTabX, 10 + 10);  // the active tab again: nothing
  book->SetFocus();
  Key(display::key_code::kPageDown, 0, display::modifier::kControl);
  Key(display::key_code::kPageDown, 0, display::modifier::kControl);  // wraps
  EXPECT_EQ("0>1:Clock 1>2:Trigger 2>0:Data", Log());
  EXPECT_TRUE(seen[0].mouseHandled);
  EXPECT_TRUE(seen[1].keyHandled);
}

// What was painted last on a point of the window: "fill" or "line", from the recorded paint.
std::string LastPaintAt(const std::vector<display::RecordedOp>& ops, int x, int y) {
  std::string last;
  for (const display::RecordedOp& op : ops) {
    if (op.kind == display::RecordedOp::Kind::Fill && op.box.Contains({x, y})) last = "fill";
    // A line's box holds its two end points.
    const bool horizontal = op.box.y == op.box.h && op.box.y == y;
    if (op.kind == display::RecordedOp::Kind::Line && horizontal && std::min(op.box.x, op.box.w) <= x &&
        x <= std::max(op.box.x, op.box.w))
      last = "line";
  }
  return last;
}

// The active tab joins its page: nothing separates them, while the page's top edge runs under
// the other tabs.
TEST_F(Notebooks, TheActiveTabJoinsItsPageAndThePagesEdgeRunsUnderTheOthers) {
  NDNBook* book = Book();
  book->ActivatePage(1);
  NDEvent::Update();
  int dataX = 0, clockX = 0;
  const auto& ops = backend.SurfaceOf(win->GetId())->Ops();
  for (const auto& op : ops) {
    if (op.kind == display::RecordedOp::Kind::Text && op.text == "Data") dataX = op.box.x + op.box.w / 2;
    if (op.kind == display::RecordedOp::Kind::Text && op.text == "Clock") clockX = op.box.x + op.box.w / 2;
  }
  const int edge = 10 + NDNBook::kTabHeight - 1;  // the page's top edge in the window
  EXPECT_EQ("fill", LastPaintAt(ops, clockX, edge));
  EXPECT_EQ("line", LastPaintAt(ops, dataX, edge));
  EXPECT_NE("line", LastPaintAt(ops, dataX, edge + 1));  // no edge of the tab below it
}

// Removing, disabling and activating pages, with bad page numbers refused.
TEST_F(Notebooks, PagesRemovedDisabledAndActivated) {
  NDNBook* book = Book();
  struct Case {
    const char* step;
    int page;
    int result;
    int active;
  } cases[] = {
      {"disable", 1, 1, 0},   {"activate", 1, 0, 0},  // a disabled page stays inactive
      {"activate", 2, 1, 2},  {"activate", 3, ND_NOT_FOUND, 2}, {"disable", -1, ND_NOT_FOUND, 2},
      {"remove", 2, 1, 0},    // the active page goes: the next enabled one before it takes over
      {"enable", 1, 1, 0},    {"activate", 1, 1, 1},   {"remove", 0, 1, 0} /* the active page moves down, no 174 */, {"remove", 5, ND_NOT_FOUND, 0},
  };
  std::vector<NDPanel*> removed;
  for (const Case& c : cases) {
    const std::string step = c.step;
    int result = 0;
    if (step == "disable") result = book->EnablePage(c.page, 0);
    if (step == "enable") result = book->EnablePage(c.page, 1);
    if (step == "activate") result = book->ActivatePage(c.page);
    if (step == "remove") {
      NDPanel* page = book->RemovePage(c.page);
      result = page ? 1 : ND_NOT_FOUND;
      if (page) removed.push_back(page);
    }
    EXPECT_EQ(c.result, result) << c.step << ' ' << c.page;
    EXPECT_EQ(c.active, book->GetActivePage()) << c.step << ' ' << c.page;
  }
  EXPECT_EQ(1, book->GetPageCount());
  EXPECT_STREQ("Clock", book->GetPage(0)->GetName());
  EXPECT_EQ("0>2:Trigger -1>0:Data 0>1:Clock", Log());
  for (NDPanel* page : removed) {
    EXPECT_EQ(nullptr, page->GetParent());
    delete page;
  }
}

}  // namespace
