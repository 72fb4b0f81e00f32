// ndwaitcursor.h - the kit's wait cursor over its windows for the lifetime of a guard
#pragma once

#include "oikit/ndmsw.h"

//   { NDWaitCursor wait; ...long operation... }
class NDWaitCursor {
public:
  NDWaitCursor() { NDMsw::SetWaitCursor(1); }
  ~NDWaitCursor() { NDMsw::SetWaitCursor(0); }
  NDWaitCursor(const NDWaitCursor&) = delete;
  NDWaitCursor& operator=(const NDWaitCursor&) = delete;
};
