// moduleblocks.h - test helper: module data blocks packed from parcels, and parcel comparison
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/moduleio/moduledata.h"
#include "hwengine/moduleio/moduleio.h"

// The block that the table packs into by the data kind.
inline std::vector<std::uint8_t> Packed(const DataParcel& table, unsigned kind) {
  std::vector<std::uint8_t> block(ModuleIo::kBlockBytes);
  int used = 0;
  ConditionList ignored;
  EXPECT_EQ(
      EncodeModuleData(table, block.data(), static_cast<int>(block.size()), used, kind, ignored),
      0);
  block.resize(static_cast<std::size_t>(used));
  return block;
}

// Item by item equal, kinds included.
inline bool Same(const DataParcel& a, const DataParcel& b) {
  if (a.length() != b.length()) return false;
  for (unsigned long k = 0; k < a.length(); ++k)
    if (!(a[k] == b[k])) return false;
  return true;
}

// A calibration table head (data kind 5) with the name and five texts.
inline DataParcel HeadTable(const char* name, const char* const (&texts)[5]) {
  DataParcel p;
  p.append(DataItem(Dstring(name)));
  p.append(DataItem(5ul));
  p.append(DataItem(10ul));
  p.append(DataItem(1ul));
  p.append(DataItem(2ul));
  for (const char* text : texts) p.append(DataItem(Dstring(text)));
  return p;
}
