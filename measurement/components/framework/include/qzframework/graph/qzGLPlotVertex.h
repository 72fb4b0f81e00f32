// qzGLPlotVertex.h - a vertex of a component graph's curves and marks in plot coordinates
#pragma once

// The quantity across (x) and the mapped BER or other value up (y), laid out as an x, y pair
// for the line, point and ring calls.
struct CqzGLPlotVertex {
  double x = 0;
  double y = 0;
};
static_assert(sizeof(CqzGLPlotVertex) == 2 * sizeof(double), "vertices are x, y pairs");
