// profilecontent.h - the parameters of a profile record
#pragma once

#include <map>
#include <string>

#include "basetypes/dataparcel.h"

// Parameter name (its bytes) to parcel, kept in byte order of the names.
struct ProfileContent {
  std::map<std::string, DataParcel> parameters;
};
