// clientids_test.cpp - client ids of the transport clients
#include "rigtransports/clientids.h"

#include <gtest/gtest.h>

namespace {

DriverHandle* Handle(int n) { return reinterpret_cast<DriverHandle*>(static_cast<std::uintptr_t>(n * 16)); }

TEST(ClientIdsTest, IdsCountUpInTheirTypesRangeAndSkipIdsInUse) {
  TransportIdTable table;
  EXPECT_EQ(table.NextId(kLanServerClient), 1048577);
  EXPECT_EQ(table.AddNext(kSocketClient, Handle(1)), 2097153);
  EXPECT_EQ(table.AddNext(kTelnetClient, Handle(2)), 5242881);
  EXPECT_EQ(table.Find(2097153), Handle(1));
  EXPECT_EQ(table.Find(5242881), Handle(2));
  EXPECT_EQ(table.Find(0), nullptr);
  table.Remove(2097153, Handle(2));  // another client's pair is not touched
  EXPECT_EQ(table.Find(2097153), Handle(1));
  table.Remove(2097153, Handle(1));
  EXPECT_EQ(table.Find(2097153), nullptr);
}

TEST(ClientIdsTest, CounterStartsAgainAtTheBottomOfItsRange) {
  TransportIdTable table;
  const int held = table.AddNext(kUsbClient, Handle(1));  // 4194305 stays in use
  for (int i = 0; i < (1 << 20) - 3; ++i) table.NextId(kUsbClient);
  EXPECT_EQ(table.NextId(kUsbClient), (5 << 20) - 1);
  EXPECT_EQ(table.NextId(kUsbClient), held + 1);  // wraps, skipping the id in use
}

}  // namespace
