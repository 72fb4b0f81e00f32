// regionoutside_test.cpp - the region as another program sees it through its shared-memory file
#include "lanlink/sharedmemory.h"

#include "linkfixture.h"
#include "outsidecheck.h"

#include <cstring>

using namespace lanlink_test;

namespace {

class RegionOutsideTest : public RegionTest {};
class ServedRegionOutsideTest : public ServedDeviceTest {};

}  // namespace

TEST_F(RegionOutsideTest, SystemPythonFindsTheMagicAWellFormedChainAndTheSavedTable) {
  EXPECT_EQ(CheckFromOutside(), "blocks=1 owned=0 slot1=0\n");

  inet_memalloc(100);
  auto* table = static_cast<std::uint32_t*>(inet_memalloc(8));
  table[0] = 4242;
  table[1] = 0x5;
  inet_shMemSavePtr(1, OffsetOf(table));
  inet_memfree(inet_memalloc(3000));
  EXPECT_EQ(CheckFromOutside(), "blocks=4 owned=2 slot1=160\ntable=4242,5\n");

  const_cast<lanlink::BlockHeader&>(HeaderOf(table)).magic = 0;
  EXPECT_EQ(CheckFromOutside(), "malformed block header at 144\n");
}

TEST_F(ServedRegionOutsideTest, SystemPythonFindsTheDriverTableWithTheServedDevice) {
  const std::uint32_t table = inet_shMemGetPtr(1);
  const std::string output = CheckFromOutside();
  EXPECT_NE(output.find("slot1=" + std::to_string(table) + "\n"), std::string::npos) << output;
  EXPECT_NE(output.find("table=" + std::to_string(OffsetOf(device)) + ",1\n"), std::string::npos) << output;
}
