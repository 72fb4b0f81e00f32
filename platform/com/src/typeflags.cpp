// typeflags.cpp - VARIANT_BOOL parameters (by value or by reference) and results of a declared member
#include <cstddef>
#include <initializer_list>

#include "com/typetable.h"

com::MemberDecl com::Flags(MemberDecl member, std::initializer_list<std::size_t> params, bool result) {
  for (std::size_t position : params) {
    if (position >= member.params.size()) continue;
    VARTYPE& param = member.params[position];
    // A flag passed by value or by reference (an output flag) is a VT_BOOL.
    if ((param & ~VT_BYREF) == VT_I2) param = VARTYPE((param & VT_BYREF) | VT_BOOL);
  }
  if (result && member.result == VT_I2) member.result = VT_BOOL;
  return member;
}
