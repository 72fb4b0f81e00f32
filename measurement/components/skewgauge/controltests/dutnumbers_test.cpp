// dutnumbers_test.cpp - the enumerated properties the output timing control's setup persists as numbers
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numberpropertydispids.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

// Pins the exact list of DISPIDs, in order, that NumberPropertyDispids gathers for the output
// timing control, so adding, dropping or moving an enumerated property persisted as a number has
// to be matched here.
TEST(CqzMeasureDUTOutputNumberProperties, PersistAnalysisViewSamplingScaleUnitsAndJitterLevel) {
  EXPECT_EQ(NumberPropertyDispids<CqzMeasureDUTOutput>(),
            (std::vector<std::int32_t>{dutdispid::kAnalyzeErrors, dutdispid::kCalcMeasParams, dutdispid::kViewType,
                                       dutdispid::kSamplingDelay, dutdispid::kScale, dutdispid::kTimingUnits,
                                       dutdispid::kResBERForTJ}));
}
