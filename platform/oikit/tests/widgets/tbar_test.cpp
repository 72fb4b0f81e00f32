// tbar_test.cpp - the tool bar area: buttons from a tool bar resource, hits, enabling, help
#include "display/image.h"
#include "oikit/ndresources.h"
#include "oikit/ndtbar.h"
#include "oikit/ndwidgets.h"
#include "wgtfixture.h"

namespace {

class ToolBars : public WgtTest {};

TEST_F(ToolBars, ButtonsByIdHitEnableAndHelp) {
  NDIcon icon(display::Image{});
  NDTBar bar;
  bar.Items().push_back({31, &icon, true, "Open a file"});
  bar.Items().push_back({32, &icon, false, "Save"});
  bar.Items().push_back({33, &icon, true, ""});
  auto* area = Place(new NDTBarArea(), "TBarMain", 0, 0, 400, 28);
  area->SetBar(&bar);
  Watch(area, NDTBarArea::kNfySelect, [](void* d) {
    auto* info = static_cast<NDTBarSelectInfo*>(d);
    return std::to_string(info->id) + ":" + (info->clientData ? static_cast<const char*>(info->clientData) : "-");
  });
  Show();
  ASSERT_EQ(3, area->GetWgtCount());
  EXPECT_STREQ("Open a file", area->GetItem(31)->GetHelp());
  EXPECT_EQ(1, area->SetItemClientData(33, const_cast<char*>("third")));
  const int step = NDTBarArea::kButtonSize + 1;
  ClickAt(2 + 5, 10);             // 31
  ClickAt(2 + step + 5, 10);      // 32 is disabled
  ClickAt(2 + 2 * step + 5, 10);  // 33
  EXPECT_EQ(1, area->EnableItem(32, 1));
  ClickAt(2 + step + 5, 10);
  EXPECT_EQ(ND_NOT_FOUND, area->EnableItem(99, 1));
  EXPECT_EQ(ND_NOT_FOUND, area->SetItemHelp(99, "x"));
  EXPECT_EQ(nullptr, area->GetItem(99));
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("31:-", seen[0].data);
  EXPECT_EQ("33:third", seen[1].data);
  EXPECT_EQ("32:-", seen[2].data);
  EXPECT_TRUE(seen[0].mouseHandled);
  EXPECT_EQ("TBarMain", seen[0].source);
}

}  // namespace

namespace {

// Help texts show as tool tips after the mouse rests half a second on their widget.
TEST_F(ToolBars, HelpTextsShowAsToolTipsAfterHalfASecond) {
  auto* button = Place(new NDPBut(), "PButHelp", 10, 10, 80, 24);
  button->SetHelp("Starts the measurement");
  Place(new NDPBut(), "PButPlain", 100, 10, 80, 24);
  Show();
  const int before = backend.NewestSurface();
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 20, 20);
  NDEvent::ProcessPending();
  backend.Fake().Advance(499);
  NDEvent::ProcessPending();
  EXPECT_EQ(before, backend.NewestSurface());  // not yet
  backend.Fake().Advance(1);
  NDEvent::ProcessPending();
  ASSERT_NE(before, backend.NewestSurface());
  const int tipId = backend.NewestSurface();
  const display::HeadlessSurface* tip = backend.SurfaceOf(tipId);
  EXPECT_EQ(100 + 20 + 4, tip->Box().x);
  EXPECT_EQ(100 + 20 + 20, tip->Box().y);
  EXPECT_EQ(std::vector<std::string>{"Starts the measurement"}, Texts(backend.NewestSurface()));
  // A move onto a widget without help hides it, and no tip follows.
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 120, 20);
  NDEvent::ProcessPending();
  EXPECT_EQ(nullptr, backend.SurfaceOf(tipId));
  backend.Fake().Advance(1000);
  NDEvent::ProcessPending();
  EXPECT_EQ(win->GetId(), backend.NewestSurface());
}

}  // namespace
