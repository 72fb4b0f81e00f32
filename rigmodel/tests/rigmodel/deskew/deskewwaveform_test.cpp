// deskewwaveform_test.cpp - the swept waveform of an analyzer connector and the waveform plot
// query, with the simulated wave recorder
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "../deskewbusfixture.h"
#include "hwengine/drivers/simulatedinputs.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kessadmtransactionhdlg.h"

namespace {

using Strings = std::vector<std::string>;

class DeskewWaveformTest : public DeskewBusFixture {
protected:
  // Sweeps 0103002 over `steps` steps; the array is kept in `values`.
  ExState Acquire(unsigned long steps) {
    float* array = nullptr;
    conditions = ConditionList();
    const ExState state =
        Handler().AcquireWaveform("0103002", 0.1f, 0.2f, 1, steps, 1, count, array, conditions);
    values.reset(array);
    return state;
  }

  ConditionList conditions;
  unsigned long count = 0;
  std::unique_ptr<float[]> values;
};

// Eight samples a step (MUX1 4, two records), five steps of 2 ns from the second delay's
// 1 ns, each sample one 10 ns bit after the one before: in this order the array is the
// waveform from 1 ns in 2 ns steps, and the edge at 34.5 ns is high from element 17 on.
// Results of two steps advance the sweep by two; the delays come back.
TEST_F(DeskewWaveformTest, TheArrayHoldsAllStepsOfEachSampleInTurnAndTheDelaysComeBack) {
  SetProperty("UNS", "MUX1", "0103002", "4");
  SetProperty("UNS", "REC_COUNT", "0103002", "2");
  SetProperty("FLO", "DELAY1", "0103002", "3E-9");
  SetProperty("FLO", "DELAY2", "0103002", "1E-9");
  simulatedinputs::SetEdge(34.5e-9, 1.0);
  simulatedinputs::SetStepsPerResult(2);
  ASSERT_EQ(Acquire(5), 0) << testing::PrintToString(Tokens(conditions));
  ASSERT_EQ(count, 40u);
  for (unsigned long k = 0; k < 8; ++k)
    for (unsigned long j = 0; j < 5; ++j)
      EXPECT_EQ(values[j + 5 * k], j + 5 * k >= 17 ? 1.0f : 0.0f)
          << "sample " << k << " step " << j;
  DataParcel parameters;
  ASSERT_EQ(KessAdmTransActionHdlg::GetProperty("WAVE_MEASURE_PARAMETERS", "0103002",
                                                parameters, conditions),
            0);
  ASSERT_EQ(parameters.length(), 6u);
  EXPECT_EQ(parameters[5].i(), -1) << "the last step, 4, of five";
  EXPECT_FLOAT_EQ(parameters[4].f(), 2e-9f);
  EXPECT_EQ(Property("FLO", "DELAY2", "0103002"), "1.0E-9");
  EXPECT_EQ(Property("FLO", "DELAY1", "0103002"), "3.0E-9");
}

// A recorder that is not ready, or a result shorter than one step, ends the sweep: the
// steps done so far stay, the delays come back, nothing repeats for ever.
TEST_F(DeskewWaveformTest, ASweepEndsEarlyWithWhatItHas) {
  SetProperty("FLO", "DELAY2", "0103002", "1E-9");
  simulatedinputs::SetEdge(-1.0, 2.0);
  simulatedinputs::SetRecorderReady(false);
  ASSERT_EQ(Acquire(4), 0);
  ASSERT_EQ(count, 4u);
  EXPECT_EQ(std::vector<float>(values.get(), values.get() + 4), std::vector<float>(4, 0.0f));
  EXPECT_EQ(Property("FLO", "DELAY2", "0103002"), "1.0E-9");

  simulatedinputs::SetRecorderReady(true);
  simulatedinputs::SetStepsPerResult(0);
  ASSERT_EQ(Acquire(4), 0);
  EXPECT_EQ(std::vector<float>(values.get(), values.get() + 4), std::vector<float>(4, 0.0f));
  EXPECT_EQ(Property("FLO", "DELAY2", "0103002"), "1.0E-9");
}

// Sizes from the firmware are checked before anything is made or swept.
TEST_F(DeskewWaveformTest, ZeroOrHugeSizesAreRefused) {
  const struct {
    const char* mux;
    const char* records;
    unsigned long steps;
    const char* token;
  } cases[] = {
      {"1", "0", 10, "DESKEW_ZERO_FIRMWARE_VALUE"},
      {"0", "1", 10, "DESKEW_ZERO_FIRMWARE_VALUE"},
      {"64", "1048576", 1000, "KESS_OUT_OF_MEMORY"},
  };
  for (const auto& c : cases) {
    SetProperty("UNS", "MUX1", "0103002", c.mux);
    SetProperty("UNS", "REC_COUNT", "0103002", c.records);
    EXPECT_EQ(Acquire(c.steps), 2) << c.token;
    EXPECT_EQ(Tokens(conditions), Strings{c.token});
    EXPECT_EQ(values, nullptr);
  }
}

// The query sweeps the connector of the stored wave settings and answers its values. The
// wave mode needs its settings, and a sequence that says where the measurement starts.
TEST_F(DeskewWaveformTest, WavePlotAnswersTheStoredSweep) {
  simulatedinputs::SetEdge(2e-8, 1.0);
  EXPECT_EQ(Ask(":_GEN:DIAG:WAV?"),
            "status 1: DESKEW_WAVE_WRONG_MEASUREMENT_MODE DESKEW_WAVE_NO_ARGS");
  // The analyzer refuses the wave mode without its seven settings: nothing changes.
  EXPECT_EQ(Ask(":_GEN:DIAG:PROP:STR \"KESS_REC_MODE\",\"0102002\",\"WAV\""),
            "status 1: FWFW_WRONG_NUMBER_OF_ITEMS");
  EXPECT_EQ(Ask(":_GEN:DIAG:WAV?"),
            "status 1: DESKEW_WAVE_WRONG_MEASUREMENT_MODE DESKEW_WAVE_NO_ARGS");
  ASSERT_EQ(Ask(":_GEN:SGEN:GLOB:SEQ (3.0,'',(LOOP5,0,INF,'00',(BLOCK,0,80,1,'00',())))"), "");

  // One sample, one step: no comma. Three steps of 13.3 ns from 0: high from the third.
  EXPECT_EQ(Ask(":_GEN:SGEN:GLOB:CONF:WAV (@0103002),0.1,0.2,1,1,1"), "");
  EXPECT_EQ(Ask(":_GEN:DIAG:WAV?"), "(0.000)");
  EXPECT_EQ(Ask(":_GEN:SGEN:GLOB:CONF:WAV (@0103002),0.1,0.2,1,1,3"), "");
  EXPECT_EQ(Ask(":_GEN:DIAG:WAV?"), "(0.000,0.000,1.000)");
}

}  // namespace
