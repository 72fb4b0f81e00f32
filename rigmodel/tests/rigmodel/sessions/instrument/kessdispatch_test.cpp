// kessdispatch_test.cpp - every command of an instrument handle reaches the op-code dispatch
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../commandtreewalk.h"
#include "../../modelfixture.h"
#include "kess_language.h"

namespace {

using Strings = std::vector<std::string>;

const char* const kDispatchHandle = "_GEN";

class KessDispatchTest : public ModelFixture {
protected:
  void SetUp() override {
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  }

  // The text of the next error entry of the handle's queue.
  std::string NextErrorText() { return NextError(kDispatchHandle); }

  static std::string Unavailable(const std::string& missing, int op, int sub) {
    return "-300,\"Device-specific error;55000 The " + missing +
           " is not available in this build (op code " + std::to_string(op) + ", sub code " +
           std::to_string(sub) + ")\"";
  }
};

// What the handler of an op code is called when it answers that it is not in this build. The
// configuration (28), connector-property (25), diagnosis (18 to 22), port-scheme (1 to 4),
// sequence (10 to 12) and deskew (15) handlers are built; their commands are checked with the
// handlers, so no binding names a missing one.
std::string MissingHandler(const TreeBinding&) { return ""; }

// Every header in its short and its long form leads to its own op and sub code: a command
// whose handler is not in this build says so with those codes and fails; the application's
// own commands answer.
TEST_F(KessDispatchTest, EveryHeaderReachesItsOpCodeByShortAndLongForm) {
  int checked = 0;
  for (const TreeBinding& b : ReadTree(kess_language)) {
    const std::string missing = MissingHandler(b);
    if (missing.empty()) continue;
    for (bool longForm : {false, true}) {
      const std::string command = CommandText(b, kDispatchHandle, longForm, 2);
      EXPECT_EQ(Run(command.c_str()), 1) << command;
      EXPECT_EQ(answer, "") << command;
      EXPECT_EQ(NextErrorText(), Unavailable(missing, b.opCode, b.subCode)) << command;
      EXPECT_EQ(NextErrorText(), "0,\"No error\"") << command;
      ++checked;
    }
  }
  // The application owns the seven setting commands and the dirty-flag list; the segment
  // editor answers its own, and 543 bindings of op codes 25 and 28 and OPC?, 75 of the
  // diagnosis, 1144 of op codes 1 to 4, 42 of op codes 10 to 12 and 21 of op code 15 have
  // their handlers.
  EXPECT_EQ(checked, 2 * (1882 - 8 - 7 - 1 - 18 - 23 - 543 - 75 - 1144 - 42 - 21));
}

struct AnswerCase {
  const char* message;
  int status;
  const char* answer;
};

TEST_F(KessDispatchTest, TheApplicationAnswersItsOwnCommands) {
  const AnswerCase cases[] = {
      {":_GEN:IDN?", 0, "Velmora Technologies,R2340A,0,Rev. 5.69"},
      {":_GEN:*IDN?", 0, "Velmora Technologies,R2340A,0,Rev. 5.69"},
      {":_GEN:SYSTEM:RESOURCE?;:_GEN:SYST?", 0, "SYS1;SYS1"},
      {":_GEN:SYSTEM:ERROR?", 0, "0,\"No error\""},
      {":_GEN:SYST:CLI:HAND?;:_GEN:SYSTEM:CLIENT?", 0, "\"_GEN\";\"_GEN\""},
      {":_GEN:SYSTEM:UPDATE?", 0, ""},
      {":_GEN:SYST:CLI:LOCK;:_GEN:SYSTEM:CLIENT:UNLOCK", 0, ""},
      {":_GEN:SYSTEM:CLIENT:BLOCK;:_GEN:SYST:CLI:UNL", 0, ""},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(Run(c.message), c.status) << c.message;
    EXPECT_EQ(answer, c.answer) << c.message;
  }
}

// Queries with and without their optional keywords, with and without a suffix, reach the same
// binding; a parameter of the connectors alone is no command of a port.
TEST_F(KessDispatchTest, OptionalKeywordsAndSuffixesSelectTheSameBinding) {
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:PER?"), 0);
  const std::string period = answer;
  EXPECT_NE(period, "");
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:PER:VAL?"), 0);
  EXPECT_EQ(answer, period);
  for (const char* query : {":_GEN:SGEN:PDAT:LIST?", ":_GEN:SGEN:PDAT1:LIST?"}) {
    EXPECT_EQ(Run(query), 0) << query;
    EXPECT_EQ(answer, "") << query;
  }
  EXPECT_EQ(Run(":_GEN:SGEN:PDAT:NUMB?;:_GEN:SGEN:PDATA1:NUMBER?"), 0);
  EXPECT_EQ(answer, "0;0");
  EXPECT_EQ(Run(":_GEN:SGEN:PDAT1:TERM2:VOLT:HIGH 0.5"), 1);
  EXPECT_EQ(ErrorTokens(kDispatchHandle), Strings{"KESS_SCHEME_INVALID_PORT_SUFFIX"});
  EXPECT_EQ(Run(":_GEN:MOD2:CONN1:OUTP?;:_GEN:CGR1:MOD2:CONN1:OUTP:STAT:VAL? NFOR"), 0);
  EXPECT_EQ(answer, "OFF;OFF");
  EXPECT_EQ(Run(":_GEN:SGEN:PDAT1:VOLT:SEM TRUE"), 1);
  EXPECT_EQ(ErrorTokens(kDispatchHandle), Strings{"PARSER_UNEXPECTED_MNEMONIC"});
}

// Value-change, range-change and suffix-range forms: a port that does not exist is refused;
// forms that answer nothing succeed; an op code without such a form is refused.
TEST_F(KessDispatchTest, ValueChangeCommands) {
  const AnswerCase cases[] = {
      {":RC:_GEN:SGEN:PDAT1:REN", 1, "\"\""},
      {":SR:_GEN:SGEN:PDAT@:APP", 0, ""},
      {":SR:_GEN:SGEN:GLOB:SEQ", 0, ""},
      {":VC:_GEN:EDIT:SEGM1:CLOS", 1, "\"\""},
      {":VC:_GEN:MMEM:SETT:LOAD", 1, "\"\""},
  };
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(Run(c.message), c.status) << c.message;
    EXPECT_EQ(answer, c.answer) << c.message;
  }
  EXPECT_EQ(ErrorTokens(kDispatchHandle),
            (Strings{"KESS_SCHEME_INVALID_PORT_SUFFIX", "KSES_VC_INVALID_FUNTION_OP_CODE",
                     "KSES_VC_INVALID_FUNTION_OP_CODE"}));
}

// A message whose set command its handler refuses fails and leaves no transaction open: the
// next message runs as usual.
TEST_F(KessDispatchTest, AMessageWithARefusedSetLeavesNoTransactionOpen) {
  EXPECT_EQ(Run(":_GEN:MOD2:CONN3:CAL:ZDEL:MEAS"), 1);
  EXPECT_EQ(Run(":_GEN:SYST:CLI:LOCK;:_GEN:IDN?"), 0);
  EXPECT_EQ(answer, "Velmora Technologies,R2340A,0,Rev. 5.69");
  EXPECT_EQ(ErrorTokens(kDispatchHandle), Strings{"KESS_CFG_INVALID_PIN_SUFFIX"});
  EXPECT_EQ(Run(":_GEN:SYST:CLI:UNL"), 0);
}

}  // namespace
