// sjnumbers_test.cpp - the enumerated properties the spectral-jitter control's setup persists as numbers
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numberpropertydispids.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

TEST(CqzMeasureSpectralJitterNumberProperties, PersistDepthViewScaleUnitsAndAxisRange) {
  EXPECT_EQ(NumberPropertyDispids<CqzMeasureSpectralJitter>(),
            (std::vector<std::int32_t>{sjdispid::kAcquisitionDepth, sjdispid::kViewType, sjdispid::kScale,
                                       sjdispid::kDisplayPowerUnits, sjdispid::kFreqAxisRangeType}));
}
