// connectiontext.h - splitting a connection text into host and port
#pragma once

#include "basetypes/dstring.h"

namespace riglink {

struct ConnectionText {
  Dstring host;
  Dstring port;
};

// The host is what comes before the first separator (",;: " or TAB); every later character that
// is not itself a separator belongs to the port text. "rig7:2203", "rig7 2203" and "rig7, 2203"
// all give host "rig7" and port "2203".
ConnectionText SplitConnectionText(const Dstring& text);

}  // namespace riglink
