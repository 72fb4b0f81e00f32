// worker_windows.h - the modal windows a worker thread reports to: progress and stand-by
#pragma once

#include "flashtool/update_run.h"

#include <functional>
#include <string>

#include "winlite/types.h"

namespace flashtool {

// Runs `work` on a worker thread while the window with that title is open modally over the
// owner; the worker's messages reach the window through the sink handed to it. The window
// closes on the worker's end message.
void RunWithProgressWindow(winlite::HWND owner, const std::function<void(ProgressSink&)>& work);
void RunWithStandbyWindow(winlite::HWND owner, AbortFlag& cancel,
                          const std::function<void(ProgressSink&)>& work);

}  // namespace flashtool
