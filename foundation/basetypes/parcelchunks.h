// parcelchunks.h - the full-size chunks that parcels hold and the spares kept for the next ones
#pragma once

#include "basetypes/dataparcel.h"

// Spare full-size chunks: room for a parcel of 600,000 values, so that decoding a 1 MB data
// block of 16-bit words (about 525,000 items) again reuses the memory of the last one.
constexpr unsigned long ParcelSpareChunks =
    (600000 + DataParcel::ChunkLength - 1) / DataParcel::ChunkLength;

// Full-size chunks held by parcels, and those kept spare (for tests and diagnostics).
unsigned long ParcelChunksInUse();
unsigned long ParcelChunksSpare();
