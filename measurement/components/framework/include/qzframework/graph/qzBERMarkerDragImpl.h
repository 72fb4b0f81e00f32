// qzBERMarkerDragImpl.h - the members of the BER threshold marker drag, included by the one
// source file of each component that instantiates it for its graph
//   #include "qzframework/graph/qzBERMarkerDragImpl.h"
//   template class CqzBERMarkerDrag<CqzDUTDrawGraph>;
#pragma once

#include <cmath>
#include <cstdint>

#include "qzframework/graph/qzBERMarkerDrag.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "qzframework/graphics/qzGLLinkedMarker.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace NqzBERMarkerDrag {
constexpr std::uint32_t kLeftButton = winlite::MK_LBUTTON;
// Left button, Shift, Ctrl and middle button (29); with the right button too (31).
constexpr std::uint32_t kDragKeys = winlite::MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | winlite::MK_MBUTTON;
constexpr std::uint32_t kAllKeys = kDragKeys | winlite::MK_RBUTTON;
// Smaller moves (axis units: decades on a logarithmic axis) leave the marker where it is.
constexpr double kLeastMarkerMove = 0.001;
}  // namespace NqzBERMarkerDrag

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::Attach() {
  using namespace NqzBERMarkerDrag;
  mouseUp_.Bind(this, &CqzBERMarkerDrag::OnMouseUp);
  mouseDown_.Bind(this, &CqzBERMarkerDrag::OnMouseDown);
  mouseMove_.Bind(this, &CqzBERMarkerDrag::OnMouseMove);
  hover_.Bind(this, &CqzBERMarkerDrag::OnHover);
  toolTip_.Bind(this, &CqzBERMarkerDrag::OnToolTip);
  GraphT* graph = this->Model();
  if (!graph) return;
  const std::uint32_t name = graph->GetPickNames().Bind(graph->GetBERMarker());
  NqzTools::CqzGLEventContext& events = graph->GetEventContext();
  events.AttachItemHandler(name, &toolTip_, NqzTools::kGLToolTipRequest, 0, 0);
  events.AttachItemHandler(name, &hover_, winlite::WM_MOUSEMOVE, 0, kAllKeys);
  events.AttachItemHandler(name, &mouseDown_, winlite::WM_LBUTTONDOWN, kLeftButton, kAllKeys);
}

template <class GraphT>
std::uint32_t CqzBERMarkerDrag<GraphT>::DragRequiredKeys() const {
  return buttons_ == DragButtons::kLeft ? NqzBERMarkerDrag::kLeftButton : 0;
}

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::SetCursor(NqzTools::IqzGLEventContext& event) {
  if (!over_ || !this->Model()) return;
  event.SetCursor(winlite::LoadCursor(nullptr, IsLineVertical() ? winlite::IDC_SIZEWE : winlite::IDC_SIZENS));
}

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::OnHover(NqzTools::IqzGLEventContext& event) {
  // Registered for the marker: an event reaching here is over it.
  over_ = true;
  SetCursor(event);
}

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::OnMouseDown(NqzTools::IqzGLEventContext& event) {
  using namespace NqzBERMarkerDrag;
  GraphT* graph = this->Model();
  if (!over_ || !graph) return;
  NqzTools::CqzGLEventContext& events = graph->GetEventContext();
  events.AttachHandler(&mouseMove_, winlite::WM_MOUSEMOVE, DragRequiredKeys(), kDragKeys);
  events.AttachHandler(&mouseUp_, winlite::WM_LBUTTONUP, 0, kAllKeys);
  events.AttachHandler(&mouseUp_, winlite::WM_CONTEXTMENU, 0, 0);
  ClipCursorToPlot(*graph);
  SetCursor(event);
}

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::OnMouseMove(NqzTools::IqzGLEventContext& event) {
  GraphT* graph = this->Model();
  if (!graph) return;
  const auto [u, v] = graph->GetPlotViewport().ToNormalized(event.GetViewPoint().x, event.GetViewPoint().y);
  const int axis = graph->GetBERMarker().PositionAxis();
  const NqzTools::CqzGLAxisRange& range = graph->GetDataRanges().GetAxis(axis);
  DragTo(range.minimum.value + (axis == 0 ? u : v) * range.Span());
  SetCursor(event);
}

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::DragTo(double coordinate) {
  GraphT* graph = this->Model();
  if (!graph) return;
  NqzTools::CqzGLLinkedMarker& marker = graph->GetBERMarker();
  if (std::fabs(coordinate - marker.GetPosition()[marker.PositionAxis()]) <= NqzBERMarkerDrag::kLeastMarkerMove) return;
  marker.SetCoordinate(coordinate);
  graph->Invalidate();
}

template <class GraphT>
void CqzBERMarkerDrag<GraphT>::OnMouseUp(NqzTools::IqzGLEventContext&) {
  using namespace NqzBERMarkerDrag;
  over_ = false;
  // The pointer is let go even when storing the threshold fails.
  try {
    if (GraphT* graph = this->Model()) {
      NqzTools::CqzGLEventContext& events = graph->GetEventContext();
      events.DetachHandler(&mouseMove_, winlite::WM_MOUSEMOVE, DragRequiredKeys(), kDragKeys);
      events.DetachHandler(&mouseUp_, winlite::WM_LBUTTONUP, 0, kAllKeys);
      events.DetachHandler(&mouseUp_, winlite::WM_CONTEXTMENU, 0, 0);
      NqzTools::CqzGLLinkedMarker& marker = graph->GetBERMarker();
      graph->GetPlotInformation().SetBERMarker(marker.GetPosition()[marker.PositionAxis()], true);
    }
  } catch (...) {
  }
  winlite::ClipCursor(nullptr);
}
