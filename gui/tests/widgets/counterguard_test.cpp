// counterguard_test.cpp - the update counter guard, also when an exception leaves its scope,
// and the segment panel's state record
#include <gtest/gtest.h>

#include <stdexcept>

#include "panelcore/counterguard.h"
#include "panelcore/segmentpanelstate.h"

namespace {

TEST(CounterGuard, RaisesTheCounterForItsScopeAndNests) {
  int counter = 0;
  {
    CounterGuard outer(counter);
    EXPECT_EQ(1, counter);
    {
      CounterGuard inner(counter);
      EXPECT_EQ(2, counter);
    }
    EXPECT_EQ(1, counter);
  }
  EXPECT_EQ(0, counter);
  EXPECT_THROW(
      {
        CounterGuard guard(counter);
        throw std::runtime_error("leaves the scope");
      },
      std::runtime_error);
  EXPECT_EQ(0, counter);
}

TEST(SegmentPanelState, StartsEmptyAndCopiesItsTexts) {
  SegmentPanelLastValidState state;
  EXPECT_EQ(0, state.panelState);
  EXPECT_EQ(0, state.segmentType);
  EXPECT_STREQ("", state.segmentName.c_str());
  EXPECT_STREQ("", state.segmentPath.c_str());
  state.panelState = 3;
  state.segmentType = 2;
  state.segmentName = "Seg1";
  state.segmentPath = "/pool/Seg1";
  SegmentPanelLastValidState copy = state;
  state.segmentName = "other";
  EXPECT_EQ(3, copy.panelState);
  EXPECT_EQ(2, copy.segmentType);
  EXPECT_STREQ("Seg1", copy.segmentName.c_str());
  EXPECT_STREQ("/pool/Seg1", copy.segmentPath.c_str());
}

}  // namespace
