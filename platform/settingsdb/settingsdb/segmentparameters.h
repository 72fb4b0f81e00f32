// segmentparameters.h - the named parameters of a segment record
#pragma once

#include <utility>
#include <vector>

#include "basetypes/dataitem.h"
#include "settingsdb/stcstring.h"

// Name and value (a string or a number item), in the order of first setting.
struct SegmentParameters {
  std::vector<std::pair<STCString, DataItem>> entries;

  const DataItem* Find(const STCString& name) const;
  void Set(const STCString& name, const DataItem& value);
  bool Remove(const STCString& name);
};
