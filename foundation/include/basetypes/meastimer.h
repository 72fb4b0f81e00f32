// meastimer.h - elapsed-time timer on the system tick count
#pragma once

// Measures seconds since construction or the last Reset, at tick resolution.
class MeasTimer {
public:
  MeasTimer();
  void Reset();
  float Get() const;  // seconds since the start

private:
  double start_;  // tick count at the start, in milliseconds
};
