// qzDUTDrawGraph.h - the output timing component's graph: each terminal's BER against the sample
// delay (or its jitter histogram) on a logarithmic or linear axis, the marks of its results, the
// draggable BER threshold marker with its label, the hand-fitted Gaussian of the jitter view,
// the marker readout and the summary texts; and the factory the output timing model hands out
//   CqzDUTMeasModel::SetGraphFactory(&CqzDUTDrawGraphFactory::Instance());
//   window.SetModel(&model);  // the graph window asks the factory for the graph
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graphics/qzGLFont.h"
#include "skewgauge/qzDUTDataGLPlot.h"
#include "skewgauge/qzDUTDrawGraphPopupMenus.h"
#include "skewgauge/qzDUTGaussianMarker.h"
#include "skewgauge/qzDUTPlotInformation.h"

class CqzDUTDataMgr;
class CqzDUTMeasModel;

class CqzDUTDrawGraph : public CqzGLDrawGraphBase {
 public:
  // The stored graph carries the Gaussian marker from this version on.
  static constexpr std::int32_t kGaussianVersion = 5;

  CqzDUTDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzDUTDrawGraph() override;

  void Initalize() override;
  void Finalize() override;
  void ResetMarkers() override;
  void UpdateMarkerReadout() override;
  // The cursor text of the markers under the pointer: the BER marker (a horizontal line) and the
  // time marker, either may be null: "{Time = t, BER = b}", "{Time = t}", "{BER = b}", "<Invalid>".
  std::string GetMarkerText(const Marker* berMarker, const Marker* timeMarker) override;
  NqzTools::CqzGLEventContext& GetEventContext() override { return *events_; }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.BuildMenu(); }
  std::string GetValueText(int axis, double value) override;
  void InitalizeDrawingItems() override;
  void AddMarkerItems(CqzGLDrawList& list) override;
  void AddReadoutItems(CqzGLDrawList& list) override;
  void AddPlotItems(CqzGLDrawList& list) override;
  void AddOverlayItems(CqzGLDrawList& list) override;
  void SetBounds() override;
  NqzTools::CqzFindTickMarks CreateYTickFinder(double minimum, double maximum) override;
  bool IsLogAxis(int axis) override;

  // The graph record, then from the given version on the Gaussian marker as a tagged item. The
  // one-argument forms load in the version of the stream the model is loaded from and save in
  // the current one.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;
  HRESULT PersistLoad(IStream* stream, std::int32_t version);
  HRESULT PersistSave(IStream* stream, std::int32_t version);

  CqzDUTPlotInformation& GetPlotInformation() { return *information_; }
  Marker& GetBERMarker() { return berMarker_; }
  NqzTools::CqzGLLabel& GetBERThresholdLabel() { return berLabel_; }
  CqzDUTGaussianMarker& GetGaussianMarker() { return gaussian_; }
  CqzDUTBERMarkerMouseEvent& GetBERMarkerMouseEvent() { return berDrag_; }
  CqzDUTDrawGraphPopupMenus& GetMenus() { return menus_; }
  std::list<CqzDUTDataGLPlot>& GetPlots() { return plots_; }
  std::list<CqzDUTDataCalculations>& GetCalculations() { return calculations_; }
  NqzTools::CqzGLDrawEachList<CqzDUTDataCalculations>& GetCalculationsList() { return calculationList_; }
  // A readout label by its text at construction ("Time", "min t", ...); null for none.
  Label* GetReadoutLabel(const std::string& initialText);
  // "BER Threshold = b".
  std::string BERThresholdText();

  void OnUpdateLists();
  void OnUpdateData();
  void UpdateTraceSummary();
  void OnUpdateSimpleAttributes();
  void InvalidateGraph() { Invalidate(); }
  void SetBoundsNow() { SetBounds(); }

 private:
  void AddDataTerminals(CqzDUTDataMgr& data);

  CqzLogger logger_{"CqzDUTDrawGraph"};
  NqzTools::CqzGLEventContext* events_;
  std::unique_ptr<CqzDUTPlotInformation> information_;
  CqzDUTMeasModel* dutModel_;
  std::vector<std::unique_ptr<NqzTools::CqzObserverImpl<CqzDUTDrawGraph>>> observers_;
  NqzTools::CqzObserverImpl<CqzDUTDrawGraph> terminalObserver_;
  std::vector<std::pair<std::string, Label>> labels_;
  std::list<CqzDUTDataGLPlot> plots_;
  NqzTools::CqzGLDrawEachList<CqzDUTDataGLPlot> plotList_;
  CqzDUTGaussianMarker gaussian_;
  Marker berMarker_;
  NqzTools::CqzGLDynamicLabel berLabel_;
  std::list<CqzDUTDataCalculations> calculations_;
  NqzTools::CqzGLDrawEachList<CqzDUTDataCalculations> calculationList_;
  CqzDUTBERMarkerMouseEvent berDrag_;
  CqzDUTDrawGraphPopupMenus menus_;
};

// Builds the output timing graph for the model's drawing window.
using CqzDUTDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzDUTDrawGraph>;
