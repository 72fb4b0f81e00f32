// messagebeep.h - the sound of an alert by its kind (MB_OK, MB_ICONWARNING...), kept in a record
// for tests
#pragma once

#include <vector>

#include "winlite/wintypes.h"

namespace winlite {

// Records the kind and sounds the backend's beep when one is bound.
void MessageBeep(UINT type);
// Every kind sounded so far, in order, from any thread; ClearMessageBeeps empties the record.
std::vector<UINT> MessageBeeps();
void ClearMessageBeeps();

}  // namespace winlite
