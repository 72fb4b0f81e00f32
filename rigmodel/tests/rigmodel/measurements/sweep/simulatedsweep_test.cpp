// simulatedsweep_test.cpp - offline, the sweep measurements of the demo system read what the
// simulated device under test gives over the swept delays and thresholds
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "hwengine/drivers/simulateddut.h"
#include "sweepdemofixture.h"

namespace {

// One fetched record: its values after the record's number.
struct Record {
  std::vector<double> values;
};

// The records of a fetched answer "count,flag,values..." of `size` values each.
std::vector<Record> Records(const std::string& answer, std::size_t size) {
  std::vector<double> items;
  std::istringstream in(answer);
  std::string item;
  while (std::getline(in, item, ',')) items.push_back(std::stod(item));
  std::vector<Record> records;
  if (items.size() < 2) return records;
  for (std::size_t at = 2; at + size <= items.size(); at += size)
    records.push_back({std::vector<double>(items.begin() + static_cast<long>(at),
                                           items.begin() + static_cast<long>(at + size))});
  EXPECT_EQ(records.size(), static_cast<std::size_t>(items[0])) << answer.substr(0, 200);
  return records;
}

class SimulatedSweep : public SweepDemoFixture {
protected:
  void TearDown() override {
    simulateddut::Clear();
    SweepDemoFixture::TearDown();
  }
  void Describe(const std::string& text) {
    simulateddut::Description dut;
    std::string problem;
    ASSERT_TRUE(simulateddut::ReadDescription(text, dut, problem)) << problem;
    simulateddut::Set(dut);
  }
  // Runs the kind's measurement with the parameter messages given (after "MEAS:<kind>N:") and
  // fetches its records.
  std::string Run(const char* kind, const std::vector<std::string>& parameters) {
    const int number = Create(kind);
    EXPECT_GT(number, 0) << kind;
    const std::string g = "MEAS:GEN" + std::to_string(number);
    const std::string k = std::string("MEAS:") + kind + std::to_string(number);
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    for (const std::string& parameter : parameters) MeasOk(k + ":" + parameter);
    MeasOk(g + ":GO");
    EXPECT_EQ(Meas(g + ":OPC?"), "1") << kind;
    const std::string records = Meas(k + ":PDAT1:TERM1:FETC:DATA? 100000");
    MeasOk(g + ":CLOS");
    return records;
  }
};

// The demonstration's bits last 2.5 ns.
constexpr double kUnitInterval = 2.5e-9;
constexpr char kCalm[] = "cable 0102001 0103001 rj=2e-12 dj=1e-11 zero=-0.4 one=0.4 noise=0.01\n";
constexpr char kShaky[] = "cable 0102001 0103001 rj=2e-11 dj=4e-10 zero=-0.4 one=0.4 noise=0.01\n";

// The delays (s) of a timing run's records where no bit failed, as first and last.
double OpenWidth(const std::vector<Record>& records) {
  double first = 0.0, last = 0.0;
  bool open = false;
  for (const Record& record : records) {
    if (record.values[2] != 0.0) continue;
    if (!open) first = record.values[0];
    last = record.values[0];
    open = true;
  }
  return open ? last - first : 0.0;
}

TEST_F(SimulatedSweep, TheTimingBathtubNarrowsAsTheJitterGrows) {
  Describe(kCalm);
  const std::string calmText = Run("OTIM", {"PAR:TRES 0.01"});
  const std::vector<Record> calm = Records(calmText, 6);
  ASSERT_EQ(calm.size(), 151u) << "delays from -0.75 to 0.75 unit intervals";
  EXPECT_NEAR(calm.front().values[0], -0.75 * kUnitInterval, 1e-15);
  EXPECT_NEAR(calm.back().values[0], 0.75 * kUnitInterval, 1e-14);
  for (const Record& record : calm) {
    ASSERT_EQ(record.values[1], 1e6) << "the default compared bits at each delay";
    EXPECT_EQ(record.values[2], record.values[3] + record.values[4]);
    EXPECT_EQ(record.values[5], 1.0);
  }
  // Sampling in the neighbouring bit misreads half the bits; the middle of the eye none.
  EXPECT_EQ(calm.front().values[2], 5e5);
  EXPECT_EQ(calm[75].values[2], 0.0);
  EXPECT_EQ(Run("OTIM", {"PAR:TRES 0.01"}), calmText) << "the same sweep, the same counts";

  Describe(kShaky);
  const std::vector<Record> shaky = Records(Run("OTIM", {"PAR:TRES 0.01"}), 6);
  ASSERT_EQ(shaky.size(), calm.size());
  EXPECT_GT(OpenWidth(shaky), 0.0);
  EXPECT_LT(OpenWidth(shaky), OpenWidth(calm) - 0.1 * kUnitInterval);
}

TEST_F(SimulatedSweep, TheLevelSweepFindsBothLevelsWithTheirNoise) {
  Describe("cable 0102001 0103001 zero=-0.4 one=0.4 noise=0.02\n");
  const std::vector<Record> records = Records(Run("OLEV", {}), 6);
  ASSERT_EQ(records.size(), 101u) << "thresholds from -0.5 to 0.5 V in 10 mV";
  // Of the 5e5 zeros, those above the threshold read as ones: all below the zero level by far,
  // half at it, a Gaussian tail one noise width above it; the ones the other way round.
  const double tail = std::llround(5e5 * 0.5 * std::erfc(1.0 / std::sqrt(2.0)));
  for (const Record& record : records) {
    const double threshold = record.values[0];
    const double zeros = record.values[3];
    const double ones = record.values[4];
    if (std::abs(threshold + 0.4) < 1e-6) {
      EXPECT_EQ(zeros, 2.5e5);
    }
    if (std::abs(threshold + 0.38) < 1e-6) {
      EXPECT_EQ(zeros, tail);
    }
    if (std::abs(threshold - 0.4) < 1e-6) {
      EXPECT_EQ(ones, 2.5e5);
    }
    if (std::abs(threshold - 0.38) < 1e-6) {
      EXPECT_EQ(ones, tail);
    }
    if (std::abs(threshold) < 0.2) {
      EXPECT_EQ(zeros + ones, 0.0) << threshold;
    }
    if (threshold < -0.5 + 1e-6) {
      EXPECT_EQ(zeros, 5e5) << threshold;
    }
  }
}

TEST_F(SimulatedSweep, TheEyeSweepsEveryThresholdOverTheDelaysOfTheTimingSweep) {
  Describe(kShaky);
  const std::vector<Record> timing = Records(Run("OTIM", {"PAR:TRES 0.05"}), 6);
  const std::vector<Record> eye =
      Records(Run("EYE", {"PAR:TRES 0.05", "PAR:THR:RES 0.1"}), 7);
  ASSERT_EQ(timing.size(), 31u);
  ASSERT_EQ(eye.size(), 11u * 31u) << "thresholds from -0.5 to 0.5 V, each over the delays";
  // At the middle threshold the eye is the timing sweep; below the zero level the zeros read as
  // ones.
  for (std::size_t d = 0; d < timing.size(); ++d) {
    const Record& middle = eye[5 * 31 + d];
    EXPECT_NEAR(middle.values[1], 0.0, 1e-6);
    EXPECT_NEAR(middle.values[0], timing[d].values[0], 1e-15);
    EXPECT_EQ(middle.values[3], timing[d].values[2]) << d;
    EXPECT_EQ(eye[d].values[4], 5e5) << "at -0.5 V, below the zero level, every zero misreads";
    EXPECT_EQ(eye[d].values[5], middle.values[5]) << "and the ones as at the middle";
  }
}

// The instrument's own stream queries answer the sweep's points as text: the pin's name, the
// state, then a record of values for each point.
TEST_F(SimulatedSweep, TheInstrumentStreamQueriesAnswerEveryPoint) {
  Describe(kCalm);
  const struct {
    const char* kind;
    const char* stream;
    std::vector<std::string> parameters;
    std::size_t points;
    std::size_t size;
  } cases[] = {{"OTIM", "OTIM", {"PAR:TRES 0.01"}, 151, 6},
               {"OLEV", "OLEV", {}, 101, 6},
               {"EYE", "EDI", {"PAR:TRES 0.05", "PAR:THR:RES 0.1"}, 11 * 31, 7}};
  for (const auto& c : cases) {
    const int number = Create(c.kind);
    ASSERT_GT(number, 0) << c.kind;
    const std::string g = "MEAS:GEN" + std::to_string(number);
    const std::string k = std::string("MEAS:") + c.kind + std::to_string(number);
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    for (const std::string& parameter : c.parameters) MeasOk(k + ":" + parameter);
    MeasOk(g + ":GO");
    EXPECT_EQ(Meas(g + ":OPC?"), "1") << c.kind;
    const std::string text =
        Answer(std::string(":_GEN:MEAS:CGR1:MOD3:CONN1:FETC:") + c.stream + "?");
    EXPECT_EQ(text.rfind("\"0103001\",1,", 0), 0u) << text.substr(0, 80);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')),
              1 + c.points * c.size)
        << c.stream;
    MeasOk(g + ":CLOS");
  }
}

// The default mask: points 0.4 unit intervals either side of the eye centre at the middle
// threshold and 0.16 either side at 0.2 V above and below it. The calm link's eye holds them
// all clear; the shaky link's edges (0.2 ns deterministic, 20 ps random) reach the outer two.
TEST_F(SimulatedSweep, TheFastEyeMaskPassesACalmEyeAndFailsAShakyOne) {
  const struct {
    const char* link;
    const char* passed;
    std::vector<std::string> points;
  } cases[] = {{kCalm, "1", {"1", "1", "1", "1", "1", "1"}},
               {kShaky, "0", {"0", "0", "1", "1", "1", "1"}}};
  for (const auto& c : cases) {
    Describe(c.link);
    const int mask = Create("FEM");
    ASSERT_GT(mask, 0);
    const std::string g = "MEAS:GEN" + std::to_string(mask);
    const std::string f = "MEAS:FEM" + std::to_string(mask) + ":PDAT1:TERM1";
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    MeasOk(g + ":GO");
    EXPECT_EQ(Meas(g + ":OPC?"), "1");
    EXPECT_EQ(Answer(":_GEN:MEAS:PDAT1:TERM1:INV?"), "1")
        << "the measurement's signed involvement reached the port scheme's terminal";
    const std::vector<Record> records = Records(Meas(f + ":FETC:DATA? 10"), 7);
    ASSERT_EQ(records.size(), 6u) << c.link;
    for (std::size_t k = 0; k < records.size(); ++k) {
      EXPECT_EQ(records[k].values[2], 1e6) << "the default compared bits";
      EXPECT_EQ(Meas(f + ":POIN:PASS? " + std::to_string(k + 1)), c.points[k]) << c.link << k;
      EXPECT_EQ(records[k].values[3] == 0.0, c.points[k] == "1") << c.link << k;
    }
    EXPECT_EQ(Meas(g + ":PASS?"), c.passed) << c.link;
    MeasOk(g + ":CLOS");
  }
}

TEST_F(SimulatedSweep, APinWithoutACableKeepsTheFixedRecord) {
  Describe("cable 0102002 0103002\n");
  EXPECT_EQ(Run("OTIM", {}),
            "1,0,1.000000000000e+00,2.000000000000e+00,3.000000000000e+00,4.000000000000e+00,"
            "5.000000000000e+00,1");
}

// The spectral jitter run samples half a unit interval before the eye centre, on the edge:
// whether a transition's edge lands before or after the sampling point follows the sinusoidal
// jitter, so its frequency stands among the dominant lines of the compare capture's spectrum.
TEST_F(SimulatedSweep, TheSpectralJitterFindsTheDescribedSineFrequency) {
  for (const double frequency : {1.5e6, 7e6}) {
    std::ostringstream text;
    text << "cable 0102001 0103001 rj=2e-12 dj=0 sine=" << frequency << ":2e-11\n";
    Describe(text.str());
    const int jitter = Create("SJIT");
    ASSERT_GT(jitter, 0);
    const std::string g = "MEAS:GEN" + std::to_string(jitter);
    const std::string t = "MEAS:SJIT" + std::to_string(jitter) + ":PDAT1:TERM1:FETC";
    MeasOk(g + ":PDAT1:TERM1:INV 1");
    Answer(":_GEN:SGEN:PDAT1:TERM1:INP:DEL:SWE:AVA TRUE");
    MeasOk(g + ":GO");
    EXPECT_EQ(Meas(g + ":OPC?"), "1");
    ASSERT_EQ(Meas(g + ":STAT?"), "PROG") << NextMeasError();
    // Half the boundaries are transitions, and about half their edges fall past the point.
    const double ber = std::stod(Meas(t + ":BER?"));
    EXPECT_NEAR(ber, 0.25, 0.01);
    const double resolution = std::stod(Meas(t + ":FRES?"));
    const std::string dominant = Meas(t + ":DFR? 1");
    EXPECT_NEAR(std::stod(dominant), frequency, resolution) << dominant;
    const std::string again = Meas(t + ":DFR? 1");
    EXPECT_EQ(again, dominant);
    MeasOk(g + ":CLOS");
  }
}

}  // namespace
