// sarea_test.cpp - the scrolled drawing area: parts, mapping, scrolling and hand scrolling
#include "oikit/ndsarea.h"
#include "wgtfixture.h"

namespace {

class ScrolledArea : public WgtTest {
protected:
  NDSArea* Area() {
    auto* area = Place(new NDSArea(), "SArea", 10, 10, 300, 200);
    area->SetHeaderSizes(60, 20);       // data part 240 x 180 at 60,20
    area->SetDocExtent(100000, 5000);  // wider than 16 bits
    auto describe = [](void* d) {
      auto* v = static_cast<NDRect32*>(d);
      return std::to_string(v->x) + "," + std::to_string(v->y);
    };
    Watch(area, NDSArea::kNfyHScroll, describe);
    Watch(area, NDSArea::kNfyVScroll, describe);
    Show();
    return area;
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + std::to_string(s.nfy) + "=" + s.data;
    return out;
  }
};

TEST_F(ScrolledArea, DocumentRectanglesMapToEachPart) {
  NDSArea* area = Area();
  area->ScrollTo(70000, 100);
  struct Case {
    int part;
    NDRect32 doc;
    int meets;
    NDRect16 text;
    NDRect16 clip;
  } cases[] = {
      {1, {70010, 110, 50, 20}, 1, {{70, 30}, {50, 20}}, {{70, 30}, {50, 20}}},
      {1, {69990, 90, 50, 20}, 1, {{50, 10}, {50, 20}}, {{60, 20}, {40, 10}}},  // clipped at the data part
      {2, {70010, 0, 50, 20}, 1, {{70, 0}, {50, 20}}, {{70, 0}, {50, 20}}},     // the column header: x only
      {3, {0, 110, 60, 20}, 1, {{0, 30}, {60, 20}}, {{0, 30}, {60, 20}}},       // the row header: y only
      {0, {0, 0, 60, 20}, 1, {{0, 0}, {60, 20}}, {{0, 0}, {60, 20}}},           // the corner: fixed
      {1, {10, 10, 50, 20}, 0, {{INT16_MIN, -70}, {50, 20}}, {}},               // scrolled away
      {4, {0, 0, 1, 1}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    NDRect16 text{}, clip{};
    EXPECT_EQ(c.meets, area->Rect32PartToRects(c.doc, c.part, &text, &clip)) << c.part;
    if (c.part == 4) continue;
    EXPECT_EQ(c.text.ori.x, text.ori.x) << c.part << " " << c.doc.x;
    EXPECT_EQ(c.text.ori.y, text.ori.y) << c.part << " " << c.doc.x;
    EXPECT_EQ(c.clip.ori.x, clip.ori.x) << c.part << " " << c.doc.x;
    EXPECT_EQ(c.clip.ext.x, clip.ext.x) << c.part << " " << c.doc.x;
    EXPECT_EQ(c.clip.ext.y, clip.ext.y) << c.part << " " << c.doc.x;
  }
}

TEST_F(ScrolledArea, ScrollingNotifiesEachAxisAndStaysInTheDocument) {
  NDSArea* area = Area();
  area->ScrollTo(500, 0);
  area->DrawScrollRect(0, 40);
  area->DrawScrollRect(-1000, 99999);  // limited: 0 and 5000 - 180
  area->ScrollTo(0, 4820);             // no change, no notification
  // Hand scrolling: the document follows the mouse.
  struct Hand : NDSArea {
    void NfyMouseClick(NDEventRec*) override {
      MouseHandled();
      HandScrollCurs();
    }
  };
  EXPECT_EQ("170=500,0 171=500,40 170=0,4820 171=0,4820", Log());
  seen.clear();
  auto* hand = Place(new Hand(), "SAreaHand", 0, 220, 200, 60);
  hand->SetDocExtent(1000, 60);
  Watch(hand, NDSArea::kNfyHScroll, [](void* d) { return std::to_string(static_cast<NDRect32*>(d)->x); });
  hand->ScrollTo(300, 0);
  seen.clear();
  Inject(display::InputEvent::Kind::MouseDown, win->GetId(), 100, 240);
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 60, 240);
  Inject(display::InputEvent::Kind::MouseUp, win->GetId(), 60, 240);
  NDEvent::ProcessPending();
  EXPECT_EQ(340, hand->GetView().x);
  EXPECT_EQ("170=340", Log());
}

}  // namespace
