// eventboards.h - the board condition of a module event as the model stores it and as the
// module events dialog shows it
#pragma once

#include "basetypes/dstring.h"

namespace eventboards {
// "IGNORE" "Ignore All", "ERROR" "Any", "NOERROR" "None", ERROR<n> "Any on Port <n>",
// NOERROR<n> "None on Port <n>"; anything else empty.
Dstring DisplayText(const Dstring& stored);
// The stored text of a label of the board list; anything else empty.
Dstring StoredText(const Dstring& label);
}  // namespace eventboards
