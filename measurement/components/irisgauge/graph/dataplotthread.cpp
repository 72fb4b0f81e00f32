// dataplotthread.cpp - the eye plot's worker: the strips through the vertex grid, the contour
// at the BER threshold and the contours at the colour map's levels, each stage under the
// plot's lock and followed by a repaint
#include <exception>

#include "irisgauge/qzEYEDataPlot.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "irisgauge/qzEYEPlotMutex.h"
#include "qzframework/graphics/qzEyeStrips.h"

namespace {

constexpr std::int32_t kStopped = 1;
constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005u);

bool IsMeasuring(const CqzEYEDataPlot& plot) {
  auto* model = plot.GetTerminal() ? dynamic_cast<CqzEYEMeasModel*>(plot.GetTerminal()->GetOwner()) : nullptr;
  return model && model->GetRunState().IsRunning();
}

// The iso-BER line at the level over the strips; nothing with fewer than three strips.
void TraceLevel(CqzEYEContours& target, double level, const std::vector<std::vector<int>>& strips,
                const std::vector<NqzTools::CqzGLVertex3d>& vertices) {
  if (strips.size() < 3) return;
  std::vector<NqzTools::CqzGLVertex3d> corners;
  for (const std::vector<int>& strip : strips) {
    if (strip.size() <= 2) continue;
    corners.clear();
    for (int position : strip) corners.push_back(vertices[std::size_t(position)]);
    NqzTools::AddStripSegments(target, level, corners.begin(), corners.end());
  }
}

// Runs a stage's work under the lock; a failure empties the stage's result under the lock and
// passes on.
template <class Work, class Result>
void UnderLock(CqzEYEPlotMutex& mutex, Result& result, Work work) {
  try {
    CqzEYEPlotMutexLock hold(mutex);
    work();
  } catch (...) {
    CqzEYEPlotMutexLock hold(mutex);
    result.clear();
    throw;
  }
}

}  // namespace

CqzEYEDataPlotThread::CqzEYEDataPlotThread() : NqzTools::CqzThread(-2) {}

void CqzEYEDataPlotThread::Start(CqzEYEDataPlot* plot, bool mesh, bool thresholdContour, bool levelContours) {
  try {
    // An earlier run must not write into the containers cleared below.
    Stop(true);
    SetModel(plot);
    done_ = false;
    mesh_ = mesh;
    threshold_ = thresholdContour;
    levels_ = levelContours;
    if (mesh) plot->Strips().clear();
    if (thresholdContour || mesh) plot->ThresholdContour().clear();
    if (levelContours || mesh) plot->LevelContours().clear();
    abort_ = false;
    if (plot->GetVertices().empty()) {
      mesh_ = threshold_ = levels_ = false;
      return;
    }
    const CqzEYEPlotInformation* context = plot->GetContext();
    if (context && !context->IsUpdatePlotsWhileRunning() && IsMeasuring(*plot)) return;
    NqzTools::CqzThread::Start();
  } catch (...) {
  }
}

bool CqzEYEDataPlotThread::Stop(bool wait) {
  abort_ = true;
  if (!wait) return false;
  if (IsCurrentThread()) return true;
  WaitForExit(kInfinite);
  CloseThreadHandle();
  return true;
}

std::int32_t CqzEYEDataPlotThread::DoWork() {
  CqzEYEDataPlot* plot = Model();
  if (!plot) return kFailed;
  CqzEYEPlotInformation* context = plot->GetContext();
  try {
    CqzEYEPlotMutex mutex(plot->MutexName(), false);
    if ((mesh_ || threshold_ || levels_) && context) context->Invalidate();
    if (mesh_) {
      if (abort_) return kStopped;
      UnderLock(mutex, plot->Strips(), [&] { plot->Strips() = NqzTools::BuildTriangleStrips(plot->GetVertexIndex()); });
      if (context) context->Invalidate();
      mesh_ = false;
    }
    if (threshold_) {
      if (abort_) return kStopped;
      const double level = context ? context->GetBERThreshold(false) : 0.0;
      UnderLock(mutex, plot->ThresholdContour(), [&] {
        plot->ThresholdContour().clear();
        TraceLevel(plot->ThresholdContour(), level, plot->Strips(), plot->GetVertices());
      });
      if (context) context->Invalidate();
      threshold_ = false;
    }
    if (!levels_) {
      done_ = true;
      return 0;
    }
    if (abort_) return kStopped;
    const std::vector<double> levels = context ? context->GetContourLevels() : std::vector<double>{};
    bool first = true;
    for (double level : levels) {
      if (abort_) return kStopped;
      if (level <= 0 || level >= 1) continue;
      UnderLock(mutex, plot->LevelContours(), [&] {
        if (first) plot->LevelContours().clear();
        TraceLevel(plot->LevelContours(), level, plot->Strips(), plot->GetVertices());
      });
      first = false;
      if (context) context->Invalidate();
    }
    levels_ = false;
    done_ = true;
    return 0;
  } catch (...) {
    if (context) context->Invalidate();
    return kFailed;
  }
}
