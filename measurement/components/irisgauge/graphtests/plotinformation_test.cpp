// plotinformation_test.cpp - the plots' shared context: the logarithmic BER axis, the value
// texts and the data bounds
#include <gtest/gtest.h>

#include <string>

#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "irisgauge/qzEYEPlotInformation.h"

namespace {

class PlotInformationTest : public ::testing::Test {
protected:
  void SetUp() override { context_.SetModel(&attributes_); }
  CqzEYEMeasModelAttributes attributes_;
  CqzEYEPlotInformation context_{nullptr, nullptr, nullptr};
};

TEST_F(PlotInformationTest, ValuesReadAsTheirKindsAndTheBERExponentIsShort) {
  attributes_.SetPrecision(1);
  const struct {
    int kind;
    double value;
    std::int32_t units;
    int minimum, maximum;
    std::string text;
  } cases[] = {
      {CqzEYEPlotInformation::kBER, 1.0e-6, 2, 0, 10, "1.0e-6"},
      {CqzEYEPlotInformation::kBER, 1.0e-12, 2, 0, 10, "1.0e-12"},
      {CqzEYEPlotInformation::kBER, 1.0e-100, 2, 0, 10, "1.0e-100"},
      {CqzEYEPlotInformation::kBER, 2.5e-3, 2, 3, 10, "2.500e-3"},  // the minimum raises
      {CqzEYEPlotInformation::kBER, 2.5e-3, 2, 3, 0, "3e-3"},       // the maximum wins
      {CqzEYEPlotInformation::kBER, 1.0, 2, 0, 10, "1.0e+0"},
      {CqzEYEPlotInformation::kThreshold, 0.0, 4, 0, 10, "-90 dBm"},
      {CqzEYEPlotInformation::kThreshold, -1.0, 4, 0, 10, "-90 dBm"},
      {CqzEYEPlotInformation::kThreshold, 0.001, 4, 0, 10, "0 dBm"},
      {CqzEYEPlotInformation::kThreshold, 0.25, 2, 0, 10, "250.0 mV"},
      {7, 1.0, 2, 0, 10, ""},
  };
  for (const auto& c : cases) {
    context_.ThresholdDisplayUnits() = c.units;
    EXPECT_EQ(context_.FormatValue(c.kind, c.value, c.minimum, c.maximum), c.text) << c.kind << " " << c.value;
  }
}

TEST_F(PlotInformationTest, TheBERAxisIsTheClampedDecadeAndBoundsCollectPositiveBERs) {
  EXPECT_DOUBLE_EQ(context_.ToAxis(1e-6), -6);
  EXPECT_DOUBLE_EQ(context_.ToAxis(0), -100);
  EXPECT_DOUBLE_EQ(context_.ToAxis(3), 0);
  EXPECT_DOUBLE_EQ(context_.FromAxis(-3), 1e-3);
  context_.SetBERThreshold(-9, true);
  EXPECT_DOUBLE_EQ(attributes_.GetBERThreshold().Value(), 1e-9);
  EXPECT_DOUBLE_EQ(context_.GetBERThreshold(true), -9);

  context_.AddDataSet();
  context_.AddPoint(1e-10, 0.2, 0);
  context_.AddPoint(3e-10, -0.1, 1e-4);
  EXPECT_EQ(context_.GetPointCount(), 2u);
  EXPECT_EQ(context_.GetDataSetCount(), 1u);
  EXPECT_DOUBLE_EQ(context_.GetDelayRange().GetHigh(), 3e-10);
  EXPECT_DOUBLE_EQ(context_.GetThresholdRange().GetLow(), -0.1);
  EXPECT_DOUBLE_EQ(context_.GetBERRange().GetLow(), 0);
  EXPECT_DOUBLE_EQ(context_.GetPositiveBERRange().GetLow(), 1e-4);
  context_.ResetBounds();
  EXPECT_FALSE(context_.GetDelayRange().IsSet());
  EXPECT_EQ(context_.GetPointCount(), 0u);

  // Without a colour map: black and no levels.
  EXPECT_EQ(context_.GetColorAt(0.1).alpha, 1);
  EXPECT_TRUE(context_.GetContourLevels().empty());
}

}  // namespace
