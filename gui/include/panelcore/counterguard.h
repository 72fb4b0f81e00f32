// counterguard.h - raises an owner's counter for one scope, so that the owner's handlers ignore
// the widget notifications its own changes cause
#pragma once

//   CounterGuard guard(mUpdating);  // handlers return early while mUpdating != 0
class CounterGuard {
public:
  explicit CounterGuard(int& counter) : mCounter(&counter) { ++*mCounter; }
  ~CounterGuard() { --*mCounter; }
  CounterGuard(const CounterGuard&) = delete;
  CounterGuard& operator=(const CounterGuard&) = delete;

private:
  int* mCounter;
};
