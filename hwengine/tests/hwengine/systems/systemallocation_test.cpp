// systemallocation_test.cpp - allocating systems: rules, composition, kinds, limits, linking
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../poolfixture.h"
#include "basetypes/dataparcel.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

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
  ASSERT_EQ(AllocateOf(kClock + kGenerator, "CLK GEN"), 0) << Why();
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

TEST_F(SystemAllocationTest, ShippedDemonstrationSystemAllocates) {
  const std::string demo = VYR_DEMO_DESCRIPTION_DIR;
  ASSERT_EQ(pool.ReadSystemConfiguration((demo + "/").c_str(), kSession, conditions), 0);
  ASSERT_EQ(Allocate("DEMO"), 0) << Why();
  System* system = Allocated("DEMO");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetModuleCount(), 3u);
  EXPECT_EQ(system->GetSystemKind(), 2);
}

TEST_F(SystemAllocationTest, AllocationRulesRefuseBeforeBuilding) {
  struct Case {
    const char* name;
    std::string systems;
    std::string instruments;
    Strings tokens;
  };
  const std::string standAlone = OfflineInstrument("SA", "R2338A");
  const std::string tester = OfflineInstrument("TG", "S2346A", "FE_S2346A_LUMI") +
                             OfflineInstrument("TA", "S2349A", "FE_S2349A_LUMI");
  const Case cases[] = {
      {"S", "SYSTEM S { COMPONENTS { GEN SA } }", kGenerator + standAlone,
       {"FW_SYSTEM_HAS_NO_CLOCK"}},
      {"S", "SYSTEM S { COMPONENTS { } }", "", {"FW_SYSTEM_HAS_NO_CLOCK"}},
      {"S275XA", "SYSTEM S275XA { COMPONENTS { TG GEN } }", tester + kGenerator,
       {"LUMI_PPN__SYSTEM_REQUIREMENTS_NOT_MATCHED"}},
      {"S275XA", "SYSTEM S275XA { COMPONENTS { } }", "",
       {"LUMI_PPN__SYSTEM_REQUIREMENTS_NOT_MATCHED"}},
      {"T", "SYSTEM S { COMPONENTS { SA } }", standAlone, {"FWFW_INVALID_SYSTEM_NAME"}},
      {"S", "", "", {"FWFW_NO_SYSTEM_PRESENT"}},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    ASSERT_EQ(Describe(c.systems, c.instruments), 0) << c.systems;
    EXPECT_EQ(Allocate(c.name), 2) << c.systems;
    EXPECT_EQ(ConditionTokens(), c.tokens) << c.systems;
    EXPECT_EQ(Allocated(c.name), nullptr);
  }
}

TEST_F(SystemAllocationTest, AModuleBelongsToOneAllocatedSystemAtATime) {
  ASSERT_EQ(Describe("SYSTEM A { COMPONENTS { CLK GEN } } SYSTEM B { COMPONENTS { CLK ANA } }",
                     kClock + kGenerator + kAnalyzer),
            0);
  ASSERT_EQ(Allocate("A"), 0);
  EXPECT_EQ(Allocate("A"), 2);
  EXPECT_EQ(Allocate("B"), 2);
  EXPECT_EQ(ConditionTokens(), (Strings{"FWFW_SYSTEM_ALREADY_ALLOCATED", "FW_MODULE_IN_USE"}));
  EXPECT_EQ(conditions[1].message, "The system B shares a module with the allocated system A");
  conditions.length(0);
  ASSERT_EQ(pool.FreeSystem("A", kSession, conditions), 0);
  EXPECT_EQ(Allocate("B"), 0);
  EXPECT_EQ(pool.FreeSystem("A", kSession, conditions), 2);
  EXPECT_EQ(pool.FreeSystem("C", kSession, conditions), 2);
  EXPECT_EQ(ConditionTokens(),
            (Strings{"FWFW_NOT_AN_ALLOCATED_SYSTEM", "FWFW_INVALID_SYSTEM_NAME"}));
}

TEST_F(SystemAllocationTest, CompositionRulesOfClockGroupsAndFrontEnds) {
  struct Case {
    const char* what;
    std::string instruments;
    std::string components;
    Strings tokens;
    std::string firstMessage;
  };
  std::string twelve;
  std::string twelveNames;
  for (int i = 0; i < 12; ++i) {
    twelve += OfflineInstrument("D" + std::to_string(i), "R2318A", "R2316A, R2319A");
    twelveNames += " D" + std::to_string(i);
  }
  const Case cases[] = {
      {"twelve data modules", OfflineInstrument("C", "R2353A") + twelve, "C" + twelveNames,
       {"FWFW_INVALID_CLOCK_DATA_AMOUNT"}, "A clock module R2353A drives at most 11 data "
       "modules, not 12"},
      {"two clock types",
       OfflineInstrument("C1", "R2353A") + OfflineInstrument("C2", "R2357A"), "C1 C2",
       {"FWFW_INVALID_CENTRAL_COMBINATION"},
       "The clock modules R2353A & R2357A cannot work in one system"},
      {"four clock modules",
       OfflineInstrument("C1", "R2350B") + OfflineInstrument("C2", "R2350B") +
           OfflineInstrument("C3", "R2350B") + OfflineInstrument("C4", "R2350B"),
       "C1 C2 C3 C4", {"FWFW_INVALID_CENTRAL_AMOUNT"},
       "A system holds at most 3 clock modules R2350B, not 4"},
      {"data module the clock does not drive",
       kClock + OfflineInstrument("D", "R2311A"), "CLK D",
       {"FWFW_INVALID_CLOCK_DATA_COMBINATION"},
       "A clock module R2350B does not drive the data modules R2311A"},
      {"front end of another module", kClock + OfflineInstrument("D", "R2318A", "R2390A, *"),
       "CLK D", {"FWFW_INVALID_DATA_FE_COMBINATION"},
       "A module R2318A does not support the front ends R2390A"},
      {"too few front ends",
       OfflineInstrument("C", "R2357A") + OfflineInstrument("D", "R2396A", "R2393A, R2393A"),
       "C D", {"FWFW_INVALID_DATA_FE_AMOUNT"},
       "A module R2396A with 2 front ends is not supported"},
      {"empty upper bay of an R2318B", OfflineInstrument("C", "R2357A") +
           OfflineInstrument("D", "R2318B", "*, R2316B"), "C D", {"FWFW_EMPTY_UPPER_FE_BAY"},
       "The upper front-end bay of a module R2318B is empty"},
      {"empty upper bay over an analyzer", kClock + OfflineInstrument("D", "R2318A", "*, R2319A"),
       "CLK D", {"FWFW_EMPTY_UPPER_FE_BAY_18A"}, ""},
      {"empty upper bay over a generator", kClock + OfflineInstrument("D", "R2318A", "*, R2316A"),
       "CLK D", {}, ""},
      {"front-end texts found by their beginning", kClock + kGenerator + kAnalyzer,
       "CLK GEN ANA", {}, ""},
      {"40-gigabit module without data modules",
       OfflineInstrument("C", "R2353A") + OfflineInstrument("F", "R2313A"), "C F",
       {"FWFW_40GFT_INSUFFICIENT_DATA_MODULES"},
       "System S: too few data modules with front ends R2316A for the 40-gigabit module"},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    EXPECT_EQ(AllocateOf(c.instruments, c.components), c.tokens.empty() ? 0 : 2) << c.what;
    EXPECT_EQ(ConditionTokens(), c.tokens) << c.what;
    if (!c.firstMessage.empty() && conditions.length() != 0) {
      EXPECT_EQ(conditions[0].message, c.firstMessage.c_str()) << c.what;
    }
    if (Allocated("S") != nullptr) pool.FreeSystem("S", kSession, conditions);
  }
}

TEST_F(SystemAllocationTest, FortyGigabitModuleWithSixteenFeedingFrontEndsAllocates) {
  std::string instruments = OfflineInstrument("C", "R2353A");
  std::string names = "C";
  for (int i = 0; i < 8; ++i) {
    instruments += OfflineInstrument("D" + std::to_string(i), "R2318A", "R2319A, R2319A");
    names += " D" + std::to_string(i);
  }
  instruments += OfflineInstrument("F", "R2317B");
  ASSERT_EQ(AllocateOf(instruments, names + " F"), 0) << Why();
  EXPECT_EQ(Allocated("S")->GetSystemKind(), 17);
  EXPECT_EQ(Allocated("S")->GetMaxMuxFactor(), 1024u);
}

TEST_F(SystemAllocationTest, NoChecksSwitchSkipsTheCompositionButNotTheUpperBays) {
  setenv("VYRKESSNOCHECKS", "1", 1);
  const ExState mixed =
      AllocateOf(OfflineInstrument("C1", "R2353A") + OfflineInstrument("C2", "R2357A") +
                     OfflineInstrument("D", "R2318A", "R2390A, *"),
                 "C1 C2 D");
  const Strings mixedTokens = ConditionTokens();
  conditions.length(0);
  pool.FreeSystem("S", kSession, conditions);
  conditions.length(0);
  const ExState bay = AllocateOf(kClock + OfflineInstrument("D", "R2318B", "*, R2316B"), "CLK D");
  unsetenv("VYRKESSNOCHECKS");
  EXPECT_EQ(mixed, 0) << ::testing::PrintToString(mixedTokens);
  EXPECT_EQ(bay, 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FWFW_EMPTY_UPPER_FE_BAY"});
}

TEST_F(SystemAllocationTest, ModuleMixGivesMaskKindMultiplexerAndResetValues) {
  struct Case {
    std::string instruments;
    std::string components;
    unsigned mask;
    int kind;
    unsigned long mux;
    double period;  // the reset value of PERIOD
  };
  const std::string r2396a = OfflineInstrument("D", "R2396A", "R2393A, R2393A, R2393A, R2393A");
  const Case cases[] = {
      {OfflineInstrument("C", "R2357A") + r2396a, "C D", 0x0201, 1, 16, 1e-08},
      {kClock + kGenerator, "CLK GEN", 0x0002, 2, 64, 2.5e-9},
      {OfflineInstrument("C", "R2357A") + OfflineInstrument("D", "R2318B", "R2316B, R2319B"),
       "C D", 0x0204, 4, 128, 2.5e-9},
      {OfflineInstrument("C", "R2357A") + OfflineInstrument("D", "R2311A"), "C D", 0x0208, 8,
       256, 1.0046939300411523e-10},
      {OfflineInstrument("C", "R2357A") + OfflineInstrument("D", "R2385A#001", "FE_R2385A, *"),
       "C D", 0x0280, 4, 128, 2.5e-9},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    ASSERT_EQ(AllocateOf(c.instruments, c.components), 0)
        << c.instruments << Why();
    System* system = Allocated("S");
    EXPECT_EQ(system->GetModuleTypeMask(), c.mask) << c.instruments;
    EXPECT_EQ(system->GetSystemKind(), c.kind) << c.instruments;
    EXPECT_EQ(system->GetMaxMuxFactor(), c.mux) << c.instruments;
    const Property* period = system->GetPin(0)->FindPinProperty("PERIOD");
    ASSERT_NE(period, nullptr);
    EXPECT_DOUBLE_EQ(period->ResetValue().d(), c.period) << c.instruments;
    const Property* smux = system->GetPin(0)->FindPinProperty("SMUX");
    ASSERT_NE(smux, nullptr);
    EXPECT_EQ(smux->HighLimit().u(), c.mux);
    EXPECT_EQ(smux->LowLimit().u(), 1u);
    pool.FreeSystem("S", kSession, conditions);
  }
}

TEST_F(SystemAllocationTest, FortyGigabitAndSerialTesterSystemsGetTheirKindByRule) {
  struct Case {
    const char* name;
    std::string instruments;
    std::string components;
    int kind;
    unsigned long mux;
  };
  std::string fortyGig = OfflineInstrument("C", "R2353A");
  std::string fortyGigNames = "C";
  for (int i = 0; i < 8; ++i) {
    fortyGig += OfflineInstrument("D" + std::to_string(i), "R2318A", "R2316A, R2316A");
    fortyGigNames += " D" + std::to_string(i);
  }
  const Case cases[] = {
      {"S", fortyGig + OfflineInstrument("F", "R2313A"), fortyGigNames + " F", 16, 1024},
      {"S", fortyGig + OfflineInstrument("F", "R2313B"), fortyGigNames + " F", 16, 1024},
      {"S275XA",
       OfflineInstrument("TG", "S2346A", "FE_S2346A_LUMI") +
           OfflineInstrument("TA", "S2349A", "FE_S2349A_LUMI"),
       "TG TA", 19, 512},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    ASSERT_EQ(Describe(std::string("SYSTEM ") + c.name + " { COMPONENTS { " + c.components + " } }",
                       c.instruments),
              0);
    ASSERT_EQ(Allocate(c.name), 0) << c.instruments << Why();
    EXPECT_EQ(Allocated(c.name)->GetSystemKind(), c.kind) << c.instruments;
    EXPECT_EQ(Allocated(c.name)->GetMaxMuxFactor(), c.mux) << c.instruments;
    pool.FreeSystem(c.name, kSession, conditions);
  }
}

TEST_F(SystemAllocationTest, StandAloneDataModulesLackTheClockModulesDefinitions) {
  // Allowed without a clock module, but their tables use the clock module's properties.
  EXPECT_EQ(AllocateOf(OfflineInstrument("SA", "R2338A"), "SA"), 2);
  ASSERT_FALSE(ConditionTokens().empty());
  EXPECT_EQ(ConditionTokens().front(), "FW_UNRESOLVED_EXT_REF");
  EXPECT_EQ(Allocated("S"), nullptr);
}

}  // namespace
