// clipboard.cpp - the clipboard of a client host and the process-wide registry of clipboards
#include "segments/editor/clipboard.h"

#include <atomic>

namespace {

CClipboard* clipboardListHead = nullptr;

}  // namespace

CClipboard::~CClipboard() = default;

void CClipboard::Take(std::vector<unsigned char>&& data, std::uint32_t width,
                      std::uint32_t length, const Dstring& coding) {
  data_ = std::move(data);
  width_ = width;
  length_ = length;
  // A copy of its own: the segment's coding text is not shared across threads.
  coding_ = Dstring(coding.c_str());
  full_ = true;
}

void CClipboard::Reshape(std::uint32_t width, std::uint32_t length, std::uint64_t size) {
  data_.resize(size);
  width_ = width;
  length_ = length;
}

std::mutex& ClipboardLock() {
  static std::mutex lock;
  return lock;
}

CClipboard* AcquireClipboard(std::uint64_t hostKey) {
  std::lock_guard<std::mutex> hold(ClipboardLock());
  CClipboard** link = &clipboardListHead;
  for (; *link != nullptr; link = &(*link)->next_) {
    if ((*link)->hostKey_ == hostKey) {
      ++(*link)->references_;
      return *link;
    }
  }
  *link = new CClipboard(hostKey);
  return *link;
}

void ReleaseClipboard(CClipboard* clipboard) {
  std::lock_guard<std::mutex> hold(ClipboardLock());
  for (CClipboard** link = &clipboardListHead; *link != nullptr; link = &(*link)->next_) {
    if (*link != clipboard) continue;
    if (--clipboard->references_ > 0) return;
    *link = clipboard->next_;
    clipboard->next_ = nullptr;
    delete clipboard;
    return;
  }
}

std::uint64_t PrivateClipboardKey() {
  // Above every 32-bit address.
  static std::atomic<std::uint64_t> next{std::uint64_t{1} << 32};
  return next++;
}
