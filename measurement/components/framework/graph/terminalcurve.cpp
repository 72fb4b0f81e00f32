// terminalcurve.cpp - the GL calls of a terminal's curve and of the rings of its results
#include "gl/gl.h"
#include "qzframework/graph/qzGLTerminalCurve.h"
#include "qzframework/graphics/qzGLColor.h"
#include "qzframework/graphics/qzGLPixelLine.h"
#include "qzframework/graphics/qzGLRings.h"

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
