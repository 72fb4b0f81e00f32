// parcelpools_test.cpp - parcels give their full-size chunks back and keep no more spares than the bound
#include <gtest/gtest.h>

#include <vector>

#include "../../basetypes/parcelchunks.h"
#include "basetypes/dataparcel.h"

namespace {

TEST(ParcelChunks, ABurstOfLargeParcelsLeavesTheBoundOfSpareChunks) {
  const unsigned long inUse = ParcelChunksInUse();
  {
    // Three parcels of 250,000 items: 183 full-size chunks, more than the bound.
    std::vector<DataParcel> burst(3);
    const std::vector<float> values(250000, 0.5f);
    for (DataParcel& parcel : burst) parcel.appendValues(values.data(), values.size());
    EXPECT_GT(ParcelChunksInUse() - inUse, ParcelSpareChunks);
  }
  EXPECT_EQ(ParcelChunksInUse(), inUse);
  EXPECT_EQ(ParcelChunksSpare(), ParcelSpareChunks);
}

}  // namespace
