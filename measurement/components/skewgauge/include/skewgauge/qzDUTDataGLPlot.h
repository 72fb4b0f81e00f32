// qzDUTDataGLPlot.h - what the output timing graph draws for one terminal: its BER curve or jitter
// histogram (CqzDUTDataGLPlot), the marks of its results on it (CqzDUTDataCalculations); and
// the drag of the graph's BER threshold marker (CqzDUTBERMarkerMouseEvent)
//   CqzDUTDataGLPlot plot(terminal);  plot.Bind(&plotInformation);  plot.UpdateData();  plot.DrawAll();
#pragma once

#include "qzframework/graph/qzBERMarkerDrag.h"
#include "qzframework/graph/qzGLTerminalCurve.h"

class CqzDUTDataTerminal;
class CqzDUTDrawGraph;
class CqzDUTPlotInformation;

// A vertex in plot coordinates: the delay across, the mapped BER or jitter value up.
using CqzDUTVertex = CqzGLPlotVertex;

class CqzDUTDataGLPlot : public CqzGLTerminalCurve<CqzDUTDataTerminal, CqzDUTPlotInformation> {
 public:
  explicit CqzDUTDataGLPlot(CqzDUTDataTerminal* terminal) : CqzGLTerminalCurve(terminal) {}

  // The shown rule: a shown terminal, but no clock that is not the clock of exactly one port
  // while delays are relative.
  bool IsPlotShown() const override;

 protected:
  // The BER curve, or the jitter histogram up to the centre between the crossings.
  void Build() override;
  // Built for the other view, or for another point count.
  bool IsStale() const override;
  bool ShowsPoints() const override;
  void FollowSettings() override;
  // A clock's edge and delay, or a data terminal's BER crossings.
  void AddToolTipLines(NqzTools::IqzGLEventContext& event) override;

 private:
  void BuildJitter(double offset);

  bool builtForJitter_ = false;
};

class CqzDUTDataCalculations : public CqzGLTerminalMarks<CqzDUTDataTerminal, CqzDUTPlotInformation> {
 public:
  explicit CqzDUTDataCalculations(CqzDUTDataTerminal* terminal) : CqzGLTerminalMarks(terminal) {}

  // No run, a shown terminal, enough points on a logarithmic axis (50), and no clock that is
  // not the clock of exactly one port while delays are relative.
  bool IsOverlayShown() const override;

 protected:
  // A clock's position is a larger black ring.
  bool OnDraw() override;
  // A clock's position, or a data terminal's two crossings on the BER threshold line.
  void Build() override;
  void FollowSettings() override;
};

// Hover over the BER threshold marker: the north-south cursor; a drag started with the left
// button moves it while any button but the right is held, and the release stores the threshold.
class CqzDUTBERMarkerMouseEvent : public CqzBERMarkerDrag<CqzDUTDrawGraph> {
 public:
  CqzDUTBERMarkerMouseEvent() : CqzBERMarkerDrag(DragButtons::kAnyButRight) {}
};
