// attributes_test.cpp - the fast eye-mask attributes: their starting values, their stored form
// with the 24-byte context and the 48-byte pass/fail block, and stores of version 8 without the
// data-setup threshold units
#include <gtest/gtest.h>

#include <cstring>

#include "femmodelfixture.h"
#include "memstream.h"

namespace {

using FemAttributesTest = FemModelFixture;

TEST_F(FemAttributesTest, ANewModelStartsWithTheThresholdUnusedAndVolts) {
  CqzFEMMeasModelAttributes& attributes = model.GetAttributes();
  const CqzFEMDataPassFailAnalysis& analysis = attributes.GetPassFailAnalysis().Value();
  EXPECT_FALSE(analysis.judgePoints || analysis.compare);
  EXPECT_EQ(analysis.GetThreshold(), 0.0);
  EXPECT_EQ(attributes.GetAnalyzeErrors().Value(), 0);
  EXPECT_EQ(attributes.GetConversionContext().Value().timingUnits, 0);
  EXPECT_EQ(attributes.GetDataSetupThresholdUnits().Value(), Volts);
  EXPECT_EQ(attributes.GetUnitInterval(), 1.0);
  EXPECT_EQ(model.GetSetup().GetResolutionType(), 0);
  EXPECT_EQ(model.GetSetup().GetThresholdInputType(), 0);
}

TEST_F(FemAttributesTest, TheStoredFormRoundTripsAndVersionEightKeepsTheDataSetupUnits) {
  const struct {
    std::int32_t version;
    ThresholdUnitEnums loaded;
    std::uint64_t extra;
  } cases[] = {{11, dBm, 4}, {9, dBm, 4}, {8, Watts, 0}};
  for (const auto& c : cases) {
    CqzFEMMeasModelAttributes& attributes = model.GetAttributes();
    JudgeAgainst(2.5e-9);
    attributes.GetAnalyzeErrors().SetValue(ErrorsIf0s);
    attributes.GetDataSetupThresholdUnits().SetValue(dBm);
    attributes.SetUnitInterval(4e-10);
    MemStream stream;
    ASSERT_EQ(attributes.PersistSave(stream, FALSE, c.version), S_OK);
    MemStream shared;
    ASSERT_EQ(attributes.CqzMeasModelAttributesBase::PersistSave(shared, FALSE, c.version), S_OK);
    EXPECT_EQ(stream.Size() - shared.Size(), 4 + 4 + 4 + 24 + 48 + c.extra) << c.version;
    const std::vector<std::uint8_t> bytes = stream.Bytes();
    const std::uint8_t* block = bytes.data() + shared.Size() + 12 + 24;
    EXPECT_EQ(block[8], 1);
    EXPECT_EQ(block[9], 1);
    double value = 0;
    std::memcpy(&value, block + 24, sizeof value);
    EXPECT_EQ(value, 2.5e-9) << "the threshold record's value";

    CqzFEMMeasModel other;
    other.Initalize();
    other.GetAttributes().GetDataSetupThresholdUnits().SetValue(Watts);
    stream.Rewind();
    ASSERT_EQ(other.GetAttributes().PersistLoad(stream, c.version), S_OK);
    EXPECT_EQ(other.GetAttributes().GetDataSetupThresholdUnits().Value(), c.loaded) << c.version;
    EXPECT_EQ(other.GetAttributes().GetAnalyzeErrors().Value(), ErrorsIf0s);
    EXPECT_EQ(other.GetAttributes().GetUnitInterval(), 4e-10);
    EXPECT_TRUE(other.GetAttributes().GetPassFailAnalysis().Value() == model.GetAttributes().GetPassFailAnalysis().Value());
    other.Finalize();
  }
}

}  // namespace
