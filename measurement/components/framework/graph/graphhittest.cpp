// graphhittest.cpp - a graph's pick pass in selection mode
#include "qzframework/graph/qzGLGraphHitTest.h"

#include "gl/gl.h"
#include "qzframework/graph/qzGLDrawGraphSupport.h"

using namespace NqzTools;

void CqzGLGraphHitTest::HitTest(std::vector<CqzGLHitRecord>& out, IqzGLEventContext* context) {
  out.clear();
  if (!context) return;
  CqzGLRenderingMode selection;
  selection.mode = gl::GL_SELECT;
  selection.Draw();
  graph_.OnMouseEvent(*context);
  selection.DrawOverlay();
  out = selection.Hits();
}

CqzGLViewPoint CqzGLGraphHitTest::WindowToGraph(int x, int y) { return {double(x), double(windowHeight_ - y)}; }
