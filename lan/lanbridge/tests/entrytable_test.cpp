// entrytable_test.cpp - the entry table and driver record the library gets, and opens that are
// refused before anything is touched
#include "bridgefixture.h"

#include <cstring>
#include <tuple>

namespace lanbridge_test {
namespace {

TEST(EntryTableTest, FillsEveryOperationAndTheDriverRecord) {
  QxinstEntryTable table{};
  QxinstDriverInfo info{};
  info.offeredText = "offered";
  qxinst_getentry(&table, nullptr, &info);
  EXPECT_STREQ(info.name, "Internal Instrument Driver");
  EXPECT_EQ(info.one, 1);
  EXPECT_STREQ(info.text, "offered");
  EXPECT_EQ(table.notProvided1, nullptr);
  EXPECT_EQ(table.notProvided2, nullptr);
  for (const bool provided :
       {table.open != nullptr, table.close != nullptr, table.write != nullptr, table.read != nullptr,
        table.control != nullptr, table.lock != nullptr, table.unlock != nullptr,
        table.installServiceRequest != nullptr, table.installInterrupt != nullptr, table.enable != nullptr,
        table.takeServices != nullptr, table.nothing != nullptr}) {
    EXPECT_TRUE(provided);
  }
  EXPECT_EQ(table.nothing(), 0);
  std::strcpy(info.text, "kept");
  qxinst_getentry(&table, nullptr, &info);
  EXPECT_STREQ(info.text, "kept");
}

using OpenCase = std::tuple<int, int, int>;  // primary, secondary, status
class OpenParametersTest : public BridgeTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenParametersTest, AreRefusedBeforeTheInstrumentIsLookedFor) {
  const auto [primary, secondary, status] = GetParam();
  void* session = nullptr;
  // No server runs: an open that got as far as the instrument would fail otherwise.
  EXPECT_EQ(Open("inst0", primary, &session, secondary), status);
  EXPECT_EQ(session, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenParametersTest,
                         ::testing::Values(OpenCase{-2, -1, 22}, OpenCase{-3, -1, 21}, OpenCase{0, 0, 21},
                                           OpenCase{-2, 5, 21}));

}  // namespace
}  // namespace lanbridge_test
