// qzOLEVDataGLPlot.h - what the output level graph draws for one terminal: its BER, derivative or
// Q curve against the threshold (CqzOLEVDataGLPlot), the rings of its two BER threshold crossings
// (CqzOLEVDataCalculations); and the drag of the graph's BER threshold marker
// (CqzOLEVBERMarkerMouseEvent)
//   CqzOLEVDataGLPlot plot(terminal);  plot.Bind(&plotInformation);  plot.UpdateData();  plot.DrawAll();
#pragma once

#include "qzframework/graph/qzBERMarkerDrag.h"
#include "qzframework/graph/qzGLTerminalCurve.h"

class CqzOLEVDataTerminal;
class CqzOLEVDrawGraph;
class CqzOLEVPlotInformation;

class CqzOLEVDataGLPlot : public CqzGLTerminalCurve<CqzOLEVDataTerminal, CqzOLEVPlotInformation> {
 public:
  explicit CqzOLEVDataGLPlot(CqzOLEVDataTerminal* terminal) : CqzGLTerminalCurve(terminal) {}

 protected:
  bool IsPlotShown() const override;
  // The BER, derivative or Q curve of the view.
  void Build() override;
  // The line's vertex count differs from the BER point count, or the view, scale or axis order
  // changed since the last build.
  bool IsStale() const override;
  bool ShowsPoints() const override;
  void FollowSettings() override;
  // Along the axis order, and the Q value when there is a valid one.
  void CountPoints() override;
  // The BER crossings of a calculable terminal.
  void AddToolTipLines(NqzTools::IqzGLEventContext& event) override;

 private:
  // What the vertices were built for: view, scale and axis order.
  int BuildKey() const;

  int builtFor_ = -1;
};

class CqzOLEVDataCalculations : public CqzGLTerminalMarks<CqzOLEVDataTerminal, CqzOLEVPlotInformation> {
 public:
  explicit CqzOLEVDataCalculations(CqzOLEVDataTerminal* terminal) : CqzGLTerminalMarks(terminal) {}

  // Shown while idle for a shown terminal.
  bool IsOverlayShown() const override;

 protected:
  // Its two crossings on the BER threshold line, and its Q value to the ranges.
  void Build() override;
  void FollowSettings() override;
};

// Hover over the BER threshold marker: the sizing cursor across its line; a left drag moves it,
// and the release stores the BER threshold where it lies.
class CqzOLEVBERMarkerMouseEvent : public CqzBERMarkerDrag<CqzOLEVDrawGraph> {
 public:
  CqzOLEVBERMarkerMouseEvent() : CqzBERMarkerDrag(DragButtons::kLeft) {}

 protected:
  bool IsLineVertical() const override;
};
