// cdrclock_test.cpp - clock measurement while a clock and data recovery feeds the system clock
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "hwengine/firmwareinterface.h"
#include "modelfixture.h"
#include "parser/parserclass.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/vyrinstkess.h"
#include "settingsdb/stlibclientmgr.h"

namespace {

using Strings = std::vector<std::string>;

// The configuration of a system whose clock comes from the recovery module's first connector.
class CdrConfiguration : public KessConfiguration {
public:
  void FeedSystemClockFrom(const char* pin) { demuxSignal_ = pin; }
};

// An instrument application behind _T on a system of a clock module, an R2317A recovery
// module and an analyzer, with the configuration above.
class CdrClockTest : public ModelFixture {
protected:
  void SetUp() override {
    setenv("VYRKESSNOCHECKS", "1", 1);
    Describe("SYSTEM S { COMPONENTS { CLK SW A1 } }\n",
             "INSTRUMENT CLK = R2350B { CONNECT offline { } }\n"
             "INSTRUMENT SW = R2317A { CONNECT offline { } }\n"
             "INSTRUMENT A1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A } } }\n");
    unsigned short session = 0;
    ASSERT_LT(firmware.OpenSession(session, ""), 2);
    firmware.BeginAdminTransaction(session);
    ASSERT_LT(firmware.ReadSystemConfiguration("", session), 2);
    firmware.EndAdminTransaction(session);
    firmware.CloseSession(session);
    kess = std::make_unique<VyrInstKess>(kClient, &firmware, &parser, &clientManager);
    kess->SetHandler(KessHandlerGroup::Configuration, &configuration);
    int state = 0;
    ConditionList conditions;
    ASSERT_LT(kess->Startup(kClient, "_T", "KESS", "S", &state, conditions), 2)
        << testing::PrintToString(Tokens(conditions));
    configuration.FeedSystemClockFrom("0102001");
  }
  void TearDown() override {
    ConditionList conditions;
    kess->ReleaseHandle(kClient, "_T", conditions);
    kess.reset();
    unsetenv("VYRKESSNOCHECKS");
  }
  int Call(const char* message) {
    Dstring text;
    const int status = parser.Call(kClient, message, text);
    response.assign(text.c_str(), text.length());
    return status;
  }
  Strings Errors() {
    const Strings tokens = Tokens(*kess->ClientErrors(kClient));
    *kess->ClientErrors(kClient) = ConditionList();
    return tokens;
  }

  CdrConfiguration configuration;
  ParserClass parser;
  FirmwareInterface firmware;
  STLibClientMgr clientManager;
  std::unique_ptr<VyrInstKess> kess;
  std::string response;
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
