// bermarkerdrag.cpp - dragging the output level graph's BER threshold marker: the sizing cursor
// over it, the move while the left button is down and the threshold stored at the release
#include <cmath>

#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace {

constexpr std::uint32_t kLeftButton = winlite::MK_LBUTTON;
// Left button, Shift, Ctrl and middle button (29); with the right button too (31).
constexpr std::uint32_t kDragKeys = winlite::MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | winlite::MK_MBUTTON;
constexpr std::uint32_t kAllKeys = kDragKeys | winlite::MK_RBUTTON;
// Smaller moves (axis units: decades on a logarithmic axis) leave the marker where it is.
constexpr double kLeastMarkerMove = 0.001;

}  // namespace

void CqzOLEVBERMarkerMouseEvent::Attach() {
  using Self = CqzOLEVBERMarkerMouseEvent;
  mouseUp_.Bind(this, &Self::OnMouseUp);
  mouseDown_.Bind(this, &Self::OnMouseDown);
  mouseMove_.Bind(this, &Self::OnMouseMove);
  hover_.Bind(this, &Self::OnHover);
  toolTip_.Bind(this, &Self::OnToolTip);
  CqzOLEVDrawGraph* graph = Model();
  if (!graph) return;
  const std::uint32_t name = graph->GetPickNames().Bind(graph->GetBERMarker());
  NqzTools::CqzGLEventContext& events = graph->GetDrawWindow();
  events.AttachItemHandler(name, &toolTip_, NqzTools::kGLToolTipRequest, 0, 0);
  events.AttachItemHandler(name, &hover_, winlite::WM_MOUSEMOVE, 0, kAllKeys);
  events.AttachItemHandler(name, &mouseDown_, winlite::WM_LBUTTONDOWN, kLeftButton, kAllKeys);
}

void CqzOLEVBERMarkerMouseEvent::SetCursor(NqzTools::IqzGLEventContext& event) {
  if (!over_ || !Model()) return;
  // A vertical line (the BER across) moves sideways.
  const bool vertical = Model()->GetPlotInformation().IsThresholdVertical();
  event.SetCursor(winlite::LoadCursor(nullptr, vertical ? winlite::IDC_SIZEWE : winlite::IDC_SIZENS));
}

void CqzOLEVBERMarkerMouseEvent::OnHover(NqzTools::IqzGLEventContext& event) {
  // Registered for the marker: an event reaching here is over it.
  over_ = true;
  SetCursor(event);
}

void CqzOLEVBERMarkerMouseEvent::OnMouseDown(NqzTools::IqzGLEventContext& event) {
  CqzOLEVDrawGraph* graph = Model();
  if (!over_ || !graph) return;
  NqzTools::CqzGLEventContext& events = graph->GetDrawWindow();
  events.AttachHandler(&mouseMove_, winlite::WM_MOUSEMOVE, kLeftButton, kDragKeys);
  events.AttachHandler(&mouseUp_, winlite::WM_LBUTTONUP, 0, kAllKeys);
  events.AttachHandler(&mouseUp_, winlite::WM_CONTEXTMENU, 0, 0);
  ClipCursorToPlot(*graph);
  SetCursor(event);
}

void CqzOLEVBERMarkerMouseEvent::OnMouseMove(NqzTools::IqzGLEventContext& event) {
  CqzOLEVDrawGraph* graph = Model();
  if (!graph) return;
  const auto [u, v] = graph->GetPlotViewport().ToNormalized(event.GetViewPoint().x, event.GetViewPoint().y);
  const int axis = graph->GetBERMarker().PositionAxis();
  const NqzTools::CqzGLAxisRange& range = graph->GetDataRanges().GetAxis(axis);
  DragTo(range.minimum.value + (axis == 0 ? u : v) * range.Span());
  SetCursor(event);
}

void CqzOLEVBERMarkerMouseEvent::DragTo(double coordinate) {
  CqzOLEVDrawGraph* graph = Model();
  if (!graph) return;
  NqzTools::CqzGLLinkedMarker& marker = graph->GetBERMarker();
  if (std::fabs(coordinate - marker.GetPosition()[marker.PositionAxis()]) <= kLeastMarkerMove) return;
  marker.SetCoordinate(coordinate);
  graph->Invalidate();
}

void CqzOLEVBERMarkerMouseEvent::OnMouseUp(NqzTools::IqzGLEventContext&) {
  over_ = false;
  try {
    if (CqzOLEVDrawGraph* graph = Model()) {
      NqzTools::CqzGLEventContext& events = graph->GetDrawWindow();
      events.DetachHandler(&mouseMove_, winlite::WM_MOUSEMOVE, kLeftButton, kDragKeys);
      events.DetachHandler(&mouseUp_, winlite::WM_LBUTTONUP, 0, kAllKeys);
      events.DetachHandler(&mouseUp_, winlite::WM_CONTEXTMENU, 0, 0);
      NqzTools::CqzGLLinkedMarker& marker = graph->GetBERMarker();
      graph->GetPlotInformation().SetBERMarker(marker.GetPosition()[marker.PositionAxis()], true);
    }
  } catch (...) {
  }
  winlite::ClipCursor(nullptr);
}
