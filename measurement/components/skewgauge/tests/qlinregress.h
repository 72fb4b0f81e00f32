// qlinregress.h - scipy's linregress run on an analysis' Q points of each eye edge, written out at
// full precision: the same slope, intercept and correlation as the edge's line fit
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "skewgauge/qzDUTTimingAnalysis.h"
#include "testfiles.h"

inline std::string QPointLines(const zQFactorDataSet& points) {
  std::string text;
  char line[80];
  for (const QFactorDataPoint& p : points) {
    std::snprintf(line, sizeof line, "%.17g %.17g\n", p.x, p.q);
    text += line;
  }
  return text;
}

inline void ExpectLinregressFitsTheSameEdgeLines(const CqzDUTTimingAnalysis& analysis) {
  TempFolder folder;
  const std::string script = folder.File("fit.py");
  WriteWholeFile(script, R"(import sys, numpy, scipy.stats
points = numpy.loadtxt(sys.argv[1], ndmin=2)
fit = scipy.stats.linregress(points[:, 0], points[:, 1])
print(repr(fit.slope), repr(fit.intercept), repr(abs(fit.rvalue)))
)");
  const struct {
    const char* name;
    const zQFactorDataSet& points;
    const CqzLineFit& fit;
  } edges[] = {{"left", analysis.LeftQPoints(), analysis.LeftFit()},
               {"right", analysis.RightQPoints(), analysis.RightFit()}};
  for (const auto& edge : edges) {
    SCOPED_TRACE(edge.name);
    ASSERT_GE(edge.points.size(), 2u);
    const std::string data = folder.File(std::string(edge.name) + ".txt");
    WriteWholeFile(data, QPointLines(edge.points));
    std::istringstream answer(RunCommand("/usr/bin/python3 " + script + " " + data));
    double slope = NAN, intercept = NAN, r = NAN;
    answer >> slope >> intercept >> r;
    EXPECT_NEAR(slope, edge.fit.slope, 1e-9 * std::fabs(slope));
    EXPECT_NEAR(intercept, edge.fit.intercept, 1e-9 * std::fabs(intercept));
    EXPECT_NEAR(r, edge.fit.correlation, 1e-9 * r);
    EXPECT_EQ(edge.fit.numPoints, double(edge.points.size()));
  }
}
