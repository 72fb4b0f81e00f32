// dstringlist.cpp - DstringList dump
#include "basetypes/dstringlist.h"

void DstringList::dump() const {
  dumpAs("Class DstringList: ", "%dth element: \n", [](const Dstring& s) { s.dump(); });
}
