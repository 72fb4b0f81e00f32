// syncsettings.h - the module synchronisation and demultiplexer rewiring settings as the
// synchronisation dialog edits them, read from and sent to the instrument, and the rewiring
// estimate they give
#pragma once

#include <string>

class ConditionList;

// The settings under ":SGEN:GLOB:SYNC" and ":SGEN:PDATA:DMUX"; codes as the value tables of the
// synchronisation dialog give them.
struct SyncSettings {
  static constexpr unsigned kMaxStages = 256;
  int syncMode = 0;  // 0 automatic bit sync, 1 fast bit sync, 2 automatic delay align
  int withAutoPhaseAlignment = 0;
  int bitErrorRateThreshold = 0;  // 0 "1.0E-4" ... 5 "1.0E-9"
  int phaseAccuracy = 0;          // 0 "1.0E-2" ... 4 "2.0E-1"
  int autoPolaritySelect = 0;
  int deMuxRewiringState = 0;
  int deMuxRewiringStrategy = 0;  // 0 automatic, 1 terminal roundtrip, 2 trace detection
  int deMuxRewiringVerify = 0;
  unsigned deMuxStages = 0;
  unsigned deMuxOutputsPerStage[kMaxStages] = {};
};

// The queries in the dialog's order, stopping at the first failure (the fields read so far stay);
// answers outside the tables map to the nearest entry; stages beyond 256 are not read.
int LoadSyncSettings(SyncSettings& settings, ConditionList& conditions);
// The set commands in the same order, stopping at the first failure.
int DownloadSyncSettings(const SyncSettings& settings, ConditionList& conditions);
// True only when ":CINF? SHOR" succeeds and names none of the modules without polarity select.
unsigned IsAutoPolaritySelectAvailable(int& result, ConditionList& conditions);

// What the dialog shows for an architecture: the terminals it needs, the estimate "count
// (~hh:mm:ss)" and whether OK may be pressed.
struct RewiringEstimate {
  std::string terminals;
  std::string time;
  bool okEnabled = true;
};
RewiringEstimate EstimateRewiring(const SyncSettings& settings);
