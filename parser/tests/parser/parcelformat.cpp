// parcelformat.cpp - test helper: writes parcels as compact text
#include "parcelformat.h"

#include <cstdio>

#include "basetypes/dataparcel.h"

std::string Describe(const DataParcel& parcel) {
  std::string text;
  for (unsigned long i = 0; i < parcel.length(); ++i) {
    const DataItem& item = parcel[i];
    // Stays empty for strings and empty items, which go straight into text, so the append after
    // the switch adds nothing for them.
    char number[48] = "";
    if (!text.empty()) text += ' ';
    switch (item.ValueType()) {
      case DIintT: std::snprintf(number, sizeof number, "i:%ld", item.i()); break;
      case DIuintT: std::snprintf(number, sizeof number, "u:%lu", item.u()); break;
      // Nine digits tell any two floats apart; the twelve used for doubles can hide a difference
      // in the last places.
      case DIfloatT: std::snprintf(number, sizeof number, "f:%.9g", item.f()); break;
      case DIdoubleT: std::snprintf(number, sizeof number, "d:%.12g", item.d()); break;
      case DIstringT: text += "s:" + std::string(item.s().c_str(), item.s().length()); break;
      default: text += "n"; break;
    }
    text += number;
  }
  return text;
}
