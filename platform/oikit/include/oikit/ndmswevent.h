// ndmswevent.h - a message of the window system's own kind as a kit record, for the few that
// the kit does not turn into events (the clipboard-viewer chain)
#pragma once

struct NDMswEvent {
  unsigned message = 0;
  long wParam = 0;
  long lParam = 0;
};

namespace nd_msw {
constexpr unsigned kDestroy = 0x0002;
constexpr unsigned kDrawClipboard = 0x0308;   // the clipboard changed
constexpr unsigned kChangeCbChain = 0x030D;  // wParam leaves the chain, lParam follows it
}  // namespace nd_msw
