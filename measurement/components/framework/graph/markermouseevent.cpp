// markermouseevent.cpp - hovering, dragging and right-clicking the graph's axis markers
#include <cmath>
#include <cstdint>

#include "mfclite/colordialog.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"
#include "winlite/pointer.h"
#include "winlite/window.h"

using namespace NqzTools;

namespace {

constexpr std::uint32_t kLeft = winlite::MK_LBUTTON;
// Left button, Shift, Ctrl and middle button: any of them may be down.
constexpr std::uint32_t kAnyButRight = winlite::MK_LBUTTON | winlite::MK_SHIFT | winlite::MK_CONTROL | winlite::MK_MBUTTON;
constexpr std::uint32_t kAny = kAnyButRight | winlite::MK_RBUTTON;
constexpr std::int32_t kMove = winlite::WM_MOUSEMOVE;

// The collection's marker that a live name stands for, where it lies now (adding a marker may
// have moved the others); null for names dropped or unknown.
CqzGLLinkedMarker* MarkerNamed(IqzGLDrawGraphSupport& graph, std::uint32_t name) {
  CqzGLPickNames& names = graph.GetPickNames();
  if (!names.Resolve(name)) return nullptr;
  for (int axis : {0, 1, 2}) {
    for (CqzGLLinkedMarker& marker : graph.GetMarkerCollection().Markers(axis)) {
      if (marker.pickName != name) continue;
      names.Bind(marker);
      return &marker;
    }
  }
  return nullptr;
}

}  // namespace

void ClipCursorToPlot(IqzGLDrawGraphSupport& graph) {
  ClipCursorToClientRect(graph.GetWindow(), graph.GetPlotViewport().GetClampedRect());
}

void ClipCursorToClientRect(winlite::HWND window, const CqzWindowRect& client) {
  const winlite::POINT topLeft = winlite::ClientToScreen(window, {client.left, client.top});
  const winlite::POINT bottomRight = winlite::ClientToScreen(window, {client.right, client.bottom});
  const winlite::RECT screen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  winlite::ClipCursor(&screen);
}

CqzMarkerMouseEvent::CqzMarkerMouseEvent() = default;

void CqzMarkerMouseEvent::ConnectEvents() {
  endDrag_.Bind(this, &CqzMarkerMouseEvent::OnEndDrag);
  beginDrag_.Bind(this, &CqzMarkerMouseEvent::OnBeginDrag);
  drag_.Bind(this, &CqzMarkerMouseEvent::OnDrag);
  hover_.Bind(this, &CqzMarkerMouseEvent::OnHover);
  toolTip_.Bind(this, &CqzMarkerMouseEvent::OnToolTip);
  contextMenu_.Bind(this, &CqzMarkerMouseEvent::OnContextMenu);
  IqzGLDrawGraphSupport& graph = *Model();
  const std::uint32_t name = graph.GetPickNames().Bind(graph.GetMarkerCollection());
  CqzGLEventContext& context = graph.GetEventContext();
  context.AttachItemHandler(name, &toolTip_, kGLToolTipRequest, 0, 0);
  context.AttachItemHandler(name, &contextMenu_, winlite::WM_CONTEXTMENU, 0, 0);
  context.AttachItemHandler(name, &hover_, kMove, 0, kAnyButRight);
  context.AttachItemHandler(name, &beginDrag_, winlite::WM_LBUTTONDOWN, kLeft, kAnyButRight);
}

void CqzMarkerMouseEvent::OnBeginDrag(IqzGLEventContext& event) {
  try {
    CqzGLEventContext& context = Model()->GetEventContext();
    context.AttachHandler(&drag_, kMove, kLeft, kAnyButRight);
    context.AttachHandler(&endDrag_, winlite::WM_LBUTTONUP, 0, kAny);
    context.AttachHandler(&endDrag_, winlite::WM_CONTEXTMENU, 0, 0);
    ClipCursorToPlot(*Model());
    SelectMarkers(event);
    SetMarkerCursor(event);
  } catch (...) {
  }
}

void CqzMarkerMouseEvent::OnDrag(IqzGLEventContext& event) {
  IqzGLDrawGraphSupport& graph = *Model();
  const CqzGLViewPoint& point = event.GetViewPoint();
  const auto [u, v] = graph.GetPlotViewport().ToNormalized(point.x, point.y);
  const CqzGLAxisRange& x = graph.GetDataRanges().GetAxis(0);
  const CqzGLAxisRange& y = graph.GetDataRanges().GetAxis(1);
  const double data[2] = {x.minimum.value + u * (x.maximum.value - x.minimum.value),
                          y.minimum.value + v * (y.maximum.value - y.minimum.value)};
  for (CqzGLLinkedMarker* marker : {vertical_, horizontal_}) {
    if (!marker) continue;
    const int axis = marker->PositionAxis();
    const double value = axis == 0 || axis == 1 ? data[axis] : 0.0;
    if (std::fabs(value - marker->GetPosition()[axis]) > 0.0001) {
      marker->SetCoordinate(value);
      graph.Invalidate();
    }
  }
  graph.UpdateMarkerReadout();
  SetMarkerCursor(event);
}

void CqzMarkerMouseEvent::OnEndDrag(IqzGLEventContext&) {
  CqzGLEventContext& context = Model()->GetEventContext();
  context.DetachHandler(&drag_, kMove, kLeft, kAnyButRight);
  context.DetachHandler(&endDrag_, winlite::WM_LBUTTONUP, 0, kAny);
  context.DetachHandler(&endDrag_, winlite::WM_CONTEXTMENU, 0, 0);
  winlite::ClipCursor(nullptr);
  vertical_ = horizontal_ = nullptr;
}

void CqzMarkerMouseEvent::OnHover(IqzGLEventContext& event) {
  SelectMarkers(event);
  SetMarkerCursor(event);
}

void CqzMarkerMouseEvent::OnToolTip(IqzGLEventContext& event) {
  if (!event.GetText().empty()) event.AddLine() = "  ";
  event.AddLine() = Model()->GetMarkerText(vertical_, horizontal_);
}

void CqzMarkerMouseEvent::OnContextMenu(IqzGLEventContext& event) {
  SelectMarkers(event);
  menu_.AddTo(this, event);
}

bool CqzMarkerMouseEvent::OnColor() {
  IqzGLDrawGraphSupport& graph = *Model();
  mfclite::CColorDialog dialog(0, 0, mfclite::CWnd::FromHandlePermanent(graph.GetWindow()));
  if (dialog.DoModal() != winlite::IDOK) return true;
  for (CqzGLLinkedMarker* marker : {vertical_, horizontal_}) {
    if (!marker) continue;
    marker->colour.Get().SetPacked(dialog.GetColor());
    marker->colour.Get().alpha = 1.0;
  }
  graph.Invalidate();
  return true;
}

bool CqzMarkerMouseEvent::OnHide() {
  Model()->HideMarkers();
  return true;
}

bool CqzMarkerMouseEvent::OnReset() {
  // The markers go: a selection would name freed ones.
  vertical_ = horizontal_ = nullptr;
  Model()->ResetMarkers();
  return true;
}

void CqzMarkerMouseEvent::SelectMarkers(IqzGLEventContext& event) {
  vertical_ = horizontal_ = nullptr;
  try {
    IqzGLDrawGraphSupport& graph = *Model();
    for (const CqzGLHitRecord& record : event.GetHitRecords()) {
      if (record.names.size() < 2) break;
      // A name that no longer names one of the collection's markers is passed over.
      CqzGLLinkedMarker* marker = MarkerNamed(graph, record.names[1]);
      if (!marker) continue;
      if (marker->LineAxis() == 0 && !vertical_) vertical_ = marker;
      else if (marker->LineAxis() == 1 && !horizontal_) horizontal_ = marker;
    }
  } catch (...) {
  }
}

void CqzMarkerMouseEvent::SetMarkerCursor(IqzGLEventContext& event) {
  int shape = -1;
  if (vertical_ && horizontal_) shape = winlite::IDC_SIZEALL;
  else if (vertical_) shape = winlite::IDC_SIZENS;
  else if (horizontal_) shape = winlite::IDC_SIZEWE;
  if (shape >= 0) event.SetCursor(winlite::LoadCursor(nullptr, shape));
}
