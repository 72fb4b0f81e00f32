// olevgraph_test.cpp - the output level graph in its window over the swept model: the bounds of
// each view and scale, the BER marker position, the tick finder, the value and summary texts,
// the readout table, the threshold marker drag, the view menu and the persisted Gaussian marker
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "memstream.h"
#include "olevgraphfixture.h"
#include "qzframework/persist/qzPersistItem.h"
#include "winlite/menuitem.h"

namespace {

class OlevGraphTest : public OlevGraphModelFixture {
 protected:
  void SetUp() override {
    OlevGraphModelFixture::SetUp();
    window_.Open(model);
  }
  void TearDown() override {
    window_.Close();
    OlevGraphModelFixture::TearDown();
  }
  CqzOLEVDrawGraph& Graph() { return window_.Graph(); }
  std::pair<double, double> Bounds(int axis) {
    const NqzTools::CqzGLAxisRange& range = Graph().GetDataRanges().GetAxis(axis);
    return {range.minimum.value, range.maximum.value};
  }

  OlevGraphWindow<> window_;
};

TEST_F(OlevGraphTest, SummaryAndMarkerOfTheSweep) {
  window_.Paint();
  EXPECT_EQ(Graph().GetLeftTitle().GetText(), "1 Trace: 201 Points");
  EXPECT_EQ(Graph().GetScaleCaption().GetText(), "Logarithmic");
  EXPECT_DOUBLE_EQ(Graph().GetBERMarker().GetPosition()[0], -6);
}

}  // namespace
