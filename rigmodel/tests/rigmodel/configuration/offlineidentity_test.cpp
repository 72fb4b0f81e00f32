// offlineidentity_test.cpp - the demo system's offline front ends answer their identity, so its
// generator outputs and analyzer inputs serve ports without being fitted by hand
#include <gtest/gtest.h>

#include <string>

#include "../demomodelfixture.h"

namespace {

using OfflineIdentityTest = DemoModelFixture;

TEST_F(OfflineIdentityTest, FrontEndsReadTheirIdentityRows) {
  const struct {
    const char* query;
    const char* answer;
  } cases[] = {
      {"UNS? \"CONNTYPE\",\"0102001\"", "2"},
      {"UNS? \"CONNTYPE\",\"0102002\"", "2"},
      {"UNS? \"CONNTYPE\",\"0103001\"", "1"},
      {"STR? \"PRODNO\",\"0102001\"", "\"R2316A\""},
      {"STR? \"PRODNO\",\"0103002\"", "\"R2319A\""},
      {"STR? \"KIND\",\"0103001\"", "\"R2319A\""},
      {"UNS? \"NR_OF_CONNECTORS\",\"0102001\"", "1"},
      // Each connector is the first pin of its front end; its complement pin is no connector.
      {"UNS? \"FIRST_PIN\",\"0102001\"", "1"},
      {"UNS? \"FIRST_PIN\",\"0103002\"", "1"},
      {"STR? \"TERMINAL\",\"0103001\"", "\"\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Answer(std::string(":_GEN:DIAG:PROP:") + c.query), c.answer) << c.query;
}

TEST_F(OfflineIdentityTest, ConnectorsAndPortsFollowTheIdentity) {
  EXPECT_EQ(Answer(":_GEN:CONF:CGR1:MOD2:CONN1:TYPE?"), Answer(":_GEN:CONF:CGR1:MOD2:CONN2:TYPE?"));
  EXPECT_NE(Answer(":_GEN:CONF:CGR1:MOD2:CONN1:TYPE?"), "");
  EXPECT_NE(Answer(":_GEN:CONF:CGR1:MOD3:CONN1:TYPE?"), Answer(":_GEN:CONF:CGR1:MOD2:CONN1:TYPE?"));
  const std::string information = Answer(":_GEN:CGR1:MOD3:CONN1:CINF? SHOR");
  EXPECT_NE(information.find("R2319A"), std::string::npos) << information;
  EXPECT_NE(information.find("ANALYZER"), std::string::npos) << information;
  EXPECT_NE(Answer(":_GEN:SGEN:PDAT:ATYP?").find("INPUT_PORT"), std::string::npos);
  Answer(":_GEN:SGEN:PDAT:APP \"INPUT_PORT\",1,\"TX\";:_GEN:SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\"");
  Answer(":_GEN:SGEN:CONN:PDAT1:TERM1 (@0102001);:_GEN:SGEN:CONN:PDAT2:TERM1 (@0103001)");
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PDAT2:TERM1?"), "(@0103001)");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:STR? \"TERMINAL\",\"0102001\"").empty(), false);
  // A generator output never serves an analyzer's port.
  EXPECT_EQ(Refused(":_GEN:SGEN:CONN:PDAT2:TERM1 (@0102002)"),
            std::vector<std::string>{"KESS_CFG_TRY_TO_CONNECT_TO_WRONG_PORT_TYPE"});
}

}  // namespace
