// requestbudget.cpp - the memory that the requests of all clients together may hold while they arrive
#include "rigserver/requestbudget.h"

#include "basetypes/heapreuse.h"

#include <utility>

namespace {

// Requests that held this much at once make the server return its free heap once none holds any:
// the heap a burst of them grew is not kept while the server is idle.
constexpr std::size_t kTrimAfterBytes = std::size_t{16} << 20;

}  // namespace

bool RequestBudget::Take(std::size_t bytes) {
  const std::size_t total = total_.load(std::memory_order_relaxed);
  std::size_t held = held_.load(std::memory_order_relaxed);
  do {
    if (held > total || bytes > total - held) return false;
  } while (!held_.compare_exchange_weak(held, held + bytes, std::memory_order_relaxed));
  std::size_t peak = peak_.load(std::memory_order_relaxed);
  while (peak < held + bytes && !peak_.compare_exchange_weak(peak, held + bytes, std::memory_order_relaxed)) {
  }
  return true;
}

void RequestBudget::Give(std::size_t bytes) {
  if (bytes == 0) return;
  const bool idle = held_.fetch_sub(bytes, std::memory_order_relaxed) == bytes;
  // The requests' buffers have been freed before their share comes back.
  if (idle && peak_.load(std::memory_order_relaxed) >= kTrimAfterBytes &&
      peak_.exchange(0, std::memory_order_relaxed) >= kTrimAfterBytes)
    ReturnFreedHeap();
}

RequestShare::RequestShare(RequestShare&& other) noexcept
    : budget_(other.budget_), held_(std::exchange(other.held_, 0)) {}

RequestShare& RequestShare::operator=(RequestShare&& other) noexcept {
  if (this != &other) {
    Release();
    budget_ = other.budget_;
    held_ = std::exchange(other.held_, 0);
  }
  return *this;
}

bool RequestShare::Grow(std::size_t bytes) {
  if (budget_ != nullptr && !budget_->Take(bytes)) return false;
  held_ += budget_ != nullptr ? bytes : 0;
  return true;
}

void RequestShare::Release() {
  if (budget_ != nullptr) budget_->Give(held_);
  held_ = 0;
}
