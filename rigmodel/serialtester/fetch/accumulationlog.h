// accumulationlog.h - the text log of an accumulation period's cycles above a threshold
#pragma once

#include <cstdio>

#include "basetypes/confinedfile.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class LumiFirmwareAccess;
class LumiResultTable;

// While logging is on, a logging run writes a header at its start and one 40-column line for
// each cycle whose error ratio reaches the threshold. The file is opened and closed around
// every write so that other programs can read it meanwhile. File names are relative to the
// log directory and are opened beneath it, no link followed.
//   AccumulationLog log(access);
//   log.Start("run.csv", 1e-3, mode, manner, limit, conditions);
//   log.WriteLine(table, false, cycle, conditions);  // every cycle
class AccumulationLog {
public:
  static constexpr double kDefaultThreshold = 0.001;

  // What a line needs beside the shared result table.
  struct Cycle {
    bool autoResync = false;
    double dcComponent = 0;
    unsigned long startTick = 0;
    unsigned long tick = 0;
  };

  explicit AccumulationLog(LumiFirmwareAccess& access);
  ~AccumulationLog();
  AccumulationLog(const AccumulationLog&) = delete;
  AccumulationLog& operator=(const AccumulationLog&) = delete;

  // A running logging run goes on unchanged; otherwise the file is emptied and gets the header.
  ExState Start(const Dstring& fileName, double threshold, unsigned long mode,
                unsigned long manner, double limit, ConditionList& conditions);
  // A final line ends the logging run.
  ExState WriteLine(const LumiResultTable& table, bool final, const Cycle& cycle,
                    ConditionList& conditions);
  bool Active() const { return active_; }
  const Dstring& FileName() const { return fileName_; }

private:
  ExState OpenFile(const Dstring& name, bool write, ConditionList& conditions);
  void WriteHeader(unsigned long mode, unsigned long manner, double limit);
  // Flushes and closes the file; false when a write, the flush or the close failed.
  bool CloseFile();
  ExState FinishFile(ConditionList& conditions);

  LumiFirmwareAccess& access_;
  ConfinedWrite started_;  // a run's new file, in place once its header is whole
  std::FILE* file_ = nullptr;
  Dstring fileName_;
  double threshold_ = kDefaultThreshold;
  bool active_ = false;
};
