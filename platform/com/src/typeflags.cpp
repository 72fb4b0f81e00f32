// typeflags.cpp - VARIANT_BOOL parameters (by value or by reference) and results of a declared member
#include <cstddef>
#include <initializer_list>

#include "com/typetable.h"

com::MemberDecl com::Flags(MemberDecl member, std::initializer_list<std::size_t> params, bool result) {
  for (std::size_t position : params)
    if (position < member.params.size()) {
      VARTYPE& type = member.params[position];
      if ((type & ~VT_BYREF) == VT_I2) type = static_cast<VARTYPE>((type & VT_BYREF) | VT_BOOL);
    }
  if (result && member.result == VT_I2) member.result = VT_BOOL;
  return member;
}
