// plotinformation_test.cpp - the output timing graph's shared plot settings: the vertical mapping
// of each view and scale, the value texts, and the bounds a vertex widens
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTPlotInformation.h"

namespace {

// Checks the plot settings without a window or graph, on a freshly initialised model. The plot
// information reads view, scale and formatting from the model's attributes, so each test sets
// those first and then asks for a mapping, a text or a bound. The threshold also travels the other
// way, from the marker position into the attributes.
class PlotInformationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_.Initalize();
    information_.SetModel(&model_.GetDUTAttributes());
  }
  void View(std::int32_t view, bool log) {
    model_.GetDUTAttributes().GetViewType().SetValue(view);
    model_.GetDUTAttributes().GetLogScale().SetValue(log);
  }

  CqzDUTMeasModel model_;
  // Built without a model and given the attributes in SetUp. It is declared after the model, so it
  // is destroyed before the attributes it was given.
  CqzDUTPlotInformation information_{nullptr, nullptr, nullptr};
};

TEST_F(PlotInformationTest, EachViewAndScaleMapsValuesOntoTheAxis) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // BER values are clamped to 0 through 1 before mapping: 3 becomes 1 and lands at log10(1) = 0.
  // Jitter values are not clamped, and infinity passes through. A zero lands at -100 on either
  // logarithmic axis, since it has no logarithm.
  const struct {
    std::int32_t view;
    bool log;
    double value, axis;
  } cases[] = {
      {CqzDUTPlotInformation::kBERvsSampleDelay, true, 1e-6, -6},  {CqzDUTPlotInformation::kBERvsSampleDelay, true, 0, -100},
      {CqzDUTPlotInformation::kBERvsSampleDelay, true, 3, 0},      {CqzDUTPlotInformation::kBERvsSampleDelay, false, 0.25, 0.25},
      {CqzDUTPlotInformation::kBERvsSampleDelay, false, 1.5, 1},   {CqzDUTPlotInformation::kBERvsSampleDelay, false, -1, 0},
      {CqzDUTPlotInformation::kJitter, true, 1e11, 11},            {CqzDUTPlotInformation::kJitter, true, 0, -100},
      {CqzDUTPlotInformation::kJitter, false, 2e11, 2e11},         {CqzDUTPlotInformation::kJitter, true, kInf, kInf},
  };
  for (const auto& c : cases) {
    View(c.view, c.log);
    EXPECT_DOUBLE_EQ(information_.ToAxis(c.value), c.axis) << c.view << " " << c.log << " " << c.value;
  }
  View(CqzDUTPlotInformation::kJitter, true);
  // The inverse mapping: 10 to the power of -3 on a logarithmic axis, the value itself on a linear
  // one.
  EXPECT_DOUBLE_EQ(information_.FromAxis(-3), 1e-3);
  View(CqzDUTPlotInformation::kBERvsSampleDelay, false);
  EXPECT_DOUBLE_EQ(information_.FromAxis(0.5), 0.5);
}

TEST_F(PlotInformationTest, BERTextsHaveShortExponentsExceptOnTheLinearBERAxis) {
  CqzDUTDataFormatter::ConversionContext context = model_.GetDUTAttributes().GetContext();
  context.precision = 2;
  model_.GetDUTAttributes().GetConversionContext().SetValue(context);
  View(CqzDUTPlotInformation::kBERvsSampleDelay, true);
  EXPECT_EQ(information_.FormatValue(1, 1e-6, 0, 10), "1.00e-6");
  EXPECT_EQ(information_.FormatValue(1, 1e-12, 0, 10), "1.00e-12");
  View(CqzDUTPlotInformation::kBERvsSampleDelay, false);
  EXPECT_EQ(information_.FormatValue(1, 1e-6, 0, 10), "1.00e-006");
  View(CqzDUTPlotInformation::kJitter, false);
  EXPECT_EQ(information_.FormatValue(1, 1e-6, 0, 10), "1.00e-6");
  // The precision is kept within the limits asked for.
  EXPECT_EQ(information_.FormatValue(1, 1e-6, 3, 10), "1.000e-6");
  // The context asks for 2 digits; limits of 3 to 10 raise that to 3, and limits of 0 to 1 lower
  // it to 1.
  EXPECT_EQ(information_.FormatValue(1, 1e-6, 0, 1), "1.0e-6");
  // An unknown axis gives an empty text here, while the graph's own GetValueText gives
  // "<invalid>".
  EXPECT_EQ(information_.FormatValue(2, 1e-6, 0, 10), "");
  // Delays in the unit of the timing settings.
  context.unitInterval = 100e-12;
  context.timingUnit = 0;
  model_.GetDUTAttributes().GetConversionContext().SetValue(context);
  // 50 ps of a 100 ps interval is 0.50, with the 2 digits still set in the context.
  EXPECT_EQ(information_.FormatValue(0, 50e-12, 0, 10), "0.50 UI");
}

TEST_F(PlotInformationTest, AVertexWidensTheBoundsAsTheViewAllows) {
  View(CqzDUTPlotInformation::kBERvsSampleDelay, true);
  // The point is counted although its height is ignored: the count reaches 2 and the lowest height
  // is -3.
  information_.AddPoint(1e-12, -100);  // BER 0: across only
  information_.AddPoint(2e-12, -3);
  EXPECT_EQ(information_.GetPointCount(), 2u);
  EXPECT_DOUBLE_EQ(information_.XRange().minimum.value, 1e-12);
  EXPECT_DOUBLE_EQ(information_.YRange().minimum.value, -3);
  information_.Reset();
  View(CqzDUTPlotInformation::kJitter, true);
  information_.AddPoint(5e-12, -100);  // neither
  // The set flag tells an untouched bound from one that holds zero.
  EXPECT_FALSE(information_.XRange().minimum.set);
  EXPECT_FALSE(information_.YRange().minimum.set);
  EXPECT_EQ(information_.GetPointCount(), 1u);
}

TEST_F(PlotInformationTest, TheMarkerPositionIsStoredAsTheBERThreshold) {
  View(CqzDUTPlotInformation::kBERvsSampleDelay, true);
  // The flag says whether the number is a power of ten: -4 with true stores 1e-4, while 1e-7 with
  // false is stored as it is, even though the view is still logarithmic.
  information_.SetBERMarker(-4, true);
  EXPECT_NEAR(model_.GetDUTAttributes().GetBERThreshold().Value(), 1e-4, 1e-18);
  EXPECT_DOUBLE_EQ(information_.GetBERThreshold(true), -4);
  information_.SetBERMarker(1e-7, false);
  EXPECT_DOUBLE_EQ(information_.GetBERThreshold(false), 1e-7);
}

}  // namespace
