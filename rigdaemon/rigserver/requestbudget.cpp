// requestbudget.cpp - the memory that the requests of all clients together may hold while they arrive
#include "rigserver/requestbudget.h"

#include "basetypes/heapreuse.h"

#include <utility>

namespace {

// Given back with nothing held any more, this much at least makes the server return its free heap.
constexpr std::size_t kTrimAfterBytes = std::size_t{16} << 20;

}  // namespace

bool RequestBudget::Take(std::size_t bytes) {
  const std::size_t total = total_.load(std::memory_order_relaxed);
  std::size_t held = held_.load(std::memory_order_relaxed);
  do {
    if (held > total || bytes > total - held) return false;
  } while (!held_.compare_exchange_weak(held, held + bytes, std::memory_order_relaxed));
  return true;
}

void RequestBudget::Give(std::size_t bytes) {
  if (bytes == 0) return;
  const std::size_t given = givenSinceTrim_.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  const bool idle = held_.fetch_sub(bytes, std::memory_order_relaxed) == bytes;
  // The requests' blocks have been freed before their share comes back.
  if (idle && given >= kTrimAfterBytes && givenSinceTrim_.exchange(0, std::memory_order_relaxed) >= kTrimAfterBytes)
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
