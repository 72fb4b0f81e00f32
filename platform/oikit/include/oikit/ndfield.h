// ndfield.h - where a member lies for the resource field tables
#pragma once
#include <cstddef>

class NDRes;

// The offset of a member from the object's NDRes part, as the field tables record it.
//   OiFields[0].offset = ND_FIELD_OFFSET(VyrPanel, mPopupMenu);
#define ND_FIELD_OFFSET(Class, member)                                                        \
  ([]() {                                                                                     \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")   \
    const long offset = long(offsetof(Class, member));                                        \
    _Pragma("GCC diagnostic pop")                                                             \
    Class* const probe = reinterpret_cast<Class*>(std::size_t(0x10000));                      \
    return offset - long(reinterpret_cast<const char*>(static_cast<const NDRes*>(probe)) -    \
                         reinterpret_cast<const char*>(probe));                               \
  }())
