// qzGLPlotInformation.h - what a component's graph keeps beside its drawing: the attributes it
// reads, the window and event context it was made for, the counts of plotted points and traces
// and two drawing flags; a component adds its value ranges
#pragma once

#include <cstdint>

#include "winlite/types.h"

class IqzGLDrawGraphSupport;
namespace NqzTools {
class CqzGLEventContext;
}  // namespace NqzTools

template <class Attributes>
class CqzGLPlotInformation {
 public:
  CqzGLPlotInformation(winlite::HWND window, IqzGLDrawGraphSupport* graph, NqzTools::CqzGLEventContext* events)
      : window_(window), graph_(graph), events_(events) {}

  void SetAttributes(Attributes* attributes) { attributes_ = attributes; }
  Attributes* GetAttributes() const { return attributes_; }
  winlite::HWND GetWindow() const { return window_; }
  IqzGLDrawGraphSupport* GetGraph() const { return graph_; }
  NqzTools::CqzGLEventContext* GetEventNotifier() const { return events_; }
  std::uint32_t& PointCount() { return points_; }
  std::int32_t& TraceCount() { return traces_; }
  bool& PreferRenderingSpeed() { return preferSpeed_; }
  bool& UpdatePlotsWhileRunning() { return updateWhileRunning_; }

 private:
  Attributes* attributes_ = nullptr;
  winlite::HWND window_;
  IqzGLDrawGraphSupport* graph_;
  NqzTools::CqzGLEventContext* events_;
  std::uint32_t points_ = 0;
  std::int32_t traces_ = 0;
  bool preferSpeed_ = true;
  bool updateWhileRunning_ = true;
};
