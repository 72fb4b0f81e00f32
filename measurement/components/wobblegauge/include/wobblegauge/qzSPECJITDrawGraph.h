// qzSPECJITDrawGraph.h - the spectral-jitter component's graph: power against frequency for
// every shown terminal, the enabled frequency ranges as bands behind the traces, the draggable
// noise-threshold line with its label, the marker readouts, its context menu and its factory
//   IqzGLDrawGraphSupport* graph = model.GetGraphFactory()->CreateGraph(&model, window, &events);
//   graph->Initalize();  graph->Resize(0, 0, 800, 600, 96, 96);  graph->DrawAll();
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qzObserver.h"
#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLObservingGraph.h"
#include "qzframework/graph/qzGLReadoutTable.h"
#include "qzframework/graphics/qzGLItems.h"
#include "wobblegauge/qzSPECJITDataGLPlot.h"
#include "wobblegauge/qzSPECJITPlotInformation.h"

class CqzSPECJITDataMgr;
class CqzSPECJITDrawGraph;
class CqzSPECJITMeasModel;
class CqzSPECJITMeasModelAttributes;

// Dragging the noise-threshold line: the sizing cursor over it, a drag within the plot, and the
// dropped value written as the noise threshold in the display units (a refusal is swallowed).
class CqzSPECJITPowerMarkerMouseEvent {
 public:
  explicit CqzSPECJITPowerMarkerMouseEvent(CqzSPECJITDrawGraph& graph) : graph_(graph) {}
  // Registers the hover and button-down handlers for the threshold marker's pick name.
  void ConnectEvents();
  void OnHover(NqzTools::IqzGLEventContext& event);
  void OnBeginDrag(NqzTools::IqzGLEventContext& event);
  void OnDrag(NqzTools::IqzGLEventContext& event);
  void OnEndDrag(NqzTools::IqzGLEventContext& event);
  bool IsDragging() const { return dragging_; }

 private:
  void SetCursor(NqzTools::IqzGLEventContext& event);

  CqzSPECJITDrawGraph& graph_;
  bool dragging_ = false;
  NqzTools::IqzGLEventNotificationImpl<CqzSPECJITPowerMarkerMouseEvent> hover_;
  NqzTools::IqzGLEventNotificationImpl<CqzSPECJITPowerMarkerMouseEvent> begin_;
  NqzTools::IqzGLEventNotificationImpl<CqzSPECJITPowerMarkerMouseEvent> drag_;
  NqzTools::IqzGLEventNotificationImpl<CqzSPECJITPowerMarkerMouseEvent> end_;
};

// The graph's context menu: "View Settings" (views, frequency scale, power units, grid), the
// base's "Display Options" with the two zoom items, and "Properties".
class CqzSPECJITDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzSPECJITDrawGraphPopupMenus>>;

  void SetSpecModel(CqzSPECJITMeasModel* model) { model_ = model; }
  // The base's items, then the handlers, marks, "View Settings", the zoom caption and the root.
  NqzTools::CqzNestablePopupMenu& Prepare();

  bool OnAbsolute();
  bool OnTrueRelative();
  bool OnRelative();
  bool OnLogFrequency();
  bool OnLinearFrequency();
  bool OnDBPower();
  bool OnLinearPower();
  bool OnShowGrid();
  bool OnZoomEntireRange();
  bool OnZoomRange();

  Item& ZoomItem() { return zoom_; }
  NqzTools::CqzNestablePopupMenu& ViewSettings() { return viewSettings_; }

 private:
  using Attributes = CqzSPECJITMeasModelAttributes;

  Attributes* ModelAttributes() const;

  CqzSPECJITMeasModel* model_ = nullptr;
  NqzTools::CqzNestablePopupMenu viewSettings_{"View Settings"};
  Item absolute_{"Absolute"};
  Item trueRelative_{"True Relative"};
  Item relative_{"Relative"};
  Item logFrequency_{"Log Frequency"};
  Item linearFrequency_{"Linear Frequency"};
  Item linearPower_{"Linear Power"};
  Item dBPower_{"dB Power"};
  Item showGrid_{"Show Grid"};
  Item zoomEntire_{"Zoom Entire Range"};
  Item zoom_{""};
  NqzTools::CqzPopupMenuSeparator separators_[4]{NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                  NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800)};
};

class CqzSPECJITDrawGraph : public CqzGLObservingGraph {
 public:
  CqzSPECJITDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzSPECJITDrawGraph() override;

  void Initalize() override;
  void UpdateMarkerReadout() override;
  // "{Frequency = f, Power = p}", "{Frequency = f}", "{Power = p}" or "<Invalid>".
  std::string GetMarkerText(const Marker* first, const Marker* second) override;
  NqzTools::CqzGLEventContext& GetEventContext() override { return *events_; }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.Prepare(); }
  // Frequencies (10^v on the log axis) and plotted powers; "<invalid>" for another axis.
  std::string GetValueText(int axis, double value) override;
  void InitalizeDrawingItems() override;
  // The plot area 12 pixels narrower.
  void OnResize(int x, int y, int width, int height, int dpiX, int dpiY) override;
  void AddReadoutItems(CqzGLDrawList& list) override;
  void AddPlotItems(CqzGLDrawList& list) override;
  void AddOverlayItems(CqzGLDrawList& list) override;
  void AddPlotAreaItems(CqzGLDrawList& list) override;
  void SetBounds() override;
  NqzTools::CqzFindTickMarks CreateXTickFinder(double minimum, double maximum) override;
  NqzTools::CqzFindTickMarks CreateYTickFinder(double minimum, double maximum) override;
  bool IsLogAxis(int axis) override;
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  CqzSPECJITPlotInformation& GetPlotInformation() { return *information_; }
  Marker& GetThresholdMarker() { return thresholdMarker_; }
  Label& GetThresholdLabel() { return thresholdLabel_; }
  std::list<CqzSPECJITDataGLPlot>& GetPlots() { return plots_; }
  std::vector<NqzTools::CqzGLFillArea>& GetFrequencyRangeAreas() { return areaList_.Items(); }
  CqzSPECJITDrawGraphPopupMenus& GetMenus() { return menus_; }
  CqzSPECJITPowerMarkerMouseEvent& GetThresholdDrag() { return drag_; }
  // A readout label by its initial text ("min t", "Power", ...); null for none.
  Label* GetReadoutLabel(const std::string& initialText) { return readout_.Cell(initialText); }
  CqzSPECJITMeasModel* GetSpecModel() const { return specModel_; }
  int FrequencyAxis() const { return swap_ ? 1 : 0; }
  int PowerAxis() const { return swap_ ? 0 : 1; }
  // "Noise Threshold = p" with the line's plotted power.
  std::string NoiseThresholdText();

  void OnUpdateLists();
  void OnUpdateData();
  void OnUpdatePowerUnits();
  void OnNoiseThresholdChanged();
  void OnUpdateSimpleAttributes();
  void OnFreqRangesChanged();
  void OnTerminalChanged();
  void UpdateDataBounds();
  void UpdateInfoTexts();
  void BuildFrequencyRangeAreas();
  void ApplyBounds();

 protected:
  bool OnDraw() override;

 private:
  void AddDataTerminals(CqzSPECJITDataMgr& data);
  // The threshold line, text and grid colours from the attributes, opaque.
  void ApplyColours();
  NqzTools::CqzFindTickMarks FrequencyTicks(double minimum, double maximum);
  // The stored threshold in the display units.
  double ThresholdInDisplayUnits() const;

  NqzTools::CqzGLEventContext* events_;
  std::unique_ptr<CqzSPECJITPlotInformation> information_;
  CqzSPECJITMeasModel* specModel_;
  NqzTools::CqzObserverImpl<CqzSPECJITDrawGraph> terminalDataObserver_;
  NqzTools::CqzObserverImpl<CqzSPECJITDrawGraph> terminalCalculationsObserver_;
  CqzGLReadoutTable readout_;
  std::list<CqzSPECJITDataGLPlot> plots_;
  NqzTools::CqzGLDrawEachList<CqzSPECJITDataGLPlot> plotList_;
  std::list<CqzSPECJITDataCalculations> calculations_;
  NqzTools::CqzGLDrawEachList<CqzSPECJITDataCalculations> calculationsList_;
  NqzTools::CqzGLDrawEachOwnedList<NqzTools::CqzGLFillArea> areaList_;
  NqzTools::CqzGLColor4d areaColour_;
  NqzTools::CqzGLColor4d thresholdColour_;
  Marker thresholdMarker_;
  NqzTools::CqzGLDynamicLabel thresholdLabel_;
  CqzSPECJITPowerMarkerMouseEvent drag_{*this};
  CqzSPECJITDrawGraphPopupMenus menus_;
  bool swap_ = false;
};

// Builds the spectrum graph for the spectral-jitter model's drawing window.
using CqzSPECJITDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzSPECJITDrawGraph>;
