// graphmouse_test.cpp - hovering, dragging and right-clicking the markers, the middle button's
// zoom window and the pick pass, through the event context and the graph's selection pass
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphfixture.h"

namespace NqzTools::graphtest {
namespace {

using winlite::MK_LBUTTON;
using winlite::MK_MBUTTON;
using winlite::MK_RBUTTON;
using winlite::WM_MOUSEMOVE;

// The default markers lie at 2 and 8 of the ranges 0..10: (2, 2) is a crossing.
int Shape(TestGraph& g) { return winlite::CursorShape(g.context.GetCursor()); }

TEST_F(GraphTest, HoverShowsTheCursorOfTheMarkersUnderThePointer) {
  const struct {
    double x, y;
    std::uint32_t keys;
    int shape;
  } cases[] = {
      {2, 2, 0, winlite::IDC_SIZEALL},            // both kinds: four-way
      {2, 5, 0, winlite::IDC_SIZEWE},             // a vertical line
      {5, 8, MK_LBUTTON, winlite::IDC_SIZENS},    // a horizontal line
      {5, 3, 0, winlite::IDC_ARROW},              // none
      {2, 2, MK_RBUTTON, winlite::IDC_ARROW},     // not with the right button held
      {2, 2, MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | MK_MBUTTON, winlite::IDC_SIZEALL},
  };
  for (const auto& c : cases) {
    Dispatch(WM_MOUSEMOVE, c.keys, ClientX(c.x), ClientY(c.y));
    EXPECT_EQ(Shape(*graph_), c.shape) << c.x << "," << c.y << " keys " << c.keys;
  }
  // Far outside the window nothing is hit.
  Dispatch(WM_MOUSEMOVE, 0, -30000, 30000);
  EXPECT_EQ(Shape(*graph_), winlite::IDC_ARROW);
}

TEST_F(GraphTest, ALeftDragMovesTheMarkersUnderThePointerWithinThePlot) {
  TestGraph& g = *graph_;
  Dispatch(winlite::WM_LBUTTONDOWN, MK_LBUTTON, ClientX(2), ClientY(2));
  EXPECT_EQ(Shape(g), winlite::IDC_SIZEALL);
  EXPECT_EQ(g.GetMarkerMouseEvent().MovingVertically(), &g.GetMarkerCollection().Markers(0)[0]);
  EXPECT_EQ(g.GetMarkerMouseEvent().MovingHorizontally(), &g.GetMarkerCollection().Markers(1)[0]);
  winlite::RECT clip;
  ASSERT_TRUE(winlite::GetClipCursor(&clip));  // the plot on the screen
  EXPECT_EQ(clip.left, kLeft + 64);
  EXPECT_EQ(clip.top, kTop + 16);
  EXPECT_EQ(clip.right, kLeft + 384);
  EXPECT_EQ(clip.bottom, kTop + 268);
  const int invalidates = g.invalidates, readouts = g.readoutUpdates;
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, ClientX(3), ClientY(4));
  CqzGLLinkedMarker& horizontal = g.GetMarkerCollection().Markers(0)[0];
  CqzGLLinkedMarker& vertical = g.GetMarkerCollection().Markers(1)[0];
  EXPECT_NEAR(horizontal.GetPosition()[1], 4, 0.05);
  EXPECT_NEAR(vertical.GetPosition()[0], 3, 0.05);
  EXPECT_NEAR(horizontal.PositionFraction(), 0.4, 0.005);  // kept relative to the bounds
  EXPECT_EQ(g.invalidates, invalidates + 2);
  EXPECT_EQ(g.readoutUpdates, readouts + 1);
  // The same point again: no marker moves by 0.0001 or more, nothing is redrawn.
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, ClientX(3), ClientY(4));
  EXPECT_EQ(g.invalidates, invalidates + 2);
  Dispatch(winlite::WM_LBUTTONUP, 0, ClientX(3), ClientY(4));
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  EXPECT_EQ(g.GetMarkerMouseEvent().MovingVertically(), nullptr);
  EXPECT_EQ(g.GetMarkerMouseEvent().MovingHorizontally(), nullptr);
  // Idle again: moves with the button no longer drag.
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, ClientX(5), ClientY(6));
  EXPECT_NEAR(vertical.GetPosition()[0], 3, 0.05);
  EXPECT_EQ(g.invalidates, invalidates + 2);
}

TEST_F(GraphTest, ARightClickDuringADragEndsItBeforeTheMenuOpens) {
  TestGraph& g = *graph_;
  Dispatch(winlite::WM_LBUTTONDOWN, MK_LBUTTON, ClientX(2), ClientY(5));
  winlite::RECT clip;
  ASSERT_TRUE(winlite::GetClipCursor(&clip));
  Dispatch(winlite::WM_CONTEXTMENU, 0, ClientX(2), ClientY(5));
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  // Over a marker the menu gets the "Markers" submenu.
  ASSERT_EQ(g.context.GetPopupMenu().Items().size(), 1u);
  EXPECT_STREQ(static_cast<CqzNestablePopupMenu*>(g.context.GetPopupMenu().Items()[0])->GetText(), "Markers");
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, ClientX(6), ClientY(5));
  EXPECT_NEAR(g.GetMarkerCollection().Markers(1)[0].GetPosition()[0], 2, 1e-9);
  // A left press with the right button held starts no drag.
  Dispatch(winlite::WM_LBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, ClientX(2), ClientY(5));
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
}

// Writes a line of its own into every tooltip.
struct PlotTip {
  void OnTip(IqzGLEventContext& event) { event.AddLine() = "plot"; }
};

TEST_F(GraphTest, TheTooltipOverMarkersAddsTheReadoutAfterASpacer) {
  TestGraph& g = *graph_;
  Dispatch(WM_MOUSEMOVE, 0, ClientX(2), ClientY(5));
  Dispatch(kGLToolTipRequest, 0, ClientX(2), ClientY(5));
  EXPECT_EQ(g.context.GetText(), "y - x set");
  PlotTip tip;
  IqzGLEventNotificationImpl<PlotTip> handler;
  handler.Bind(&tip, &PlotTip::OnTip);
  g.context.AttachHandler(&handler, kGLToolTipRequest, 0, 0);
  Dispatch(WM_MOUSEMOVE, 0, ClientX(2), ClientY(2));
  Dispatch(kGLToolTipRequest, 0, ClientX(2), ClientY(2));
  EXPECT_EQ(g.context.GetText(), "plot\n  \ny set x set");
  g.context.DetachHandler(&handler, kGLToolTipRequest, 0, 0);
}

TEST_F(GraphTest, TheMiddleButtonCarriesTheZoomWindowAndConfinesThePointer) {
  TestGraph& g = *graph_;
  model_.attributes.GetZoomTracksMouse().SetValue(false);
  g.GetZoomList().Enabled() = false;
  Dispatch(winlite::WM_MBUTTONDOWN, MK_MBUTTON, ClientX(5), ClientY(2.5));
  EXPECT_TRUE(g.IsZoomButtonHeld());
  EXPECT_TRUE(g.GetZoomList().Enabled());
  EXPECT_NEAR(g.GetZoomMatrix().CentreX(), 0.5, 0.01);
  EXPECT_NEAR(g.GetZoomMatrix().CentreY(), 0.25, 0.01);
  winlite::RECT clip;
  EXPECT_TRUE(winlite::GetClipCursor(&clip));
  // Moves while held follow; outside the plot the zoom window hides, the centre still follows.
  Dispatch(WM_MOUSEMOVE, MK_MBUTTON, ClientX(7), ClientY(7));
  EXPECT_NEAR(g.GetZoomMatrix().CentreX(), 0.7, 0.01);
  Dispatch(WM_MOUSEMOVE, MK_MBUTTON, 10, 10);
  EXPECT_FALSE(g.GetZoomList().Enabled());
  Dispatch(winlite::WM_MBUTTONUP, 0, ClientX(5), ClientY(5));
  EXPECT_FALSE(g.IsZoomButtonHeld());
  EXPECT_FALSE(winlite::GetClipCursor(&clip));
  // "Show Zoom Graph" off and not tracking: plain moves leave it hidden.
  Dispatch(WM_MOUSEMOVE, 0, ClientX(5), ClientY(5));
  EXPECT_FALSE(g.GetZoomList().Enabled());
  // Shown and tracking the mouse: plain moves carry it.
  model_.attributes.GetFlag4().SetValue(true);
  model_.attributes.GetZoomTracksMouse().SetValue(true);
  Dispatch(WM_MOUSEMOVE, 0, ClientX(4), ClientY(6));
  EXPECT_TRUE(g.GetZoomList().Enabled());
  EXPECT_NEAR(g.GetZoomMatrix().CentreX(), 0.4, 0.01);
}

TEST_F(GraphTest, WithoutTheZoomGraphTrackingHidesAVisibleZoomWindowOnly) {
  TestGraph& g = *graph_;
  const int redraws = g.redraws;
  g.TrackZoom({200, 150});  // the attributes' zoom graph is off, the button not held
  EXPECT_FALSE(g.GetZoomList().Enabled());
  EXPECT_EQ(g.redraws, redraws + 1);
  g.TrackZoom({200, 150});
  EXPECT_EQ(g.redraws, redraws + 1);
}

// Counts the events that reached the plot's item handlers.
struct PlotHits {
  void OnHit(IqzGLEventContext&) { ++hits; }
  int hits = 0;
};

TEST_F(GraphTest, APickPassOnAMoveReportsMarkersButNotPlotsAndOnAPressBoth) {
  TestGraph& g = *graph_;
  PlotHits plot;
  IqzGLEventNotificationImpl<PlotHits> handler;
  handler.Bind(&plot, &PlotHits::OnHit);
  g.context.AttachItemHandler(g.plot.pickName, &handler, WM_MOUSEMOVE, 0, 0);
  g.context.AttachItemHandler(g.plot.pickName, &handler, winlite::WM_LBUTTONDOWN, MK_LBUTTON, 0);
  // The diagonal plot runs through the crossing at (2, 2).
  Dispatch(WM_MOUSEMOVE, 0, ClientX(2), ClientY(2));
  EXPECT_EQ(Shape(g), winlite::IDC_SIZEALL);
  EXPECT_EQ(plot.hits, 0);
  Dispatch(winlite::WM_LBUTTONDOWN, MK_LBUTTON, ClientX(2), ClientY(2));
  EXPECT_EQ(Shape(g), winlite::IDC_SIZEALL);
  EXPECT_EQ(plot.hits, 1);
  EXPECT_TRUE(g.GetDataPlotList().Enabled());  // on again for the frames
}

TEST_F(GraphTest, OnlyADragMovesTheFloatingWindowsOutOfTheWay) {
  TestGraph& g = *graph_;
  // Inside the zoom window at its top-left position (80, 197, 100 x 75).
  Dispatch(WM_MOUSEMOVE, 0, 100, kSurfaceHeight - 230);
  EXPECT_EQ(g.GetZoomViewport().Current(), 0);
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, 100, kSurfaceHeight - 230);
  EXPECT_EQ(g.GetZoomViewport().Current(), 1);
}

// Answers every hit test with the records it holds.
class ScriptedHits : public IqzGLDemandHitTest {
 public:
  void HitTest(std::vector<CqzGLHitRecord>& out, IqzGLEventContext*) override { out = records; }
  CqzGLViewPoint WindowToGraph(int x, int y) override { return {double(x), double(kSurfaceHeight - y)}; }
  std::vector<CqzGLHitRecord> records;
};

TEST_F(GraphTest, ANameWhoseMarkerWentIsIgnoredAndMovedMarkersKeepTheirNames) {
  TestGraph& g = *graph_;
  const std::uint32_t collection = g.GetMarkerCollection().pickName;
  const std::uint32_t old = g.GetMarkerCollection().Markers(0)[0].pickName;
  g.ResetMarkers();
  EXPECT_EQ(g.GetPickNames().Resolve(old), nullptr);
  ScriptedHits stale;
  stale.records = {{0, 0, {collection, old}}, {0, 0, {collection, 0xDEADBEEFu}}, {0, 0, {collection}}};
  g.context.SetHitTest(&stale);
  Dispatch(WM_MOUSEMOVE, 0, ClientX(2), ClientY(2));
  EXPECT_EQ(Shape(g), winlite::IDC_ARROW);
  // A component's marker added to array 0 moves the markers there; the pick pass still finds
  // them under their names, where they now lie.
  g.context.SetHitTest(hitTest_.get());
  for (int i = 0; i < 8; ++i) g.GetMarkerCollection().Add(CqzGLLinkedMarker(0, &g.GetDataRanges(), 1));
  Dispatch(winlite::WM_LBUTTONDOWN, MK_LBUTTON, ClientX(2), ClientY(2));
  EXPECT_EQ(Shape(g), winlite::IDC_SIZEALL);
  Dispatch(WM_MOUSEMOVE, MK_LBUTTON, ClientX(3), ClientY(3));
  EXPECT_NEAR(g.GetMarkerCollection().Markers(0)[0].GetPosition()[1], 3, 0.05);
  Dispatch(winlite::WM_LBUTTONUP, 0, ClientX(3), ClientY(3));
}

}  // namespace
}  // namespace NqzTools::graphtest
