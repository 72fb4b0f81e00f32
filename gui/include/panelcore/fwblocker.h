// fwblocker.h - scope guard of the nested client block on the firmware server
#pragma once

class ConditionList;

// Told when the process-wide block is taken and given back (the frame's busy indication).
class FWBusyIndicator {
public:
  virtual ~FWBusyIndicator() = default;
  virtual void NfyFWBlocked() = 0;
  virtual void NfyFWUnBlocked() = 0;
};

// Every operation that reaches the instrument takes one, named after itself. Only the outermost
// level of the process sends ":<handle>:SYST:CLI:BLOC", only the release of the last level sends
// ":<handle>:SYST:CLI:UNL"; without an application handle nothing is sent.
//   FWBlocker blocker("Dte::Write", conditions);
//   if (int result = blocker.Block()) return result;
class FWBlocker {
public:
  FWBlocker(const char* caller, ConditionList& conditions);
  ~FWBlocker();  // releases every level this guard still holds
  FWBlocker(const FWBlocker&) = delete;
  FWBlocker& operator=(const FWBlocker&) = delete;

  int Block();
  int UnLock();
  static int IsBlocked();
  // The number of the block now held, 0 when none; each outermost level taken gets a new one, so
  // what was read under one number stands as long as that number does.
  static unsigned long BlockNumber();
  // The frame sets its indicator when it exists and clears it (null) when it goes.
  static void SetBusyIndicator(FWBusyIndicator* indicator);

private:
  ConditionList& mConditions;
  unsigned long mOwnCount = 0;
  static unsigned long mGlobalBlockCount;
  static unsigned long mBlocksTaken;
};
