// qzGLDrawGraphBase.h - the common part of every measurement graph: plot area with ticks, grid
// and tick labels, titles, captions, the zoom and readout windows, the axis markers, their
// layout in units of a sixth of an inch, the pick pass and the persisted graph record
#pragma once

#include <string>

#include "qzModelLinkage.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGraphMouseEvents.h"
#include "qzframework/graphics/qzFindTickMarks.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLFont.h"
#include "qzframework/graphics/qzGLItems.h"
#include "qzframework/graphics/qzGLMatrix.h"
#include "qzframework/graphics/qzGLViewport.h"

class CqzMeasModelBase;
class CqzMeasModelAttributesBase;

// A component's graph derives from it, implements UpdateMarkerReadout, GetMarkerText,
// GetEventContext and GetPopupMenu, and adds its plots and readouts through the Add...Items
// hooks. Lifecycle: Initalize once, Resize on every size change, DrawAll per frame.
class CqzGLDrawGraphBase : public IqzGLDrawGraphSupport, public NqzTools::CqzModelLinkageImpl<CqzMeasModelBase> {
 public:
  using Label = NqzTools::CqzGLLabel;
  using Marker = NqzTools::CqzGLLinkedMarker;

  CqzGLDrawGraphBase(CqzMeasModelBase* model, winlite::HWND window);
  CqzGLDrawGraphBase(const CqzGLDrawGraphBase&) = delete;
  CqzGLDrawGraphBase& operator=(const CqzGLDrawGraphBase&) = delete;

  bool OnMouseEvent(const NqzTools::IqzGLEventContext& event) override;
  void Initalize() override;
  void Finalize() override {}
  void Resize(int x, int y, int width, int height, int dpiX, int dpiY) override;
  winlite::HWND GetWindow() const override { return window_; }
  void Invalidate() override;
  bool IsZoomButtonHeld() const override { return zoomButtonHeld_; }
  bool& ZoomButtonHeld() override { return zoomButtonHeld_; }
  bool IsZoomTracking() const override;
  const NqzTools::CqzGLMouseZoomMatrix& GetZoomMatrix() const override { return zoomMatrix_; }
  NqzTools::CqzGLMouseZoomMatrix& GetZoomMatrix() override { return zoomMatrix_; }
  const CqzGLDrawList& GetZoomList() const override { return zoomList_; }
  CqzGLDrawList& GetZoomList() override { return zoomList_; }
  void TrackZoom(const NqzTools::CqzGLViewPoint& point) override;
  void HideMarkers() override;
  void ResetMarkers() override;
  CqzGLMarkers& GetMarkerCollection() override { return markers_; }
  const CqzGLDrawList& GetReadoutList() const override { return readoutList_; }
  CqzGLDrawList& GetReadoutList() override { return readoutList_; }
  const CqzGLDrawList& GetMarkerList() const override { return markerList_; }
  CqzGLDrawList& GetMarkerList() override { return markerList_; }
  void MoveWindowsAway(const NqzTools::CqzGLViewPoint& point) override;
  const NqzTools::CqzGLViewport& GetPlotViewport() const override { return plotViewport_; }
  NqzTools::CqzGLViewport& GetPlotViewport() override { return plotViewport_; }
  const NqzTools::CqzGLOrthographicMatrix& GetDataRanges() const override { return dataRanges_; }
  NqzTools::CqzGLOrthographicMatrix& GetDataRanges() override { return dataRanges_; }
  NqzTools::CqzGLFontWrapper& GetFont() override { return font_; }
  // "%1.*e" with two digits after the point and an exponent of at least three digits.
  std::string GetValueText(int axis, double value) override;
  const NqzTools::CqzGLColor4d& GetForeColor() const override { return foreColor_; }
  NqzTools::CqzGLColor4d& GetForeColor() override { return foreColor_; }
  NqzTools::CqzGLColor4d& GetGridColor() { return gridColor_; }
  NqzTools::CqzGLPickNames& GetPickNames() override { return pickNames_; }

  // The 80-byte graph record: marker colours and fractions, zoom centre and factor, the two
  // windows' positions.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // Markers and the zoom window shown as the attributes say (the readout brought up to date), the
  // foreground colour taken from them, a redraw asked for.
  void ApplyDisplayAttributes(CqzMeasModelAttributesBase& attributes);
  // The foreground colour of the attributes, opaque.
  void TakeForeColor(CqzMeasModelAttributesBase& attributes);

  // Asks the window to lay the graph out again (WM_SIZE posted).
  virtual void RequestLayout();
  virtual void Redraw();
  virtual void UpdateNow();
  // Keeps the zoom window off the readout window.
  virtual void SeparateWindows();
  virtual void InitalizeDrawingItems();
  virtual void CreateDefaultMarkers();
  virtual void Layout();
  // Hides side titles that would overlap the centre title.
  virtual void ArrangeTitles();
  virtual void OnResize(int, int, int, int, int, int) {}
  virtual double GetReadoutWidth(int dpiX) { return dpiX * 2.25; }
  virtual double GetReadoutHeight(int dpiY) { return dpiY * 0.667; }
  virtual void AddMarkerItems(CqzGLDrawList&) {}
  virtual void AddReadoutItems(CqzGLDrawList&) {}
  virtual void AddPlotItems(CqzGLDrawList&) {}
  virtual void AddOverlayItems(CqzGLDrawList&) {}
  virtual void AddPlotAreaItems(CqzGLDrawList&) {}
  virtual void SetBounds();
  // Rebuilds tick marks, grid lines and tick labels from the data ranges.
  virtual void BuildAxes();
  virtual NqzTools::CqzFindTickMarks CreateXTickFinder(double minimum, double maximum);
  virtual NqzTools::CqzFindTickMarks CreateYTickFinder(double minimum, double maximum);
  virtual void AddGridLines(int axis, double value, double minimum, double maximum);
  virtual bool IsLogAxis(int) { return false; }

  // Read access for the window and the tests.
  double UnitX() const { return unitX_; }
  double UnitY() const { return unitY_; }
  NqzTools::CqzGLSelectableViewport& GetZoomViewport() { return zoomViewport_; }
  NqzTools::CqzGLSelectableViewport& GetReadoutViewport() { return readoutViewport_; }
  // The readout table's coordinates in its window: 0.3 to 3.1 across, -0.5 to 4 up, unless a
  // graph widens them for its own table.
  NqzTools::CqzGLOrthographicMatrix& GetReadoutProjection() { return readoutProjection_; }
  NqzTools::CqzGLViewport& GetTitleViewport() { return titleViewport_; }
  NqzTools::CqzGLViewport& GetCornerViewport() { return cornerViewport_; }
  NqzTools::CqzGLViewport& GetXLabelViewport() { return xLabelViewport_; }
  NqzTools::CqzGLViewport& GetYLabelViewport() { return yLabelViewport_; }
  NqzTools::CqzGLDisplayEachOwnedList<Marker>& GetTickMarks() { return tickMarks_; }
  NqzTools::CqzGLDisplayEachOwnedList<Marker>& GetGridLines() { return gridLines_; }
  NqzTools::CqzGLDisplayEachOwnedList<Label>& GetXTickLabels() { return xTickLabels_; }
  NqzTools::CqzGLDisplayEachOwnedList<Label>& GetYTickLabels() { return yTickLabels_; }
  CqzGLDrawList& GetDataPlotList() { return dataPlotList_; }
  Label& GetLeftTitle() { return leftTitle_; }
  Label& GetCentreTitle() { return centreTitle_; }
  Label& GetRightTitle() { return rightTitle_; }
  Label& GetScaleCaption() { return scaleCaption_; }
  Label& GetModeCaption() { return modeCaption_; }
  const CqzMarkerMouseEvent& GetMarkerMouseEvent() const { return markerMouseEvent_; }

 protected:
  bool OnDraw() override;

 private:
  // Empties the marker arrays 0 and 1, dropping their names.
  void ClearMarkers();
  // Names the markers of the arrays 0 and 1 where they now lie.
  void BindMarkerNames();
  void BuildAxis(int axis, const NqzTools::CqzFindTickMarks& ticks, double minimum, double maximum);
  void PlaceFloatingWindows(int dpiX, int dpiY, int windowWidth, int windowHeight);

  winlite::HWND window_;
  NqzTools::CqzGLFontWrapper font_{"Arial", 8};
  bool zoomButtonHeld_ = false;
  const bool* zoomTrackingSource_ = nullptr;
  double unitX_ = 16.0, unitY_ = 16.0;
  NqzTools::CqzGLMatrixBase identity_;
  NqzTools::CqzGLColor4d foreColor_;
  NqzTools::CqzGLColor4d gridColor_;
  CqzGLDrawList rootList_;
  NqzTools::CqzGLViewport titleViewport_;
  NqzTools::CqzGLOrthographicMatrix titleProjection_;
  CqzGLDrawList titleList_;
  Label leftTitle_, centreTitle_, rightTitle_;
  NqzTools::CqzGLViewport cornerViewport_;
  NqzTools::CqzGLOrthographicMatrix cornerProjection_;
  Label scaleCaption_, modeCaption_;
  CqzGLDrawList xLabelList_;
  NqzTools::CqzGLViewport xLabelViewport_;
  NqzTools::CqzGLOrthographicMatrix xLabelProjection_;
  NqzTools::CqzGLDisplayEachOwnedList<Label> xTickLabels_;
  CqzGLDrawList yLabelList_;
  NqzTools::CqzGLOrthographicMatrix yLabelProjection_;
  NqzTools::CqzGLViewport yLabelViewport_;
  NqzTools::CqzGLDisplayEachOwnedList<Label> yTickLabels_;
  CqzGLDrawList plotList_;
  NqzTools::CqzGLViewport plotViewport_;
  NqzTools::CqzGLPickMatrix plotPickMatrix_;
  NqzTools::CqzGLOrthographicMatrix dataRanges_;
  NqzTools::CqzGLDisplayEachOwnedList<Marker> tickMarks_;
  NqzTools::CqzGLDisplayEachOwnedList<Marker> gridLines_;
  NqzTools::CqzGLOutline plotFrame_;
  CqzGLDrawList zoomList_;
  NqzTools::CqzGLSelectableViewport zoomViewport_{5};
  NqzTools::CqzGLPickMatrix zoomPickMatrix_;
  NqzTools::CqzGLOutline zoomBackground_;
  NqzTools::CqzGLOutline zoomFrame_;
  NqzTools::CqzGLMouseZoomMatrix zoomMatrix_;
  CqzGLDrawList readoutList_;
  NqzTools::CqzGLSelectableViewport readoutViewport_{5};
  NqzTools::CqzGLOutline readoutBackground_;
  NqzTools::CqzGLOutline readoutFrame_;
  NqzTools::CqzGLOrthographicMatrix readoutProjection_;
  CqzGLDrawList markerList_;
  CqzGLMarkers markers_;
  CqzGLDrawList plotContainer_;
  CqzGLDrawList dataPlotList_;
  CqzGLDrawList overlayList_;
  NqzTools::CqzGLPickNames pickNames_;
  CqzMarkerMouseEvent markerMouseEvent_;
  CqzZoomWindowEvent zoomWindowEvent_;
};
