// qzFEMDrawGraph.h - the fast eye-mask graph: the framework's whole drawing (plot area over time
// and voltage, axes, titles, markers with their readout, the zoom window) without traces; its
// titles count traces and points and name the unit interval and the errors analysed; its context
// menu switches the errors analysed, the time unit and, optical, the power unit; and its factory
//   CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance());
#pragma once

#include <string>

#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLGraphReadout.h"
#include "qzframework/graph/qzGLTerminalsGraph.h"
#include "stencilgauge/qzFEMDrawGraphPopupMenus.h"
#include "stencilgauge/qzFEMPlotInformation.h"

class CqzFEMMeasModel;
class CqzFEMMeasModelAttributes;

class CqzFEMDrawGraph
    : public CqzGLTerminalsGraph<CqzFEMDrawGraph, CqzFEMMeasModel, CqzFEMPlotInformation, CqzFEMDrawGraphPopupMenus> {
 public:
  CqzFEMDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzFEMDrawGraph() override;

  // The time cells from the two time markers and the voltage cells from the two voltage markers
  // while markers are shown; the BER cells "N/A".
  void UpdateMarkerReadout() override;
  // "{Time = t, Voltage = v}", "{Time = t}", "{Voltage = v}" or "<Invalid>".
  std::string GetMarkerText(const Marker* first, const Marker* second) override;
  // Axis 0 time in the display timing unit, 1 voltage with one digit, 2 a BER as "%1.*e" with a
  // short exponent ("1.5e-5"); any other axis nothing.
  std::string GetValueText(int axis, double value) override;
  // Without points the default ranges; time and voltage become the base's first two data ranges.
  void SetBounds() override;
  void UpdateStatusTexts() override;

  CqzGLGraphReadout& GetReadout() { return readout_; }

 protected:
  // The base's drawing; false when it raised an exception.
  bool OnDraw() override;
  // The lists, the errors analysed, the timing and the view, and the text colour.
  void ObserveModel() override;

 private:
  int Precision() const;
};

// Builds the fast eye-mask graph for the model's drawing window.
using CqzFEMDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzFEMDrawGraph>;
