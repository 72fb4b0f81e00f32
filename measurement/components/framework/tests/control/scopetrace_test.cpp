// scopetrace_test.cpp - a traced scope moves the logger's indentation in by two and back,
// within 0..30, and does nothing without a logger
#include <gtest/gtest.h>

#include "qzcommon/qzLogger.h"
#include "qzframework/qzTrace.h"

namespace {

TEST(CqzTraceTest, IndentsTheScopeByTwoWithinTheLoggersBounds) {
  struct Case {
    int before;
    int inside;
    int after;
  };
  for (const Case& c : {Case{0, 2, 0}, Case{4, 6, 4}, Case{29, 30, 28}}) {
    CqzLogger logger("CqzTraceTest");
    logger.SetIndent(c.before);
    {
      CqzTrace scope(&logger, "Scope", 8);
      EXPECT_EQ(logger.GetIndent(), c.inside) << c.before;
    }
    EXPECT_EQ(logger.GetIndent(), c.after) << c.before;
  }
  CqzTrace nothing(nullptr, "Scope", 8);
}

}  // namespace
