// eyenumbers_test.cpp - the enumerated properties the eye-opening control's setup persists as numbers
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "numberpropertydispids.h"

TEST(CqzMeasureEyeOpeningNumberProperties, PersistAnalysisViewSamplingAndUnits) {
  EXPECT_EQ(NumberPropertyDispids<CqzMeasureEyeOpening>(),
            (std::vector<std::int32_t>{eyedispid::kAnalyzeErrors, eyedispid::kCalcMeasParams, eyedispid::kViewType,
                                       eyedispid::kSamplingDelay, eyedispid::kTimingUnits}));
}
