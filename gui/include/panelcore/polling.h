// polling.h - the one-second poll of the instrument: the asynchronous pass on the kit alarm,
// the synchronous pass from the main loop
#pragma once

namespace panelcore {

// The schedule of the ticks, in seconds since the start: a tick that ends late shortens the
// next interval by its lateness, never below half a second; one that ends early lengthens it.
class PollSchedule {
public:
  void Start();  // the first tick is expected at 1.0 s
  // Called at the end of a tick at now seconds: the interval to the next one in milliseconds.
  long NextIntervalMs(float now);
  float LastTick() const { return mTimeOfLastTimeOut; }
  float ExpectedNext() const { return mExpectedTimeOfNextTimeOut; }

private:
  float mTimeOfLastTimeOut = 0.0f;
  float mExpectedTimeOfNextTimeOut = 1.0f;
};

void StartPolling();
void EndPolling();
// The kit alarm procedure: one tick.
void AsyncAlarmProc(void* clientData);
// One synchronous pass, flags set as the main loop sets them.
void SyncAlarmProc();
// The main loop installed in the kit and its exit procedure.
void MainLoop();
void MainLoopExit();
// Whether the polling alarm runs; whether a synchronous pass is due (tests).
unsigned IsPolling();
unsigned IsSyncPassDue();

}  // namespace panelcore
