// qzEyeStrips.h - triangle strips through the rows of an eye point index, the input of the
// iso-level tracing in qzEyeAnalysis.h
#pragma once

#include <list>
#include <utility>
#include <vector>

#include "qzframework/graphics/qzEyeAnalysis.h"

namespace NqzTools {

// One strip per pair of neighbouring threshold rows (the lower row holding at least two points):
// point positions whose consecutive triples are the triangles between the two rows, zipped by
// the delays of each row's next two points. Triangles that repeat a point are degenerate.
std::vector<std::vector<int>> BuildTriangleStrips(const CqzPointIndex& index);

// The segments of every strip of more than two points at one level, in strip order; nothing
// when there are fewer than three strips.
template <class P>
std::list<CqzContourSegment<P>> TraceLevel(const std::vector<P>& points, const CqzPointIndex& index, double level) {
  CqzLevelSegments<P> segments;
  const std::vector<std::vector<int>> strips = BuildTriangleStrips(index);
  if (strips.size() < 3) return {};
  std::vector<P> strip;
  for (const std::vector<int>& positions : strips) {
    if (positions.size() < 3) continue;
    strip.clear();
    for (int position : positions) strip.push_back(points[std::size_t(position)]);
    AddStripSegments(segments, level, strip.begin(), strip.end());
  }
  auto found = segments.find(level);
  return found == segments.end() ? std::list<CqzContourSegment<P>>{} : std::move(found->second);
}

}  // namespace NqzTools
