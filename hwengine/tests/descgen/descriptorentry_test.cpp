// descriptorentry_test.cpp - the compact notation of descriptor entries and their extras
#include "descriptorentry.h"

#include <gtest/gtest.h>

namespace {

TEST(DescriptorEntry, ReadsNotationAndExtras) {
  DescriptorEntry entry;
  std::vector<std::string> keys;
  std::string reason;
  ASSERT_TRUE(ParseEntry("PERIOD/d/0010 =6 reset=1e-08 hkey=40 hdlr=PropHdlrPeriod", entry, keys,
                         reason))
      << reason;
  EXPECT_EQ(entry.name, "PERIOD");
  EXPECT_EQ(entry.type, 'd');
  EXPECT_EQ(entry.flags, 0x0010u);
  EXPECT_EQ(entry.definition, 6);
  EXPECT_EQ(entry.reset, "1e-08");
  EXPECT_EQ(entry.handlerKey, 40);
  EXPECT_EQ(entry.handlerFactory, "PropHdlrPeriod");
  EXPECT_EQ(entry.Notation(), "PERIOD/d/0010 =6");
}

}  // namespace
