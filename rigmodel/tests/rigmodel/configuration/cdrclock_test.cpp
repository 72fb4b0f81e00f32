// cdrclock_test.cpp - clock measurement while a clock and data recovery feeds the system clock
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../frontendfixture.h"

namespace {

using Strings = std::vector<std::string>;

// An instrument application behind _T on a system of a clock module, an R2317A recovery
// module that feeds the system clock from its first connector, and an analyzer.
class CdrClockTest : public FrontEndFixture {
protected:
  void SetUp() override {
    StartSystem("CLK SW A1",
                "INSTRUMENT CLK = R2350B { CONNECT offline { } }\n"
                "INSTRUMENT SW = R2317A { CONNECT offline { } }\n"
                "INSTRUMENT A1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A } } }\n");
    configuration.SetFrontEnds("", "0102001");
  }
};

TEST_F(CdrClockTest, MeasuringThroughTheExternalInputNeedsTheRecoveryClockInput) {
  ASSERT_EQ(Call(":_T:SGEN:GLOB:TRIG?"), 0);
  const std::string source = response;
  ASSERT_EQ(Call(":_T:DIAG:PROP:UNS \"EXT_CLOCK_INPUT\",\"0102001\",0"), 0) << testing::PrintToString(Errors());
  EXPECT_EQ(Call(":_T:SGEN:GLOB:TRIG:CLOC:MEAS ONCE"), 1);
  EXPECT_EQ(Errors(), Strings{"KESS_MEASURE_PROHIBITED_WHEN_R2317_IN_CDR_MODE"});
  ASSERT_EQ(Call(":_T:SGEN:GLOB:TRIG?"), 0);
  EXPECT_EQ(response, source);
  // With the input on the measurement goes ahead (the offline input measures nothing).
  ASSERT_EQ(Call(":_T:DIAG:PROP:UNS \"EXT_CLOCK_INPUT\",\"0102001\",1"), 0);
  Call(":_T:SGEN:GLOB:TRIG:CLOC:MEAS ONCE");
  for (const std::string& token : Errors())
    EXPECT_NE(token, "KESS_MEASURE_PROHIBITED_WHEN_R2317_IN_CDR_MODE");
}

// The recovery module's PLL decides the lock state before the clock modules do.
TEST_F(CdrClockTest, TheRecoveryPllDecidesTheLockState) {
  const struct {
    const char* pll;
    const char* answer;
  } cases[] = {{"0", "LOCK"}, {"3", "UCDR"}, {"0", "LOCK"}};
  for (const auto& c : cases) {
    ASSERT_EQ(Call((std::string(":_T:DIAG:PROP:UNS \"PLL_STATE\",\"0102001\",") + c.pll).c_str()),
              0);
    EXPECT_EQ(Call(":_T:SGEN:GLOB:PLL:STAT?"), 0) << testing::PrintToString(Errors());
    EXPECT_EQ(response, c.answer) << c.pll;
  }
}

}  // namespace
