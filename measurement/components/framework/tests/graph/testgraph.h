// testgraph.h - a component's graph as the framework's tests and benchmarks need it: a fake
// model with its attributes and a test graph with one named line plot
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gl/gl.h"
#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"
#include "qzframework/qzMeasModelBase.h"

namespace NqzTools::graphtest {

class FakeModel : public CqzMeasModelBase {
 public:
  CqzMeasModelAttributesBase& GetMeasAttributes() override { return attributes; }
  CqzSimpleSubject<std::uint32_t>& GetUpdateListsSubject() override { return updateLists; }
  bool CanShowProperties() override { return canShowProperties; }
  HRESULT ShowProperties() override {
    ++propertiesShown;
    return canShowProperties ? S_OK : E_FAIL;
  }

  CqzMeasModelAttributesBase attributes;
  CqzSimpleSubject<std::uint32_t> updateLists;
  bool canShowProperties = true;
  int propertiesShown = 0;
};

// A line strip through the points, in data coordinates.
class LinePlot : public IqzGLDraw {
 public:
  std::vector<CqzGLVertex2d> points;
  // Called before each drawing, the pick passes' included.
  std::function<void()> beforeDraw;

 protected:
  bool OnDraw() override {
    if (beforeDraw) beforeDraw();
    gldraw::BeginPrimitive(gl::GL_LINE_STRIP);
    for (CqzGLVertex2d& point : points) point.Draw();
    gldraw::EndPrimitive();
    return true;
  }
};

// The pure operations of a component's graph, counting what the tests look at.
class TestGraph : public CqzGLDrawGraphBase {
 public:
  TestGraph(CqzMeasModelBase* model, winlite::HWND window) : CqzGLDrawGraphBase(model, window) {
    menus.SetModel(model);
    menus.SetGraph(this);
    GetPickNames().Bind(plot);
  }
  void UpdateMarkerReadout() override { ++readoutUpdates; }
  std::string GetMarkerText(const Marker* vertical, const Marker* horizontal) override {
    char text[64];
    std::snprintf(text, sizeof text, "y %s x %s", vertical ? "set" : "-", horizontal ? "set" : "-");
    return text;
  }
  CqzGLEventContext& GetEventContext() override { return context; }
  CqzNestablePopupMenu& GetPopupMenu() override { return menus.PopupMenu(); }
  void Invalidate() override { ++invalidates; }
  void Redraw() override { ++redraws; }
  void AddPlotItems(CqzGLDrawList& list) override { list.Append(&plot); }
  // Draws one frame as the window does: from identity matrices, cleared white.
  bool Frame() {
    CqzGLRenderingMode mode;
    CqzGLClearSettings clear(gl::GL_COLOR_BUFFER_BIT, CqzGLColor4d(1, 1, 1, 1), 1);
    mode.Draw();
    clear.Draw();
    const bool drawn = Draw();
    DrawOverlay();
    mode.DrawOverlay();
    return drawn;
  }

  CqzGLEventContext context;
  CqzGLDrawGraphPopupMenus menus;
  LinePlot plot;
  int readoutUpdates = 0;
  int invalidates = 0;
  int redraws = 0;
};

inline void SetRange(CqzGLOrthographicMatrix& ranges, int axis, double minimum, double maximum) {
  CqzGLAxisRange& range = ranges.GetAxis(axis);
  range = CqzGLAxisRange{};
  range.minimum.Include(minimum);
  range.maximum.Include(maximum);
}

}  // namespace NqzTools::graphtest
