// qzEyeAnalysis.h - helpers of the eye analysis over its point type: the index of points by
// threshold and delay, and the segments of iso-level lines through strips of points
#pragma once

#include <bit>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

namespace NqzTools {

// The point type P gives p[0] the delay, p[1] the threshold, p[2] the value on which levels are
// traced; p * f scales, p + q adds, p < q orders (by delay, threshold, then value).

// threshold -> delay -> position in the point vector.
using CqzPointIndex = std::map<double, std::map<double, int>>;

// Enters the points first .. end - 1; a later point of the same threshold and delay replaces the
// earlier. Throws end (a 32-bit integer) when it lies beyond the points.
template <class P>
void IndexPoints(CqzPointIndex& index, const std::vector<P>& points, int first, int end) {
  if (end < 0 || std::size_t(end) > points.size()) throw std::int32_t(end);
  // Points mostly come row by row with rising delays: each goes after every point before it in
  // its row, and a new row after every row, which the end hints say so that neither map is
  // searched. A wrong hint only costs the search.
  auto row = index.end();
  for (int i = first < 0 ? 0 : first; i < end; ++i) {
    const P& point = points[std::size_t(i)];
    const double threshold = point[1];
    if (row == index.end() || !(row->first == threshold)) row = index.try_emplace(index.end(), threshold);
    row->second.insert_or_assign(row->second.end(), point[0], i);
  }
}

namespace detail {

// Equal as keys and in every bit (so neither NaN nor a zero of the other sign passes).
inline bool SameKey(double a, double b) { return a == b && std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Keeps old's row of the points first .. end - 1 (all of one threshold, above every row of index)
// when its delays are theirs in order: only the positions change, and the row moves whole. False,
// with index unchanged, otherwise.
template <class P>
bool KeepOldRow(CqzPointIndex& index, CqzPointIndex& old, const std::vector<P>& points, int first, int end) {
  const double threshold = points[std::size_t(first)][1];
  if (!index.empty() && !(index.rbegin()->first < threshold)) return false;
  const auto row = old.find(threshold);
  if (row == old.end() || !SameKey(row->first, threshold) || row->second.size() != std::size_t(end - first))
    return false;
  // Positions are set as the delays are compared: a row given up is only a source of entries
  // whose keys and positions are set anew.
  int i = first;
  for (auto& entry : row->second) {
    if (!SameKey(entry.first, points[std::size_t(i)][0])) return false;
    entry.second = i++;
  }
  index.insert(index.end(), old.extract(row));
  return true;
}

// Enters the points first .. end - 1 as IndexPoints does, each into an entry taken from old
// while old has any.
template <class P>
void EnterReusingOld(CqzPointIndex& index, CqzPointIndex& old, const std::vector<P>& points, int first, int end) {
  auto row = index.end();
  for (int i = first; i < end; ++i) {
    while (!old.empty() && old.begin()->second.empty()) old.erase(old.begin());
    if (old.empty()) return IndexPoints(index, points, i, end);
    const P& point = points[std::size_t(i)];
    const double threshold = point[1];
    if (row == index.end() || !(row->first == threshold)) row = index.try_emplace(index.end(), threshold);
    std::map<double, int>& source = old.begin()->second;
    auto entry = source.extract(source.begin());
    entry.key() = point[0];
    entry.mapped() = i;
    // A repeated delay keeps its entry, which names the later point; the spare one goes.
    row->second.insert(row->second.end(), std::move(entry))->second = i;
  }
}

}  // namespace detail

// Replaces the index with that of all the points, as clearing it and entering them would. The
// old index's entries are taken over for the new one, instead of each being freed and made
// again; a row of points whose delays the old row of their threshold held, in the same order
// (points loaded again over the same grid), keeps that row whole.
template <class P>
void ReindexPoints(CqzPointIndex& index, const std::vector<P>& points) {
  CqzPointIndex old;
  old.swap(index);
  const int count = int(points.size());
  for (int first = 0; first < count;) {
    int end = first + 1;
    while (end < count && points[std::size_t(end)][1] == points[std::size_t(first)][1]) ++end;
    if (!detail::KeepOldRow(index, old, points, first, end)) detail::EnterReusingOld(index, old, points, first, end);
    first = end;
  }
}

// Two crossings of a level, the smaller point first.
template <class P>
struct CqzContourSegment {
  P first;
  P second;
};

// level -> segments in the order they were found.
template <class P>
using CqzLevelSegments = std::map<double, std::list<CqzContourSegment<P>>>;

// Whether the level crosses the edge X-Y (a value at the level counts as below it) and where,
// by linear interpolation; crossing is left alone when it does not.
template <class P>
bool FindEdgeCrossing(double level, const P& x, const P& y, P& crossing) {
  const double vx = x[2], vy = y[2];
  if ((vx <= level) == (vy <= level)) return false;
  const double f = (level - vy) / (vx - vy);
  crossing = x * f + y * (1 - f);
  return true;
}

// The segment of one triangle from its crossed edges, taken in pairs (1, 2), (1, 3), (2, 3).
template <class P>
void AddTriangleSegments(std::list<CqzContourSegment<P>>& segments, bool crossed1, const P& crossing1,
                         bool crossed2, const P& crossing2, bool crossed3, const P& crossing3) {
  const auto add = [&segments](const P& a, const P& b) {
    if (b < a) segments.push_back({b, a});
    else segments.push_back({a, b});
  };
  if (crossed1 && crossed2) add(crossing1, crossing2);
  if (crossed1 && crossed3) add(crossing1, crossing3);
  if (crossed2 && crossed3) add(crossing2, crossing3);
}

// The segments of one level through a strip [first, last) whose consecutive triples are
// triangles; each shared edge's crossing is computed once.
template <class P, class It>
void AddStripSegments(CqzLevelSegments<P>& segments, double level, It first, It last) {
  std::vector<P> strip(first, last);
  if (strip.size() < 3) return;
  auto& list = segments[level];
  P shared{};
  bool sharedCrossed = FindEdgeCrossing(level, strip[0], strip[1], shared);
  for (std::size_t k = 1; k + 1 < strip.size(); ++k) {
    P crossing2{}, crossing3{};
    const bool crossed2 = FindEdgeCrossing(level, strip[k - 1], strip[k + 1], crossing2);
    const bool crossed3 = FindEdgeCrossing(level, strip[k], strip[k + 1], crossing3);
    AddTriangleSegments(list, sharedCrossed, shared, crossed2, crossing2, crossed3, crossing3);
    sharedCrossed = crossed3;
    shared = crossing3;
  }
}

}  // namespace NqzTools
