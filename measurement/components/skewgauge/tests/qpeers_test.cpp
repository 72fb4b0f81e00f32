// qpeers_test.cpp - scipy fits the same Q lines through a terminal's edge points, written out at
// full precision
#include <gtest/gtest.h>

#include "qlinregress.h"
#include "skewmodelfixture.h"

namespace {

using SkewQPeers = SkewModelFixture;

TEST_F(SkewQPeers, LinregressFitsTheSameEdgeLines) {
  model.GetDUTAttributes().GetBERThreshold().SetValue(1e-3);
  model.GetDUTAttributes().GetMinBERForRJDJ().SetValue(1e-11);
  port->OnUpdateCalculations();
  const CqzDUTTimingAnalysis& analysis = early->GetAnalysis();
  ASSERT_TRUE(early->IsQFactorValid());
  ExpectLinregressFitsTheSameEdgeLines(analysis);
}

}  // namespace
