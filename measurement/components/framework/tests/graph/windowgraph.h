// windowgraph.h - the test graph as a graph window makes it through its model's graph factory:
// taking its events from the window's context and recording its layouts and frames
#pragma once

#include <functional>
#include <vector>

#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "testgraph.h"

namespace NqzTools::graphtest {

struct GraphLayout {
  int x, y, width, height, dpiX, dpiY;
};

// The test graph taking its events from the window's context, recording its layouts and frames.
class WindowGraph : public TestGraph {
 public:
  WindowGraph(CqzMeasModelBase* model, winlite::HWND window, CqzGLEventContext* events)
      : TestGraph(model, window), events_(events) {
    SetRange(GetDataRanges(), 0, 0, 10);
    SetRange(GetDataRanges(), 1, 0, 10);
    plot.points = {CqzGLVertex2d(0, 0), CqzGLVertex2d(10, 10)};
  }
  CqzGLEventContext& GetEventContext() override { return *events_; }
  void OnResize(int x, int y, int width, int height, int dpiX, int dpiY) override {
    layouts.push_back({x, y, width, height, dpiX, dpiY});
  }
  bool OnDraw() override {
    ++frames;
    if (duringFrame) duringFrame();
    return TestGraph::OnDraw();
  }

  std::vector<GraphLayout> layouts;
  int frames = 0;
  std::function<void()> duringFrame;

 private:
  CqzGLEventContext* events_;
};

class WindowModel : public FakeModel, public IqzGLDrawGraphSupportFactory {
 public:
  IqzGLDrawGraphSupportFactory* GetGraphFactory() override { return this; }
  IqzGLDrawGraphSupport* CreateGraph(CqzMeasModelBase* model, winlite::HWND window, CqzGLEventContext* events) override {
    graph = new WindowGraph(model, window, events);
    return graph;
  }
  WindowGraph* graph = nullptr;
};

}  // namespace NqzTools::graphtest
