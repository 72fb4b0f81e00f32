// sjitterserver_test.cpp - spectral jitter runs through the rigdaemon program on the offline
// demonstration system: however a run ends, the server goes on serving
#include "testsupport/demoserver.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The demonstration system behind _GEN with data port 1 "RX", whose terminal 1 is the analyzer
// input 0103001 with a sweepable delay, as a spectral jitter run needs it.
class SJitterServerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Listening()) << server_.Output();
    ASSERT_EQ(client_.ConnectToServer(Dstring(server_.Address().c_str())), 0);
    ASSERT_EQ(Ask(":VYR:INST:HAND:CRE? _GEN,\"KESS\",\"DEMO\""), "_GEN");
    // The offline modules carry no front ends of their own: the pins get their types here.
    for (const char* pin : {"0103001", "0103002"})
      ASSERT_EQ(Ask(std::string(":_GEN:DIAG:PROP:STR \"PRODNO\",\"") + pin + "\",\"R2319A\";:_GEN:DIAG:PROP:UNS \"CONNTYPE\",\"" +
                    pin + "\",1"),
                "");
    ASSERT_EQ(Ask(":_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\""), "");
    ASSERT_EQ(Ask(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0103001)"), "");
    ASSERT_EQ(Ask(":_GEN:SGEN:PDAT1:TERM1:INP:DEL:SWE:AVA TRUE"), "");
  }

  // The answer, or "status N" when the call failed.
  std::string Ask(const std::string& request) {
    Dstring answer;
    const int status = client_.Call(Dstring(request.c_str()), answer);
    return status == 0 ? std::string(answer.c_str()) : "status " + std::to_string(status);
  }

  // A new spectral jitter measurement of the port's terminal: its GENeric header.
  std::string CreateJitter() {
    const std::string number = Ask(":MEAS:SJIT:CRE? _GEN");
    const std::string generic = ":MEAS:GEN" + number;
    EXPECT_EQ(Ask(generic + ":PDAT1:TERM1:INV 1"), "");
    return generic;
  }

  DemoServer server_;
  riglink::VyrInstrument client_;
};

TEST_F(SJitterServerTest, RunsAbortedAtOnceEndAndTheServerAnswers) {
  // Each measurement is new, so that an ABORt that comes before the run's first step finds no
  // analyzer mode saved by an earlier run.
  for (int run = 0; run < 10; ++run) {
    const std::string generic = CreateJitter();
    ASSERT_EQ(Ask(generic + ":GO"), "") << run;
    EXPECT_EQ(Ask(generic + ":ABOR"), "") << run;
    EXPECT_EQ(Ask(generic + ":OPC?"), "1") << run;
    EXPECT_EQ(Ask(generic + ":STAT?"), "PROG") << run;
    EXPECT_EQ(Ask(generic + ":CLOS"), "") << run;
  }
  EXPECT_EQ(Ask(":_GEN:SGEN:GLOB:CONF?").substr(0, 4), "\"ECO") << "the analyzer's mode is back";
  EXPECT_EQ(Ask(":VYR:IDN?"), "Velmora Technologies,Velmora 38655,0,0") << server_.Output();
}

}  // namespace
