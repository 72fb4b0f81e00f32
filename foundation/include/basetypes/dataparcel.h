// dataparcel.h - ordered list of DataItem, the argument and result list
#pragma once

#include "basetypes/dataitem.h"
#include "basetypes/genericlist.h"

// The argument and result list of commands and firmware calls.
class DataParcel : public TypedList<DataItem> {
public:
  using TypedList<DataItem>::append;
  // Appends copies of items[0] ... items[count - 1]; the item and list pools
  // are locked once per RunLength items instead of twice per item.
  void append(const DataItem* items, unsigned long count);
  using GenericList::RunLength;

  // True when both have the same length and every pair of items is mostly
  // equal: the reverse of what the operator's name suggests.
  bool operator!=(DataParcel& other);
  void dump() const;
};
