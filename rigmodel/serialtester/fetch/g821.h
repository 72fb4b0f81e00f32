// g821.h - the G.821 classification of the seconds of one accumulation period
#pragma once

// Classifies each second of a period as available or unavailable, errored or severely errored
// (ratio above 0.001), counts degraded minutes (ratio above 1e-6) and sync losses. Ten
// consecutive severely errored seconds start unavailability and ten without end it; either
// move is made back to the first of the ten.
//   LumiG821 g821;
//   g821.Reset(bits, errors, startTick);
//   g821.Classify(dBits, dErrors, bits, errors, tick);  // every cycle
class LumiG821 {
public:
  void Reset(double bits, double errors, unsigned long tick);
  // One cycle: the counter increments since the last cycle and the counters' values now.
  // Classifies at most one second, the one that ended at the next boundary.
  void Classify(double bitsIncrement, double errorsIncrement, double bitsNow, double errorsNow,
                unsigned long tick);
  void NoteSyncLoss() { syncLossPending_ = true; }

  unsigned long Available() const { return available_; }
  unsigned long Unavailable() const { return unavailable_; }
  unsigned long Errored() const { return errored_; }
  unsigned long SeverelyErrored() const { return severe_; }
  unsigned long SyncLosses() const { return syncLosses_; }
  // Degraded minutes, the open minute included when its ratio is above 1e-6.
  unsigned long DegradedMinutes() const;
  bool Unavailability() const { return unavailableFlag_; }

private:
  void Second(double bits, double errors);

  bool syncLossPending_ = false;
  bool unavailableFlag_ = false;
  unsigned long syncLosses_ = 0;
  unsigned long available_ = 0, unavailable_ = 0, errored_ = 0, severe_ = 0;
  unsigned long run_ = 0, erroredInRun_ = 0, degraded_ = 0;
  unsigned long boundary_ = 0;
  double bitsAtBoundary_ = 0, errorsAtBoundary_ = 0, bitsNow_ = 0, errorsNow_ = 0;
  double minuteBits_ = 0, minuteErrors_ = 0;
};
