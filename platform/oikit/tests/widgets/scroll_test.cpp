// scroll_test.cpp - the scroll bar and the slider driven by clicks, drags and keys
#include "oikit/ndscroll.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

class Scrolling : public WgtTest {};

TEST_F(Scrolling, ScrollBarArrowsPagesAndThumb) {
  auto* sb = Place(new NDSb(), "SbRows", 10, 10, 16, 216);  // vertical: a travel of 184
  NDSbInfo info;
  info.max = 1000;
  info.thumb = 100;
  info.step = 10;
  info.pos = 5000;  // limited to max - thumb
  sb->SetInfo(info);
  EXPECT_EQ(900, sb->GetInfo().pos);
  sb->SetPos(0);
  Watch(sb, NDSb::kNfyScroll, [](void* d) { return std::to_string(static_cast<NDSbInfo*>(d)->pos); });
  Show();
  ClickAt(15, 10 + 216 - 5);  // the lower arrow
  ClickAt(15, 10 + 150);      // below the thumb: a page
  ClickAt(15, 15);            // the upper arrow
  sb->SetPos(0);              // a program's move sends nothing
  ClickAt(15, 15);            // at the start: no change, no notification
  // A drag of the thumb by half the free travel.
  int at = 10 + NDSb::kArrow + 1;
  Inject(display::InputEvent::Kind::MouseDown, win->GetId(), 15, at);
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 15, at + (184 - 18) / 2);
  Inject(display::InputEvent::Kind::MouseUp, win->GetId(), 15, at + (184 - 18) / 2);
  NDEvent::ProcessPending();
  std::string log;
  for (const Seen& s : seen) log += s.data + " ";
  EXPECT_EQ("10 110 100 450 ", log);
  EXPECT_TRUE(seen[0].mouseHandled);
}

TEST_F(Scrolling, SliderScalesProposalsAndKeys) {
  struct Picky : NDSlidr {
    double refuseAbove = 1e9;
    int NfyPropose(double value) override { return value <= refuseAbove; }
  };
  auto* slider = Place(new Picky(), "SlidrDelay", 10, 10, 210, 20);  // a travel of 200
  const NDRect16 track = slider->GetTrackBox();
  EXPECT_EQ(5, track.ori.x);
  EXPECT_EQ(8, track.ori.y);
  EXPECT_EQ(200, track.ext.x);
  EXPECT_EQ(4, track.ext.y);
  EXPECT_EQ(1, slider->SetScale(0, 0, 1000));
  EXPECT_EQ(1, slider->SetScale(1, -1, 1));
  EXPECT_EQ(ND_NOT_FOUND, slider->SetScale(2, 0, 1));
  EXPECT_EQ(ND_NOT_FOUND, slider->SetScale(0, 5, 5));
  EXPECT_EQ(ND_NOT_FOUND, slider->SetMainScale(3));
  Watch(slider, NDSlidr::kNfyValue, [](void* d) { return std::to_string(int(*static_cast<double*>(d))); });
  Show();
  ClickAt(10 + 5 + 50, 20);  // a quarter of the travel
  EXPECT_DOUBLE_EQ(250, slider->GetValue());
  EXPECT_DOUBLE_EQ(-0.5, slider->ValueIn(1));
  slider->SetFocus();
  Key(kc::kRight);
  Key(kc::kEnd);
  slider->refuseAbove = 500;
  Key(kc::kHome);
  Key(kc::kEnd);  // refused: the value stays
  EXPECT_DOUBLE_EQ(0, slider->GetValue());
  slider->SetMainScale(1);
  slider->SetValue(0.5);  // in scale 1 now; no notification
  EXPECT_DOUBLE_EQ(750, slider->ValueIn(0));
  slider->SetValue(7);
  EXPECT_DOUBLE_EQ(1, slider->GetValue());
  std::string log;
  for (const Seen& s : seen) log += s.data + " ";
  EXPECT_EQ("250 260 1000 0 ", log);
}

TEST_F(Scrolling, SliderStepsInTheUnitsOfTheirScale) {
  auto* slider = Place(new NDSlidr(), "SlidrSweep", 10, 10, 210, 20);
  slider->SetScale(0, 0, 100);
  slider->SetScale(1, -200, 200);
  EXPECT_EQ(ND_NOT_FOUND, slider->SetSteps(2, 1, 1));
  EXPECT_EQ(ND_NOT_FOUND, slider->SetSteps(1, 0, 1));
  EXPECT_EQ(ND_NOT_FOUND, slider->GetSteps(1, nullptr, nullptr));
  Show();
  slider->SetFocus();
  Key(kc::kPageUp);  // no page step yet: the key is not the slider's
  EXPECT_DOUBLE_EQ(0, slider->ValueIn(1) + 200);
  ASSERT_EQ(1, slider->SetSteps(1, 1, 10));
  double line = 0, page = 0;
  ASSERT_EQ(1, slider->GetSteps(1, &line, &page));
  EXPECT_DOUBLE_EQ(1, line);
  EXPECT_DOUBLE_EQ(10, page);
  slider->SetMainScale(1);
  slider->SetValue(0);
  const struct {
    int key;
    double value;  // in scale 1 afterwards
  } presses[] = {{kc::kRight, 1}, {kc::kUp, 2}, {kc::kPageUp, 12}, {kc::kLeft, 11}, {kc::kPageDown, 1}, {kc::kDown, 0}};
  for (const auto& p : presses) {
    Key(p.key);
    EXPECT_NEAR(p.value, slider->GetValue(), 1e-9) << p.key;
  }
}

}  // namespace
