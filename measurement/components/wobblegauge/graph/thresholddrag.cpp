// thresholddrag.cpp - dragging the spectrum graph's noise-threshold line with the left button
#include <cmath>

#include "qzframework/graphics/qzGLViewport.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"
#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

// Lets the user drag the noise-threshold line with the left button. Hover and button-down handlers
// are tied to the line's pick name; a button-down adds the move and end handlers for the duration
// of the drag. Moves change only the marker on the graph, and the model receives the threshold
// once, when the drag ends.
constexpr std::uint32_t kLeft = winlite::MK_LBUTTON;
constexpr std::uint32_t kAnyButRight = winlite::MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | winlite::MK_MBUTTON;
constexpr std::uint32_t kAny = kAnyButRight | winlite::MK_RBUTTON;

}  // namespace

void CqzSPECJITPowerMarkerMouseEvent::ConnectEvents() {
  hover_.Bind(this, &CqzSPECJITPowerMarkerMouseEvent::OnHover);
  begin_.Bind(this, &CqzSPECJITPowerMarkerMouseEvent::OnBeginDrag);
  drag_.Bind(this, &CqzSPECJITPowerMarkerMouseEvent::OnDrag);
  end_.Bind(this, &CqzSPECJITPowerMarkerMouseEvent::OnEndDrag);
  // The pick name limits these two handlers to the line itself.
  const std::uint32_t name = graph_.GetThresholdMarker().pickName;
  NqzTools::CqzGLEventContext& context = graph_.GetEventContext();
  context.AttachItemHandler(name, &hover_, winlite::WM_MOUSEMOVE, 0, kAnyButRight);
  context.AttachItemHandler(name, &begin_, winlite::WM_LBUTTONDOWN, kLeft, kAnyButRight);
}

void CqzSPECJITPowerMarkerMouseEvent::SetCursor(NqzTools::IqzGLEventContext& event) {
  // Axis 1 is vertical, so a power line there moves up and down; with swapped axes it moves
  // sideways.
  event.SetCursor(winlite::LoadCursor(nullptr, graph_.PowerAxis() == 1 ? winlite::IDC_SIZENS : winlite::IDC_SIZEWE));
}

void CqzSPECJITPowerMarkerMouseEvent::OnHover(NqzTools::IqzGLEventContext& event) { SetCursor(event); }

void CqzSPECJITPowerMarkerMouseEvent::OnBeginDrag(NqzTools::IqzGLEventContext& event) {
  // A second button-down during a drag must not attach the handlers twice.
  if (dragging_) return;
  NqzTools::CqzGLEventContext& context = graph_.GetEventContext();
  // Attached without a pick name, so the drag goes on when the pointer leaves the line.
  context.AttachHandler(&drag_, winlite::WM_MOUSEMOVE, kLeft, kAnyButRight);
  context.AttachHandler(&end_, winlite::WM_LBUTTONUP, 0, kAny);
  context.AttachHandler(&end_, winlite::WM_CONTEXTMENU, 0, 0);
  ClipCursorToPlot(graph_);
  dragging_ = true;
  SetCursor(event);
}

void CqzSPECJITPowerMarkerMouseEvent::OnDrag(NqzTools::IqzGLEventContext& event) {
  const NqzTools::CqzGLViewPoint& point = event.GetViewPoint();
  const auto [u, v] = graph_.GetPlotViewport().ToNormalized(point.x, point.y);
  const int axis = graph_.PowerAxis();
  const NqzTools::CqzGLAxisRange& range = graph_.GetDataRanges().GetAxis(axis);
  // Maps the normalized pointer position linearly onto the power range: with a range of -80 to 0,
  // a v of 0.25 gives -60.
  const double value = range.minimum.value + (axis == 1 ? v : u) * (range.maximum.value - range.minimum.value);
  NqzTools::CqzGLLinkedMarker& marker = graph_.GetThresholdMarker();
  // Changes of up to 0.001 axis units are ignored, which spares a repaint.
  if (std::fabs(value - marker.GetPosition()[axis]) > 0.001) {
    marker.SetCoordinate(value);
    graph_.Invalidate();
  }
  SetCursor(event);
}

void CqzSPECJITPowerMarkerMouseEvent::OnEndDrag(NqzTools::IqzGLEventContext&) {
  NqzTools::CqzGLEventContext& context = graph_.GetEventContext();
  // Each detach repeats the arguments of its attach in OnBeginDrag; keep the two lists in step.
  context.DetachHandler(&drag_, winlite::WM_MOUSEMOVE, kLeft, kAnyButRight);
  context.DetachHandler(&end_, winlite::WM_LBUTTONUP, 0, kAny);
  context.DetachHandler(&end_, winlite::WM_CONTEXTMENU, 0, 0);
  dragging_ = false;
  if (CqzSPECJITMeasModel* model = graph_.GetSpecModel()) {
    try {
      CqzSPECJITMeasModelAttributes& a = model->GetAttributes();
      // The position is in the displayed unit, so that unit is passed along with it.
      a.SetNoiseThreshold(graph_.GetThresholdMarker().GetPosition()[graph_.PowerAxis()], a.GetDisplayPowerUnits().Value());
    } catch (...) {
      // A refused value leaves the stored threshold; the line returns to it on the next refresh.
    }
  }
  // Stands after the try block so that the pointer is released from the plot even when the model
  // refuses the value.
  winlite::ClipCursor(nullptr);
}
