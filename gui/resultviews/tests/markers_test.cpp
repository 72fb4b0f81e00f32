// markers_test.cpp - markers A and B and the trigger: texts, distances, steps and moves
#include "waveformfixture.h"

#include "oikit/ndresources.h"
#include "oikit/ndstockcursors.h"

namespace {

class Markers : public WaveformTest {
protected:
  waveform_display& Timed(double period, long trigger, long count = 100) {
    timed = std::make_unique<ScriptedSource>(count, period, trigger);
    timed->AddBits("a", "");
    wave = std::make_unique<waveform_display>(area, timed.get());
    wave->set_sarea_size(true);
    wave->calc_view_limits();
    return *wave;
  }
  // 10 px per sample from sample 1 on, A at 5 and B at 12: the tick strip runs from widget
  // (160, 0), so A's letter is centred on x 205 and B's on x 275.
  waveform_display& LettersInView() {
    waveform_display& w = Timed(1.0, 0, 1000);
    w.set_samples_per_div(5);
    w.set_sarea_size(false);
    w.ValidateLeftLimitText("1");
    w.set_marker(1, 5);
    w.set_marker(2, 12);
    win->Show();
    NDEvent::ProcessPending();
    return w;
  }
  std::unique_ptr<ScriptedSource> timed;
};

TEST_F(Markers, TextsShowPositionsRelativeToTheTrigger) {
  waveform_display& w = Timed(2.0, 1);
  w.set_marker(1, 1);
  w.set_marker(2, 2);
  EXPECT_EQ("0", w.marker_text(1));
  EXPECT_EQ("1", w.marker_text(2));
  EXPECT_EQ("1", w.atob_text());
  // Time display, 2 ns, T = 1: sample 3 reads round(2 x 2) + trunc(1) = 5.
  w.set_display_type(1);
  w.set_marker(1, 3);
  EXPECT_EQ("5", w.marker_text(1));
  w.ValidateMarkerAText("5");  // read back: trunc(5 / 2) + 1 = 3
  EXPECT_EQ(3, w.get_marker(1));
  w.ValidateAtoBText("4");  // 4 ns: B = A + 2
  EXPECT_EQ(5, w.get_marker(2));
  EXPECT_EQ("4", w.atob_text());
}

TEST_F(Markers, BadTextsAreIgnoredAndOutOfRangeMarkersRestored) {
  waveform_display& w = Timed(1.0, 0);
  w.set_marker(1, 10);
  w.ValidateMarkerAText("1e3");
  EXPECT_EQ(10, w.get_marker(1));
  w.ValidateMarkerAText("500");  // beyond the data: refused, its text shows the marker again
  EXPECT_EQ(10, w.get_marker(1));
  EXPECT_EQ("10", w.marker_text(1));
  w.ValidateMarkerBText("0");  // sample 0 is before the data
  EXPECT_EQ(2, w.get_marker(2));
  w.ValidateAtoBText("x");
  EXPECT_EQ(2, w.get_marker(2));
  // A trigger outside the data is not taken, but the texts are rewritten.
  w.set_trigger(0);
  EXPECT_EQ(0, w.get_trigger());
  w.set_trigger(4);
  EXPECT_EQ("6", w.marker_text(1));
  EXPECT_EQ("-2", w.marker_text(2));
}

TEST_F(Markers, TheSpinStepsInsideTheData) {
  waveform_display& w = Timed(1.0, 0, 50);
  w.set_marker(1, 10);
  w.step_marker(1, 5, 4);  // one element up: one sample later
  EXPECT_EQ(11, w.get_marker(1));
  w.step_marker(1, 5, 6);
  EXPECT_EQ(10, w.get_marker(1));
  w.set_marker(1, 50);
  w.step_marker(1, 5, 4);  // at the last sample nothing moves
  EXPECT_EQ(50, w.get_marker(1));
  EXPECT_EQ("50", w.marker_text(1));
  w.set_marker(1, 1);
  w.step_marker(1, 5, 6);  // at the first likewise
  EXPECT_EQ(1, w.get_marker(1));
}

TEST_F(Markers, MoveMarkerPutsBNextToA) {
  waveform_display& w = Timed(1.0, 0, 1000);
  w.ValidateLeftLimitText("101");  // the view shows samples 101 to 104
  ASSERT_EQ(101, w.get_first_viz_sample());
  ASSERT_EQ(104, w.get_last_viz_sample());
  const struct {
    long a, b, expected;
  } cases[] = {{1000, 5, 999}, {1, 7, 2}, {101, 300, 102}, {104, 3, 103}, {102, 500, 103}, {103, 50, 102}};
  for (const auto& c : cases) {
    w.set_marker(1, c.a);
    w.set_marker(2, c.b);
    w.move_marker();
    EXPECT_EQ(c.expected, w.get_marker(2)) << c.a << " " << c.b;
  }
}

TEST_F(Markers, SliderMapsInSixtyFourBitsAndEmptyDataGivesZero) {
  waveform_display& w = Timed(1.0, 0, 100000000);
  w.set_slider_width(400);
  EXPECT_EQ(200, w.sample_to_mouse(50000000));
  EXPECT_EQ(75000000, w.mouse_to_sample(300));
  w.set_marker(1, 25000000);
  EXPECT_EQ(100, w.icon_position(1));
  waveform_display& none = Timed(1.0, 0, 0);
  none.set_slider_width(400);
  EXPECT_EQ(0, none.sample_to_mouse(10));
  none.set_marker(1, 1);  // no samples: every marker is refused
  EXPECT_EQ(1, none.get_marker(1));
  none.set_marker(2, 7);
  EXPECT_EQ(2, none.get_marker(2));
}

TEST_F(Markers, ShowAndCentreBringMarkersIntoView) {
  waveform_display& w = Timed(1.0, 0, 1000);
  w.set_marker(1, 500);
  w.show_marker(1);
  EXPECT_EQ(w.sample_to_pixels(500) - 100, w.view().x);
  w.ValidateLeftLimitText("11");
  w.center_marker(2);  // the middle of 11 ... 14
  EXPECT_EQ(12, w.get_marker(2));
  // Markers far apart: zoomed out until both fit, then centred.
  w.set_marker(1, 100);
  w.set_marker(2, 400);
  w.show_markers();
  EXPECT_LE(w.get_first_viz_sample(), 100);
  EXPECT_GE(w.get_last_viz_sample(), 400);
  // Both inside: zoomed in while they stay inside.
  const double before = w.samples_per_div();
  w.set_marker(1, w.get_first_viz_sample() + 2);
  w.set_marker(2, w.get_first_viz_sample() + 4);
  w.show_markers();
  EXPECT_LT(w.samples_per_div(), before);
}

TEST_F(Markers, ALetterDraggedAlongTheTickStripMovesItsMarker) {
  waveform_display& w = LettersInView();
  // The tick strip runs from widget (160, 0); A's letter is centred on x 160 + 45.
  EXPECT_EQ(1, w.marker_at({205, 10}));
  EXPECT_EQ(2, w.marker_at({275, 10}));
  EXPECT_EQ(0, w.marker_at({240, 10}));
  EXPECT_EQ(0, w.marker_at({205, 40}));  // in the data part, not the strip
  const int surface = win->GetId();
  for (auto [kind, x] : {std::pair{display::InputEvent::Kind::MouseDown, 205}, {display::InputEvent::Kind::MouseMove, 255},
                         {display::InputEvent::Kind::MouseMove, 300}, {display::InputEvent::Kind::MouseUp, 300}}) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = surface;
    e.at = {x, 10};
    e.button = 1;
    backend.Queue().Inject(e);
  }
  NDEvent::ProcessPending();
  EXPECT_EQ(15, w.get_marker(1));  // x 300 lies on sample 15
  EXPECT_EQ("15", w.marker_text(1));
  EXPECT_EQ("-3", w.atob_text());
  EXPECT_EQ(12, w.get_marker(2));
}

TEST_F(Markers, OverAMarkersLetterTheCursorOffersTheDrag) {
  LettersInView();
  const int drag = NDStockCursor(nd_cursor::kDragAcross)->Shape();
  const auto shapeAt = [&](int x, int y) {
    backend.Queue().Move(win->GetId(), {x, y});
    NDEvent::ProcessPending();
    return backend.SurfaceOf(win->GetId())->CursorShape();
  };
  EXPECT_EQ(drag, shapeAt(205, 10));  // A's letter
  EXPECT_NE(drag, shapeAt(240, 10));  // the strip between the letters
  EXPECT_EQ(drag, shapeAt(275, 10));  // B's letter
  EXPECT_NE(drag, shapeAt(205, 40));  // the data part under A's letter
}

}  // namespace
