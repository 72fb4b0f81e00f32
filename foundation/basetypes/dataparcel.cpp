// dataparcel.cpp - DataParcel comparison and dump
#include "basetypes/dataparcel.h"

#include <new>

#include "dataitempool.h"

void DataParcel::append(const DataItem* items, unsigned long count) {
  void* run[RunLength];
  while (count > 0) {
    const unsigned long n = count < RunLength ? count : RunLength;
    DataItemPool().allocate(run, n);
    for (unsigned long k = 0; k < n; ++k) {
      SlotPool<DataItem>::writeAhead(run, k, n);
      run[k] = ::new (run[k]) DataItem(items[k]);
    }
    GenericList::append(run, n);
    items += n;
    count -= n;
  }
}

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
