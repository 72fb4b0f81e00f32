// descriptionpool_test.cpp - the description pool's records and the system descriptions
#include "hwengine/descriptions/descriptionpool.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/descriptions/systemdescription.h"

namespace {

using Strings = std::vector<std::string>;

SystemDescription* MakeSystem(const char* name, std::initializer_list<const char*> components) {
  auto* system = new SystemDescription(name);
  for (const char* component : components) system->AddComponent(component);
  return system;
}

class DescriptionPoolTest : public ::testing::Test {
protected:
  DescriptionPoolTest() {
    for (const char* name : {"CLK1", "GEN1", "ANA1"}) pool.AddInstrument(new Instrument(name));
    pool.AddSystem(MakeSystem("SYS1", {"CLK1", "GEN1", "MISSING", "ANA1"}));
    pool.AddSystem(MakeSystem("SYS2", {"ANA1"}));
    pool.AddSystem(MakeSystem("SYS1", {"ANA1"}));  // a later system of the same name is never found
  }

  DescriptionPool pool;
};

TEST_F(DescriptionPoolTest, ComponentsAreFoundByPositionInTheFirstSystemOfTheName) {
  struct Case {
    const char* system;
    unsigned long index;
    const char* name;
    bool found;
  };
  const Case cases[] = {{"SYS1", 0, "CLK1", true},  {"SYS1", 1, "GEN1", true},
                        {"SYS1", 2, "MISSING", false}, {"SYS1", 3, "ANA1", true},
                        {"SYS1", 4, "", false},     {"SYS2", 0, "ANA1", true},
                        {"NONE", 0, "", false},     {"sys1", 0, "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(pool.GetComponentName(c.system, c.index), c.name) << c.system << c.index;
    Instrument* instrument = pool.FindComponent(c.system, c.index);
    EXPECT_EQ(instrument != nullptr, c.found) << c.system << c.index;
    if (instrument) {
      EXPECT_EQ(instrument->GetName(), c.name);
    }
  }
}

TEST_F(DescriptionPoolTest, AListingOfASystemEndsAtAnUndescribedComponent) {
  Strings listed;
  for (unsigned long i = 0; Instrument* instrument = pool.FindComponent("SYS1", i); ++i)
    listed.push_back(instrument->GetName().c_str());
  EXPECT_EQ(listed, (Strings{"CLK1", "GEN1"}));
}

TEST_F(DescriptionPoolTest, RecordsAreListedInTheOrderAdded) {
  EXPECT_EQ(pool.GetSystemName(0), "SYS1");
  EXPECT_EQ(pool.GetSystemName(1), "SYS2");
  EXPECT_EQ(pool.GetSystemName(3), "");
  EXPECT_EQ(pool.GetInstrumentCount(), 3u);
  EXPECT_EQ(pool.GetInstrument(2)->GetName(), "ANA1");
  EXPECT_EQ(pool.GetInstrument(3), nullptr);
  EXPECT_EQ(pool.FindInstrument("GEN1"), pool.GetInstrument(1));
  EXPECT_EQ(pool.FindInstrument("gen1"), nullptr);
}

TEST_F(DescriptionPoolTest, ClearForgetsEveryRecord) {
  pool.Clear();
  EXPECT_EQ(pool.FindComponent("SYS1", 0), nullptr);
  EXPECT_EQ(pool.GetComponentName("SYS1", 0), "");
  EXPECT_EQ(pool.GetSystemName(0), "");
  EXPECT_EQ(pool.FindInstrument("CLK1"), nullptr);
  EXPECT_EQ(pool.GetInstrumentCount(), 0u);
  pool.AddInstrument(new Instrument("NEW"));
  EXPECT_NE(pool.FindInstrument("NEW"), nullptr);
}

TEST(SystemDescriptionTest, ComponentsInOrderAndEmptyBeyondTheEnd) {
  SystemDescription system(nullptr);
  EXPECT_EQ(system.GetName(), "");
  system.AddComponent("A");
  system.AddComponent("B");
  EXPECT_EQ(system.GetNumComponents(), 2u);
  EXPECT_EQ(system.GetComponent(1), "B");
  EXPECT_EQ(system.GetComponent(2), "");

  SystemDescription copy("COPY");
  copy = system;
  system.ClearComponents();
  EXPECT_EQ(system.GetNumComponents(), 0u);
  EXPECT_EQ(copy.GetComponent(0), "A") << "assignment copies the names";
}

TEST(SystemDescriptionTest, EveryLaterRepetitionOfAComponentIsReported) {
  struct Case {
    std::initializer_list<const char*> components;
    ExState result;
    size_t reports;
  };
  const Case cases[] = {{{"A", "B", "C"}, 0, 0},
                        {{"A", "B", "A"}, 2, 1},
                        {{"A", "A", "A", "B", "B"}, 2, 3},
                        {{}, 0, 0}};
  for (const Case& c : cases) {
    SystemDescription* system = MakeSystem("SYS", c.components);
    ConditionList conditions;
    EXPECT_EQ(system->CheckComponents(conditions), c.result);
    EXPECT_EQ(Tokens(conditions), Strings(c.reports, "FW_COMPONENT_MORE_THAN_ONCE"));
    delete system;
  }
}

// Two threads look the system's components up at once, as the serial tester's fetch thread and a
// command's thread do: each finds every component, and the names they read stay whole.
TEST_F(DescriptionPoolTest, ComponentsAreFoundFromTwoThreadsAtOnce) {
  const auto lookUp = [this](int& found) {
    for (int round = 0; round < 20000; ++round)
      for (unsigned long index = 0; index < 4; ++index)
        if (pool.FindComponent("SYS1", index) != nullptr) ++found;
  };
  int first = 0, second = 0;
  std::thread other([&] { lookUp(second); });
  lookUp(first);
  other.join();
  EXPECT_EQ(first, 3 * 20000);
  EXPECT_EQ(second, 3 * 20000);
  EXPECT_EQ(pool.GetComponentName("SYS1", 1), "GEN1");
}

}  // namespace
