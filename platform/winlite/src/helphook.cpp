// helphook.cpp - help requests of the programs, answered by a handler
#include "winlite/helphook.h"

#include <mutex>

namespace winlite {

namespace {

std::mutex helpLock;
HelpHandler helpHandler;

}  // namespace

HelpHandler SetHelpHandler(HelpHandler replacement) {
  std::lock_guard<std::mutex> hold(helpLock);
  std::swap(helpHandler, replacement);
  return replacement;
}

bool ShowHelp(const HelpRequest& request) {
  HelpHandler handler;
  {
    std::lock_guard<std::mutex> hold(helpLock);
    handler = helpHandler;
  }
  if (!handler) return false;
  handler(request);
  return true;
}

}  // namespace winlite
