// dstringlist.h - ordered list of Dstring
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/genericlist.h"

class DstringList : public TypedList<Dstring> {
public:
  void dump() const;
};
