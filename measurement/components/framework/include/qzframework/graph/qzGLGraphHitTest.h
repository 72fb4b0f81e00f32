// qzGLGraphHitTest.h - the hit test of a graph's window: the graph's pick pass rendered in GL
// selection mode on the current context
#pragma once

#include "qzframework/graph/qzGLEventContext.h"

class IqzGLDrawGraphSupport;

// Turns window points (origin top left) into GL points with the window's height, and runs the
// graph's OnMouseEvent in selection mode for a hit test. The graph's GL context must be current.
class CqzGLGraphHitTest : public NqzTools::IqzGLDemandHitTest {
 public:
  CqzGLGraphHitTest(IqzGLDrawGraphSupport& graph, int windowHeight) : graph_(graph), windowHeight_(windowHeight) {}

  void HitTest(std::vector<NqzTools::CqzGLHitRecord>& out, NqzTools::IqzGLEventContext* context) override;
  NqzTools::CqzGLViewPoint WindowToGraph(int x, int y) override;

 private:
  IqzGLDrawGraphSupport& graph_;
  int windowHeight_;
};
