// simulateddut_test.cpp - the analyzer error counts of the demo system follow the simulated
// device under test while the system runs
#include <gtest/gtest.h>

#include <string>

#include "../../demomodelfixture.h"
#include "hwengine/drivers/simulateddut.h"

namespace {

double seconds = 0.0;
double TestClock() { return seconds; }

class SimulatedDutCounts : public DemoModelFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    seconds = 100.0;
    simulateddut::SetClock(&TestClock);
    simulateddut::Description dut;
    std::string problem;
    ASSERT_TRUE(simulateddut::ReadDescription("cable 0102001 0103001 delay=1e-9 ber=1e-6\n", dut,
                                              problem))
        << problem;
    simulateddut::Set(dut);
  }
  void TearDown() override {
    simulateddut::Clear();
    simulateddut::SetClock(nullptr);
    DemoModelFixture::TearDown();
  }
  // The module error counts of the analyzer's first connector: compared bits, errors, errors
  // on zeros, errors on ones.
  std::string Counts() {
    const std::string answer = Answer(":_GEN:MEAS:CGR1:MOD3:FETC:ECO?");
    const std::size_t first = answer.find(',') + 1;
    return answer.substr(first, answer.find(",\"", first) - first);
  }
  double Number(const char* query) { return std::stod(Answer(query)); }
};

TEST_F(SimulatedDutCounts, CountsGrowWhileTheSystemRunsAtTheCablesRatio) {
  EXPECT_EQ(Counts(), "0.0E+0,0.0E+0,0.0E+0,0.0E+0");
  seconds += 1.0;
  EXPECT_EQ(Counts(), "0.0E+0,0.0E+0,0.0E+0,0.0E+0") << "the system is stopped";

  // The demonstration runs at 400 Mbit/s: a second of running compares 4e8 bits, of which the
  // cable's ratio of 1e-6 are errors, split between zeros and ones.
  ASSERT_EQ(Number(":_GEN:DIAG:PROP:DOUB? \"PERIOD\",\"0101999\"") /
                Number(":_GEN:DIAG:PROP:DOUB? \"GAMUX\",\"0103001\""),
            2.5e-9);
  Answer(":_GEN:DIAG:PROP:UNS \"RUN_STOP\",\"0101999\",2");
  Counts();
  seconds += 1.0;
  EXPECT_EQ(Counts(), "4.0E+8,4.0E+2,2.0E+2,2.0E+2");
  seconds += 0.5;
  EXPECT_EQ(Counts(), "6.0E+8,6.0E+2,3.0E+2,3.0E+2");
  Answer(":_GEN:DIAG:PROP:UNS \"RUN_STOP\",\"0101999\",3");
  seconds += 1.0;
  EXPECT_EQ(Counts(), "6.0E+8,6.0E+2,3.0E+2,3.0E+2") << "halted";
  // The other analyzer connector has no cable.
  EXPECT_NE(Answer(":_GEN:MEAS:CGR1:MOD3:FETC:ECO?").find("\"0103002\",0.0E+0,0.0E+0"),
            std::string::npos);
}

}  // namespace
