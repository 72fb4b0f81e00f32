// qzOLEVDrawGraph.h - the output level component's graph: each terminal's BER, its derivative or
// its Q values against the decision threshold (the threshold up by default), the rings of the
// BER threshold crossings, the draggable BER threshold marker with its label, the hand-fitted
// Gaussian of the derivative view, the marker readout and the summary texts; and the factory
// the output level model hands out
//   CqzOLEVMeasModel::SetGraphFactory(&CqzOLEVDrawGraphFactory::Instance());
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
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDrawGraphPopupMenus.h"
#include "swinggauge/qzOLEVGaussianMarker.h"
#include "swinggauge/qzOLEVPlotInformation.h"

class CqzOLEVDataMgr;
class CqzOLEVMeasModel;

class CqzOLEVDrawGraph : public CqzGLDrawGraphBase {
 public:
  CqzOLEVDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzOLEVDrawGraph() override;

  void Initalize() override;
  void Finalize() override;
  void ResetMarkers() override;
  void UpdateMarkerReadout() override;
  // The cursor text of the markers under the pointer measuring the vertical and the horizontal
  // axis, either may be null; the horizontal coordinate is named first.
  std::string GetMarkerText(const Marker* vertical, const Marker* horizontal) override;
  NqzTools::CqzGLEventContext& GetEventContext() override { return *events_; }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.BuildMenu(); }
  std::string GetValueText(int axis, double value) override;
  void InitalizeDrawingItems() override;
  void AddMarkerItems(CqzGLDrawList& list) override;
  void AddReadoutItems(CqzGLDrawList& list) override;
  void AddPlotItems(CqzGLDrawList& list) override;
  void AddOverlayItems(CqzGLDrawList& list) override;
  void SetBounds() override;
  NqzTools::CqzFindTickMarks CreateXTickFinder(double minimum, double maximum) override;
  NqzTools::CqzFindTickMarks CreateYTickFinder(double minimum, double maximum) override;
  bool IsLogAxis(int axis) override;

  // The graph record, then the Gaussian marker as a tagged item.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  CqzOLEVPlotInformation& GetPlotInformation() { return *information_; }
  Marker& GetBERMarker() { return berMarker_; }
  NqzTools::CqzGLLabel& GetBERThresholdLabel() { return berLabel_; }
  CqzOLEVGaussianMarker& GetGaussianMarker() { return gaussian_; }
  CqzOLEVBERMarkerMouseEvent& GetBERMarkerMouseEvent() { return berDrag_; }
  CqzOLEVDrawGraphPopupMenus& GetMenus() { return menus_; }
  std::list<CqzOLEVDataGLPlot>& GetPlots() { return plots_; }
  std::list<CqzOLEVDataCalculations>& GetCalculations() { return calculations_; }
  NqzTools::CqzGLDrawEachList<CqzOLEVDataCalculations>& GetCalculationsList() { return calculationList_; }
  // A readout label by its text at construction ("Threshold", "min v", ...); null for none.
  Label* GetReadoutLabel(const std::string& initialText);
  // "BER Threshold = b".
  std::string BERThresholdText();

  void OnUpdateLists();
  void OnUpdateData();
  void UpdateTraceSummary();
  void OnUpdateSimpleAttributes();
  void OnUpdateMeasTypeAttribute();
  void InvalidateGraph() { Invalidate(); }
  void SetBoundsNow() { SetBounds(); }

 protected:
  bool OnDraw() override;

 private:
  void AddDataTerminals(CqzOLEVDataMgr& data);
  // The BER axis carries the BER, derivative or Q coordinate (across when the threshold is up).
  bool IsBERAxis(int axis) const { return axis == information_->BERAxis(); }
  NqzTools::CqzFindTickMarks BERTickFinder(double minimum, double maximum);

  CqzLogger logger_{"CqzOLEVDrawGraph"};
  NqzTools::CqzGLEventContext* events_;
  std::unique_ptr<CqzOLEVPlotInformation> information_;
  CqzOLEVMeasModel* olevModel_;
  bool thresholdVertical_ = true;
  std::vector<std::unique_ptr<NqzTools::CqzObserverImpl<CqzOLEVDrawGraph>>> observers_;
  NqzTools::CqzObserverImpl<CqzOLEVDrawGraph> dataObserver_;
  std::vector<std::pair<std::string, Label>> labels_;
  std::list<CqzOLEVDataGLPlot> plots_;
  NqzTools::CqzGLDrawEachList<CqzOLEVDataGLPlot> plotList_;
  CqzOLEVGaussianMarker gaussian_;
  Marker berMarker_;
  NqzTools::CqzGLDynamicLabel berLabel_;
  std::list<CqzOLEVDataCalculations> calculations_;
  NqzTools::CqzGLDrawEachList<CqzOLEVDataCalculations> calculationList_;
  CqzOLEVBERMarkerMouseEvent berDrag_;
  CqzOLEVDrawGraphPopupMenus menus_;
};

// Builds the output level graph for the model's drawing window.
using CqzOLEVDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzOLEVDrawGraph>;
