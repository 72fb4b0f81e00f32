// moduleinfo.h - per-module sequencing infos and their clock-group sets
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;

// Kinds of module sequencing infos: data modules 0, 1 and 5 to 12, the R2396A analyzer family
// 2, the clock modules 3 and 4, and 13 for a module without sequencer data.
enum SeqModuleKind : int {
  kKindR2318a = 0,
  kKindR2318b = 1,
  kKindR2396a = 2,
  kKindR2350b = 3,
  kKindR2353a = 4,
  kKindR2311a = 5,
  kKindS2349a = 12,
  kKindNoData = 13
};

inline bool IsClockKind(int kind) { return kind == kKindR2350b || kind == kKindR2353a; }
inline bool IsPlainDataKind(int kind) {
  return kind == kKindR2318a || kind == kKindR2318b || (kind >= kKindR2311a && kind <= kKindS2349a);
}

// What the block rule hands each module for one block.
struct SeqBlockFacts {
  Dstring label;
  unsigned blockNumber = 0;
  unsigned muxFactor = 1;
  unsigned length = 0;          // in multiplexer units
  unsigned totalLength = 0;     // length times the level-1 count inside a level-1 loop
  unsigned modeCode = 0;        // 0 for a block that is not synchronised
  unsigned unitNumber = 0;
  unsigned firstLoopCount = 0;  // level-1 count of a first block, else 0
  unsigned stopLatencyBase = 22;
  bool memoryOrPrbs = false;
  bool triggered = false;
  bool measurementStart = false;
  bool rewiringRun = false;
  int vxi[2] = {0, 0};
  unsigned loopCounts[5] = {0, 0, 0, 0, 0};
  int loopTriggers[5] = {0, 0, 0, 0, 0};
  int loopVxi[5][2] = {};
};

// One module's sequencing info: its kind, resource name (the pin of connector 1, or the clock
// group's system pin for a clock module) and indices. The sequence parser calls the operations
// below while it builds the module sets, checks blocks and handles synchronisation; the base
// gives the answers of a module without sequencer data, and each module family overrides what
// it does.
class R23xxInfo {
public:
  R23xxInfo(int kind, const Dstring& resource, unsigned group, unsigned module)
      : kind_(kind), resource_(resource), group_(group), module_(module) {}
  virtual ~R23xxInfo() = default;
  R23xxInfo(const R23xxInfo&) = delete;
  R23xxInfo& operator=(const R23xxInfo&) = delete;

  int Kind() const { return kind_; }
  const Dstring& ResourceName() const { return resource_; }
  unsigned GroupIndex() const { return group_; }
  unsigned ModuleIndex() const { return module_; }

  virtual ExState Initialise(ConditionList&) { return 0; }
  // Before a compile: the system's multiplexer factor, the usable instruction length, whether
  // start and stop come from the condition input, and whether the wave flag holds.
  virtual ExState Prepare(unsigned, unsigned, bool, bool, ConditionList&) { return 0; }
  // The connector's multiplexing factor (1-based connector); 0 when unknown.
  virtual unsigned ConnectorMuxFactor(unsigned) const { return 0; }
  virtual bool SupportsAutoPolaritySelect() const { return IsClockKind(kind_); }
  // Data modules: check and record a block; participates tells whether the module takes part
  // in the block's synchronisation.
  virtual ExState CheckBlock(const SeqBlockFacts&, bool& participates, ConditionList&) {
    participates = false;
    return 0;
  }
  virtual ExState WriteBlock(const SeqBlockFacts&, ConditionList&) { return 0; }
  virtual ExState CloseInfiniteLoop(ConditionList&) { return 0; }
  // The end of a loop of the walk: a clock module closes any loop that runs more than once;
  // a data module closes a level-1 loop, or a counted loop of level 2 or above.
  virtual ExState CloseClockLoop(unsigned, unsigned, ConditionList&) { return 0; }
  virtual ExState CloseLevel1Loop(ConditionList&) { return 0; }
  virtual ExState CloseCountedLoop(unsigned, unsigned, ConditionList&) { return 0; }
  // Clock modules: record a block; the level whose infinite loop the block closes, or 0.
  virtual ExState RecordClockBlock(const SeqBlockFacts&, int, ConditionList&) {
    return 0;
  }
  virtual void SetConnectorInvolved(unsigned, unsigned long) {}
  virtual ExState ApplyMeasurementParameters(const DataParcel&, ConditionList&) { return 0; }
  virtual ExState TriggerMeasurement(ConditionList&) { return 0; }
  // A used-vector expansion of a connector: terminal offset, U and R as whole numbers.
  virtual ExState RecordExpansion(unsigned, int, unsigned long, unsigned long, ConditionList&) {
    return 0;
  }
  // The download at the end of a compile: the programs, the segments of the setting (with
  // the pseudo segments in place), the expanded small segments, and the synchronisation
  // settings (mode code 0 when the sequence does not synchronise).
  virtual ExState DownloadProgram(ConditionList&) { return 0; }
  virtual ExState DownloadSegments(const Dstring&, ConditionList&) { return 0; }
  virtual ExState WriteExpandedSegments(const Dstring&, ConditionList&) { return 0; }
  virtual ExState DownloadSynchronisation(unsigned, float, float, ConditionList&) { return 0; }
  // A diagnostic sequencer program from a file already confined to the log directory.
  virtual ExState LoadDiagnosticProgram(unsigned, const Dstring&, ConditionList&) { return 0; }

private:
  int kind_;
  Dstring resource_;
  unsigned group_;
  unsigned module_;
};

// The info of a module without sequencer data.
class R231xNoDataInfo : public R23xxInfo {
public:
  R231xNoDataInfo(const Dstring& resource, unsigned group, unsigned module)
      : R23xxInfo(kKindNoData, resource, group, module) {}
};

// The module infos of one clock group, in module order.
class ClockGroupInfo {
public:
  void Append(std::unique_ptr<R23xxInfo> info) { modules_.push_back(std::move(info)); }
  unsigned Count() const { return static_cast<unsigned>(modules_.size()); }
  R23xxInfo& At(unsigned index) const { return *modules_[index]; }
  // Prepares every module for a compile; the worst state.
  ExState Prepare(unsigned factor, unsigned instructions, bool startStop, bool wave,
                  ConditionList& conditions) {
    ExState worst = 0;
    for (const auto& module : modules_) {
      const ExState state = module->Prepare(factor, instructions, startStop, wave, conditions);
      if (state > worst) worst = state;
    }
    return worst;
  }

private:
  std::vector<std::unique_ptr<R23xxInfo>> modules_;
};
