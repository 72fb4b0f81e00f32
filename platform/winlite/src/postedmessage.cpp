// postedmessage.cpp - finding one posted message of a window by number
#include "winlite/postedmessage.h"

#include <algorithm>
#include <mutex>

#include "core.h"

namespace winlite {

bool PeekMessage(MSG& msg, HWND hwnd, UINT first, UINT last, bool remove) {
  core::ThreadQueue& queue = core::OwnQueue();
  std::lock_guard<std::mutex> hold(queue.lock);
  const auto found = std::find_if(queue.posted.begin(), queue.posted.end(), [&](const MSG& posted) {
    return posted.hwnd == hwnd && posted.message >= first && posted.message <= last;
  });
  if (found == queue.posted.end()) return false;
  msg = *found;
  if (remove) queue.posted.erase(found);
  return true;
}

}  // namespace winlite
