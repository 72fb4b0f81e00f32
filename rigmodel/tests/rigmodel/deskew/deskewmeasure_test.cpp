// deskewmeasure_test.cpp - zero and cable delay measurements of generator and analyzer
// connectors on the demo system, with the simulated calibration input and wave recorder
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../deskewbusfixture.h"
#include "hwengine/drivers/simulatedinputs.h"
#include "rigmodel/deskew.h"

namespace {

using Strings = std::vector<std::string>;

constexpr std::size_t kGeneratorCable = 4;
constexpr std::size_t kAnalyzerCable = 5;
constexpr std::size_t kAnalyzerDelay = 17;

using DeskewMeasureTest = DeskewBusFixture;

bool WholePicoseconds(double seconds) {
  const double ps = seconds * 1e12;
  return std::fabs(ps - std::round(ps)) < 1e-3;
}

// The cable deskew becomes the delay at which the calibration input flips, to the picosecond;
// everything else comes back.
TEST_F(DeskewMeasureTest, GeneratorCableDelayIsTheEdgeAndEverythingElseComesBack) {
  const Strings before = Snapshot();
  for (double edge : {3.5e-9, -1.234e-9}) {
    simulatedinputs::SetEdge(edge, 1.0);
    EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"), "") << edge;
    Strings after = Snapshot();
    EXPECT_EQ(after[kGeneratorCable], edge > 0 ? "3.5E-9" : "-1.234E-9");
    after[kGeneratorCable] = before[kGeneratorCable];
    EXPECT_EQ(after, before);
  }
}

// The zero deskew moves from its stored value by the delay found, to the picosecond; the cable
// deskew, zero during the search, comes back.
TEST_F(DeskewMeasureTest, GeneratorZeroDelayMovesTheStoredZeroDeskew) {
  AnswerZeroDeskew(generator, 3e-9f);
  SetProperty("FLO", "DESKEW_CABLE", "0102001", "2E-9");
  const Strings before = Snapshot();
  simulatedinputs::SetEdge(1.2345678e-9, 1.0);
  EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:ZDEL:MEAS"), "");
  const float written = WrittenZeroDeskew(generator);
  EXPECT_NEAR(written, 3e-9 - 1.2345678e-9, 1.5e-12);
  EXPECT_TRUE(WholePicoseconds(written)) << written;
  EXPECT_EQ(Snapshot(), before);
}

// A glitch instead of an edge fails the verification: the cable deskew is written as 0, the
// zero deskew is written back unchanged.
TEST_F(DeskewMeasureTest, GeneratorWithoutACleanEdgeGivesSignalNotFound) {
  SetProperty("FLO", "DESKEW_CABLE", "0102001", "2E-9");
  simulatedinputs::SetEdge(0.0, 0.5e-9);
  EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"), "status 1: DESKEW_SIGNAL_NOT_FOUND");
  EXPECT_EQ(Property("FLO", "DESKEW_CABLE", "0102001"), "0.0E+0");
  AnswerZeroDeskew(generator, 2.5e-9f);
  EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:ZDEL:MEAS"), "status 1: DESKEW_SIGNAL_NOT_FOUND");
  EXPECT_FLOAT_EQ(WrittenZeroDeskew(generator), 2.5e-9f);
}

// The analyzer sweeps from -25 ns over four reference periods: four samples a step, each a
// period after the one before. With the trigger output as reference and with a generator as
// reference the cable deskew is the edge position found; the zero deskew is the stored one
// plus it.
TEST_F(DeskewMeasureTest, AnalyzerDelaysFollowTheRisingEdgeOfTheWaveform) {
  simulatedinputs::SetStepsPerResult(100000);
  const Strings before = Snapshot();
  // Cable: 40 ns period, 80000 steps of 0.5 ps, four samples a step: 0.5 ps an index.
  for (const char* reference : {"TRIG", "(@0102001)"}) {
    Ask(std::string(":_GEN:SGEN:GLOB:CAL:RCH ") + reference);
    const Strings referenced = Snapshot();
    simulatedinputs::SetEdge(-5e-9, 1.0);
    EXPECT_EQ(Ask(":_GEN:MOD3:CONN2:CAL:CDEL:MEAS"), "") << reference;
    EXPECT_NEAR(Number("FLO", "DESKEW_CABLE", "0103002"), -5e-9, 3e-12) << reference;
    // The receive delay follows the new cable deskew.
    EXPECT_NEAR(Number("FLO", "DELAY2", "0103002"), -5e-9, 3e-12) << reference;
    Strings after = Snapshot();
    after[kAnalyzerCable] = referenced[kAnalyzerCable];
    after[kAnalyzerDelay] = referenced[kAnalyzerDelay];
    EXPECT_EQ(after, referenced) << reference;
  }
  // Zero against the trigger: 25 ns period (the master clock follows it), 50000 steps of
  // 0.5 ps, four samples a step: 0.5 ps an index.
  Ask(":_GEN:SGEN:GLOB:CAL:RCH TRIG");
  AnswerZeroDeskew(analyzer, 0.0f);
  simulatedinputs::SetEdge(1e-9, 1.0);
  const Strings zeroBefore = Snapshot();
  EXPECT_EQ(Ask(":_GEN:MOD3:CONN2:CAL:ZDEL:MEAS"), "");
  EXPECT_NEAR(WrittenZeroDeskew(analyzer), 1e-9, 3e-12);
  EXPECT_TRUE(WholePicoseconds(WrittenZeroDeskew(analyzer)));
  EXPECT_EQ(Snapshot(), zeroBefore);
  (void)before;
}

TEST_F(DeskewMeasureTest, AnalyzerWithoutAnEdgeInTheSweepGivesSignalNotFound) {
  simulatedinputs::SetStepsPerResult(100000);
  Ask(":_GEN:SGEN:GLOB:CAL:RCH TRIG");
  SetProperty("FLO", "DESKEW_CABLE", "0103002", "1E-9");
  simulatedinputs::SetEdge(1e-6, 1.0);
  EXPECT_EQ(Ask(":_GEN:MOD3:CONN2:CAL:CDEL:MEAS"), "status 1: DESKEW_SIGNAL_NOT_FOUND");
  EXPECT_EQ(Property("FLO", "DESKEW_CABLE", "0103002"), "0.0E+0");
}

// A refusal of any transaction of the run, or of the waveform sweep, still puts back every
// setting, the scheme and the sequence; only the result and, for the analyzer, the receive
// delay that follows it may change.
TEST_F(DeskewMeasureTest, AFailedTransactionAnywhereStillRestoresEverything) {
  simulatedinputs::SetStepsPerResult(100000);
  Ask(":_GEN:SGEN:GLOB:CAL:RCH TRIG");
  const struct {
    const char* message;
    std::vector<std::size_t> results;
    std::vector<unsigned> steps;
  } runs[] = {
      {":_GEN:MOD2:CONN1:CAL:CDEL:MEAS", {kGeneratorCable}, {1, 2, 3, 4, 5, 6, 7, 20, 60}},
      {":_GEN:MOD3:CONN2:CAL:CDEL:MEAS",
       {kAnalyzerCable, kAnalyzerDelay},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  simulatedinputs::SetEdge(-2e-8, 1.0);
  for (const auto& run : runs) {
    const Strings before = Snapshot();
    for (unsigned step : run.steps) {
      Handler().FailTransactionStep(step);
      const std::string outcome = Ask(run.message);
      Handler().FailTransactionStep(0);
      EXPECT_NE(outcome.find("DESKEW_TRANSACTION_REFUSED"), std::string::npos)
          << run.message << " " << step << ": " << outcome;
      Strings after = Snapshot();
      for (std::size_t result : run.results) after[result] = before[result];
      EXPECT_EQ(after, before) << run.message << " " << step;
    }
  }
}

// An optical output measured electrically gets its own species state back.
TEST_F(DeskewMeasureTest, GeneratorSpeciesStateComesBackAsRead) {
  SetProperty("UNS", "SPECIES_STATE", "0102001", "1");
  simulatedinputs::SetEdge(3.5e-9, 1.0);
  EXPECT_EQ(Ask(":_GEN:MOD2:CONN1:CAL:CDEL:MEAS"), "");
  EXPECT_EQ(Property("UNS", "SPECIES_STATE", "0102001"), "1");
}

// Refusals before anything runs, and a multiplexer of 0 from the firmware, change nothing.
TEST_F(DeskewMeasureTest, RefusalsLeaveEverySetting) {
  Ask(":_GEN:SGEN:GLOB:CAL:RCH (@0102001)");
  const Strings before = Snapshot();
  const struct {
    const char* kind;
    const char* property;
    const char* signal;
    const char* value;
    const char* message;
    const char* outcome;
  } cases[] = {
      {"STR", "PRODNO", "0102001", "\"FE_R2313B\"", ":_GEN:MOD2:CONN1:CAL:ZDEL:MEAS",
       "status 1: DESKEW_UNSUPPORTED_CONNECTOR"},
      {"STR", "PRODNO", "0103002", "\"FE_R2317\"", ":_GEN:MOD3:CONN2:CAL:CDEL:MEAS",
       "status 1: DESKEW_UNSUPPORTED_CONNECTOR"},
      {"UNS", "MAX_MUX", "0103002", "0", ":_GEN:MOD3:CONN2:CAL:CDEL:MEAS",
       "status 1: DESKEW_ZERO_FIRMWARE_VALUE"},
      {"UNS", "SPECIES_STATE", "0102001", "1", ":_GEN:MOD3:CONN2:CAL:ZDEL:MEAS",
       "status 1: DESKEW_ZERO_ADJUST_ONLY_IN_ELECTRICAL_MODE"},
      {"UNS", "SPECIES_STATE", "0102001", "1", ":_GEN:MOD3:CONN2:CAL:CDEL:MEAS",
       "status 1: DESKEW_CABLE_ADJUST_ONLY_FOR_SAME_SPECIES"},
  };
  for (const auto& c : cases) {
    const std::string old = Property(c.kind, c.property, c.signal);
    SetProperty(c.kind, c.property, c.signal, c.value);
    EXPECT_EQ(Ask(c.message), c.outcome) << c.property;
    SetProperty(c.kind, c.property, c.signal, old.c_str());
    EXPECT_EQ(Snapshot(), before) << c.property;
  }
}

}  // namespace
