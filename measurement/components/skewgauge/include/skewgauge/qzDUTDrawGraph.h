// qzDUTDrawGraph.h - the output timing component's graph: each terminal's BER against the sample
// delay (or its jitter histogram) on a logarithmic or linear axis, the marks of its results, the
// draggable BER threshold marker with its label, the hand-fitted Gaussian of the jitter view,
// the marker readout and the summary texts; and the factory the output timing model hands out
//   CqzDUTMeasModel::SetGraphFactory(&CqzDUTDrawGraphFactory::Instance());
//   window.SetModel(&model);  // the graph window asks the factory for the graph
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLTerminalPlotsGraph.h"
#include "skewgauge/qzDUTDataGLPlot.h"
#include "skewgauge/qzDUTDrawGraphPopupMenus.h"
#include "skewgauge/qzDUTGaussianMarker.h"
#include "skewgauge/qzDUTPlotInformation.h"

class CqzDUTDataMgr;
class CqzDUTMeasModel;

class CqzDUTDrawGraph : public CqzGLTerminalPlotsGraph<CqzDUTDrawGraph, CqzDUTMeasModel, CqzDUTDataMgr, CqzDUTPlotInformation,
                                                         CqzDUTDataGLPlot, CqzDUTDataCalculations, CqzDUTGaussianMarker,
                                                         CqzDUTBERMarkerMouseEvent, CqzDUTDrawGraphPopupMenus> {
 public:
  // The stored graph carries the Gaussian marker from this version on.
  static constexpr std::int32_t kGaussianVersion = 5;

  CqzDUTDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);

  // The cursor text of the markers under the pointer: the BER marker (a horizontal line) and the
  // time marker, either may be null: "{Time = t, BER = b}", "{Time = t}", "{BER = b}", "<Invalid>".
  std::string GetMarkerText(const Marker* berMarker, const Marker* timeMarker) override;
  std::string GetValueText(int axis, double value) override;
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

  std::string BERThresholdText() override;

  void UpdateTraceSummary() override;
  void OnUpdateSimpleAttributes() override;

 private:
  ReadoutAxes GetReadoutAxes() override;
  void ObserveModel() override;
  std::list<CqzDUTDataMgr>& CopiedDataSets() override;
  void LinkBERMarker() override;
};

// Builds the output timing graph for the model's drawing window.
using CqzDUTDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzDUTDrawGraph>;
