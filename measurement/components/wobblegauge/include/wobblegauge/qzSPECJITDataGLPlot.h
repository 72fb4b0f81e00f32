// qzSPECJITDataGLPlot.h - one terminal's spectrum trace in the spectrum graph, drawn from the
// terminal's reduced point set, and the empty overlay the graph keeps per terminal
//   CqzSPECJITDataGLPlot plot(terminal);  plot.Attach(&information);  plot.Refresh();  plot.DrawAll();
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "qzObserver.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzGLDraw.h"

class CqzSPECJITDataTerminal;
class CqzSPECJITPlotInformation;
class CqzSPECJITReducedDataPoint;

class CqzSPECJITDataGLPlot : public NqzTools::IqzGLDraw {
 public:
  using Vertex = std::array<double, 2>;
  static constexpr std::int32_t kContextMenuEvent = 123;

  explicit CqzSPECJITDataGLPlot(CqzSPECJITDataTerminal* terminal) : terminal_(terminal) {}
  CqzSPECJITDataGLPlot(const CqzSPECJITDataGLPlot&) = delete;
  CqzSPECJITDataGLPlot& operator=(const CqzSPECJITDataGLPlot&) = delete;
  ~CqzSPECJITDataGLPlot() override;

  // Registers the trace's hover text and menu, follows the terminal and the view attributes
  // (rebuilt before the graph hears of a change) and rebuilds.
  void Attach(CqzSPECJITPlotInformation* information);
  // The vertices of the reduced set the axis range and scale choose, relative to the view's
  // reference power; none for a hidden terminal or a relative view without a reference power.
  void Rebuild();
  // Rebuilds, counts the trace and its points and widens the information's extents; false for
  // a terminal missing or hidden.
  bool Refresh();
  // (frequency, power) as plotted; the two exchanged with swap.
  static Vertex ToPlotVertex(const CqzSPECJITReducedDataPoint& point, double reference, bool logScale, bool decibel,
                             bool swap);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  CqzSPECJITDataTerminal* GetTerminal() const { return terminal_; }
  // "name: N points".
  void OnHoverText(NqzTools::IqzGLEventContext& event);
  void OnContextMenu(NqzTools::IqzGLEventContext& event);

 protected:
  bool OnDraw() override;

 private:
  void InvalidateGraph();
  bool ReferencePower(double& reference) const;

  CqzSPECJITDataTerminal* terminal_;
  CqzSPECJITPlotInformation* information_ = nullptr;
  std::vector<Vertex> vertices_;
  NqzTools::IqzGLEventNotificationImpl<CqzSPECJITDataGLPlot> hover_;
  NqzTools::IqzGLEventNotificationImpl<CqzSPECJITDataGLPlot> menu_;
  NqzTools::CqzObserverImpl<CqzSPECJITDataGLPlot> invalidateObserver_{this, &CqzSPECJITDataGLPlot::InvalidateGraph};
  NqzTools::CqzObserverImpl<CqzSPECJITDataGLPlot> rebuildObserver_{this, &CqzSPECJITDataGLPlot::Rebuild};
};

// The per-terminal overlay of calculated values; it has none to draw.
class CqzSPECJITDataCalculations : public NqzTools::IqzGLDraw {
 public:
  explicit CqzSPECJITDataCalculations(CqzSPECJITDataTerminal* terminal) : terminal_(terminal) {}
  CqzSPECJITDataTerminal* GetTerminal() const { return terminal_; }

 protected:
  bool OnDraw() override { return true; }

 private:
  CqzSPECJITDataTerminal* terminal_;
};
