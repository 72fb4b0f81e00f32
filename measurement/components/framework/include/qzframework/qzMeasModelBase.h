// qzMeasModelBase.h - a measurement component's model and its display attributes as the
// framework's graph and menus reach them
#pragma once

#include <cstdint>

#include "com/comtypes.h"
#include "qzSubject.h"

// The display attributes of a component: colours and the graph's display flags, each a subject
// that the graph observes. The component persists them with its model.
class CqzMeasModelAttributesBase {
 public:
  virtual ~CqzMeasModelAttributesBase() = default;

  // OLE colours of the graph's background and foreground.
  NqzTools::CqzSimpleSubject<std::uint32_t>& GetBackColor() { return backColor_; }
  NqzTools::CqzSimpleSubject<std::uint32_t>& GetForeColor() { return foreColor_; }
  NqzTools::CqzSimpleSubject<bool>& GetShowMarkers() { return showMarkers_; }
  // Whether the zoom graph is shown.
  NqzTools::CqzSimpleSubject<bool>& GetFlag4() { return showZoomGraph_; }
  NqzTools::CqzSimpleSubject<bool>& GetZoomTracksMouse() { return zoomTracksMouse_; }
  NqzTools::CqzSimpleSubject<bool>& GetShowGridLines() { return showGridLines_; }

 private:
  NqzTools::CqzSimpleSubject<std::uint32_t> backColor_{0x00FFFFFFu};
  NqzTools::CqzSimpleSubject<std::uint32_t> foreColor_{0};
  NqzTools::CqzSimpleSubject<bool> showMarkers_{false};
  NqzTools::CqzSimpleSubject<bool> showZoomGraph_{false};
  NqzTools::CqzSimpleSubject<bool> zoomTracksMouse_{true};
  NqzTools::CqzSimpleSubject<bool> showGridLines_{false};
};

// The component's model, as far as the graph, its window and its menus use it.
class CqzMeasModelBase {
 public:
  virtual ~CqzMeasModelBase() = default;
  virtual CqzMeasModelAttributesBase& GetMeasAttributes() = 0;
  // "Gatekeeper::Update Lists": while locked, the graph window draws nothing.
  virtual NqzTools::CqzSimpleSubject<std::uint32_t>& GetUpdateListsSubject() = 0;
  // True while no measurement runs.
  virtual bool CanShowProperties() = 0;
  // Opens the property pages; E_FAIL while a measurement runs.
  virtual HRESULT ShowProperties() = 0;
};
