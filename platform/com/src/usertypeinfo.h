// usertypeinfo.h - the type information of a parameter's own type: an enumeration, an alias or a
// dispatch interface, with no members of its own
#pragma once

#include "com/typetable.h"

namespace com {

// A new object (one reference) describing the type.
ITypeInfo* CreateUserTypeInfo(const UserTypeDecl& declaration);

}  // namespace com
