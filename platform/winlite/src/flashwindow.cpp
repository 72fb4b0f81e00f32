// flashwindow.cpp - flashed captions: the headless and the Qt backend draw no caption of their
// own, so a flash is kept as a record per window
#include "winlite/flashwindow.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "display/backend.h"
#include "display/services.h"
#include "winlite/window.h"

namespace winlite {

namespace {

std::mutex recordsLock;
// One small record per window that ever flashed; handles are never used again.
std::map<HWND, FlashRecord> records;

}  // namespace

bool FlashWindow(HWND hwnd, bool invert) {
  if (!IsWindow(hwnd)) return false;
  const std::int64_t now = Backend().GetClock().NowMs();
  std::lock_guard<std::mutex> hold(recordsLock);
  FlashRecord& record = records[hwnd];
  const bool before = record.flashed;
  if (!invert) {
    record.flashed = false;
    record.restoredMs = now;
    return before;
  }
  record.flashed = !record.flashed;
  ++record.inversions;
  if (record.firstMs < 0) record.firstMs = now;
  record.lastMs = now;
  return before;
}

FlashRecord GetFlashRecord(HWND hwnd) {
  std::lock_guard<std::mutex> hold(recordsLock);
  const auto found = records.find(hwnd);
  return found == records.end() ? FlashRecord{} : found->second;
}

}  // namespace winlite
