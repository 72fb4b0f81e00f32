// itemnumber.cpp - the number an item of a firmware answer or a command parameter holds
#include "serialtester/firmware/itemnumber.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"

double LumiItemNumber(const DataItem& item) {
  switch (item.ValueType()) {
    case DIintT: return static_cast<double>(item.i());
    case DIuintT: return static_cast<double>(item.u());
    case DIfloatT: return item.f();
    case DIdoubleT: return item.d();
    default: return 0.0;
  }
}

unsigned long LumiParcelNumber(const DataParcel& parcel, unsigned long index,
                               unsigned long otherwise) {
  return index < parcel.length() ? static_cast<unsigned long>(LumiItemNumber(parcel[index]))
                                 : otherwise;
}

Dstring LumiParcelText(const DataParcel& parcel, unsigned long index) {
  Dstring text;
  if (index < parcel.length()) parcel[index].GetValue(text);
  return text;
}
