// typeflags.cpp - VARIANT_BOOL parameters and results of a declared member
#include <cstddef>
#include <initializer_list>

#include "com/typetable.h"

com::MemberDecl com::Flags(MemberDecl member, std::initializer_list<std::size_t> params, bool result) {
  // A flag is a SHORT to the compiler, passed as a value or, for an output, by reference.
  for (std::size_t position : params) {
    if (position >= member.params.size()) continue;
    VARTYPE& vt = member.params[position];
    if (vt == VT_I2 || vt == (VT_BYREF | VT_I2)) vt = VARTYPE((vt & VT_BYREF) | VT_BOOL);
  }
  if (result && member.result == VT_I2) member.result = VT_BOOL;
  return member;
}
