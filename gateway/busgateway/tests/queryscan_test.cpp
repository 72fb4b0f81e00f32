// queryscan_test.cpp - which program messages count as queries
#include "busgateway/queryscan.h"

#include <gtest/gtest.h>

#include "basetypes/dstring.h"

namespace {

// Checks that IsQueryMessage finds a question mark in any command of a message, but neither inside
// quotes nor behind a line feed, which ends the message: "*RST\n*IDN?" is no query.
TEST(QueryScanTest, AQuestionTokenBeforeTheEndMakesAQuery) {
  const struct {
    const char* message;
    bool query;
  } cases[] = {
      {"*IDN?", true},
      {":VYR:NOSUCH?", true},
      {":VYR:NOSUCH 1;:VYR:IDN?", true},
      {":VYR:NOSUCH 1", false},
      {":VYR:NOSUCH \"a?\"", false},
      {"", false},
      {"*RST\n*IDN?", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsQueryMessage(Dstring(c.message)), c.query) << c.message;
}

}  // namespace
