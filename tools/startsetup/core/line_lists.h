// line_lists.h - appending fixed lines to a description line list
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/dstringlist.h"

#include <initializer_list>

namespace startsetup {

inline void AppendAll(DstringList& lines, std::initializer_list<const char*> texts) {
  for (const char* text : texts) lines.append(Dstring(text));
}

}  // namespace startsetup
