// itemnumber.h - the number an item of a firmware answer or a command parameter holds
#pragma once

#include "basetypes/dstring.h"

class DataItem;
class DataParcel;

// Any numeric item as a double; text and empty items count as 0.
double LumiItemNumber(const DataItem& item);
// Item index of parcel as an unsigned number; otherwise past the end.
unsigned long LumiParcelNumber(const DataParcel& parcel, unsigned long index,
                               unsigned long otherwise = 0);
// Item index of parcel as text; empty past the end or for a number.
Dstring LumiParcelText(const DataParcel& parcel, unsigned long index);
