// qzGLDrawGraphSupport.h - the measurement graph as its window, its context menus and its mouse
// handlers use it
#pragma once

#include <string>

#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLLinkedMarker.h"
#include "qzframework/persist/qzMeasurePersist.h"
#include "winlite/types.h"

namespace NqzTools {
class CqzGLColor4d;
class CqzGLFontWrapper;
class CqzGLMouseZoomMatrix;
class CqzGLOrthographicMatrix;
class CqzGLPickNames;
class CqzGLViewport;
class CqzNestablePopupMenu;
}  // namespace NqzTools

using CqzGLDrawList = NqzTools::CqzGLDrawEachList<NqzTools::IqzGLDraw>;
using CqzGLMarkers = NqzTools::CqzGLMarkerCollection<NqzTools::CqzGLLinkedMarker>;

// Where two operations return the same member, the first is its read-only accessor.
class IqzGLDrawGraphSupport : public NqzTools::IqzGLDraw, public IqzMeasurePersist {
 public:
  // The pick pass of a mouse event, run by the window in selection mode.
  virtual bool OnMouseEvent(const NqzTools::IqzGLEventContext& event) = 0;
  virtual void Initalize() = 0;
  virtual void Finalize() = 0;
  virtual void Resize(int x, int y, int width, int height, int dpiX, int dpiY) = 0;
  virtual winlite::HWND GetWindow() const = 0;
  virtual void Invalidate() = 0;
  virtual bool IsZoomButtonHeld() const = 0;
  virtual bool& ZoomButtonHeld() = 0;
  virtual bool IsZoomTracking() const = 0;
  virtual const NqzTools::CqzGLMouseZoomMatrix& GetZoomMatrix() const = 0;
  virtual NqzTools::CqzGLMouseZoomMatrix& GetZoomMatrix() = 0;
  // Enabled while the zoom graph is visible.
  virtual const CqzGLDrawList& GetZoomList() const = 0;
  virtual CqzGLDrawList& GetZoomList() = 0;
  virtual void TrackZoom(const NqzTools::CqzGLViewPoint& point) = 0;
  virtual void HideMarkers() = 0;
  virtual void ResetMarkers() = 0;
  virtual CqzGLMarkers& GetMarkerCollection() = 0;
  // The component recomputes its readout texts from the markers.
  virtual void UpdateMarkerReadout() = 0;
  virtual const CqzGLDrawList& GetReadoutList() const = 0;
  virtual CqzGLDrawList& GetReadoutList() = 0;
  virtual const CqzGLDrawList& GetMarkerList() const = 0;
  virtual CqzGLDrawList& GetMarkerList() = 0;
  // The component's readout for the markers under the pointer (either may be null).
  virtual std::string GetMarkerText(const NqzTools::CqzGLLinkedMarker* vertical,
                                    const NqzTools::CqzGLLinkedMarker* horizontal) = 0;
  virtual void MoveWindowsAway(const NqzTools::CqzGLViewPoint& point) = 0;
  virtual const NqzTools::CqzGLViewport& GetPlotViewport() const = 0;
  virtual NqzTools::CqzGLViewport& GetPlotViewport() = 0;
  virtual const NqzTools::CqzGLOrthographicMatrix& GetDataRanges() const = 0;
  virtual NqzTools::CqzGLOrthographicMatrix& GetDataRanges() = 0;
  // The drawing window's event notifier, with which the graph's items register their handlers.
  virtual NqzTools::CqzGLEventContext& GetEventContext() = 0;
  virtual NqzTools::CqzGLFontWrapper& GetFont() = 0;
  // Binds the component's menu set and returns its "Graph" menu.
  virtual NqzTools::CqzNestablePopupMenu& GetPopupMenu() = 0;
  virtual std::string GetValueText(int axis, double value) = 0;
  virtual const NqzTools::CqzGLColor4d& GetForeColor() const = 0;
  virtual NqzTools::CqzGLColor4d& GetForeColor() = 0;
  // The names of the graph's hit-testable items, resolved when a hit is read.
  virtual NqzTools::CqzGLPickNames& GetPickNames() = 0;
};
