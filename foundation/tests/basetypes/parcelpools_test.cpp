// parcelpools_test.cpp - the item and list-cell pools keep no more emptied blocks than their bound
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../../basetypes/dataitempool.h"
#include "../../basetypes/listelement.h"
#include "basetypes/dataparcel.h"
#include "dstringinspector.h"

namespace {

TEST(ParcelPools, ABurstOfLargeParcelsLeavesTheBoundOfSpareBlocks) {
  const unsigned long itemBlocks = DataItemPool().blockCount();
  const unsigned long cellBlocks = ListCellPool().blockCount();
  {
    // Three parcels of 250,000 items: 15,000 item blocks and 235 cell blocks, more than the bounds.
    std::vector<DataParcel> burst(3);
    const std::vector<DataItem> run(DataParcel::RunLength, DataItem(0.5f));
    for (DataParcel& parcel : burst)
      while (parcel.length() < 250000) parcel.append(run.data(), run.size());
    EXPECT_GT(DataItemPool().blockCount(), ParcelPoolSpareBlocks);
    EXPECT_GT(ListCellPool().blockCount(), ListCellSpareBlocks);
  }
  EXPECT_EQ(DataItemPool().blockCount(), itemBlocks);
  EXPECT_EQ(ListCellPool().blockCount(), cellBlocks);
  EXPECT_EQ(DataItemPool().spareBlockCount(), ParcelPoolSpareBlocks);
  EXPECT_EQ(ListCellPool().spareBlockCount(), ListCellSpareBlocks);
}

// Parcels of one item (a query's answer), of one whole cell and of a cell and one more, each
// filled and emptied again and again on a thread of their own: their items end (the strings they
// held are let go of) and items and cells go back, so that the pools are as they were.
TEST(ParcelPools, ParcelsEmptiedAgainAndAgainGiveBackItemsCellsAndStrings) {
  const unsigned long itemBlocks = DataItemPool().blockCount();
  const unsigned long cellBlocks = ListCellPool().blockCount();
  const Dstring text("Velmora Technologies,Bench Supply,0,1.0");
  for (const unsigned long length : {1ul, 64ul, 65ul}) {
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
        parcel.remove();
        EXPECT_EQ(parcel.length(), 0u);
        EXPECT_EQ(DstringInspector::RefCount(text), 1u) << length;
      }
    }).join();
    EXPECT_EQ(DataItemPool().blockCount(), itemBlocks) << length;
    EXPECT_EQ(ListCellPool().blockCount(), cellBlocks) << length;
  }
}

}  // namespace
