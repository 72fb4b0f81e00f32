// qzDUTDataGLPlot.h - what the output timing graph draws for one terminal: its BER curve or jitter
// histogram (CqzDUTDataGLPlot), the marks of its results on it (CqzDUTDataCalculations); and
// the drag of the graph's BER threshold marker (CqzDUTBERMarkerMouseEvent)
//   CqzDUTDataGLPlot plot(terminal);  plot.Bind(&plotInformation);  plot.UpdateData();  plot.DrawAll();
#pragma once

#include <vector>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzframework/graph/qzBERMarkerDrag.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLDraw.h"

class CqzDUTDataTerminal;
class CqzDUTDrawGraph;
class CqzDUTPlotInformation;

// A vertex in plot coordinates: the delay across, the mapped BER or jitter value up.
struct CqzDUTVertex {
  double x = 0;
  double y = 0;
};

class CqzDUTDataGLPlot : public NqzTools::IqzGLDraw {
 public:
  explicit CqzDUTDataGLPlot(CqzDUTDataTerminal* terminal);
  CqzDUTDataGLPlot(const CqzDUTDataGLPlot&) = delete;
  CqzDUTDataGLPlot& operator=(const CqzDUTDataGLPlot&) = delete;
  ~CqzDUTDataGLPlot() override;

  // Registers the tooltip and context menu, observes the terminal and the view, rebuilds.
  void Bind(CqzDUTPlotInformation* information);
  // Shown: rebuilt when the view or the point count changed, then counted and fed to the
  // bounds. False when hidden.
  bool UpdateData();
  void Rebuild();
  // The shown rule: a shown terminal, but no clock that is not the clock of exactly one port
  // while delays are relative.
  bool IsPlotShown() const;

  void OnToolTip(NqzTools::IqzGLEventContext& event);
  void OnContextMenu(NqzTools::IqzGLEventContext& event);
  void InvalidateGraph();

  CqzDUTDataTerminal* GetTerminal() const { return terminal_; }
  const std::vector<CqzDUTVertex>& GetPointVertices() const { return points_; }
  const std::vector<CqzDUTVertex>& GetLineVertices() const { return line_; }

 protected:
  bool OnDraw() override;

 private:
  void BuildJitter(double offset);
  void BuildBER(double offset);

  NqzTools::CqzObserverImpl<CqzDUTDataGLPlot> invalidator_;
  NqzTools::CqzObserverImpl<CqzDUTDataGLPlot> rebuilder_;
  CqzDUTDataTerminal* terminal_;
  CqzDUTPlotInformation* information_ = nullptr;
  NqzTools::IqzGLEventNotificationImpl<CqzDUTDataGLPlot> toolTip_;
  NqzTools::IqzGLEventNotificationImpl<CqzDUTDataGLPlot> contextMenu_;
  std::vector<CqzDUTVertex> points_;
  std::vector<CqzDUTVertex> line_;
  bool builtForJitter_ = false;
};

class CqzDUTDataCalculations : public NqzTools::IqzGLDraw {
 public:
  explicit CqzDUTDataCalculations(CqzDUTDataTerminal* terminal);
  CqzDUTDataCalculations(const CqzDUTDataCalculations&) = delete;
  CqzDUTDataCalculations& operator=(const CqzDUTDataCalculations&) = delete;

  void Bind(CqzDUTPlotInformation* information);
  void Rebuild();
  // No run, a shown terminal, enough points on a logarithmic axis (50), and no clock that is
  // not the clock of exactly one port while delays are relative.
  bool IsOverlayShown() const;
  const std::vector<CqzDUTVertex>& GetVertices() const { return vertices_; }

 protected:
  bool OnDraw() override;

 private:
  NqzTools::CqzObserverImpl<CqzDUTDataCalculations> rebuilder_;
  CqzDUTDataTerminal* terminal_;
  CqzDUTPlotInformation* information_ = nullptr;
  std::vector<CqzDUTVertex> vertices_;
};

// Hover over the BER threshold marker: the north-south cursor; a drag started with the left
// button moves it while any button but the right is held, and the release stores the threshold.
class CqzDUTBERMarkerMouseEvent : public CqzBERMarkerDrag<CqzDUTDrawGraph> {
 public:
  CqzDUTBERMarkerMouseEvent() : CqzBERMarkerDrag(DragButtons::kAnyButRight) {}
};
