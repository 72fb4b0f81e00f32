// socketerror.h - stored texts of failed socket operations
#pragma once

#include "basetypes/dstring.h"

namespace riglink {

// Failed host look-ups are reported under this code.
constexpr int kWsaHostNotFound = 11001;

// The error code a socket failure is reported with: the system's error number translated to the
// numbering clients of the firmware server know (10061 for a refused connection and so on);
// numbers without a counterpart stay as they are.
int WsaCodeOfErrno(int error);

// "<operation>: Winsock (WSA) error <code> <text of the code>"; the text is empty for codes
// without one.
Dstring SocketErrorText(const Dstring& operation, int wsaCode);

}  // namespace riglink
