// qzDispatchProperties.h - a control interface's read-write properties as they answer IDispatch:
// the get and the put under one DISPID
#pragma once

#include <string>
#include <vector>

#include "com/typetable.h"

namespace qzdispatch {

template <auto Get, auto Put>
void Property(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name) {
  members.push_back(com::Declare<Get>(id, name, INVOKE_PROPERTYGET));
  members.push_back(com::Declare<Put>(id, name, INVOKE_PROPERTYPUT, {u"value"}));
}

// A read-write property of type VARIANT_BOOL.
template <auto Get, auto Put>
void FlagProperty(std::vector<com::MemberDecl>& members, DISPID id, const std::u16string& name) {
  members.push_back(com::Flags(com::Declare<Get>(id, name, INVOKE_PROPERTYGET), {}, true));
  members.push_back(com::Flags(com::Declare<Put>(id, name, INVOKE_PROPERTYPUT, {u"value"}), {0}, false));
}

}  // namespace qzdispatch
