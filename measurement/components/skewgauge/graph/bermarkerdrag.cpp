// bermarkerdrag.cpp - dragging the output timing graph's BER threshold marker: the sizing cursor
// over it, the move while the left button is down and the threshold stored at the release
#include <cmath>

#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace {

constexpr std::uint32_t kLeft = winlite::MK_LBUTTON;
constexpr std::uint32_t kAnyButRight = winlite::MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | winlite::MK_MBUTTON;
constexpr std::uint32_t kAny = kAnyButRight | winlite::MK_RBUTTON;
// Smaller moves (plot units: decades on a logarithmic axis) leave the marker where it is.
constexpr double kLeastMove = 0.001;

void SizingCursor(NqzTools::IqzGLEventContext& event) {
  event.SetCursor(winlite::LoadCursor(nullptr, winlite::IDC_SIZENS));
}

}  // namespace

void CqzDUTBERMarkerMouseEvent::Attach() {
  using Self = CqzDUTBERMarkerMouseEvent;
  endDrag_.Bind(this, &Self::OnEndDrag);
  buttonDown_.Bind(this, &Self::OnButtonDown);
  drag_.Bind(this, &Self::OnDrag);
  hoverMove_.Bind(this, &Self::OnHover);
  toolTip_.Bind(this, &Self::OnToolTip);
  CqzDUTDrawGraph* graph = Model();
  if (!graph) return;
  const std::uint32_t name = graph->GetPickNames().Bind(graph->GetBERMarker());
  NqzTools::CqzGLEventContext& events = graph->GetDrawWindow();
  events.AttachItemHandler(name, &toolTip_, NqzTools::kGLToolTipRequest, 0, 0);
  events.AttachItemHandler(name, &hoverMove_, winlite::WM_MOUSEMOVE, 0, kAny);
  events.AttachItemHandler(name, &buttonDown_, winlite::WM_LBUTTONDOWN, kLeft, kAny);
}

void CqzDUTBERMarkerMouseEvent::OnHover(NqzTools::IqzGLEventContext& event) {
  // Registered for the marker: an event reaching here is over it.
  hover_ = true;
  SizingCursor(event);
}

void CqzDUTBERMarkerMouseEvent::OnButtonDown(NqzTools::IqzGLEventContext& event) {
  CqzDUTDrawGraph* graph = Model();
  if (!hover_ || !graph) return;
  NqzTools::CqzGLEventContext& events = graph->GetDrawWindow();
  events.AttachHandler(&drag_, winlite::WM_MOUSEMOVE, 0, kAnyButRight);
  events.AttachHandler(&endDrag_, winlite::WM_LBUTTONUP, 0, kAny);
  events.AttachHandler(&endDrag_, winlite::WM_CONTEXTMENU, 0, 0);
  ClipCursorToPlot(*graph);
  SizingCursor(event);
}

void CqzDUTBERMarkerMouseEvent::OnDrag(NqzTools::IqzGLEventContext& event) {
  CqzDUTDrawGraph* graph = Model();
  if (!graph) return;
  const double v = graph->GetPlotViewport().ToNormalized(event.GetViewPoint().x, event.GetViewPoint().y).second;
  const NqzTools::CqzGLAxisRange& y = graph->GetDataRanges().GetAxis(1);
  DragTo(y.minimum.value + v * (y.maximum.value - y.minimum.value));
  SizingCursor(event);
}

void CqzDUTBERMarkerMouseEvent::DragTo(double position) {
  CqzDUTDrawGraph* graph = Model();
  if (!graph) return;
  NqzTools::CqzGLLinkedMarker& marker = graph->GetBERMarker();
  if (std::fabs(position - marker.GetPosition()[marker.PositionAxis()]) <= kLeastMove) return;
  marker.SetCoordinate(position);
  graph->Invalidate();
}

void CqzDUTBERMarkerMouseEvent::OnEndDrag(NqzTools::IqzGLEventContext&) {
  hover_ = false;
  CqzDUTDrawGraph* graph = Model();
  if (!graph) return;
  NqzTools::CqzGLEventContext& events = graph->GetDrawWindow();
  events.DetachHandler(&drag_, winlite::WM_MOUSEMOVE, 0, kAnyButRight);
  events.DetachHandler(&endDrag_, winlite::WM_LBUTTONUP, 0, kAny);
  events.DetachHandler(&endDrag_, winlite::WM_CONTEXTMENU, 0, 0);
  NqzTools::CqzGLLinkedMarker& marker = graph->GetBERMarker();
  graph->GetPlotInformation().SetBERMarker(marker.GetPosition()[marker.PositionAxis()], true);
  winlite::ClipCursor(nullptr);
}
