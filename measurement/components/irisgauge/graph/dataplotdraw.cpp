// dataplotdraw.cpp - an eye plot drawn: the strips filled with the colour map's colours, the
// measured points, the level contours and the contour at the BER threshold
#include "gl/gl.h"
#include "irisgauge/qzEYEDataPlot.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "irisgauge/qzEYEPlotMutex.h"

namespace {

// Draws an eye plot in immediate-mode OpenGL from containers that the plot's worker thread fills.
// OnDraw first restarts the worker if a restart is pending, then picks the layers by view type and
// flags. Strips and contours are read under the plot's lock because the worker rewrites them under
// it; the points come straight from the vertices.
void SetColour(const NqzTools::CqzGLColor4d& colour) {
  const double rgba[4] = {colour.red, colour.green, colour.blue, colour.alpha};
  gl::glColor4dv(rgba);
}

void Emit(const NqzTools::CqzGLVertex3d& vertex) { gl::glVertex3dv(vertex.Data()); }

// The plot's lock; the shared fallback "Default", taken at once, when the named one cannot be had.
std::unique_ptr<CqzEYEPlotMutex> PlotMutex(const CqzEYEDataPlot& plot) {
  try {
    return std::make_unique<CqzEYEPlotMutex>(plot.MutexName(), false);
  } catch (...) {
    return std::make_unique<CqzEYEPlotMutex>("Default", true);
  }
}

// A terminal without an owner, or owned by something other than an eye model, counts as not
// measuring.
bool IsMeasuring(const CqzEYEDataTerminal* terminal) {
  auto* model = terminal ? dynamic_cast<CqzEYEMeasModel*>(terminal->GetOwner()) : nullptr;
  return model && model->GetRunState().IsRunning();
}

}  // namespace

bool CqzEYEDataPlot::OnDraw() {
  try {
    if (!context_) return false;
    if (restart_) {
      restart_ = false;
      // Waits before the plot's lock is taken: the worker needs that lock to finish a stage, so
      // waiting while holding it could never end.
      worker_.Stop(true);
      worker_.Start(this, true, true, true);
    }
    const std::unique_ptr<CqzEYEPlotMutex> mutex = PlotMutex(*this);
    const std::int32_t view = context_->GetViewType();
    if (view == PseudoColorPlot && !worker_.IsMeshPending()) {
      CqzEYEPlotMutexLock hold(*mutex);
      DrawStrips();
    }
    // With updates off during a measurement the worker's Start returns without launching, so the
    // points are all there is to show.
    if (context_->IsDisplayPoints() || (!context_->IsUpdatePlotsWhileRunning() && IsMeasuring(terminal_))) DrawPoints();
    if (view == ContourPlot) {
      CqzEYEPlotMutexLock hold(*mutex);
      DrawContours(levelContours_, true);
    }
    CqzEYEMeasModelAttributes* attributes = context_->Model();
    const bool thresholdShown = view == EqualBERatThreshold ||
                                (context_->IsShowBERThreshold() && attributes && attributes->GetCalcMeasParams().Value());
    if (thresholdShown) {
      CqzEYEPlotMutexLock hold(*mutex);
      // Tested under the lock, since the worker clears and refills this contour.
      if (!thresholdContour_.empty()) DrawContours(thresholdContour_, false);
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool CqzEYEDataPlot::DrawStrips() {
  try {
    for (const std::vector<int>& strip : strips_) {
      gl::glBegin(gl::GL_TRIANGLE_STRIP);
      for (int position : strip) {
        // Positions are not range-checked, so the strips must have been built for the current
        // vertices.
        const NqzTools::CqzGLVertex3d& vertex = vertices_[std::size_t(position)];
        SetColour(context_->GetColorAt(vertex.z()));
        Emit(vertex);
      }
      gl::glEnd();
    }
    return true;
  } catch (...) {
    return false;
  }
}

void CqzEYEDataPlot::DrawPoints() {
  const NqzTools::CqzGLColor4d colour = TerminalColor();
  // The larger half-strength pass goes first, so the full-colour point lands on top and keeps a
  // dim rim.
  const std::pair<float, NqzTools::CqzGLColor4d> passes[] = {{2.0f, colour * 0.5}, {1.0f, colour}};
  for (const auto& [size, shade] : passes) {
    gl::glPointSize(size);
    SetColour(shade);
    gl::glBegin(gl::GL_POINTS);
    for (const NqzTools::CqzGLVertex3d& vertex : vertices_) Emit(vertex);
    gl::glEnd();
  }
}

bool CqzEYEDataPlot::DrawContours(const CqzEYEContours& contours, bool levelColours) {
  try {
    if (!levelColours) SetColour(TerminalColor());
    for (const auto& [level, segments] : contours) {
      if (levelColours) SetColour(context_->GetColorAt(level));
      // GL_LINES takes vertices in pairs: three segments emit six vertices and stay unconnected.
      gl::glBegin(gl::GL_LINES);
      for (const CqzEYEContourSegment& segment : segments) {
        Emit(segment.first);
        Emit(segment.second);
      }
      gl::glEnd();
    }
    return true;
  } catch (...) {
    return false;
  }
}
