// requestbudget.h - the memory that the requests of all clients together may hold while they arrive
#pragma once

#include <atomic>
#include <cstddef>

// One per server, shared by its transports: what a request holds while it arrives, and while it
// runs, is taken from the total and given back afterwards. Once the total is held a request that
// grows further is refused and its connection closed, so that many clients with large
// unterminated requests cannot take the machine's memory. When the last held byte comes back
// after requests that held much at once, the heap they freed goes back to the system.
//   RequestShare share(budget);
//   if (!share.Grow(piece)) return Refuse();
class RequestBudget {
public:
  explicit RequestBudget(std::size_t total) : total_(total) {}
  RequestBudget(const RequestBudget&) = delete;
  RequestBudget& operator=(const RequestBudget&) = delete;

  void SetTotal(std::size_t total) { total_.store(total, std::memory_order_relaxed); }
  // False, and nothing taken, when bytes more would pass the total.
  bool Take(std::size_t bytes);
  void Give(std::size_t bytes);
  std::size_t Held() const { return held_.load(std::memory_order_relaxed); }

private:
  std::atomic<std::size_t> total_;
  std::atomic<std::size_t> held_{0};
  std::atomic<std::size_t> peak_{0};  // the most held at once since the heap was last returned
};

// The bytes of one request taken from a budget; gives them all back when released or destroyed.
// A share without a budget holds nothing and always grows.
class RequestShare {
public:
  RequestShare() = default;
  explicit RequestShare(RequestBudget& budget) : budget_(&budget) {}
  ~RequestShare() { Release(); }
  RequestShare(RequestShare&& other) noexcept;
  RequestShare& operator=(RequestShare&& other) noexcept;
  RequestShare(const RequestShare&) = delete;
  RequestShare& operator=(const RequestShare&) = delete;

  // False, the share unchanged, when the budget cannot give bytes more.
  bool Grow(std::size_t bytes);
  void Release();
  std::size_t Held() const { return held_; }

private:
  RequestBudget* budget_ = nullptr;
  std::size_t held_ = 0;
};
