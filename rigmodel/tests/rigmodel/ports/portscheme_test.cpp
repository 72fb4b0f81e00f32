// portscheme_test.cpp - ports, terminals and connections through the instrument on the demo system
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../modelfixture.h"

namespace {

using PortStrings = std::vector<std::string>;

// Sets an environment variable (unsets it for no value) for its scope, and puts back what the
// variable held before, also when a test ends early.
class ScopedEnvironmentVariable {
public:
  ScopedEnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* held = std::getenv(name)) held_ = held;
    Put(value);
  }
  ~ScopedEnvironmentVariable() { Put(held_ ? held_->c_str() : nullptr); }
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
  void Put(const char* value) const {
    if (value != nullptr) setenv(name_.c_str(), value, 1);
    else unsetenv(name_.c_str());
  }

  std::string name_;
  std::optional<std::string> held_;
};

// The offline demonstration system behind the handle _GEN: generator GEN1 (module 2, pins
// 0102001 and 0102002) and analyzer ANA1 (module 3, pins 0103001 and 0103002).
class PortSchemeTest : public ModelFixture {
protected:
  void SetUp() override {
    DescribeDemo();
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  }

  std::string Answer(const char* message) {
    const int status = Run(message);
    const std::string text = answer;
    EXPECT_EQ(status, 0) << message << ": " << testing::PrintToString(ErrorTokens("_GEN"));
    return text;
  }

  PortStrings Refused(const char* message) {
    EXPECT_EQ(Run(message), 1) << message;
    return ErrorTokens("_GEN");
  }

  // The offline modules carry no front ends: the test gives pins a product and a connector
  // type (1 analyzer input, 2 generator output).
  void FitPin(const char* pin, const char* product, int connectorType) {
    const std::string message = std::string(":_GEN:DIAG:PROP:STR \"PRODNO\",\"") + pin +
                                "\",\"" + product + "\";:_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"" +
                                pin + "\"," + std::to_string(connectorType);
    Answer(message.c_str());
  }
  void FitDemoPins() {
    for (const char* pin : {"0102001", "0102002"}) FitPin(pin, "R2316A", 2);
    for (const char* pin : {"0103001", "0103002"}) FitPin(pin, "R2319A", 1);
  }

  // The pin's "TERMINAL" text as the firmware holds it.
  std::string TerminalText(const char* pin) {
    return Answer((std::string(":_GEN:DIAG:PROP:STR? \"TERMINAL\",\"") + pin + "\"").c_str());
  }
};

struct PortQueryCase {
  const char* query;
  const char* answer;
};

// The demo's generator outputs and analyzer inputs let data ports take either type, pulse ports
// are input ports; identifiers come from the counter.
TEST_F(PortSchemeTest, AppendedPortsAnswerTheirListsNamesAndIdentifiers) {
  Answer(":_GEN:SGEN:PDAT5:APP \"OUTPUT_PORT\",2,\"A\";:_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",3,\"B\"");
  Answer(":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",1,\"P\",OPT");
  const PortQueryCase cases[] = {
      {":_GEN:SGEN:INF:PCL?", "\"DATA\",\"PULSE\""},
      {":_GEN:SGEN:PDAT:ATYP?", "\"INPUT_PORT\",\"OUTPUT_PORT\""},
      {":_GEN:SGEN:PPUL:ATYP?", "\"INPUT_PORT\""},
      {":_GEN:SGEN:PDAT:LIST?", "\"A\",\"B\""},
      {":_GEN:SGEN:PDAT:NUMB?;:_GEN:SGEN:PPUL:NUMB?", "2;1"},
      {":_GEN:SGEN:PDAT2:NAME?;:_GEN:SGEN:PDAT2:TYPE?", "\"B\";\"OUTPUT_PORT\""},
      {":_GEN:SGEN:PDAT1:UID?;:_GEN:SGEN:PDAT1:TERM2:UID?;:_GEN:SGEN:PDAT2:UID?", "100;102;103"},
      {":_GEN:SGEN:PPUL1:UID?;:_GEN:SGEN:PPUL1:SPEC?", "107;OPT"},
      {":_GEN:SGEN:PDAT:MID? 103;:_GEN:SGEN:PDAT2:TERM:MID? 105", "2;2"},
      {":_GEN:SGEN:PDAT2:TERM:LIST?;:_GEN:SGEN:PDAT2:TERM:NUMB?", "\"T1\",\"T2\",\"T3\";3"},
      {":_GEN:SGEN:PDAT2:TERM3:NAME?;:_GEN:SGEN:PDAT2:TERM3:TYPE?", "\"T3\";\"OUTPUT_PORT\""},
  };
  for (const PortQueryCase& c : cases) EXPECT_EQ(Answer(c.query), c.answer) << c.query;
  Answer(":_GEN:SGEN:PDAT2:REN \"C\";:_GEN:SGEN:PDAT2:UID 7;:_GEN:SGEN:PDAT2:TERM1:REN \"X\"");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT2:NAME?;:_GEN:SGEN:PDAT2:UID?;:_GEN:SGEN:PDAT2:TERM1:NAME?"),
            "\"C\";7;\"X\"");
  const struct {
    const char* message;
    const char* token;
  } refusals[] = {
      {":_GEN:SGEN:PDAT:APP \"INOUT_PORT\",1", "KESS_SCHEME_UNKNOWN_PORT_TYPE"},
      {":_GEN:SGEN:PDAT:APP \"output_port\",1", "KESS_SCHEME_UNKNOWN_PORT_TYPE"},
      {":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",257", "KESS_PORT_MAX_NR_OF_TERMINALS_REACHED"},
      {":_GEN:SGEN:PDAT3:NAME?", "KESS_SCHEME_INVALID_PORT_SUFFIX"},
      {":_GEN:SGEN:PDAT:MID? 99", "KESS_SCHEME_INVALID_UID"},
      {":_GEN:SGEN:PDAT1:TERM3:NAME?", "KESS_INVALID_TERM_SUFFIX"},
      {":_GEN:SGEN:PDAT:FETC?", "KESS_WRONG_ANALYZER_MODE_FOR_ERROR_BIT_REQUEST"},
  };
  // Error counts need the error-counting record mode: a capturing analyzer refuses them.
  Answer(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"0103001\",\"CAPT\"");
  for (const auto& r : refusals) EXPECT_EQ(Refused(r.message), PortStrings{r.token}) << r.message;
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT:NUMB?"), "2");
}

// Appends queued in one message count together against the limits of 256 terminals, and a
// refused message leaves the scheme as it was.
TEST_F(PortSchemeTest, AppendsOfOneMessageShareTheTerminalLimits) {
  EXPECT_EQ(Refused(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",200;"
                    ":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",57"),
            PortStrings{"KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED"});
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT:NUMB?"), "0");
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",255");
  EXPECT_EQ(Refused(":_GEN:SGEN:PDAT1:TERM:APP;:_GEN:SGEN:PDAT1:TERM:APP"),
            PortStrings{"KESS_PORT_MAX_NR_OF_TERMINALS_REACHED"});
  EXPECT_EQ(Refused(":_GEN:SGEN:PDAT1:TERM:APP;:_GEN:SGEN:PPUL:APP \"INPUT_PORT\",1"),
            PortStrings{"KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED"});
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM:NUMB?;:_GEN:SGEN:PPUL:NUMB?"), "255;0");
  Answer(":_GEN:SGEN:PDAT1:TERM:APP \"LAST\"");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM256:NAME?"), "\"LAST\"");
  EXPECT_EQ(Refused(":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",1"),
            PortStrings{"KESS_PORT_MAX_NR_OF_ALL_TERMINALS_REACHED"});
}

// Connected pins carry their terminal in "TERMINAL"; moving, deleting terminals and ports
// rewrite every text with the new numbers.
TEST_F(PortSchemeTest, ConnectionsFollowTheTerminalNumbers) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"FIRST\";:_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"RX\"");
  Answer(":_GEN:SGEN:CONN:PDAT2:TERM1 (@0103001,0103002)");
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PDAT2:TERM2?;:_GEN:SGEN:CONN:PDAT1:TERM1?"), "(@0103002);(@)");
  EXPECT_EQ(TerminalText("0103001"), "\"T1,0,2,1\"");
  EXPECT_EQ(TerminalText("0103002"), "\"T2,0,2,2\"");
  Answer(":_GEN:SGEN:PDAT2:TERM1:MOVE 1");
  EXPECT_EQ(TerminalText("0103001"), "\"T1,0,2,2\"");
  EXPECT_EQ(TerminalText("0103002"), "\"T2,0,2,1\"");
  Answer(":_GEN:SGEN:PDAT1:DEL");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT:LIST?"), "\"RX\"");
  EXPECT_EQ(TerminalText("0103001"), "\"T1,0,1,2\"");
  Answer(":_GEN:SGEN:PDAT1:TERM1:DEL");
  EXPECT_EQ(TerminalText("0103002"), "\"\"");
  EXPECT_EQ(TerminalText("0103001"), "\"T1,0,1,1\"");
  Answer(":_GEN:SGEN:PDAT1:TERM:APP \"NEW\",1");
  EXPECT_EQ(TerminalText("0103001"), "\"T1,0,1,2\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103002)");
  // The measurement type of the terminal's pin, as quoted text.
  Answer(":_GEN:DIAG:PROP:UNS \"MEAS_TYPE\",\"0103002\",3");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM1:MTYP?"), "\"3\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:REM");
  EXPECT_EQ(TerminalText("0103001"), "\"\"");
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PDAT1:TERM2?"), "(@)");
}

// Moves keep within the port; insertion positions 0 and 1 both mean first, one above the count
// the end, and an append without parameters adds an unnamed terminal at the end.
TEST_F(PortSchemeTest, TerminalsMoveAndInsertWithinTheirPort) {
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",4");
  const PortQueryCase steps[] = {
      {":_GEN:SGEN:PDAT1:TERM2:MOVE 1", "\"T1\",\"T3\",\"T2\",\"T4\""},
      {":_GEN:SGEN:PDAT1:TERM2:MOVE -5", "\"T3\",\"T1\",\"T2\",\"T4\""},
      {":_GEN:SGEN:PDAT1:TERM1:MOVE 10", "\"T1\",\"T2\",\"T4\",\"T3\""},
      {":_GEN:SGEN:PDAT1:TERM:APP \"A\",0", "\"A\",\"T1\",\"T2\",\"T4\",\"T3\""},
      {":_GEN:SGEN:PDAT1:TERM:APP \"B\",1", "\"B\",\"A\",\"T1\",\"T2\",\"T4\",\"T3\""},
      {":_GEN:SGEN:PDAT1:TERM:APP \"C\",99",
       "\"B\",\"A\",\"T1\",\"T2\",\"T4\",\"T3\",\"C\""},
      {":_GEN:SGEN:PDAT1:TERM:APP", "\"B\",\"A\",\"T1\",\"T2\",\"T4\",\"T3\",\"C\",\"\""},
  };
  for (const PortQueryCase& c : steps) {
    Answer(c.query);
    EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM:LIST?"), c.answer) << c.query;
  }
}

// Connecting a data-port pin resets its signal format to NRZ; a pin already on the addressed
// terminal is left as it is, a pin that moves is connected afresh.
TEST_F(PortSchemeTest, ConnectingResetsTheFormatOfAPinThatArrives) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",2");
  const char* format = ":_GEN:MOD2:CONN1:DIG:SIGN:FORM?";
  Answer(":_GEN:MOD2:CONN1:DIG:SIGN:FORM R1");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0102001)");
  EXPECT_EQ(Answer(format), "NRZ");
  Answer(":_GEN:SGEN:PDAT1:TERM1:DIG:SIGN:FORM R1");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0102001)");
  EXPECT_EQ(Answer(format), "R1");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM2 (@0102001)");
  EXPECT_EQ(Answer(format), "NRZ");
  EXPECT_EQ(TerminalText("0102001"), "\"T2,0,1,2\"");
}

// The pins of a data port share one multiplexer factor: that of the port's first connected pin,
// or, for an empty port, that of the first pin the connection brings.
TEST_F(PortSchemeTest, TheDataPortsPinsTakeTheFirstPinsMultiplexerFactor) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",2");
  const char* factors = ":_GEN:MOD2:CONN1:MUX?;:_GEN:MOD2:CONN2:MUX?";
  Answer(":_GEN:MOD2:CONN1:MUX 2;:_GEN:MOD2:CONN2:MUX 1");
  ASSERT_EQ(Answer(factors), "2.0E+0;1.0E+0");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0102001,0102002)");
  EXPECT_EQ(Answer(factors), "2.0E+0;2.0E+0");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM2:REM");
  Answer(":_GEN:MOD2:CONN2:MUX 4");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM2 (@0102002)");
  EXPECT_EQ(Answer(factors), "2.0E+0;2.0E+0");
}

// The connector type, the module family and the species decide a connection; TRY? asks in
// advance and reports nothing; a refused connection changes neither model nor firmware.
TEST_F(PortSchemeTest, ConnectionRulesRefuseUnsuitablePins) {
  FitDemoPins();
  FitPin("0102002", "R2316B", 2);
  Answer(":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",2,\"TX\"");
  EXPECT_EQ(Refused(":_GEN:SGEN:CONN:PPUL1:TERM1 (@0103001)"),
            PortStrings{"KESS_CFG_TRY_TO_CONNECT_TO_WRONG_PORT_TYPE"});
  EXPECT_EQ(Refused(":_GEN:SGEN:CONN:PPUL1:TERM1 (@0102001,0102002)"),
            PortStrings{"KESS_MIX_OF_KORRUN_AND_QUELLMONT"});
  EXPECT_EQ(Refused(":_GEN:SGEN:CONN:PPUL1:TERM2 (@0102001,0102002)"),
            PortStrings{"KESS_CFG_TRY_TOO_MANY_PINS"});
  EXPECT_EQ(TerminalText("0102001"), "\"\"");
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PPUL1:TERM1?"), "(@)");
  const PortQueryCase tries[] = {
      {":_GEN:SGEN:CONN:PPUL1:TERM2:TRY? (@0102001)", "TRUE"},
      {":_GEN:SGEN:CONN:PPUL1:TERM1:TRY? (@0103001)", "FALS"},
      {":_GEN:SGEN:CONN:PPUL1:TERM1:TRY? (@0102001,0102002)", "FALS"},
      {":_GEN:SGEN:CONN:PPUL1:TRY? (@0102002)", "TRUE"},
      {":_GEN:SGEN:CONN:PPUL2:TRY? (@0102002)", "TRUE"},  // a port yet to be appended
      {":_GEN:SGEN:CONN:PPUL2:TRY? (@0103001)", "FALS"},
      {":_GEN:SGEN:CONN:PPUL2:TRY? (@0102001,0102002)", "FALS"},
      {":_GEN:SGEN:CONN:PPUL7:TERM1:TRY? (@0102001)", "FALS"},
  };
  for (const PortQueryCase& c : tries) EXPECT_EQ(Answer(c.query), c.answer) << c.query;
  Answer(":_GEN:SGEN:CONN:PPUL1:TERM2 (@0102001)");
  EXPECT_EQ(TerminalText("0102001"), "\"T2,1,1,2\"");
  // The pin moves: its old terminal is free after the commit.
  Answer(":_GEN:SGEN:CONN:PPUL1:TERM1 (@0102001)");
  EXPECT_EQ(TerminalText("0102001"), "\"T1,1,1,1\"");
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PPUL1:TERM1?;:_GEN:SGEN:CONN:PPUL1:TERM2?"), "(@0102001);(@)");
  EXPECT_EQ(Refused(":_GEN:SGEN:CONN:PPUL1:TERM2 (@0102002)"),
            PortStrings{"KESS_MIX_OF_KORRUN_AND_QUELLMONT"});
}

// The species check of new pins can be switched off through the environment, at any time.
TEST_F(PortSchemeTest, TheOpticCheckFollowsTheEnvironment) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",1,\"OPTIC\",OPT");
  const char* query = ":_GEN:SGEN:CONN:PPUL1:TERM1:TRY? (@0102001)";
  const char* variable = "DISABLE_OPTIC_TRY_CMD";
  ScopedEnvironmentVariable unset(variable, nullptr);
  EXPECT_EQ(Answer(query), "FALS");
  {
    ScopedEnvironmentVariable disabled(variable, "");
    EXPECT_EQ(Answer(query), "TRUE");
  }
  EXPECT_EQ(Answer(query), "FALS");
}

// A port property goes to every connected terminal's pin; the port's answer merges the pins'
// answers and marks differing ones.
TEST_F(PortSchemeTest, PortPropertiesFanOutAndMerge) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",3,\"TX\";:_GEN:SGEN:PPUL:APP \"INPUT_PORT\",1");
  EXPECT_EQ(Refused(":_GEN:SGEN:PPUL1:OUTP ON"), PortStrings{"KESS_NO_TERMINALS_AFFECTED"});
  Answer(":_GEN:SGEN:CONN:PPUL1:TERM1 (@0102001,0102002)");
  Answer(":_GEN:SGEN:PPUL1:OUTP ON");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN1:OUTP?;:_GEN:MOD2:CONN2:OUTP?;:_GEN:SGEN:PPUL1:OUTP?"),
            "ON;ON;ON");
  // The value-change answer is the firmware's texts of both pins.
  const std::string changed = Answer(":VC:_GEN:SGEN:PPUL1:OUTP");
  for (const char* text : {":CGR1:MOD2:CONN1:OUTP;:SGEN:PPUL1:TERM1:OUTP;:SGEN:PPUL1:OUTP",
                           ":CGR1:MOD2:CONN2:OUTP;:SGEN:PPUL1:TERM2:OUTP;:SGEN:PPUL1:OUTP"})
    EXPECT_NE(changed.find(text), std::string::npos) << changed;
  Answer(":_GEN:SGEN:PPUL1:VOLT:HIGH 0.5");
  Answer(":_GEN:SGEN:PPUL1:TERM2:VOLT:HIGH 0.25");
  EXPECT_EQ(Answer(":_GEN:SGEN:PPUL1:TERM1:VOLT:HIGH?;:_GEN:SGEN:PPUL1:VOLT:HIGH?"),
            "5.0E-1;9.91E+37");
  EXPECT_EQ(Answer(":_GEN:MOD2:CONN2:VOLT:HIGH?"), "2.5E-1");
  // Differing answers merge into the mark of their kind: the clash word for a choice, except
  // where the delay-step flags stand for the careful answer (sub codes 3, 70 and 85).
  Answer(":_GEN:SGEN:PPUL1:TERM2:OUTP OFF;:_GEN:SGEN:PPUL1:TERM2:PULS:DEL:SSR TRUE;"
         ":_GEN:SGEN:PPUL1:TERM2:PULS:DEL:SWE:AVA TRUE");
  EXPECT_EQ(Answer(":_GEN:SGEN:PPUL1:OUTP?;:_GEN:SGEN:PPUL1:TERM1:PULS:DEL:SSR?;"
                   ":_GEN:SGEN:PPUL1:PULS:DEL:SSR?;:_GEN:SGEN:PPUL1:PULS:DEL:SWE:AVA?"),
            "CLAS;FALS;TRUE;CLAS");
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001,0103002)");
  Answer(":_GEN:SGEN:PDAT1:TERM2:INP:DEL:SSR TRUE;:_GEN:SGEN:PDAT1:TERM2:INP:DEL:SWE:AVA TRUE");
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:TERM1:INP:DEL:SWE:AVA?;:_GEN:SGEN:PDAT1:INP:DEL:SSR?;"
                   ":_GEN:SGEN:PDAT1:INP:DEL:SWE:AVA?"),
            "FALS;TRUE;FALS");
  EXPECT_EQ(Refused(":_GEN:SGEN:PPUL2:VOLT:HIGH?"), PortStrings{"KESS_NO_TERMINALS_AFFECTED"});
  EXPECT_EQ(Refused(":_GEN:SGEN:PPUL1:TERM3:VOLT:HIGH?"),
            PortStrings{"KESS_TERMINAL_NOT_CONNECTED"});
  EXPECT_EQ(Refused(":_GEN:SGEN:PPUL1:TERM4:OUTP ON"), PortStrings{"KESS_PORT_INVALID_TERM_SUFFIX"});
  // A terminal's value-change request names a terminal of the port.
  EXPECT_EQ(Refused(":VC:_GEN:SGEN:PPUL1:TERM4:OUTP"),
            PortStrings{"KESS_PORT_INVALID_TERM_SUFFIX"});
}

// The port's attribute answer is built from a name, three integers and a real number; a pin
// whose attribute reads otherwise makes the answer a firmware fault, not a misread.
TEST_F(PortSchemeTest, AttributeAnswersAreCheckedForTheirKinds) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PPUL:APP \"INPUT_PORT\",2");
  Answer(":_GEN:SGEN:CONN:PPUL1:TERM1 (@0102001,0102002)");
  Answer(":_GEN:SGEN:PPUL1:PULS:DEL:ATTR (\"x\",1,2,3,4.5d)");
  EXPECT_EQ(Answer(":_GEN:SGEN:PPUL1:PULS:DEL:ATTR?"), "(\"x\",1,2,3,4.500000d)");
  Answer(":_GEN:SGEN:PPUL1:TERM1:PULS:DEL:ATTR (1,2)");
  EXPECT_EQ(Refused(":_GEN:SGEN:PPUL1:PULS:DEL:ATTR?"),
            PortStrings{"KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"});
  // The value-change answer of a structural command is the command's own text.
  EXPECT_EQ(Answer(":VC:_GEN:SGEN:PPUL:APP"), "\":SGEN:PPUL1:APP\"");
}

// A terminal's involvement and identifier live in the model only: the running system takes
// them, while a disconnection waits for it to stop.
TEST_F(PortSchemeTest, InvolvementAndIdentifierChangeOnlyTheModel) {
  FitDemoPins();
  Answer(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",2");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001,0103002)");
  EXPECT_EQ(Answer(":_GEN:MEAS:PDAT1:TERM2:INV?"), "0");
  Answer(":_GEN:SGEN:GLOB:INIT:CONT ON");
  Answer(":_GEN:MEAS:PDAT1:TERM2:INV 1;:_GEN:SGEN:PDAT1:TERM2:UID 42");
  EXPECT_EQ(Answer(":_GEN:MEAS:PDAT1:TERM2:INV?;:_GEN:MEAS:PDAT1:TERM1:INV?;"
                   ":_GEN:SGEN:PDAT1:TERM2:UID?"),
            "1;0;42");
  EXPECT_EQ(Refused(":_GEN:SGEN:CONN:PDAT1:TERM2:REM"),
            PortStrings{"KESS_ADM_INVALID_COMMAND_IN_RUN_STATE"});
  EXPECT_EQ(TerminalText("0103002"), "\"T2,0,1,2\"");
  Answer(":_GEN:SGEN:GLOB:INIT:CONT OFF");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM2:REM");
  EXPECT_EQ(TerminalText("0103002"), "\"\"");
}

// A system of generator outputs only: data ports are input ports of the device under test.
class GeneratorOnlySchemeTest : public ModelFixture {};

TEST_F(GeneratorOnlySchemeTest, DataPortsTakeOnlyTheInputType) {
  Describe("SYSTEM DEMO { COMPONENTS { CLK1 GEN1 } }\n",
           "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
           "INSTRUMENT GEN1 = R2318A { CONNECT offline {"
           " FRONTENDS_offline = { R2316A, R2316A } } }\n");
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  ASSERT_EQ(Run(":_GEN:SGEN:PDAT:ATYP?"), 0);
  EXPECT_EQ(answer, "\"INPUT_PORT\"");
  EXPECT_EQ(Run(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1"), 1);
  EXPECT_EQ(ErrorTokens("_GEN"), PortStrings{"KESS_SCHEME_UNKNOWN_PORT_TYPE"});
  EXPECT_EQ(Run(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",1;:_GEN:SGEN:PDAT:NUMB?"), 0);
  EXPECT_EQ(answer, "1");
}

}  // namespace
