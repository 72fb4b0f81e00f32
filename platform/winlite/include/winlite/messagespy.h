// messagespy.h - watching the messages that windows receive, for tests
#pragma once
#include <functional>

#include "winlite/types.h"

namespace winlite {

// The spy sees every message a window procedure is called with (sent, posted and dispatched,
// timers and input), on the window's thread, before the procedure.
using MessageSpy = std::function<void(const MSG&)>;
// Installs the spy for every thread; returns the one it replaces (empty: none watches).
MessageSpy SetMessageSpy(MessageSpy spy);

}  // namespace winlite
