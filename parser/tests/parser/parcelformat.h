// parcelformat.h - test helper: a parcel as compact text, one "kind:value" per item
#pragma once

#include <string>

class DataParcel;

// "i:1 d:2.5 u:31 s:ab"; n for an empty item, f for a float.
std::string Describe(const DataParcel& parcel);
