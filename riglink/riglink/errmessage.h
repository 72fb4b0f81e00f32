// errmessage.h - the texts of the client error codes
#pragma once

#include "basetypes/dstring.h"

namespace riglink {

// -360,"Communication error;<entry of the code>"; the entries of -3 and -18 end with the stored
// error text of the failure.
Dstring ErrMessageText(int code, const Dstring& storedErrorText);

}  // namespace riglink
