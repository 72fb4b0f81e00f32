// helphook.h - help requests of the programs, answered by a handler (there is no help viewer)
#pragma once

#include <functional>
#include <string>

#include "winlite/types.h"

namespace winlite {

// Sent to a dialog when F1 is pressed in it (the key still goes on to the focused control).
constexpr UINT WM_HELP = 0x0053;

struct HelpRequest {
  HWND owner = nullptr;
  std::string file;           // the help file, with ">window" behind it when a window is named
  unsigned long context = 0;  // the topic's context id
  bool closeAll = false;      // close every help window of the program instead
};

using HelpHandler = std::function<void(const HelpRequest&)>;
// Installs the handler for every thread; returns the one it replaces.
HelpHandler SetHelpHandler(HelpHandler handler);
// Hands the request to the handler; false when none is installed (nothing is shown then).
bool ShowHelp(const HelpRequest& request);

}  // namespace winlite
