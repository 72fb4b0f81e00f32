// typeflags.cpp - VARIANT_BOOL parameters and results of a declared member
#include <cstddef>
#include <initializer_list>

#include "com/typetable.h"

com::MemberDecl com::Flags(MemberDecl member, std::initializer_list<std::size_t> params, bool result) {
  for (std::size_t position : params)
    if (position < member.params.size() && member.params[position] == VT_I2) member.params[position] = VT_BOOL;
  if (result && member.result == VT_I2) member.result = VT_BOOL;
  return member;
}
