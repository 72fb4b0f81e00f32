// anythreadbox.h - a message box asked from a worker thread, shown by the GUI thread
#pragma once

#include <string>

#include "winlite/types.h"

namespace winlite {

// MessageBox from any thread: a worker's box is shown by the GUI thread (which handles it in
// its message loop, also inside a modal dialog) while the worker waits for the answer.
int MessageBoxFromAnyThread(HWND owner, const std::string& text, const std::string& caption,
                            UINT type);

}  // namespace winlite
