// lumiitemnumber.cpp - the number an item of a firmware answer or a command parameter holds
#include "lumiitemnumber.h"

#include "basetypes/dataitem.h"

double LumiItemNumber(const DataItem& item) {
  switch (item.ValueType()) {
    case DIintT: return static_cast<double>(item.i());
    case DIuintT: return static_cast<double>(item.u());
    case DIfloatT: return item.f();
    case DIdoubleT: return item.d();
    default: return 0.0;
  }
}
