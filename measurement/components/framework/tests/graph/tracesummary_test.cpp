// tracesummary_test.cpp - the left title's trace and point counts, singular only for one
#include <gtest/gtest.h>

#include "qzframework/graph/qzGLTraceSummary.h"

namespace {

TEST(TraceSummaryTest, NounsAreSingularOnlyForACountOfOne) {
  const struct {
    long long traces, points;
    const char* text;
  } cases[] = {
      {1, 1, "1 Trace: 1 Point"},
      {0, 0, "0 Traces: 0 Points"},
      {1, 0, "1 Trace: 0 Points"},
      {2, 1, "2 Traces: 1 Point"},
      {2, 40, "2 Traces: 40 Points"},
      {4294967295LL, 4294967295LL, "4294967295 Traces: 4294967295 Points"},
  };
  for (const auto& c : cases) EXPECT_EQ(QzTraceSummary(c.traces, c.points), c.text) << c.traces << ", " << c.points;
}

}  // namespace
