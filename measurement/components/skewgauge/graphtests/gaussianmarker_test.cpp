// gaussianmarker_test.cpp - the jitter view's hand-fitted Gaussian: its default placement, the
// parameters its handles give, its tooltip and menu, and a zero-width range
#include <gtest/gtest.h>

#include <cmath>

#include "skewgraphfixture.h"
#include "skewmodelfixture.h"

namespace {

// Checks the Gaussian first as a bare curve, then as the marker in a painted graph window. The
// curve tests compare mu, sigma and kappa with values worked out by hand. The marker tests start
// from the placement made by the first paint, then drag handles, read the tooltip or reset it.
constexpr double kRootTwoPi = 2.50662827463;

TEST(GaussianCurve, PlacementAndHandlesGiveTheParameters) {
  CqzGaussianCurve curve;
  curve.Place(-1e-9, 1e-9, 0.5, false);
  EXPECT_DOUBLE_EQ(curve.mu, 0);
  // Sigma is a sixth of the range, 2e-9 / 6 = 3.333e-10, so the range reaches three sigma to each
  // side of mu.
  EXPECT_NEAR(curve.sigma, 3.333e-10, 1e-13);
  // The peak lies at the height asked for, on either scale.
  EXPECT_NEAR(curve.Value(0, false), 0.5, 1e-9);
  curve.Place(-1e-9, 1e-9, -3, true);
  EXPECT_NEAR(curve.Value(0, true), -3, 1e-9);
  // One sigma from the peak the curve is down by a factor e^-0.5, which on a base-10 logarithmic
  // axis is 0.5 * 0.4343 = 0.217 below -3.
  EXPECT_NEAR(curve.Value(curve.sigma, true), -3 - 0.5 * 0.434294481903, 1e-9);

  // Sigma is the distance from the peak to the side handle, on whichever side it lies, and kappa
  // is peak height times sigma times the root of two pi. Both are held at 1e-100 or more: in the
  // first row kappa would otherwise come to about 5e-101.
  const struct {
    const char* name;
    double peakX, peakY, sideX;
    bool log;
    double mu, sigma, kappa;
  } cases[] = {
      {"side onto the peak", 1e-10, 0.2, 1e-10, false, 1e-10, 1e-100, 1e-100},
      {"peak height 0", 0, 0, 2e-10, false, 0, 2e-10, 1e-100},
      {"linear", 0, 0.2, -2e-10, false, 0, 2e-10, kRootTwoPi * 2e-10 * 0.2},
      {"logarithmic peak at -3", 0, -3, 2e-10, true, 0, 2e-10, 0.001 * kRootTwoPi * 2e-10},
  };
  for (const auto& c : cases) {
    curve.FromHandles(c.peakX, c.peakY, c.sideX, c.log);
    EXPECT_DOUBLE_EQ(curve.mu, c.mu) << c.name;
    EXPECT_DOUBLE_EQ(curve.sigma, c.sigma) << c.name;
    // The tolerance scales with kappa, as a fixed one would accept nearly anything close to
    // 1e-100.
    EXPECT_NEAR(curve.kappa, c.kappa, 1e-9 * c.kappa) << c.name;
  }
}

class GaussianMarkerTest : public SkewModelFixture {
 protected:
  void SetUp() override {
    SkewModelFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(ClockOnTheThirdTerminal());
    early->SetShow(true);
    model.GetDUTAttributes().GetShowMarkers().SetValue(true);
    model.GetDUTAttributes().GetViewType().SetValue(CqzDUTPlotInformation::kJitter);
    // The view settings come before the first paint, since that paint places the marker the tests
    // start from.
    window_.Open(model);
    window_.Paint();
  }
  void TearDown() override { window_.Close(); }
  CqzDUTGaussianMarker& Marker() { return window_.Graph().GetGaussianMarker(); }
  NqzTools::CqzGLAxisRange& Axis(int axis) { return window_.Graph().GetDataRanges().GetAxis(axis); }

  SkewGraphWindow<> window_;
};

TEST_F(GaussianMarkerTest, TheFirstDrawCentresItWithItsPeakAtNinetyFivePercent) {
  CqzDUTGaussianMarker& marker = Marker();
  ASSERT_TRUE(marker.IsPlaced());
  const double a = Axis(0).minimum.value, b = Axis(0).maximum.value;
  const double y0 = Axis(1).minimum.value, y1 = Axis(1).maximum.value;
  EXPECT_NEAR(marker.GetMu(), (a + b) / 2, 1e-9 * (b - a));
  EXPECT_NEAR(marker.GetSigma(), (b - a) / 6, 1e-9 * (b - a));
  EXPECT_NEAR(marker.HandlePosition(CqzGLGaussianMarker::kPeak).y(), y0 + 0.95 * (y1 - y0), 1e-6 * (y1 - y0));
  EXPECT_NEAR(marker.HandlePosition(CqzGLGaussianMarker::kUpper).x(), marker.GetMu() + marker.GetSigma(), 1e-20);
  EXPECT_NEAR(marker.HandlePosition(CqzGLGaussianMarker::kLower).x(), marker.GetMu() - marker.GetSigma(), 1e-20);
}

TEST_F(GaussianMarkerTest, DraggingTheHandlesSetsMuHeightAndSigma) {
  CqzDUTGaussianMarker& marker = Marker();
  const double sigma = marker.GetSigma();
  marker.DragPeakTo(40 * kPsec, 10);
  EXPECT_DOUBLE_EQ(marker.GetMu(), 40 * kPsec);
  EXPECT_DOUBLE_EQ(marker.GetSigma(), sigma);
  // Sigma stayed put, so the new height goes into kappa alone; the 10 is an axis coordinate, hence
  // a height of 10 to the power of 10.
  EXPECT_NEAR(marker.GetKappa(), std::pow(10.0, 10) * kRootTwoPi * sigma, 1e-6 * marker.GetKappa());
  marker.DragSideTo(37 * kPsec);
  EXPECT_NEAR(marker.GetSigma(), 3 * kPsec, 1e-20);
  EXPECT_NEAR(marker.HandlePosition(CqzGLGaussianMarker::kLower).x(), 37 * kPsec, 1e-20);
  // The readout follows.
  EXPECT_EQ(window_.Graph().GetReadoutLabel("max b")->GetText(),
            window_.Graph().GetPlotInformation().FormatValue(0, 40 * kPsec, 0, 10));
  marker.DragSideTo(40 * kPsec);
  EXPECT_DOUBLE_EQ(marker.GetSigma(), 1e-100);
}

TEST_F(GaussianMarkerTest, TheTooltipNamesTheCurveAndItsParameters) {
  NqzTools::CqzGLEventContext& events = window_.Graph().GetEventContext();
  // Text left from before could push the curve's name off position 0, where the check looks for
  // it.
  events.GetText().clear();
  Marker().OnToolTip(events);
  const std::string text = events.GetText();
  EXPECT_EQ(text.find("Ln Gaussian"), 0u) << text;
  EXPECT_NE(text.find("  Mu    = "), std::string::npos) << text;
  EXPECT_NE(text.find("  Sigma = "), std::string::npos) << text;
  EXPECT_NE(text.find("  Kappa = "), std::string::npos) << text;
  window_.Graph().GetPlotInformation().Model()->GetLogScale().SetValue(false);
  events.GetText().clear();
  Marker().OnToolTip(events);
  EXPECT_EQ(events.GetText().find("Gaussian"), 0u);
}

TEST_F(GaussianMarkerTest, ResetPlacesItAfreshAndAZeroWidthRangeDrawsNothing) {
  CqzDUTGaussianMarker& marker = Marker();
  const double mu = marker.GetMu();
  // Moves mu 5 ps off its default, so that the check after the reset can tell a fresh placement
  // from an untouched marker.
  marker.DragPeakTo(mu + 5 * kPsec, 9);
  NqzTools::CqzGLEventContext& events = window_.Graph().GetEventContext();
  events.GetPopupMenu().RemoveAllItems();
  marker.OnContextMenu(events);
  ASSERT_EQ(marker.Menu().Items().size(), 3u);
  ASSERT_TRUE(marker.Menu().OnCommand(marker.Menu().Items()[2]->GetId()));  // "&Reset"
  EXPECT_FALSE(marker.IsPlaced());
  // Reset only clears the placement; this paint works it out again.
  window_.Paint();
  EXPECT_TRUE(marker.IsPlaced());
  EXPECT_NEAR(marker.GetMu(), mu, 1e-20);

  marker.ResetPlacement();
  Axis(0).maximum.value = Axis(0).minimum.value;
  marker.DrawAll();
  EXPECT_FALSE(marker.IsPlaced());
}

}  // namespace
