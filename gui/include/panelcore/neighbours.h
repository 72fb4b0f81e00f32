// neighbours.h - what the start-up, the polling and the run reach in models and windows built
// above the core library; each fills its entries when it is loaded, an empty entry takes the
// plain path (a loop-level read that fails, nothing to sync, no counters, no self-test window)
#pragma once

class BerSvr;
class ConditionList;
struct MuxinfoDetailsTransferBuffer;
namespace panelcore {
struct StartUpChoice;
}

namespace panelcore {

struct Neighbours {
  // The sequence model: its loop levels, its name and the segments it uses.
  int (*initNumLoopLevels)(ConditionList& conditions) = nullptr;
  unsigned (*isNumLoopLevelsInitialized)() = nullptr;
  void (*clearSequenceName)() = nullptr;
  int (*syncSegments)(ConditionList& conditions) = nullptr;
  // The bit-error-count server.
  BerSvr* (*berSvr)() = nullptr;
  int (*berSvrInit)(ConditionList& conditions) = nullptr;
  unsigned (*berSvrIsInitialized)() = nullptr;
  int (*berSvrUpdateFromFW)(ConditionList& conditions) = nullptr;
  void (*berSvrEnd)() = nullptr;
  // The self-test window: whether the user turned the start-up tests off, and opening it for
  // a failed test message (mode 2 power-on tests, 0 the system self test).
  unsigned (*omitSelftestsOnStartup)() = nullptr;
  void (*openSelfTest)(int mode) = nullptr;
  // The measurement-mode window before a run.
  int (*measModeUpdateBeforeRun)(ConditionList& conditions) = nullptr;
  // The start-up parameter set: read set number set, ask the user where needed, write it back
  // and give the connection and handle it chose; nonzero ends the start-up quietly (cancelled,
  // locked, or a failure already shown). Then its record in the recent list.
  int (*chooseStartUp)(unsigned long set, StartUpChoice& choice, ConditionList& conditions) = nullptr;
  int (*recordStartUp)(const StartUpChoice& choice, ConditionList& conditions) = nullptr;
  // The multiplexer details dialog of a multiplier row: nonzero when the user confirmed, with
  // the chosen multiplier in the data.
  int (*muxinfoDetails)(MuxinfoDetailsTransferBuffer& data) = nullptr;
  // The serial tester's standard sequence editor: opening it as the user asks for it (with its own
  // checks and questions; 1 when it opened), whether it was the last sequence editor opened, and
  // whether it is open (telling the user that the window named other cannot open beside it).
  unsigned (*serialEditorOpen)() = nullptr;
  unsigned (*serialEditorWasLastEditor)() = nullptr;
  unsigned (*serialEditorIsOpenCheckConflict)(const char* other) = nullptr;
};

// The one table of the process.
Neighbours& GetNeighbours();

}  // namespace panelcore
