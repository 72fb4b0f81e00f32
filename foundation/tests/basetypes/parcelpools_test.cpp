// parcelpools_test.cpp - parcels give their full-size chunks back and keep no more spares than the bound
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../../basetypes/parcelchunks.h"
#include "basetypes/dataparcel.h"
#include "dstringinspector.h"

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

// Parcels of one item (a query's answer), of one whole first chunk and of that and one more, each
// filled and emptied again and again on a thread of their own, wholly or keeping their first
// chunk: their items end (the strings they held are let go of) and their chunks go back, so that
// nothing stays in use.
TEST(ParcelChunks, ParcelsEmptiedAgainAndAgainGiveBackChunksAndStrings) {
  const unsigned long inUse = ParcelChunksInUse();
  const Dstring text("Velmora Technologies,Bench Supply,0,1.0");
  for (const bool keepRoom : {false, true}) {
    for (const unsigned long length : {1ul, 8ul, 9ul, 4097ul}) {
      std::thread([&] {
        DataParcel parcel;
        for (int round = 0; round < 300; ++round) {
          for (unsigned long k = 0; k < length; ++k) {
            DataItem item(text);
            item.SetTag(text);
            parcel.append(item);
          }
          ASSERT_EQ(parcel.length(), length);
          EXPECT_EQ(parcel[length - 1].s(), text);
          if (keepRoom)
            parcel.clear();
          else
            parcel.remove();
          EXPECT_EQ(parcel.length(), 0u);
          EXPECT_EQ(DstringInspector::RefCount(text), 1u) << length;
          if (keepRoom) {
            EXPECT_EQ(ParcelChunksInUse(), inUse) << length;
          }
        }
      }).join();
      EXPECT_EQ(ParcelChunksInUse(), inUse) << length;
    }
  }
}

}  // namespace
