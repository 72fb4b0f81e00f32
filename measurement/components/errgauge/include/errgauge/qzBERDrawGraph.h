// qzBERDrawGraph.h - the bit-error-ratio graph: no plot area, axes or markers, only the title
// line telling the run's start and stop, its mode and its elapsed time (with the interval in
// repetitive runs); its context menu offering "Properties" alone, and its factory
//   CqzBERMeasModel::SetGraphFactory(&CqzBERDrawGraphFactory::Instance());
//   IqzGLDrawGraphSupport* graph = model.GetGraphFactory()->CreateGraph(&model, window, &events);
//   graph->Initalize();  graph->Resize(0, 0, 800, 30, 96, 96);  graph->DrawAll();
#pragma once

#include <string>

#include "errgauge/qzBERPlotInformation.h"
#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLGraphReadout.h"
#include "qzframework/graph/qzGLTerminalsGraph.h"

class CqzBERMeasModel;

// The graph's context menu: the common set's items bound, then "Properties" alone in the root.
class CqzBERDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  NqzTools::CqzNestablePopupMenu& Prepare();
};

class CqzBERDrawGraph
    : public CqzGLTerminalsGraph<CqzBERDrawGraph, CqzBERMeasModel, CqzBERPlotInformation, CqzBERDrawGraphPopupMenus> {
 public:
  // The marker readout's sixteen labels, in the order they are made.
  static constexpr int kReadoutLabels = CqzGLGraphReadout::kLabels;

  CqzBERDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzBERDrawGraph() override;

  // The base's layout, then the title viewport over the window's whole height.
  void Resize(int x, int y, int width, int height, int dpiX, int dpiY) override;
  // The time cells from the two time markers while markers are shown; the BER cells "N/A".
  void UpdateMarkerReadout() override;
  // "{Time = t, BER = b}", "{Time = t}", "{BER = b}" or "<Invalid>".
  std::string GetMarkerText(const Marker* first, const Marker* second) override;
  // Nothing is plotted, so no axis has value texts.
  std::string GetValueText(int, double) override { return std::string(); }
  // The title line's two lists: viewport with its matrices, then colour and the three titles.
  void Layout() override;
  // Without points the default ranges; time and y become the base's first two data ranges.
  void SetBounds() override;

  // Title viewport: a sixth of the resolution in from the left, a third narrower.
  void PlaceViewports(int x, int y, int width, int height, int dpiX, int dpiY);
  void UpdateStatusTexts() override;
  // A readout label by its initial text ("min t", "BER", ...); null for none.
  Label* GetReadoutLabel(const std::string& initialText) { return readout_.Cell(initialText); }

 protected:
  // The title line alone.
  bool OnDraw() override;
  // The run's times, mode and results and the text colour.
  void ObserveModel() override;

 private:
  NqzTools::CqzGLMatrixBase modelView_;
  NqzTools::CqzGLOrthographicMatrix titleProjection_;
  CqzGLDrawList titleViewportList_;
  CqzGLDrawList titleList_;
};

// Builds the bit-error-ratio graph for the model's drawing window.
using CqzBERDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzBERDrawGraph>;
