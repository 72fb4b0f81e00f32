// qzFEMPlotInformation.h - what the fast eye-mask graph keeps beside its drawing: the attributes
// it reads, the window and event context it was made for, the ranges and counts of plotted data
// (never raised by this component, so the ranges stay at their defaults) and two drawing flags
#pragma once

#include <cstdint>

#include "qzframework/graphics/qzGLMatrix.h"
#include "winlite/types.h"

class CqzFEMMeasModelAttributes;
class IqzGLDrawGraphSupport;
namespace NqzTools {
class CqzGLEventContext;
}  // namespace NqzTools

class CqzFEMPlotInformation {
 public:
  CqzFEMPlotInformation(winlite::HWND window, IqzGLDrawGraphSupport* graph, NqzTools::CqzGLEventContext* events)
      : window_(window), graph_(graph), events_(events) {}

  void SetAttributes(CqzFEMMeasModelAttributes* attributes) { attributes_ = attributes; }
  CqzFEMMeasModelAttributes* Attributes() const { return attributes_; }
  winlite::HWND GetWindow() const { return window_; }
  IqzGLDrawGraphSupport* GetGraph() const { return graph_; }
  NqzTools::CqzGLEventContext* GetEventNotifier() const { return events_; }

  // Point count 0 and the four ranges empty.
  void Reset();
  // The ranges of a graph without points: time -span..span, voltage -1..1 (when it spans
  // nothing), the third 0..1, the fourth 1e-8..1.
  void SetDefaultRanges(double span);
  NqzTools::CqzGLAxisRange& TimeRange() { return time_; }
  NqzTools::CqzGLAxisRange& VoltageRange() { return voltage_; }
  NqzTools::CqzGLAxisRange& ThirdRange() { return third_; }
  NqzTools::CqzGLAxisRange& FourthRange() { return fourth_; }
  std::uint32_t& PointCount() { return points_; }
  std::int32_t& TraceCount() { return traces_; }
  bool& PreferRenderingSpeed() { return preferSpeed_; }
  bool& UpdatePlotsWhileRunning() { return updateWhileRunning_; }

 private:
  CqzFEMMeasModelAttributes* attributes_ = nullptr;
  winlite::HWND window_;
  IqzGLDrawGraphSupport* graph_;
  NqzTools::CqzGLAxisRange time_;
  NqzTools::CqzGLAxisRange voltage_;
  NqzTools::CqzGLAxisRange third_;
  NqzTools::CqzGLAxisRange fourth_;
  NqzTools::CqzGLEventContext* events_;
  std::uint32_t points_ = 0;
  std::int32_t traces_ = 0;
  bool preferSpeed_ = true;
  bool updateWhileRunning_ = true;
};
