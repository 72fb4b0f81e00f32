// graphmarkers.cpp - the default axis markers, the zoom window following the pointer, the
// floating windows stepping aside, and the pick pass of a mouse event
#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/qzMeasModelBase.h"
#include "winlite/types.h"

using namespace NqzTools;

void CqzGLDrawGraphBase::CreateDefaultMarkers() {
  for (int axis : {0, 1}) {
    if (!markers_.Markers(axis).empty()) continue;
    // Adding may move the array's markers: each is linked before the next is added.
    markers_.Add(Marker(axis, &dataRanges_, 1)).SetPositionLink(0.2, true);
    markers_.Add(Marker(axis, &dataRanges_, 1)).SetPositionLink(0.8, true);
  }
  BindMarkerNames();
}

void CqzGLDrawGraphBase::BindMarkerNames() {
  for (int axis : {0, 1})
    for (Marker& marker : markers_.Markers(axis)) pickNames_.Bind(marker);
}

void CqzGLDrawGraphBase::ClearMarkers() {
  for (int axis : {0, 1}) {
    for (Marker& marker : markers_.Markers(axis)) pickNames_.Drop(marker);
    markers_.Markers(axis).clear();
  }
}

void CqzGLDrawGraphBase::ResetMarkers() {
  ClearMarkers();
  CreateDefaultMarkers();
  UpdateMarkerReadout();
  Redraw();
}

void CqzGLDrawGraphBase::HideMarkers() {
  if (Model()) Model()->GetMeasAttributes().GetShowMarkers().SetValue(false);
}

bool CqzGLDrawGraphBase::IsZoomTracking() const {
  return (zoomTrackingSource_ && *zoomTrackingSource_) || zoomButtonHeld_;
}

void CqzGLDrawGraphBase::TrackZoom(const CqzGLViewPoint& point) {
  const bool shown = Model() && Model()->GetMeasAttributes().GetFlag4().Value();
  if (shown || zoomButtonHeld_) {
    MoveWindowsAway(point);
    const auto [fx, fy] = plotViewport_.ToNormalized(point.x, point.y);
    zoomList_.Enabled() = fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1 && plotViewport_.Contains(point.x, point.y);
    zoomMatrix_.SetCentre(fx, fy);
    Redraw();
  } else if (zoomList_.Enabled()) {
    zoomList_.Enabled() = false;
    Redraw();
  }
}

void CqzGLDrawGraphBase::MoveWindowsAway(const CqzGLViewPoint& point) {
  if (zoomViewport_.MoveAwayFrom(point.x, point.y)) Redraw();
  if (readoutViewport_.MoveAwayFrom(point.x, point.y)) Redraw();
  SeparateWindows();
}

void CqzGLDrawGraphBase::SeparateWindows() {
  if (!markerList_.Enabled() || !readoutList_.Enabled() || !zoomList_.Enabled()) return;
  const CqzGLRect& readout = *readoutViewport_.GetRect();
  if (zoomViewport_.MoveAwayFrom(readout.x, readout.y)) Redraw();
}

bool CqzGLDrawGraphBase::OnMouseEvent(const IqzGLEventContext& event) {
  // Plots are hit-tested only on clicks: pointer moves stay cheap.
  dataPlotList_.Enabled() = event.GetMessage() != std::int32_t(winlite::WM_MOUSEMOVE);
  const CqzGLViewPoint& point = event.GetViewPoint();
  plotPickMatrix_.SetPoint(point.x, point.y);
  plotPickMatrix_.Enabled() = true;
  plotList_.DrawAll();
  plotPickMatrix_.Enabled() = false;
  // The floating windows step aside only while a button or modifier key is down.
  const auto message = std::uint32_t(event.GetMessage());
  if (event.GetWParam() != 0 && message >= winlite::WM_MOUSEMOVE && message <= winlite::WM_MBUTTONDBLCLK)
    MoveWindowsAway(point);
  dataPlotList_.Enabled() = true;
  return true;
}
