// frontendidentityserver_test.cpp - over the wire on the demonstration system: its offline front
// ends answer their identity, so connectors describe themselves, both port kinds are offered and
// a connector fits the ports its kind serves
#include "demoserverfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FrontEndIdentityServerTest : public RiglinkServerTest {
protected:
  void SetUp() override {
    RiglinkServerTest::SetUp();
    ASSERT_EQ(Ask(":VYR:INST:HAND:CRE? _FEI,\"KESS\",\"DEMO\""), "_FEI");
  }
  void TearDown() override {
    Ask(":_FEI:SGEN:PDAT1:DEL");
    Ask(":VYR:INST:HAND:DEST _FEI");
  }
};

TEST_F(FrontEndIdentityServerTest, ConnectorsIdentifyThemselvesAndFitTheirPorts) {
  // The detailed connector information names the front end's product and its kind.
  const struct {
    const char* connector;
    const char* product;
    const char* kind;
  } connectors[] = {{"CGR1:MOD2:CONN1", "R2316A", "GENERATOR"},
                    {"CGR1:MOD2:CONN2", "R2316A", "GENERATOR"},
                    {"CGR1:MOD3:CONN1", "R2319A", "ANALYZER"},
                    {"CGR1:MOD3:CONN2", "R2319A", "ANALYZER"}};
  for (const auto& c : connectors) {
    const std::string info = Ask(std::string(":_FEI:") + c.connector + ":CINF? DET");
    EXPECT_NE(info, "()") << c.connector;
    EXPECT_NE(info.find(c.product), std::string::npos) << c.connector << ": " << info;
    EXPECT_NE(info.find(c.kind), std::string::npos) << c.connector << ": " << info;
  }
  const std::string kinds = Ask(":_FEI:SGEN:PDAT:ATYP?");
  EXPECT_NE(kinds.find("INPUT_PORT"), std::string::npos) << kinds;
  EXPECT_NE(kinds.find("OUTPUT_PORT"), std::string::npos) << kinds;

  // An input port and its terminal take generator outputs only.
  ASSERT_EQ(Ask(":_FEI:SGEN:PDAT:APP \"INPUT_PORT\",1,\"TX\""), "");
  const struct {
    const char* query;
    const char* answer;
  } tries[] = {{":_FEI:SGEN:CONN:PDAT1:TERM1:TRY? (@0102001)", "TRUE"},
               {":_FEI:SGEN:CONN:PDAT1:TERM1:TRY? (@0103001)", "FALS"},
               {":_FEI:SGEN:CONN:PDAT1:TRY? (@0102002)", "TRUE"},
               {":_FEI:SGEN:CONN:PDAT1:TRY? (@0103002)", "FALS"}};
  for (const auto& t : tries) EXPECT_EQ(Ask(t.query), t.answer) << t.query;
}

}  // namespace
