// levels_test.cpp - the serial tester generator's level sets, attenuation, delay and tracking
#include <cmath>
#include <string>

#include "../../networkfixture.h"
#include "hwengine/transactions/transactionengine.h"
#include "serialtestersystem.h"

namespace {

class LumiLevels : public SerialTesterSystem {
protected:
  void SetUp() override { Build(false); }
  float Float(const char* property, const char* signal = kGeneratorPin) {
    DataParcel value;
    EXPECT_EQ(Get(property, signal, value), 0) << property << " " << Collected();
    return value.length() == 1 ? value[0].f() : -99.0f;
  }
  unsigned long Level(const char* signal = kGeneratorPin) {
    DataParcel value;
    EXPECT_EQ(Get("S2346_LUMI_PREDEFINED_LEVEL", signal, value), 0) << Collected();
    return value.length() == 1 ? value[0].u() : 99;
  }
};

TEST_F(LumiLevels, ALevelSetWritesItsLevelsAndReadsBackUntilALevelChanges) {
  EXPECT_EQ(Level(), 3u) << "the reset levels are the user's";
  ASSERT_EQ(Set("S2346_LUMI_PREDEFINED_LEVEL", kGeneratorPin, One(0ul)), 0) << Collected();
  EXPECT_FLOAT_EQ(Float("HIL"), -0.95f);
  EXPECT_FLOAT_EQ(Float("LOL"), -1.75f);
  EXPECT_FLOAT_EQ(Float("TERM_VOLT"), -2.0f);
  EXPECT_EQ(Level(), 0u);
  EXPECT_EQ(Level("GEN:GENERATOR1 .CLKOUT"), 3u) << "the clock outputs keep their own levels";
  ASSERT_EQ(Set("HIL", kGeneratorPin, One(-0.9f)), 0) << Collected();
  EXPECT_EQ(Level(), 3u);
  ASSERT_EQ(Set("S2346_LUMI_PREDEFINED_LEVEL", kGeneratorPin, One(3ul)), 0) << Collected();
  EXPECT_FLOAT_EQ(Float("HIL"), -0.9f) << "set 3 writes nothing";
  ASSERT_EQ(Set("S2346_LUMI_PREDEFINED_LEVEL", "GEN:GENERATOR1 .CLKOUT", One(4ul)), 0);
  EXPECT_FLOAT_EQ(Float("HIL", "GEN:GENERATOR1 .CLKOUT"), 1.425f);
  EXPECT_EQ(Level("GEN:GENERATOR1 .CLKOUT"), 4u);
}

TEST_F(LumiLevels, AttenuationBecomesTheCorrectionFactors) {
  ASSERT_EQ(Set("S2346_LUMI_ATTENUATION", kGeneratorPin, One(6.0f)), 0) << Collected();
  EXPECT_FLOAT_EQ(Float("OFFSET_CORRECTION"), static_cast<float>(std::pow(10.0, -0.3)));
  EXPECT_FLOAT_EQ(Float("AMPLITUDE_CORRECTION"), static_cast<float>(std::pow(10.0, -0.3)));
  for (const float refused : {40.5f, -1.0f}) {
    EXPECT_EQ(Set("S2346_LUMI_ATTENUATION", kGeneratorPin, One(refused)), 2) << refused;
    EXPECT_EQ(Collected(), "FW_ERR_ATTENUATION_OUT_OF_RANGE ") << refused;
  }
  EXPECT_FLOAT_EQ(Float("AMPLITUDE_CORRECTION"), static_cast<float>(std::pow(10.0, -0.3)));
}

TEST_F(LumiLevels, TheDelayCountsFromMinus750Picoseconds) {
  const struct {
    float delay, out;
  } cases[] = {{7.5e-10f, 7.5e-10f + 7.5001e-10f}, {-7.5e-10f, -7.5e-10f + 7.5001e-10f}};
  for (const auto& c : cases) {
    ASSERT_EQ(Set("S2346_LUMI_DELAY", kGeneratorPin, One(c.delay)), 0) << Collected();
    EXPECT_FLOAT_EQ(Float("S2346_LUMI_DELAY_OUT"), c.out) << c.delay;
  }
  EXPECT_NEAR(Float("S2346_LUMI_DELAY_OUT"), 1e-14f, 1e-15f);
  EXPECT_EQ(Set("S2346_LUMI_DELAY", kGeneratorPin, One(7.51e-10f)), 2);
  EXPECT_EQ(Collected(), "FW_ERR_DELAY_IS_OUT_OF_RANGE ");
}

TEST_F(LumiLevels, TheInvertedOutputKeepsTrackingWhileChecksAreOn) {
  EXPECT_EQ(Set("S2346_LUMI_INVOUT_TRACK", kGeneratorPin, One(0ul)), 2);
  EXPECT_EQ(Collected(), "LUMI_PPN__INVERTED_OUTPUT_TRACKING ");
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetErrorCheckFlag(0, session), 0);
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0);
  EXPECT_EQ(Set("S2346_LUMI_INVOUT_TRACK", kGeneratorPin, One(0ul)), 0) << Collected();
}

}  // namespace
