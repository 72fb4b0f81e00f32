// eyeanalysis_test.cpp - the point index and the iso-level segments over a small point type
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "qzframework/graphics/qzEyeAnalysis.h"

namespace {

using namespace NqzTools;

// A point with the coordinate access, scaling, addition and order the analysis needs: delay,
// threshold, value.
struct Point {
  double delay = 0, threshold = 0, value = 0;
  double operator[](int i) const { return i == 0 ? delay : i == 1 ? threshold : i == 2 ? value : 0; }
  Point operator*(double f) const { return {delay * f, threshold * f, value * f}; }
  Point operator+(const Point& o) const { return {delay + o.delay, threshold + o.threshold, value + o.value}; }
  bool operator<(const Point& o) const {
    if (delay != o.delay) return delay < o.delay;
    if (threshold != o.threshold) return threshold < o.threshold;
    return value < o.value;
  }
};

std::vector<CqzContourSegment<Point>> Segments(std::vector<Point> strip, double level) {
  CqzLevelSegments<Point> segments;
  AddStripSegments(segments, level, strip.begin(), strip.end());
  const auto& list = segments[level];
  return {list.begin(), list.end()};
}

TEST(EyeAnalysis, StripOneThreeTwoAtTwoAndAHalf) {
  const auto segments = Segments({{0, 0, 1}, {1, 0, 3}, {0, 1, 2}}, 2.5);
  ASSERT_EQ(segments.size(), 1u);
  // Edge 1 crossed at f = 0.25 from the second point, edge 3 half-way.
  const Point a = segments[0].first, b = segments[0].second;
  EXPECT_DOUBLE_EQ(a.value, 2.5);
  EXPECT_DOUBLE_EQ(b.value, 2.5);
  EXPECT_DOUBLE_EQ(a.delay, 0.5);  // the half-way point (0.5, 0.5) orders first
  EXPECT_DOUBLE_EQ(a.threshold, 0.5);
  EXPECT_DOUBLE_EQ(b.delay, 0.75);
  EXPECT_DOUBLE_EQ(b.threshold, 0);
}

TEST(EyeAnalysis, LevelsOutsideOrAtTheValuesTable) {
  EXPECT_TRUE(Segments({{0, 0, 1}, {1, 0, 2}, {0, 1, 2.5}}, 2.5).empty());  // all at or below
  EXPECT_TRUE(Segments({{0, 0, 3}, {1, 0, 4}, {0, 1, 5}}, 2.5).empty());    // all above
  const auto degenerate = Segments({{2, 2, 2.5}, {1, 0, 3}, {0, 1, 3}}, 2.5);
  ASSERT_EQ(degenerate.size(), 1u);
  EXPECT_EQ(degenerate[0].first.delay, 2);
  EXPECT_EQ(degenerate[0].second.delay, 2);
  EXPECT_TRUE(Segments({{0, 0, 1}, {1, 0, 3}}, 2).empty());  // no triangle in two points
}

TEST(EyeAnalysis, FourPointsMakeTwoTrianglesSharingAnEnd) {
  const auto segments = Segments({{0, 0, 1}, {0, 1, 3}, {1, 0, 1}, {1, 1, 3}}, 2);
  ASSERT_EQ(segments.size(), 2u);
  // The crossing of the shared edge (P1, P2) ends the first segment and starts the second.
  EXPECT_DOUBLE_EQ(segments[0].second.delay, 0.5);
  EXPECT_DOUBLE_EQ(segments[1].first.delay, 0.5);
  EXPECT_DOUBLE_EQ(segments[1].first.threshold, 0.5);
}

TEST(EyeAnalysis, IndexKeepsTheLaterOfDuplicateKeysAndRefusesAnEndBeyondThePoints) {
  const std::vector<Point> points = {{1, 2, 0}, {3, 2, 0}, {1, 2, 9}};
  CqzPointIndex index;
  IndexPoints(index, points, 0, 3);
  EXPECT_EQ(index.at(2).at(1), 2);
  EXPECT_EQ(index.at(2).at(3), 1);
  EXPECT_EQ(index.size(), 1u);
  try {
    IndexPoints(index, points, 0, 4);
    ADD_FAILURE() << "indexed beyond the points";
  } catch (std::int32_t end) {
    EXPECT_EQ(end, 4);
  }
}

}  // namespace

// The index a point at a time by key, as a reader of the index sees it.
CqzPointIndex IndexedOneByOne(const CqzPointIndex& start, const std::vector<Point>& points, int first) {
  CqzPointIndex index = start;
  for (int i = first; i < int(points.size()); ++i) index[points[i].threshold][points[i].delay] = i;
  return index;
}

TEST(EyeAnalysis, IndexIsTheSameWhateverOrderThePointsComeInAndWhateverItHeld) {
  struct Case {
    const char* order;
    std::vector<Point> points;
    int first;
  };
  const Case cases[] = {
      {"rows and delays rising", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 0},
      {"rows falling", {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}}, 0},
      {"delays falling", {{1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0},
      {"rows revisited", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 0, 5}}, 0},
      {"appended to earlier points", {{5, 5, 0}, {2, 5, 0}, {6, 5, 0}, {1, 9, 0}, {2, 5, 7}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    CqzPointIndex start;
    IndexPoints(start, c.points, 0, c.first);
    CqzPointIndex index = start;
    IndexPoints(index, c.points, c.first, int(c.points.size()));
    EXPECT_EQ(index, IndexedOneByOne(start, c.points, c.first));
    // Made anew over an index of fewer and of more entries than it will hold.
    std::vector<Point> more = c.points;
    for (const Point& point : c.points) more.push_back({point.delay + 0.5, point.threshold + 0.5, 0});
    for (const std::vector<Point>& before : {std::vector<Point>{{7, 7, 0}}, more}) {
      CqzPointIndex reindexed;
      IndexPoints(reindexed, before, 0, int(before.size()));
      ReindexPoints(reindexed, c.points);
      EXPECT_EQ(reindexed, IndexedOneByOne({}, c.points, 0));
    }
  }
}

// Points loaded again over an index of much the same grid: rows that match keep their entries
// (only the positions change), the others are made as from nothing.
TEST(EyeAnalysis, IndexMadeAgainOverTheSameGridNamesTheNewPositions) {
  const std::vector<Point> grid = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
  struct Case {
    const char* change;
    std::vector<Point> points;
  };
  const Case cases[] = {
      {"none", grid},
      {"rows swapped", {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"a point in front", {{9, 9, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"one delay moved", {{0, 0, 0}, {1.5, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"delays falling", {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"a row shorter", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"a row longer", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"a duplicate", {{0, 0, 0}, {1, 0, 0}, {1, 0, 5}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"a row revisited", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {1, 0, 7}, {5, 0, 0}}},
      {"a negative zero delay", {{-0.0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"a negative zero threshold", {{0, -0.0, 0}, {1, -0.0, 0}, {2, -0.0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}},
      {"one point", {{1, 1, 0}}},
      {"no points", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    CqzPointIndex index;
    IndexPoints(index, grid, 0, int(grid.size()));
    ReindexPoints(index, c.points);
    EXPECT_EQ(index, IndexedOneByOne({}, c.points, 0));
    // The keys are the points' own, down to the sign of a zero.
    for (const Point& point : c.points) {
      const auto row = index.find(point.threshold);
      ASSERT_NE(row, index.end());
      EXPECT_EQ(std::signbit(row->first), std::signbit(point.threshold));
      const auto entry = row->second.find(point.delay);
      ASSERT_NE(entry, row->second.end());
      EXPECT_EQ(std::signbit(entry->first), std::signbit(point.delay));
    }
  }
}
