// simulatedber_test.cpp - offline, the bit error ratio runs of the demo system count what the
// simulated device under test gives while they run
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../sweep/sweepdemofixture.h"
#include "hwengine/drivers/simulateddut.h"

namespace {

// Each look at the simulated counters comes one second after the one before, however long the
// run thread takes between them.
double lookSeconds = 0.0;
double NextSecond() { return lookSeconds += 1.0; }

class SimulatedBerRun : public SweepDemoFixture {
protected:
  void SetUp() override {
    SweepDemoFixture::SetUp();
    simulateddut::Description dut;
    std::string problem;
    ASSERT_TRUE(simulateddut::ReadDescription("cable 0102001 0103001 delay=1e-9 ber=1e-6\n", dut,
                                              problem))
        << problem;
    simulateddut::Set(dut);
    simulateddut::SetClock(&NextSecond);
  }
  void TearDown() override {
    simulateddut::Clear();
    simulateddut::SetClock(nullptr);
    SweepDemoFixture::TearDown();
  }
  // A SINGle run that ends at its time limit after its first reading: the values of the
  // record of interval 1 (interval, time, resync, compared bits, three error counts).
  std::vector<double> FirstInterval() {
    const int ber = Create("BER");
    EXPECT_GT(ber, 0);
    const std::string g = "MEAS:GEN" + std::to_string(ber);
    const std::string b = "MEAS:BER" + std::to_string(ber);
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    MeasOk(b + ":PAR:SING:MTIM 0.5");
    MeasOk(b + ":PAR:SING:MTIM:MODE ENAB");
    MeasOk(g + ":GO");
    EXPECT_EQ(Meas(g + ":OPC?"), "1");
    std::istringstream fetched(Meas(b + ":PDAT1:TERM1:FETC:DATA? 1"));
    MeasOk(g + ":CLOS");
    std::vector<double> values;
    for (std::string item; std::getline(fetched, item, ',');) values.push_back(std::stod(item));
    // The record count and the end flag come first.
    if (values.size() != 9) return {};
    return std::vector<double>(values.begin() + 2, values.end());
  }
};

// The demonstration runs at 400 Mbit/s: one second of running compares 4e8 bits, of which the
// cable's ratio of 1e-6 are errors.
TEST_F(SimulatedBerRun, TheFirstIntervalHoldsOneIntervalsCountsAlsoAfterAnEarlierRun) {
  for (const char* run : {"first run", "second run"}) {
    const std::vector<double> record = FirstInterval();
    ASSERT_EQ(record.size(), 7u) << run;
    EXPECT_EQ(record[0], 1.0) << run;
    EXPECT_NEAR(record[3], 4e8, 1.0) << run;
    EXPECT_NEAR(record[4], 400.0, 1.0) << run;
  }
}

}  // namespace
