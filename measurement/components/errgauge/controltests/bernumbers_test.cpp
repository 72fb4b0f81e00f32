// bernumbers_test.cpp - the bit-error-ratio control's setup persists its run mode as a number
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "errgauge/qzMeasureBerControl.h"
#include "numberpropertydispids.h"

TEST(CqzMeasureBerNumberProperties, PersistRunMode) {
  EXPECT_EQ(NumberPropertyDispids<CqzMeasureBer>(), (std::vector<std::int32_t>{berid::kRunMode}));
}
