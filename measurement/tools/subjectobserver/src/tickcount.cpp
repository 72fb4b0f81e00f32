// tickcount.cpp - the wrapping tick count, its replaceable source and the poll timer
#include <atomic>
#include <chrono>
#include <cstdint>

#include "qzTickCount.h"

namespace NqzTools {

namespace {

std::atomic<TickSource> source{nullptr};

}  // namespace

std::uint32_t GetTickCount() {
  if (const TickSource replaced = source.load()) return replaced();
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SetTickSource(TickSource replacement) { source.store(replacement); }

void CqzPollTimer::Start(std::uint32_t period) {
  period_ = period;
  start_ = GetTickCount();
}

bool CqzPollTimer::IsDue() {
  const std::uint32_t now = GetTickCount();
  // Unsigned difference counts across the wrap.
  const std::uint32_t elapsed = now - start_;
  if (elapsed < period_) return false;
  start_ = now - (elapsed - period_);
  return true;
}

}  // namespace NqzTools
