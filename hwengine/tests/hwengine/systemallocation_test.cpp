// systemallocation_test.cpp - allocating systems: rules, composition, kinds, limits, linking
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "basetypes/dataparcel.h"
#include "hwengine/descriptionpool.h"
#include "hwengine/instrument.h"
#include "hwengine/moduleinfo.h"
#include "hwengine/pin.h"
#include "hwengine/property.h"
#include "hwengine/system.h"
#include "poolfixture.h"

namespace {

using Strings = std::vector<std::string>;

class SystemAllocationTest : public PoolFixture {
protected:
  // The allocated system of the name, found through the connect lookup.
  System* Allocated(const char* name) {
    System* system = nullptr;
    ConditionList ignored;
    pool.ConnectLookup(name, system, kSession, ignored);
    return system;
  }
  // Describes one system S of the instruments and allocates it.
  ExState AllocateOf(const std::string& instruments, const std::string& components) {
    const ExState read = Describe("SYSTEM S { COMPONENTS { " + components + " } }", instruments);
    if (read != 0) return read;
    return Allocate("S");
  }
};

const std::string kClock = OfflineInstrument("CLK", "R2350B");
const std::string kGenerator = OfflineInstrument("GEN", "R2318A", "R2316A, R2316A");
const std::string kAnalyzer = OfflineInstrument("ANA", "R2318A", "R2319A, *");

TEST_F(SystemAllocationTest, OfflineClockAndDataModuleAllocateAndLink) {
  ASSERT_EQ(AllocateOf(kClock + kGenerator, "CLK GEN"), 0) << ::testing::PrintToString(ConditionTokens());
  System* system = Allocated("S");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetModuleCount(), 2u);
  // The clock module's eight connectors, then the generator's two groups of two pins.
  ASSERT_EQ(system->GetPinCount(), 12u);
  EXPECT_EQ(system->GetPin(0)->GetFullName(), "CLK:MCLK");
  EXPECT_EQ(system->GetPin(8)->GetFullName(), "GEN:GENERATOR1 Q");
  EXPECT_EQ(system->FindPinBySystemName("GEN:GENERATOR2 ~Q"), system->GetPin(11));
  // The data module's PERIOD is the clock module's: the external link was resolved.
  Property* period = system->GetPin(8)->FindPinProperty("PERIOD");
  ASSERT_NE(period, nullptr);
  EXPECT_EQ(period, system->GetPin(0)->FindPinProperty("PERIOD"));
  EXPECT_EQ(system->GetModuleTypeMask(), 0x0002u);
  EXPECT_EQ(system->GetSystemKind(), 2);
  EXPECT_EQ(system->GetMaxMuxFactor(), 64u);
  // Kind 2 resets the period to 2.5 ns, and every property was reset after linking.
  EXPECT_DOUBLE_EQ(period->ResetValue().d(), 2.5e-9);
  EXPECT_DOUBLE_EQ(period->NewValue().d(), 2.5e-9);
  EXPECT_EQ(period->GetValueState(), kStateReset);
}

}  // namespace
