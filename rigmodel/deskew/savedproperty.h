// savedproperty.h - a module setting that a deskew measurement changed, with
// its value to restore
#pragma once

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "rigmodel/deskew.h"

struct Deskew::SavedProperty {
  Dstring name;
  Dstring signal;
  DataParcel value;
};
