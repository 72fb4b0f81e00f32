// qzOLEVDataGLPlot.h - what the output level graph draws for one terminal: its BER, derivative or
// Q curve against the threshold (CqzOLEVDataGLPlot), the rings of its two BER threshold crossings
// (CqzOLEVDataCalculations); and the drag of the graph's BER threshold marker
// (CqzOLEVBERMarkerMouseEvent)
//   CqzOLEVDataGLPlot plot(terminal);  plot.Bind(&plotInformation);  plot.UpdateData();  plot.DrawAll();
#pragma once

#include <vector>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzframework/graph/qzBERMarkerDrag.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "swinggauge/qzOLEVPlotInformation.h"

class CqzOLEVDataTerminal;
class CqzOLEVDrawGraph;

class CqzOLEVDataGLPlot : public NqzTools::IqzGLDraw {
 public:
  explicit CqzOLEVDataGLPlot(CqzOLEVDataTerminal* terminal);
  CqzOLEVDataGLPlot(const CqzOLEVDataGLPlot&) = delete;
  CqzOLEVDataGLPlot& operator=(const CqzOLEVDataGLPlot&) = delete;
  ~CqzOLEVDataGLPlot() override;

  // Registers the tooltip and context menu, observes the terminal and the view, rebuilds.
  void Bind(CqzOLEVPlotInformation* information);
  // Shown: rebuilt when the line's vertex count differs from the BER point count or the view,
  // scale or axis order changed since the last build, then counted and fed to the ranges.
  // False when hidden.
  bool UpdateData();
  void Rebuild();

  void TooltipText(NqzTools::IqzGLEventContext& event);
  void ContextMenu(NqzTools::IqzGLEventContext& event);
  void InvalidateGraph();

  CqzOLEVDataTerminal* GetTerminal() const { return terminal_; }
  const std::vector<CqzOLEVVertex>& GetPointVertices() const { return points_; }
  const std::vector<CqzOLEVVertex>& GetLineVertices() const { return lines_; }

 protected:
  bool OnDraw() override;

 private:
  bool IsPlotShown() const;
  void BuildBER();
  // What the vertices were built for: view, scale and axis order.
  int BuildKey() const;

  NqzTools::CqzObserverImpl<CqzOLEVDataGLPlot> redraw_;
  NqzTools::CqzObserverImpl<CqzOLEVDataGLPlot> rebuild_;
  CqzOLEVDataTerminal* terminal_;
  CqzOLEVPlotInformation* information_ = nullptr;
  NqzTools::IqzGLEventNotificationImpl<CqzOLEVDataGLPlot> toolTip_;
  NqzTools::IqzGLEventNotificationImpl<CqzOLEVDataGLPlot> contextMenu_;
  std::vector<CqzOLEVVertex> points_;
  std::vector<CqzOLEVVertex> lines_;
  int builtFor_ = -1;
};

class CqzOLEVDataCalculations : public NqzTools::IqzGLDraw {
 public:
  explicit CqzOLEVDataCalculations(CqzOLEVDataTerminal* terminal);
  CqzOLEVDataCalculations(const CqzOLEVDataCalculations&) = delete;
  CqzOLEVDataCalculations& operator=(const CqzOLEVDataCalculations&) = delete;

  void Bind(CqzOLEVPlotInformation* information);
  // Shown while idle for a shown terminal: its two crossings on the BER threshold line.
  void Rebuild();
  const std::vector<CqzOLEVVertex>& GetVertices() const { return vertices_; }

 protected:
  bool OnDraw() override;

 private:
  NqzTools::CqzObserverImpl<CqzOLEVDataCalculations> rebuild_;
  CqzOLEVDataTerminal* terminal_;
  CqzOLEVPlotInformation* information_ = nullptr;
  std::vector<CqzOLEVVertex> vertices_;
};

// Hover over the BER threshold marker: the sizing cursor across its line; a left drag moves it,
// and the release stores the BER threshold where it lies.
class CqzOLEVBERMarkerMouseEvent : public CqzBERMarkerDrag<CqzOLEVDrawGraph> {
 public:
  CqzOLEVBERMarkerMouseEvent() : CqzBERMarkerDrag(DragButtons::kLeft) {}

 protected:
  bool IsLineVertical() const override;
};
