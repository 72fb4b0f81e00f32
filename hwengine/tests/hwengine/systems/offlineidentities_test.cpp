// offlineidentities_test.cpp - offline front ends take the identity rows of their type's line
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "basetypes/dataparcel.h"
#include "../drivers/demoonbus.h"

namespace {

// The clock module and one R2318A on the simulated module bus, one R2318A with identified
// front ends and one R2318B whose generator front end the table has no line for, both offline.
class OfflineIdentities : public DemoOnBus {
protected:
  void SetUp() override {
    // One clock group of both module generations: the composition rules stay out.
    setenv("VYRKESSNOCHECKS", "1", 1);
    BuildDescribed(
        "SYSTEM DEMO { COMPONENTS { CLK1 ONL1 OFF1 OFFB } }\n",
        "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
        "INSTRUMENT ONL1 = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 2 } }\n"
        "INSTRUMENT OFF1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2319A } } }\n"
        "INSTRUMENT OFFB = R2318B { CONNECT offline { FRONTENDS_offline = { R2316B, R2319B } } }\n",
        nullptr);
    unsetenv("VYRKESSNOCHECKS");
  }

  // The property's value at the pin as text; "?" when it cannot be read.
  std::string Read(const char* property, const std::string& pin) {
    DataParcel value;
    if (firmware.GetProperty(property, pin.c_str(), value, 0, session) != 0 ||
        value.length() != 1)
      return "?";
    if (value[0].ValueType() == DIuintT) return std::to_string(value[0].u());
    return value[0].ValueType() == DIstringT ? std::string(value[0].s().c_str()) : "?";
  }
};

TEST_F(OfflineIdentities, EachPinOfAnOfflineFrontEndReadsItsTypesLine) {
  const struct {
    const char* pin;
    const char* product;
    const char* connectionType;
    const char* firstPin;
  } cases[] = {
      {"OFF1:GENERATOR1 Q", "R2316A", "2", "1"},
      {"OFF1:GENERATOR1 ~Q", "R2316A", "2", "0"},
      {"OFF1:ANALYZER1 IN", "R2319A", "1", "1"},
      {"OFF1:ANALYZER1 ~IN", "R2319A", "1", "0"},
      {"OFFB:ANALYZER1 IN", "R2319B", "1", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read("PRODNO", c.pin), c.product) << c.pin;
    EXPECT_EQ(Read("KIND", c.pin), c.product) << c.pin;
    EXPECT_EQ(Read("CONNTYPE", c.pin), c.connectionType) << c.pin;
    EXPECT_EQ(Read("NR_OF_CONNECTORS", c.pin), "1") << c.pin;
    EXPECT_EQ(Read("FIRST_PIN", c.pin), c.firstPin) << c.pin;
    EXPECT_EQ(Read("TERMINAL", c.pin), "") << c.pin;
  }
}

// A module on the bus answers its front ends itself, and a type without a line keeps the
// front-end table's reset values.
TEST_F(OfflineIdentities, ModulesOnTheBusAndTypesWithoutALineKeepTheTables) {
  for (const char* pin : {"ONL1:GENERATOR1 Q", "ONL1:ANALYZER1 IN", "OFFB:GENERATOR1 Q",
                          "OFFB:GENERATOR1 ~Q"}) {
    EXPECT_EQ(Read("PRODNO", pin), "") << pin;
    EXPECT_EQ(Read("CONNTYPE", pin), "0") << pin;
    EXPECT_EQ(Read("FIRST_PIN", pin), "0") << pin;
  }
}

}  // namespace
