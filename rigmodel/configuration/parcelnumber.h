// parcelnumber.h - the unsigned number of a parcel item, such as a command's suffix
#pragma once

#include "basetypes/dataparcel.h"

// Item `index` as an unsigned number; 0 past the end or for an item of another kind.
inline unsigned long NumberAt(const DataParcel& parcel, unsigned long index) {
  unsigned long value = 0;
  if (index < parcel.length()) parcel[index].GetValue(value);
  return value;
}
