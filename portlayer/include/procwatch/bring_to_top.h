// bring_to_top.h - how a running instrument program hears that its windows are wanted in front
#pragma once

// Starts, once per process, a watcher thread that waits for the requests that
// ProcessInfo::BringWindowsToTop makes of this process and calls bring on that thread for
// each; bring must not block. Requests come only from processes of the same user. The watcher
// ends at normal exit. False when the request event cannot be made.
//   ListenForBringWindowsToTop(winlite::BringOwnWindowsToTop);
bool ListenForBringWindowsToTop(void (*bring)());
