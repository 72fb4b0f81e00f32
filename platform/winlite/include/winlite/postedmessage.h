// postedmessage.h - taking one posted message of a window out of the own thread's queue
#pragma once

#include "winlite/types.h"

namespace winlite {

// The first message posted to hwnd with a number in first..last, from the calling thread's
// queue; with remove it leaves the queue, the others keep their order. False when none waits.
bool PeekMessage(MSG& msg, HWND hwnd, UINT first, UINT last, bool remove);

}  // namespace winlite
