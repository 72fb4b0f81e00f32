// qzGraphMouseEvents.h - the graph's mouse handlers: dragging the axis markers (with their
// cursor, tooltip and "Markers" menu) and moving the zoom window with the middle button
#pragma once

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graph/qzGLMarkerMenu.h"

class IqzGLDrawGraphSupport;

namespace NqzTools {
class CqzGLLinkedMarker;
struct CqzWindowRect;
}

// Hover over markers: sizing cursor and readout tooltip; left drag: moves them; right click:
// the "Markers" submenu (colour, hide, reset).
class CqzMarkerMouseEvent : public NqzTools::CqzModelLinkageImpl<IqzGLDrawGraphSupport> {
 public:
  CqzMarkerMouseEvent();
  virtual ~CqzMarkerMouseEvent() = default;

  // Names the marker collection and registers the over-markers handlers with the graph's
  // event context.
  void ConnectEvents();
  void OnBeginDrag(NqzTools::IqzGLEventContext& event);
  void OnDrag(NqzTools::IqzGLEventContext& event);
  void OnEndDrag(NqzTools::IqzGLEventContext& event);
  void OnHover(NqzTools::IqzGLEventContext& event);
  void OnToolTip(NqzTools::IqzGLEventContext& event);
  void OnContextMenu(NqzTools::IqzGLEventContext& event);
  bool OnColor();
  bool OnHide();
  bool OnReset();
  // The first horizontal and the first vertical marker of the hit records.
  void SelectMarkers(NqzTools::IqzGLEventContext& event);
  void SetMarkerCursor(NqzTools::IqzGLEventContext& event);

  NqzTools::CqzGLLinkedMarker* MovingVertically() const { return vertical_; }
  NqzTools::CqzGLLinkedMarker* MovingHorizontally() const { return horizontal_; }

 private:
  NqzTools::IqzGLEventNotificationImpl<CqzMarkerMouseEvent> endDrag_;
  NqzTools::IqzGLEventNotificationImpl<CqzMarkerMouseEvent> beginDrag_;
  NqzTools::IqzGLEventNotificationImpl<CqzMarkerMouseEvent> drag_;
  NqzTools::IqzGLEventNotificationImpl<CqzMarkerMouseEvent> hover_;
  NqzTools::IqzGLEventNotificationImpl<CqzMarkerMouseEvent> toolTip_;
  NqzTools::IqzGLEventNotificationImpl<CqzMarkerMouseEvent> contextMenu_;
  CqzGLMarkerMenu<CqzMarkerMouseEvent> menu_{"Markers"};
  NqzTools::CqzGLLinkedMarker* vertical_ = nullptr;
  NqzTools::CqzGLLinkedMarker* horizontal_ = nullptr;
};

// The middle button moves the zoom window with the pointer; so do plain moves while the zoom
// graph tracks the mouse.
class CqzZoomWindowEvent : public NqzTools::CqzModelLinkageImpl<IqzGLDrawGraphSupport> {
 public:
  CqzZoomWindowEvent() = default;
  virtual ~CqzZoomWindowEvent() = default;

  void ConnectEvents();
  void OnZoomBegin(NqzTools::IqzGLEventContext& event);
  void OnZoomMove(NqzTools::IqzGLEventContext& event);
  void OnZoomEnd(NqzTools::IqzGLEventContext& event);

 private:
  NqzTools::IqzGLEventNotificationImpl<CqzZoomWindowEvent> end_;
  NqzTools::IqzGLEventNotificationImpl<CqzZoomWindowEvent> begin_;
  NqzTools::IqzGLEventNotificationImpl<CqzZoomWindowEvent> move_;
};

// Confines the pointer to the graph's plot area on its window's screen.
void ClipCursorToPlot(IqzGLDrawGraphSupport& graph);
// Confines the pointer to a rectangle of the window's client area, on its screen.
void ClipCursorToClientRect(winlite::HWND window, const NqzTools::CqzWindowRect& client);
