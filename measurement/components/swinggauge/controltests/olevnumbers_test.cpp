// olevnumbers_test.cpp - the enumerated properties the output level control's setup persists as numbers
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numberpropertydispids.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

TEST(CqzMeasureOutputLevelNumberProperties, PersistViewScaleAndRatioUnits) {
  EXPECT_EQ(NumberPropertyDispids<CqzMeasureOutputLevel>(),
            (std::vector<std::int32_t>{olevdispid::kViewType, olevdispid::kScale, olevdispid::kDisplayRatioUnits}));
}
