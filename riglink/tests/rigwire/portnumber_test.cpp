// portnumber_test.cpp - the accepted port numbers 1 to 65534
#include "rigwire/portnumber.h"

#include <gtest/gtest.h>

namespace {

TEST(PortNumberTest, AcceptsOneTo65534) {
  struct Case {
    const char* text;
    bool valid;
    unsigned short port;
  } cases[] = {
      {"2203", true, 2203}, {"1", true, 1},       {"65534", true, 65534}, {" 5000 ", true, 5000},
      {"65535", false, 0},  {"0", false, 0},      {"-1", false, 0},       {"abc", false, 0},
      {"", false, 0},       {"22x", false, 0},    {"000010", true, 10},   {"99999999", false, 0},
  };
  for (const Case& c : cases) {
    unsigned short port = 0;
    EXPECT_EQ(rigwire::ParsePortNumber(c.text, port), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(port, c.port) << c.text;
    }
  }
}

}  // namespace
