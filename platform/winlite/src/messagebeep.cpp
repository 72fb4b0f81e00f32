// messagebeep.cpp - alert sounds by kind, recorded
#include "winlite/messagebeep.h"

#include <mutex>
#include <vector>

#include "core.h"
#include "winlite/window.h"

namespace winlite {

namespace {

std::mutex& RecordLock() {
  static std::mutex lock;
  return lock;
}

std::vector<UINT>& Record() {
  static std::vector<UINT> kinds;
  return kinds;
}

}  // namespace

void MessageBeep(UINT type) {
  {
    std::lock_guard<std::mutex> hold(RecordLock());
    Record().push_back(type);
  }
  // A windowless program has no backend to sound it.
  if (core::Reg().backend) MessageBeep();
}

std::vector<UINT> MessageBeeps() {
  std::lock_guard<std::mutex> hold(RecordLock());
  return Record();
}

void ClearMessageBeeps() {
  std::lock_guard<std::mutex> hold(RecordLock());
  Record().clear();
}

}  // namespace winlite
