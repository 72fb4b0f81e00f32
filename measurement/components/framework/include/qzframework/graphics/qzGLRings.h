// qzGLRings.h - marks drawn as rings: points of a size in a colour, then smaller points in the
// clear colour over them, which leaves hollow rings on whatever lies beneath
#pragma once

#include <cstddef>

namespace NqzTools {

// count points (x, y pairs one after the other) of the given size in rgba, then of size 3 in
// the OpenGL clear colour.
void DrawRings(const double* xy, std::size_t count, const double (&rgba)[4], float size);

}  // namespace NqzTools
