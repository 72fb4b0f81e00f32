// runclock.h - the clock and the waits of a measurement's run thread
#pragma once

#include <memory>

// Seconds on a steady clock and sleeping on the run thread; tests give a run their own.
//   std::unique_ptr<RunClock> clock = SteadyRunClock();
//   const double start = clock->Now(); clock->Sleep(0.05);
class RunClock {
public:
  virtual ~RunClock() = default;
  virtual double Now() = 0;
  virtual void Sleep(double seconds) = 0;
};

std::unique_ptr<RunClock> SteadyRunClock();
