// qzGLPixelLine.h - a line strip of many points drawn with only the points that show: a trace
// of 10,000 points across a few hundred pixels draws a few thousand segments
#pragma once

#include <cstddef>

namespace NqzTools {

// Draws a line strip through count points (x, y pairs one after the other) under the current
// matrices and viewport, leaving out points on the pixel of the last point drawn and the inner
// points of a run along one pixel row or column in one direction.
void DrawPixelLineStrip(const double* xy, std::size_t count);

}  // namespace NqzTools
