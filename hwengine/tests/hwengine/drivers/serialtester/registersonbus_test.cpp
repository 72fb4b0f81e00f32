// registersonbus_test.cpp - the serial tester front ends' single-register drivers through the firmware interface
#include <gtest/gtest.h>

#include <vector>

#include "basetypes/dataparcel.h"
#include "serialtestersystem.h"

namespace {

using modulebus::RegisterWrite;
using Writes = std::vector<RegisterWrite>;

DataParcel Word(unsigned long value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}

// The writes to `reg`, each with the pin selected in register 127 before it.
std::vector<std::pair<unsigned long, unsigned long>> PinWrites(const Writes& writes,
                                                               unsigned long reg) {
  std::vector<std::pair<unsigned long, unsigned long>> found;
  unsigned long selected = 0;
  for (const RegisterWrite& write : writes) {
    if (write.reg == 127) selected = write.value;
    if (write.reg == reg) found.emplace_back(selected, write.value);
  }
  return found;
}

class LumiRegistersOnBus : public SerialTesterSystem {};

TEST_F(LumiRegistersOnBus, ACommittedSettingReachesItsRegisterOnItsPin) {
  struct Case {
    const char* property;
    const char* pin;
    unsigned long reg;
    unsigned long value;
    bool generator;
    unsigned long modulePin;  // the connector's pin number on its module
  } const cases[] = {
      {"S2346_LUMI_ERROR_INSERTION_RATE_HW", kGeneratorPin, 311, 5, true, 1},
      {"S2346_LUMI_ERROR_INSERTION_MODE_HW", kGeneratorPin, 310, 2, true, 1},
      {"S2349_AUX_OUT_MODE", "ANA:ANALYZER1 .AUXOUT", 304, 1, false, 3},
  };
  Build(true);
  for (const Case& c : cases) {
    bus.ClearLog();
    ASSERT_EQ(Set(c.property, c.pin, Word(c.value)), 0) << c.property << " " << Collected();
    const Writes writes = c.generator ? generator.Writes() : analyzer.Writes();
    const auto found = PinWrites(writes, c.reg);
    ASSERT_EQ(found.size(), 1u) << c.property;
    EXPECT_EQ(found[0].first, c.modulePin) << c.property << ": the pin is selected first";
    EXPECT_EQ(found[0].second, c.value) << c.property;
    EXPECT_TRUE((c.generator ? analyzer.Writes() : generator.Writes()).empty()) << c.property;
  }
}

TEST_F(LumiRegistersOnBus, TheOfflineSystemKeepsTheSettingAndWritesNothing) {
  Build(false);
  ASSERT_EQ(Set("S2346_LUMI_ERROR_INSERTION_RATE_HW", kGeneratorPin, Word(5)), 0) << Collected();
  DataParcel value;
  ASSERT_EQ(Get("S2346_LUMI_ERROR_INSERTION_RATE_HW", kGeneratorPin, value), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].u(), 5u);
  EXPECT_TRUE(bus.Log().empty());
}

}  // namespace
