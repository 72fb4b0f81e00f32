// oneitemparcel.h - test helper: a parcel of one item
#pragma once

#include "basetypes/dataparcel.h"

template <class T>
DataParcel One(const T& value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}
