// qzScopeExit.h - a step that runs when the scope ends, however it ends
#pragma once

#include <utility>

// Runs its step once when it goes out of scope, on a return and on an exception alike, so that
// what was taken (a lock, a current context) is given back on every way out.
//
//   model.LockUpdates();
//   const CqzScopeExit unlock([&model] { model.UnlockUpdates(); });
template <class Step>
class CqzScopeExit {
 public:
  explicit CqzScopeExit(Step step) : step_(std::move(step)) {}
  ~CqzScopeExit() { step_(); }
  CqzScopeExit(const CqzScopeExit&) = delete;
  CqzScopeExit& operator=(const CqzScopeExit&) = delete;

 private:
  Step step_;
};
