// patternsearch.cpp - the scans of the pattern and error searches over a segment's states
#include "segments/editor/patternsearch.h"

#include "segments/editor/patternlayout.h"

namespace {

// A scan over an outer and an inner dimension, each ascending or descending, as one index.
struct ScanOrder {
  std::uint64_t outerCount;
  std::uint64_t innerCount;
  bool outerDescending;
  bool innerDescending;
  std::uint64_t Outer(std::uint64_t k) const {
    const std::uint64_t o = k / innerCount;
    return outerDescending ? outerCount - 1 - o : o;
  }
  std::uint64_t Inner(std::uint64_t k) const {
    const std::uint64_t i = k % innerCount;
    return innerDescending ? innerCount - 1 - i : i;
  }
  std::uint64_t IndexOf(std::uint64_t outer, std::uint64_t inner) const {
    return (outerDescending ? outerCount - 1 - outer : outer) * innerCount +
           (innerDescending ? innerCount - 1 - inner : inner);
  }
  std::uint64_t Size() const { return outerCount * innerCount; }
};

// The trace of character j of a digit (or of the whole pattern along a vector) from the
// group's boundary trace: upwards with NORMal, downwards with RVS; -1 outside the segment.
std::int64_t TraceOf(std::uint64_t group, unsigned digitBits, std::uint64_t j, bool reversed,
                     std::uint64_t width) {
  const std::int64_t low = static_cast<std::int64_t>(group * digitBits);
  const std::int64_t trace = reversed ? low + digitBits - 1 - static_cast<std::int64_t>(j)
                                      : low + static_cast<std::int64_t>(j);
  return trace < 0 || trace >= static_cast<std::int64_t>(width) ? -1 : trace;
}

bool Matches(const SearchedPattern& pattern, const PatternSearch& search, std::uint64_t group,
             std::uint64_t vector) {
  const std::string& s = search.expanded;
  const unsigned h = search.digitBits;
  for (std::uint64_t c = 0; c < s.size(); ++c) {
    std::uint64_t v = vector;
    std::int64_t trace = 0;
    if (search.alongTraces) {
      v = vector + c / h;
      trace = TraceOf(group, h, c % h, search.order.reversed, pattern.width);
    } else {
      // One vector: the characters run on from the boundary trace across the groups.
      trace = TraceOf(group, h, 0, search.order.reversed, pattern.width);
      if (trace >= 0) trace = search.order.reversed ? trace - static_cast<std::int64_t>(c)
                                                    : trace + static_cast<std::int64_t>(c);
      if (trace >= static_cast<std::int64_t>(pattern.width)) trace = -1;
    }
    if (trace < 0 || v >= pattern.length) return false;
    const unsigned state = pattern.State(static_cast<std::uint64_t>(trace), v);
    if (state >= pattern.symbols.size() || pattern.symbols[state] != s[c]) return false;
  }
  return true;
}

}  // namespace

unsigned SearchedPattern::State(std::uint64_t trace, std::uint64_t vector) const {
  return GetPackedState(data.data() + trace * rowSize, vector, bits);
}

void FindPatternIn(const SearchedPattern& pattern, const PatternSearch& search,
                   std::int64_t& group, std::int64_t& vector) {
  group = -1;
  vector = -1;
  const std::uint64_t groups = (pattern.width - 1) / search.digitBits + 1;
  const bool backwards = search.order.backwards;
  const bool reversed = search.order.reversed;
  // VECTor: vectors outside, groups inside; TRACe: groups outside, vectors inside. RVS turns
  // the group direction, PREVious every direction.
  const bool groupsDescending = reversed != backwards;
  const ScanOrder scan = search.alongTraces
                             ? ScanOrder{groups, pattern.length, groupsDescending, backwards}
                             : ScanOrder{pattern.length, groups, backwards, groupsDescending};
  std::uint64_t k = 0;
  if (!search.fromStart) {
    const auto g = static_cast<std::uint64_t>(search.group);
    const auto v = static_cast<std::uint64_t>(search.vector);
    k = (search.alongTraces ? scan.IndexOf(g, v) : scan.IndexOf(v, g)) + 1;
  }
  for (; k < scan.Size(); ++k) {
    const std::uint64_t g = search.alongTraces ? scan.Outer(k) : scan.Inner(k);
    const std::uint64_t v = search.alongTraces ? scan.Inner(k) : scan.Outer(k);
    if (Matches(pattern, search, g, v)) {
      group = static_cast<std::int64_t>(g);
      vector = static_cast<std::int64_t>(v);
      return;
    }
  }
}

void FindErrorIn(const SearchedPattern& pattern, const SearchOrder& order, bool fromStart,
                 std::int64_t& trace, std::int64_t& vector) {
  const ScanOrder scan{pattern.length, pattern.width, order.backwards,
                       order.reversed != order.backwards};
  std::uint64_t k = fromStart ? 0
                              : scan.IndexOf(static_cast<std::uint64_t>(vector),
                                             static_cast<std::uint64_t>(trace)) + 1;
  trace = -1;
  vector = -1;
  for (; k < scan.Size(); ++k) {
    if ((pattern.State(scan.Inner(k), scan.Outer(k)) & 1u) == 0) continue;
    trace = static_cast<std::int64_t>(scan.Inner(k));
    vector = static_cast<std::int64_t>(scan.Outer(k));
    return;
  }
}
