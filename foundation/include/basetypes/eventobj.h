// eventobj.h - unnamed manual-reset event
#pragma once

struct EventHandle;

// An event that starts non-signalled and, once set, stays set (waking every
// waiter) until Reset.
class EventObj {
public:
  static constexpr unsigned long WaitSignalled = 0;  // result of Wait(ms)
  static constexpr unsigned long WaitTimedOut = 258;

  EventObj();
  ~EventObj();
  EventObj(const EventObj&) = delete;
  EventObj& operator=(const EventObj&) = delete;

  void Set();
  void Reset();
  void Wait();
  // Waits at most ms milliseconds: WaitSignalled or WaitTimedOut.
  unsigned long Wait(unsigned long ms);

private:
  EventHandle* handle_;
};
