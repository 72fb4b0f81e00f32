// shellexecute.h - a file opened in the program the desktop associates with it
#pragma once

#include "winlite/types.h"
#include "winlite/wintypes.h"

namespace winlite {

// The verb "open" (or none) hands the file, as one argument, to the desktop's opener
// (xdg-open) without waiting for it. Above 32 when it was started; 2 when the file is missing,
// 31 (no association) for another verb or an opener that cannot be started.
HINSTANCE ShellExecute(HWND owner, const char* verb, const char* file, const char* parameters,
                       const char* directory, int show);
constexpr long kShellNoAssociation = 31;

}  // namespace winlite
