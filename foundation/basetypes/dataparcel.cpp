// dataparcel.cpp - DataParcel comparison and dump
#include "basetypes/dataparcel.h"

bool DataParcel::operator!=(DataParcel& other) {
  unsigned long n = length();
  if (n != other.length()) return false;
  // Ascending indices through the writable lookups keep the walk linear.
  for (unsigned long k = 0; k < n; ++k)
    if (!mostly_equal((*this)[k], other[k])) return false;
  return true;
}

void DataParcel::dump() const {
  dumpAs("Class DataParcel: ", "%d. element: \n", [](const DataItem& item) { item.dump(); });
}
