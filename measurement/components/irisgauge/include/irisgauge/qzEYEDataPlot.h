// qzEYEDataPlot.h - one shown terminal's eye drawn in the eye graph: its points as vertices, the
// triangle strips through them and the iso-BER contours, built by a low-priority worker and
// drawn as contour, pseudo-colour or equal-BER plot with the measured points on top
//   CqzEYEDataPlot plot(terminal);  plot.Initalize(&plotContext);  ...  plot.DrawAll();
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "qzModelLinkage.h"
#include "qzObserver.h"
#include "qzThread.h"
#include "qzframework/graph/qzGLEventContext.h"
#include "qzframework/graphics/qzEyeAnalysis.h"
#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLVertex.h"

class CqzEYEDataTerminal;
class CqzEYEPlotInformation;
class CqzEYEDataPlot;

using CqzEYEContourSegment = NqzTools::CqzContourSegment<NqzTools::CqzGLVertex3d>;
// BER level -> the segments of its iso-BER line.
using CqzEYEContours = NqzTools::CqzLevelSegments<NqzTools::CqzGLVertex3d>;

// Builds a plot's strips and contours, stage by stage, on its own thread at the lowest priority.
class CqzEYEDataPlotThread : public NqzTools::CqzThread, public NqzTools::CqzModelLinkageImpl<CqzEYEDataPlot> {
public:
  CqzEYEDataPlotThread();

  // Stops an earlier run and waits for it, clears the results of the stages asked for (all
  // three for the mesh) and runs them; nothing runs without vertices (the stages are then
  // dropped) or while a measurement runs and plots are not to follow it (they stay pending).
  void Start(CqzEYEDataPlot* plot, bool mesh, bool thresholdContour, bool levelContours);
  using NqzTools::CqzThread::Start;
  // Asks the run to stop; with wait, waits for it and answers true.
  bool Stop(bool wait);
  // 0 when every pending stage was done, 1 when stopped by Stop, E_FAIL after a failure.
  std::int32_t DoWork() override;

  bool IsMeshPending() const { return mesh_; }
  bool IsThresholdPending() const { return threshold_; }
  bool IsLevelsPending() const { return levels_; }
  bool IsDone() const { return done_; }

private:
  std::atomic<bool> mesh_{false};
  std::atomic<bool> threshold_{false};
  std::atomic<bool> levels_{false};
  std::atomic<bool> done_{false};
  std::atomic<bool> abort_{false};
};

class CqzEYEDataPlot : public NqzTools::IqzGLDraw {
public:
  static constexpr std::int32_t kPlotInformationEvent = NqzTools::kGLToolTipRequest;
  static constexpr std::int32_t kContextMenuEvent = 123;

  explicit CqzEYEDataPlot(CqzEYEDataTerminal* terminal);
  CqzEYEDataPlot(const CqzEYEDataPlot&) = delete;
  CqzEYEDataPlot& operator=(const CqzEYEDataPlot&) = delete;
  // Stops the worker and waits for it.
  ~CqzEYEDataPlot() override;

  // Registers the plot's events and observers with the context and converts the points.
  void Initalize(CqzEYEPlotInformation* context);
  // The terminal's BER at a graph point (relative delays shifted back); false for a terminal
  // that is missing or not shown.
  bool GetBERAt(double delay, double threshold, double& ber) const;
  // Enables the plot for a shown terminal and widens the context's bounds by its vertices.
  bool AddToBounds();
  // Converts the terminal's points into vertices (delay relative when so shown, threshold,
  // linear BER of the analysed errors) with a snapshot of their grid; on the window thread.
  void Rebuild();
  // "name: N points" and the terminal's eye results, as readout lines of the event.
  void AppendPlotInformation(NqzTools::IqzGLEventContext& event);
  void AddPopupMenu(NqzTools::IqzGLEventContext& event);

  CqzEYEDataTerminal* GetTerminal() const { return terminal_; }
  CqzEYEPlotInformation* GetContext() const { return context_; }
  CqzEYEDataPlotThread& GetWorker() { return worker_; }
  const std::vector<NqzTools::CqzGLVertex3d>& GetVertices() const { return vertices_; }
  const NqzTools::CqzPointIndex& GetVertexIndex() const { return index_; }
  // The results below are the worker's: read them under the plot's lock (MutexName).
  std::vector<std::vector<int>>& Strips() { return strips_; }
  CqzEYEContours& LevelContours() { return levelContours_; }
  CqzEYEContours& ThresholdContour() { return thresholdContour_; }
  std::string MutexName() const;
  // The terminal's trace colour as a GL colour.
  NqzTools::CqzGLColor4d TerminalColor() const;

protected:
  bool OnDraw() override;

private:
  void OnVisibilityChanged();
  void OnThresholdChanged();
  void OnColorMapChanged();
  bool DrawStrips();
  void DrawPoints();
  bool DrawContours(const CqzEYEContours& contours, bool levelColours);

  std::string name_ = "qzEYEDataPlot";
  std::vector<NqzTools::CqzObserverImpl<CqzEYEDataPlot>> observers_;
  CqzEYEDataPlotThread worker_;
  bool restart_ = false;
  CqzEYEDataTerminal* terminal_;
  CqzEYEPlotInformation* context_ = nullptr;
  NqzTools::IqzGLEventNotificationImpl<CqzEYEDataPlot> informationEvent_;
  NqzTools::IqzGLEventNotificationImpl<CqzEYEDataPlot> menuEvent_;
  std::vector<NqzTools::CqzGLVertex3d> vertices_;
  NqzTools::CqzPointIndex index_;
  std::vector<std::vector<int>> strips_;
  CqzEYEContours levelContours_;
  CqzEYEContours thresholdContour_;
};
