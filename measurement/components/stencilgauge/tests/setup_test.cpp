// setup_test.cpp - the fast eye-mask setup offline and, through a table of stand-in platform
// functions, connected: thresholds converted and rounded, the platform's words read back, the
// mask's points out of range, the data-setup units following the measurement type, and the
// stored vectors
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "femmodelfixture.h"
#include "memstream.h"
#include "qzframework/persist/qzStreamFields.h"
#include "standincalls.h"

namespace {

// What the stand-in functions were sent and what they answer.
struct MaskInstrument {
  std::vector<double> sentThresholds;
  std::vector<std::int32_t> sentNumbers;
  std::vector<std::string> sentTypes;
  // Setting a type also changes this answer, so a later query reads back what was last sent, as an
  // instrument would. Tests may also write it directly.
  std::string typeAnswer = "ABS";
  // Returned by the two point calls only; the type calls succeed whatever it holds.
  std::int32_t status = 0;
};
MaskInstrument maskInstrument;

std::int32_t SetPointCall(std::int32_t, std::int32_t, std::int32_t number, double, double threshold) {
  // The number is recorded before the status is returned, so a refused call can still be checked
  // for what was sent.
  maskInstrument.sentNumbers.push_back(number);
  maskInstrument.sentThresholds.push_back(threshold);
  return maskInstrument.status;
}
std::int32_t GetPointCall(std::int32_t, std::int32_t, std::int32_t number, double* delay, double* threshold) {
  maskInstrument.sentNumbers.push_back(number);
  *delay = 0.25;
  *threshold = 0.001;
  return maskInstrument.status;
}
std::int32_t SetType(std::int32_t, std::int32_t, const char* type) {
  maskInstrument.sentTypes.push_back(type);
  maskInstrument.typeAnswer = type;
  return 0;
}
std::int32_t GetType(std::int32_t, std::int32_t, std::int32_t size, char* text) {
  std::strncpy(text, maskInstrument.typeAnswer.c_str(), std::size_t(size));
  return 0;
}

// Only these four entries are replaced. Everything else keeps its platform function, so a test
// must not reach another call while connected.
const QzFemCalls kMaskCalls = WithStandIns(RigapiFemCalls(), [](QzFemCalls& calls) {
  calls.point = &SetPointCall;
  calls.pointQuery = &GetPointCall;
  calls.thresInpType = &SetType;
  calls.thresInpTypeQuery = &GetType;
});

class FemSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    maskInstrument = MaskInstrument();
    model.Initalize();
  }
  void TearDown() override { model.Finalize(); }
  // The level resolutions are read while offline (their defaults, kept once read); the platform's
  // session calls are never made.
  void Connect() {
    // This has to come before the state changes: once connected, a resolution not yet read would
    // be asked of the platform. Reading all three units here keeps the offline defaults for the
    // rest of the test.
    for (ThresholdUnitEnums unit : {Volts, Watts, dBm}) model.GetSetup().GetThresholdPrecision(unit);
    model.GetPlugNPlayState().UpdateInitialised();
    model.GetPlugNPlayState().UpdateConnected();
  }
  // These are the units in which thresholds are entered in the setup, kept apart from the units
  // that measured data is shown in.
  void Units(ThresholdUnitEnums units) { model.GetAttributes().GetDataSetupThresholdUnits().SetValue(units); }
  std::string LastError() const {
    std::string text;
    model.GetLastError(text);
    return text;
  }

  CqzFEMMeasModel model{RigapiCalls(), kMaskCalls};
};

// The rounding is to 1e-7, so 2.5e-8 W is lost and becomes 0. Values in dBm are stored as watts:
// -30 dBm is 0.001 * 10^-3 = 1e-6 W, turned back into -30 when read.
TEST_F(FemSetupTest, OfflineThresholdsAreRoundedToTheLevelResolutionAndReadBackAsStored) {
  const struct {
    ThresholdUnitEnums units;
    double entered;
    double stored;
    double readBack;
  } cases[] = {
      {Volts, 0.123456789, 0.1234568, 0.1234568},
      {Watts, 2.5e-8, 0.0, 0.0},
      {dBm, -30.0, 1.0e-6, -30.0},
  };
  for (const auto& c : cases) {
    Units(c.units);
    model.GetSetup().SetPoint(3, 0.125, c.entered);
    EXPECT_DOUBLE_EQ(model.GetSetup().GetThresholds().Value()[3], c.stored) << c.entered;
    double delay = 0, threshold = 0;
    // The read goes through the same units as the entry, so it undoes the conversion to watts but
    // not the rounding.
    model.GetSetup().GetPoint(3, ThreshOffset, delay, threshold);
    EXPECT_EQ(delay, 0.125);
    EXPECT_NEAR(threshold, c.readBack, 1e-12) << c.entered;
  }
  // With percentages neither the dBm conversion nor the rounding may apply, though dBm is chosen
  // as the unit; either would change 55.55555555.
  model.GetSetup().SetThresholdInputType(ThreshPercentage);
  Units(dBm);
  model.GetSetup().SetPoint(0, 0.0, 55.55555555);
  EXPECT_EQ(model.GetSetup().GetThresholds().Value()[0], 55.55555555) << "percentages are kept as entered";
}

TEST_F(FemSetupTest, OfflineAMaskPointOutsideOneToThirtyTwoIsRefusedBeforeAnyStore) {
  const std::vector<double> before = model.GetSetup().GetThresholds().Value();
  // The setup counts from 0 and its messages from 1, so -1 and 32, the nearest values outside 0 to
  // 31, are reported as 0 and 33.
  for (std::int32_t index : {-1, 32}) {
    // The failure arrives as a thrown status, not as a return value, and the message has to be in
    // the model by the time it is caught.
    try {
      model.GetSetup().SetPoint(index, 1.0, 1.0);
      ADD_FAILURE() << "accepted " << index;
    } catch (std::int32_t status) {
      EXPECT_EQ(status, E_INVALIDARG);
      EXPECT_NE(LastError().find("Index " + std::to_string(index + 1) + " beyond valid range (1..32)"),
                std::string::npos)
          << LastError();
    }
    double delay = 0, threshold = 0;
    EXPECT_THROW(model.GetSetup().GetPoint(index, ThreshAbsolute, delay, threshold), std::int32_t);
  }
  // Comparing the whole vector shows that the refused calls neither wrote a value nor made it
  // longer.
  EXPECT_EQ(model.GetSetup().GetThresholds().Value(), before);
  EXPECT_EQ(model.GetSetup().GetThresholds().Value().size(), 32u);
}

TEST_F(FemSetupTest, ConnectedMinusThirtyDbmIsSentAsAMicrowattToTheOneBasedPoint) {
  Connect();
  Units(dBm);
  model.GetSetup().SetPoint(0, 0.0, -30.0);
  ASSERT_EQ(maskInstrument.sentThresholds.size(), 1u);
  // The platform takes watts, so the value is converted before it is sent; index 0 goes out as
  // point 1.
  EXPECT_DOUBLE_EQ(maskInstrument.sentThresholds[0], 1.0e-6);
  EXPECT_EQ(maskInstrument.sentNumbers[0], 1);
}

TEST_F(FemSetupTest, ConnectedTheInstrumentJudgesThePointNumberAndAFailureThrowsItsStatus) {
  Connect();
  // The cast makes the status negative, which marks it as a failure.
  maskInstrument.status = static_cast<std::int32_t>(0xBFFF0000u);
  // Index 32 is refused offline before anything happens, but while connected it goes out as point
  // 33 and the instrument's status is what gets thrown. The local vector must still keep its 32
  // entries.
  EXPECT_THROW(model.GetSetup().SetPoint(32, 0.0, 0.0), std::int32_t);
  ASSERT_EQ(maskInstrument.sentNumbers, std::vector<std::int32_t>{33}) << "sent unchecked";
  EXPECT_EQ(model.GetSetup().GetThresholds().Value().size(), 32u);
}

// Reading ignores case and takes OREL as absolute. A word it does not know reads as a percentage,
// and in the other direction an unknown number such as 7 is sent as PCT.
TEST_F(FemSetupTest, TheThresholdTypeWordsReadAsTheComponentsNumbers) {
  Connect();
  const struct {
    const char* answer;
    std::int32_t type;
  } cases[] = {{"ABS", 0}, {"abs", 0}, {"OREL", 0}, {"OFFS", 1}, {"PCT", 2}, {"XYZ", 2}};
  for (const auto& c : cases) {
    maskInstrument.typeAnswer = c.answer;
    EXPECT_EQ(model.GetSetup().GetThresholdInputType(), c.type) << c.answer;
  }
  for (std::int32_t type : {0, 1, 2, 7}) model.GetSetup().SetThresholdInputType(type);
  EXPECT_EQ(maskInstrument.sentTypes, (std::vector<std::string>{"ABS", "OFFS", "PCT", "PCT"}));
}

TEST_F(FemSetupTest, ConnectedAPointIsReadInTheAskedTypeAndTheInstrumentsTypeIsPutBack) {
  Connect();
  maskInstrument.typeAnswer = "OFFS";
  double delay = 0, threshold = 0;
  // The instrument reports a threshold in its current input type, so the type is switched to ABS,
  // the point read, and OFFS sent again. Without the last step a mere read would leave the
  // instrument's setting changed.
  model.GetSetup().GetPoint(4, ThreshAbsolute, delay, threshold);
  EXPECT_EQ(maskInstrument.sentTypes, (std::vector<std::string>{"ABS", "OFFS"}));
  EXPECT_EQ(maskInstrument.sentNumbers, std::vector<std::int32_t>{5});
  EXPECT_EQ(delay, 0.25);
  EXPECT_EQ(threshold, 0.001);
  Units(dBm);
  // The platform's 0.001 is taken as watts and converted to the chosen units: 10 * log10(0.001 /
  // 0.001) = 0 dBm.
  model.GetSetup().GetPoint(4, ThreshOffset, delay, threshold);
  EXPECT_NEAR(threshold, 0.0, 1e-12) << "1 mW reads 0 dBm";
}

// Units change only when they do not suit the type. Optical keeps dBm and watts and turns volts
// into watts; electrical turns both into volts; the type for all measurements leaves them alone.
TEST_F(FemSetupTest, TheDataSetupUnitsFollowTheMeasurementType) {
  const struct {
    ThresholdUnitEnums before;
    MeasTypeEnums type;
    ThresholdUnitEnums after;
  } cases[] = {
      {dBm, MeasTypeOptical, dBm},        {Volts, MeasTypeOptical, Watts}, {Watts, MeasTypeElectrical, Volts},
      {dBm, MeasTypeElectrical, Volts},   {Watts, MeasTypeAll, Watts},     {Watts, MeasTypeOptical, Watts},
  };
  for (const auto& c : cases) {
    Units(c.before);
    ASSERT_GE(model.GetSetup().ApplyMeasurementType(c.type), 0);
    EXPECT_EQ(model.GetAttributes().GetDataSetupThresholdUnits().Value(), c.after) << c.before << " " << c.type;
  }
}

TEST_F(FemSetupTest, TheStoredVectorsComeBackAndMoreThanThirtyTwoValuesAreACorruptFile) {
  CqzFEMMeasSetup& setup = model.GetSetup();
  // The last of the 32 points is used, so a vector saved or loaded one entry short would be
  // noticed.
  setup.SetPoint(31, -0.5, 0.25);
  MemStream stream;
  ASSERT_EQ(setup.PersistSaveComponent(stream, 11), S_OK);
  // Two vectors, each a 4-byte count and 32 doubles of 8 bytes: 2 * 260 = 520 bytes.
  EXPECT_EQ(stream.Size(), 2 * (4 + 32 * 8u));
  // Overwriting the point first means that the values checked after the load can only come from
  // the stream.
  setup.SetPoint(31, 0, 0);
  stream.Rewind();
  ASSERT_EQ(setup.PersistLoadComponent(stream, 11), S_OK);
  EXPECT_EQ(setup.GetDelays().Value()[31], -0.5);
  EXPECT_EQ(setup.GetThresholds().Value()[31], 0.25);

  MemStream corrupt;
  ASSERT_EQ(NqzPersist::Write(corrupt.get(), std::int32_t(33)), S_OK);
  // All 33 values are really there, so the load cannot fail for lack of data; only the count over
  // 32 can make it report a corrupt file.
  for (int k = 0; k < 33; ++k) ASSERT_EQ(NqzPersist::Write(corrupt.get(), 1.0), S_OK);
  corrupt.Rewind();
  EXPECT_EQ(setup.PersistLoadComponent(corrupt, 11), NqzPersist::kDocfileCorrupt);
  EXPECT_EQ(setup.GetDelays().Value().size(), 32u);
  // The stream's values are all 1.0, so a 0 here shows that the count is checked before the vector
  // is touched.
  EXPECT_EQ(setup.GetDelays().Value()[0], 0.0) << "nothing read into the vector";
}

}  // namespace
