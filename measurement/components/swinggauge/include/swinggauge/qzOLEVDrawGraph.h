// qzOLEVDrawGraph.h - the output level component's graph: each terminal's BER, its derivative or
// its Q values against the decision threshold (the threshold up by default), the rings of the
// BER threshold crossings, the draggable BER threshold marker with its label, the hand-fitted
// Gaussian of the derivative view, the marker readout and the summary texts; and the factory
// the output level model hands out
//   CqzOLEVMeasModel::SetGraphFactory(&CqzOLEVDrawGraphFactory::Instance());
//   window.SetModel(&model);  // the graph window asks the factory for the graph
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLTerminalPlotsGraph.h"
#include "swinggauge/qzOLEVDataGLPlot.h"
#include "swinggauge/qzOLEVDrawGraphPopupMenus.h"
#include "swinggauge/qzOLEVGaussianMarker.h"
#include "swinggauge/qzOLEVPlotInformation.h"

class CqzOLEVDataMgr;
class CqzOLEVMeasModel;

class CqzOLEVDrawGraph : public CqzGLTerminalPlotsGraph<CqzOLEVDrawGraph, CqzOLEVMeasModel, CqzOLEVDataMgr, CqzOLEVPlotInformation,
                                                         CqzOLEVDataGLPlot, CqzOLEVDataCalculations, CqzOLEVGaussianMarker,
                                                         CqzOLEVBERMarkerMouseEvent, CqzOLEVDrawGraphPopupMenus> {
 public:
  CqzOLEVDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);

  // The cursor text of the markers under the pointer measuring the vertical and the horizontal
  // axis, either may be null; the horizontal coordinate is named first.
  std::string GetMarkerText(const Marker* vertical, const Marker* horizontal) override;
  std::string GetValueText(int axis, double value) override;
  void SetBounds() override;
  NqzTools::CqzFindTickMarks CreateXTickFinder(double minimum, double maximum) override;
  NqzTools::CqzFindTickMarks CreateYTickFinder(double minimum, double maximum) override;
  bool IsLogAxis(int axis) override;

  // The graph record, then the Gaussian marker as a tagged item.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  std::string BERThresholdText() override;

  void UpdateTraceSummary() override;
  void OnUpdateSimpleAttributes() override;
  void OnUpdateMeasTypeAttribute();

 protected:
  bool OnDraw() override;

 private:
  ReadoutAxes GetReadoutAxes() override;
  void ObserveModel() override;
  std::list<CqzOLEVDataMgr>& CopiedDataSets() override;
  void LinkBERMarker() override;
  // The threshold text in the marker's colour.
  void AddBERLabelItems(CqzGLDrawList& list) override;
  void PrepareUpdate() override;
  // The BER axis carries the BER, derivative or Q coordinate (across when the threshold is up).
  bool IsBERAxis(int axis) const { return axis == information_->BERAxis(); }
  NqzTools::CqzFindTickMarks BERTickFinder(double minimum, double maximum);

  bool thresholdVertical_ = true;
};

// Builds the output level graph for the model's drawing window.
using CqzOLEVDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzOLEVDrawGraph>;
