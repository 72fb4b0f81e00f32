// deskewmeasure_test.cpp - delay measurements of a generator connector on the demo system
// with its generator on the simulated module bus and the simulated calibration input
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hwengine/simulatedinputs.h"
#include "modelfixture.h"
#include "modulebus/module_bus.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Strings = std::vector<std::string>;

// The demo system with the generator GEN1 on the bus (so that it is measured; the clock and
// analyzer modules stay offline) and the generator pin 0102001 a generator output.
class DeskewMeasureTest : public ModelFixture {
protected:
  void SetUp() override {
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    modulebus::Bus::Shared().Reset();
    modulebus::Bus::Shared().AddModule({"VXI0", 2, 4095, 688, 0, 0});
    Describe("SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n",
             "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
             "INSTRUMENT GEN1 = R2318A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 2 "
             "FRONTENDS_offline = { R2316A, R2316A } } }\n"
             "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } "
             "} }\n");
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
    Ask(":_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"0102001\",2");
  }
  void TearDown() override {
    simulatedinputs::ClearEdge();
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }

  // The answer, or "status N: tokens" when the message failed.
  std::string Ask(const std::string& message) {
    const int status = Run(message.c_str());
    if (status == 0) return answer;
    std::string failed = "status " + std::to_string(status) + ":";
    for (const std::string& token : ErrorTokens("_GEN")) failed += " " + token;
    return failed;
  }
  std::string Property(const char* kind, const char* name, const char* signal) {
    return Ask(std::string(":_GEN:DIAG:PROP:") + kind + "? \"" + name + "\",\"" + signal + "\"");
  }
  // What the measurement changes and must put back: the sequence texts, the port scheme and
  // the module settings it saves.
  Strings Snapshot() {
    Strings values = {Ask(":_GEN:SGEN:GLOB:SEQ?"), Ask(":_GEN:SGEN:GLOB:SEQ:EVEN?")};
    const struct {
      const char* kind;
      const char* name;
      const char* signal;
    } properties[] = {
        {"UNS", "STATE", "0102001"},       {"UNS", "STATE", "0102002"},
        {"FLO", "DESKEW_CABLE", "0102001"}, {"FLO", "DESKEW_0", "0102001"},
        {"FLO", "LOL", "0102001"},         {"FLO", "HIL", "0102001"},
        {"FLO", "TERM_VOLT", "0102001"},   {"FLO", "GAMUX", "0102001"},
        {"UNS", "SMUX", "0102001"},
        {"UNS", "SPECIES_STATE", "0102001"}, {"UNS", "CONNECT", "0102001"},
        {"UNS", "ENABLE", "CLK1:CAL IN"},
        {"FLO", "THRESHOLD", "CLK1:CAL IN"}, {"FLO", "TERM_VOLT", "CLK1:CAL IN"},
    };
    for (const auto& p : properties) values.push_back(Property(p.kind, p.name, p.signal));
    return values;
  }
  Deskew& Handler() { return *KessAdmTransActionHdlg::Current()->deskew; }
};

// The cable deskew becomes the delay at which the calibration input flips, to the picosecond;
// everything else comes back.
TEST_F(DeskewMeasureTest, CableMeasurementWritesTheEdgeAndPutsEverythingBack) {
  const Strings before = Snapshot();
  for (double edge : {3.5e-9, -1.234e-9}) {
    simulatedinputs::SetEdge(edge, 1.0);
    EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"), "") << edge;
    Strings after = Snapshot();
    EXPECT_EQ(after[4], edge > 0 ? "3.5E-9" : "-1.234E-9");
    after[4] = before[4];  // the cable deskew is the result
    EXPECT_EQ(after, before);
  }
}

// A refusal of any transaction of the run still puts back every setting, the scheme and the
// sequence.
TEST_F(DeskewMeasureTest, AFailedTransactionAnywhereStillRestoresEverything) {
  simulatedinputs::SetEdge(3.5e-9, 1.0);
  const Strings before = Snapshot();
  for (unsigned step : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 20u, 60u}) {
    Handler().FailTransactionStep(step);
    const std::string outcome = Ask(":_GEN:MOD2:CONN1:CAL:CDEL:MEAS");
    Handler().FailTransactionStep(0);
    EXPECT_NE(outcome.find("DESKEW_TRANSACTION_REFUSED"), std::string::npos) << step;
    Strings after = Snapshot();
    after[4] = before[4];
    EXPECT_EQ(after, before) << step;
  }
}

// An optical output measured electrically gets its own species state back; a refused front
// end changes nothing.
TEST_F(DeskewMeasureTest, SpeciesStateAndRefusalsLeaveTheSettings) {
  Ask(":_GEN:DIAG:PROP:UNS \"SPECIES_STATE\",\"0102001\",1");
  simulatedinputs::SetEdge(3.5e-9, 1.0);
  EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"), "");
  EXPECT_EQ(Property("UNS", "SPECIES_STATE", "0102001"), "1");

  const Strings probed = Snapshot();

  Ask(":_GEN:DIAG:PROP:STR \"PRODNO\",\"0102001\",\"FE_R2313B\"");
  EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:ZDEL:MEAS"), "status 1: DESKEW_UNSUPPORTED_CONNECTOR");
  EXPECT_EQ(Snapshot(), probed);
}

}  // namespace
