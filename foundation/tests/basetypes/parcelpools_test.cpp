// parcelpools_test.cpp - the item and list-cell pools keep no more emptied blocks than their bound
#include <gtest/gtest.h>

#include <vector>

#include "../../basetypes/dataitempool.h"
#include "../../basetypes/listelement.h"
#include "basetypes/dataparcel.h"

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

}  // namespace
