// terminalcurve.cpp - what every terminal's curve does alike: its handlers registered under its
// pick name, its point count in the tooltip, its menu and the GL calls of the curve and rings
#include <cstdio>

#include "gl/gl.h"
#include "qzframework/graph/qzGLPickNames.h"
#include "qzframework/graph/qzGLTerminalCurve.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLPixelLine.h"
#include "qzframework/graphics/qzGLRings.h"
#include "winlite/types.h"

namespace NqzGLTerminalCurve {

namespace {

void Opaque(std::uint32_t colour, double (&rgba)[4]) {
  const NqzTools::CqzGLColor4d packed(colour, true);
  rgba[0] = packed.red;
  rgba[1] = packed.green;
  rgba[2] = packed.blue;
  rgba[3] = 1.0;
}

}  // namespace

void ObserveAll(NqzTools::IqzObserver& observer, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
  for (NqzTools::CqzSubjectBase* subject : subjects) observer.Observe(subject);
}

void Register(NqzTools::IqzGLDraw& item, NqzTools::CqzGLPickNames* names, NqzTools::CqzGLEventContext* events,
              NqzTools::IqzGLEventNotification& toolTip, NqzTools::IqzGLEventNotification& menu) {
  if (names) names->Bind(item);
  if (!events || !item.pickName) return;
  events->AttachItemHandler(item.pickName, &toolTip, NqzTools::kGLToolTipRequest, 0, 0);
  events->AttachItemHandler(item.pickName, &menu, winlite::WM_CONTEXTMENU, 0, 0);
}

void AddPointCount(NqzTools::IqzGLEventContext& event, const std::string& name, int points) {
  if (!event.GetText().empty()) event.AddLine() = "  ";
  char line[512];
  std::snprintf(line, sizeof line, "%s: %d points", name.c_str(), points);
  event.AddLine() = line;
}

void AddMenu(NqzTools::IqzGLEventContext& event, NqzTools::CqzNestablePopupMenu* menu) {
  if (menu) event.GetPopupMenu().AddItem(menu);
}

void DrawCurve(const std::vector<CqzGLPlotVertex>& line, const std::vector<CqzGLPlotVertex>& points,
               std::uint32_t colour, bool withPoints) {
  double rgba[4];
  Opaque(colour, rgba);
  gl::glColor4dv(rgba);
  if (!line.empty()) NqzTools::DrawPixelLineStrip(&line.front().x, line.size());
  if (!withPoints) return;
  gl::glColor4dv(rgba);
  gl::glPointSize(3);
  gl::glBegin(gl::GL_POINTS);
  for (const CqzGLPlotVertex& vertex : points) gl::glVertex2dv(&vertex.x);
  gl::glEnd();
}

void DrawRings(const std::vector<CqzGLPlotVertex>& vertices, std::uint32_t colour, float size) {
  if (vertices.empty()) return;
  double rgba[4];
  Opaque(colour, rgba);
  NqzTools::DrawRings(&vertices.front().x, vertices.size(), rgba, size);
}

}  // namespace NqzGLTerminalCurve
