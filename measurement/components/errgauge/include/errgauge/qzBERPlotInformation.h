// qzBERPlotInformation.h - what the bit-error-ratio graph keeps beside its drawing: the attributes
// it reads, the window and event context it was made for, the ranges and counts of plotted data
// (never raised by this component, so the ranges stay at their defaults) and two drawing flags
#pragma once

#include <cstdint>

#include "qzframework/graphics/qzGLMatrix.h"
#include "winlite/types.h"

class CqzBERMeasModelAttributes;
class IqzGLDrawGraphSupport;
namespace NqzTools {
class CqzGLEventContext;
}  // namespace NqzTools

class CqzBERPlotInformation {
 public:
  CqzBERPlotInformation(winlite::HWND window, IqzGLDrawGraphSupport* graph, NqzTools::CqzGLEventContext* events)
      : window_(window), graph_(graph), events_(events) {}

  void SetAttributes(CqzBERMeasModelAttributes* attributes) { attributes_ = attributes; }
  CqzBERMeasModelAttributes* Attributes() const { return attributes_; }
  winlite::HWND GetWindow() const { return window_; }
  IqzGLDrawGraphSupport* GetGraph() const { return graph_; }
  NqzTools::CqzGLEventContext* GetEventNotifier() const { return events_; }

  // Point count 0 and the three ranges empty.
  void Reset();
  // The ranges of a graph without points: time -span..span, y 0..1, the third 1e-8..1.
  void SetDefaultRanges(double span);
  NqzTools::CqzGLAxisRange& TimeRange() { return time_; }
  NqzTools::CqzGLAxisRange& YRange() { return y_; }
  NqzTools::CqzGLAxisRange& ThirdRange() { return third_; }
  std::uint32_t& PointCount() { return points_; }
  std::int32_t& TraceCount() { return traces_; }
  bool& PreferRenderingSpeed() { return preferSpeed_; }
  bool& UpdatePlotsWhileRunning() { return updateWhileRunning_; }

 private:
  CqzBERMeasModelAttributes* attributes_ = nullptr;
  winlite::HWND window_;
  IqzGLDrawGraphSupport* graph_;
  NqzTools::CqzGLAxisRange time_;
  NqzTools::CqzGLAxisRange y_;
  NqzTools::CqzGLAxisRange third_;
  NqzTools::CqzGLEventContext* events_;
  std::uint32_t points_ = 0;
  std::int32_t traces_ = 0;
  bool preferSpeed_ = true;
  bool updateWhileRunning_ = true;
};
