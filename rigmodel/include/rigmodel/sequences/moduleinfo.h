// moduleinfo.h - per-module sequencing infos and their clock-group sets
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class FirmwareInterface;
class KESS_DBInterface;
class SeqEventTable;
class STSegment;
struct SeqBlockCheck;
struct SeqBlockEmission;
struct SeqSequenceEnd;

// Kinds of module sequencing infos, the answer of GetModuleKind: data modules 0, 1 and 5 to
// 12, the R2396A 2, the clock modules 3 and 4, and 13 for a module without sequencer data.
enum SeqModuleKind : int {
  kKindR2318a = 0,
  kKindR2318b = 1,
  kKindR2396a = 2,
  kKindR2350b = 3,
  kKindR2353a = 4,
  kKindR2311a = 5,
  kKindR2314a = 6,
  kKindR2385a = 7,
  kKindR2388a = 8,
  kKindR2338a = 9,
  kKindR2336a = 10,
  kKindS2346a = 11,
  kKindS2349a = 12,
  kKindNoData = 13
};

inline bool IsClockKind(int kind) { return kind == kKindR2350b || kind == kKindR2353a; }
inline bool IsPlainDataKind(int kind) {
  return kind == kKindR2318a || kind == kKindR2318b || (kind >= kKindR2311a && kind <= kKindS2349a);
}

// The firmware calls of an info go to one session of one firmware interface.
struct SeqFirmware {
  FirmwareInterface& firmware;
  unsigned short session;
};

// One module's sequencing info while a sequence compiles: it reads what the sequence
// generation needs of its module from the firmware, files the symbols of each block, checks
// the module's limits, drives its sequencer program generators and downloads the results as
// firmware properties. The name is the clock group's name for a clock module and the pin of
// connector 1 for a data module; indices are 0-based. Per sequence the parser calls
// ReadSetup, InitSymbols, per block BeginBlock, SetConnectorEntry and the forwarders, then
// FinishSymbols, CheckMemory, the download passes and Reset.
class R23xxInfo {
public:
  R23xxInfo(const Dstring& name, unsigned group, unsigned module)
      : name_(name), group_(group), module_(module) {}
  virtual ~R23xxInfo();
  R23xxInfo(const R23xxInfo&) = delete;
  R23xxInfo& operator=(const R23xxInfo&) = delete;

  const Dstring& Name() const { return name_; }
  unsigned GroupIndex() const { return group_; }
  unsigned ModuleIndex() const { return module_; }

  virtual int GetModuleKind() const = 0;
  // Before a sequence: the system's multiplexer factor, the sequencer step count, whether
  // start and stop come from the clock-data source, and the analyzer's receive flag.
  virtual ExState ReadSetup(unsigned muxFactor, unsigned steps, bool clockSource, bool receive,
                            SeqFirmware fw, ConditionList& conditions) = 0;
  // The connector's multiplexer factor (0-based connector); 0 when unknown.
  virtual unsigned GetConnectorMux(unsigned) const { return 0; }
  // The size of the connector's group (its front end): the distance to the connector that
  // carries the terminal's next trace.
  virtual unsigned GetConnectorGroupSize(unsigned) const { return 1; }
  virtual void Reset() = 0;
  virtual void InitSymbols() {}
  virtual void BeginBlock(unsigned) {}
  // What one connector plays in the current block (fill modes as the symbols keep them).
  virtual void SetConnectorEntry(unsigned, int, int, int, int, int, const Dstring&, STSegment*,
                                 const Dstring&) {}
  // The block's check of what the module plays and how its analyzers synchronise, and the
  // filing of its symbols with the kinds found; a module without data has neither.
  virtual ExState CheckBlock(SeqBlockCheck&, ConditionList&) { return 0; }
  virtual void FileSymbols(const int (&)[2]) {}
  virtual void FinishSymbols() {}
  // The small segments of the symbols expanded into segments of the folder; each segment the
  // database hands out is appended to opened for the parser to pass back.
  virtual ExState ExpandSmallSegments(KESS_DBInterface&, const Dstring&,
                                      std::vector<STSegment*>&, ConditionList&) {
    return 0;
  }
  virtual ExState CheckMemory(unsigned muxFactor, ConditionList& conditions) = 0;
  // The programs: analyzer-sync flag, waveform connector (999 for none), synchronisation
  // mode (0: none), BER threshold and phase accuracy.
  virtual ExState DownloadProgram(int analyzerSync, unsigned waveConnector, unsigned mode,
                                  float berThreshold, float accuracy, SeqFirmware fw,
                                  ConditionList& conditions) = 0;
  virtual ExState PrepareDownload(SeqFirmware, ConditionList&) { return 0; }
  virtual ExState DownloadData(const Dstring& sequenceName, SeqFirmware fw,
                               ConditionList& conditions) = 0;
  virtual bool SupportsSfi5(unsigned) const { return false; }
  virtual bool CanFastBitSync(unsigned, unsigned, bool) const { return false; }
  virtual unsigned GetBitSyncClocks(unsigned, unsigned, bool hardwarePrbs, unsigned) const {
    return hardwarePrbs ? 31 : 0;
  }
  virtual bool SupportsAutoPolaritySelect() const { return true; }
  virtual ExState SetMeasurementParameters(const DataParcel&, SeqFirmware, ConditionList&) {
    return 0;
  }
  virtual ExState TriggerMeasurement(SeqFirmware, ConditionList&) { return 0; }

  // The parser's steps that reach the sequencer program generators; a module without
  // generators ignores them.
  virtual void BeginSequence(int) {}
  virtual void CloseBlock() {}
  // The block's sequencer states; a refusal (2) leaves the synchronisation data as it was.
  virtual ExState EmitBlock(const SeqBlockEmission&, ConditionList&) { return 0; }
  virtual void MarkInfiniteLoop2() {}
  virtual void RecordBlockLabel(const Dstring&, int) {}
  // The end of a LOOPn with its count (268435455: endless) in a sequence of loopLevels levels.
  virtual void EndLoop(unsigned, unsigned, unsigned) {}
  virtual ExState DefineEvent(int, const Dstring&, const Dstring&, const Dstring&, int, int,
                              ConditionList&) {
    return 0;
  }
  virtual void PrepareSequenceEnd(int, const SeqEventTable&) {}
  virtual void SetEventSource(unsigned, int) {}
  virtual ExState EndSequence(const SeqSequenceEnd&, ConditionList&) { return 0; }

  // Small segments: the connector's entry gets the fill mode, the current symbol the
  // small-segment flag and its vectors used and repetitions.
  virtual void MarkSmallSegment(unsigned, int, int, unsigned long, unsigned long) {}
  virtual void SetConnectorMeasured(unsigned, int) {}

  // A diagnostic sequencer program of hexadecimal words read from the open file (nullptr: one
  // that could not be opened; name is the file's name in messages) and set as the program of
  // the module (module 0) or of the connector.
  ExState LoadDiagnosticProgram(unsigned connector, std::FILE* file, const Dstring& name, SeqFirmware fw,
                                ConditionList& conditions);

protected:
  // A firmware write of one value; a failure copies the session's conditions.
  ExState SetValue(const char* property, const Dstring& signal, const DataParcel& value,
                   SeqFirmware fw, ConditionList& conditions) const;
  // The pin name of a connector of this module (0-based connector).
  Dstring ConnectorPin(unsigned connector) const;

private:
  Dstring name_;
  unsigned group_;
  unsigned module_;
};

// The module infos of one clock group, in module order; it owns them.
class ClockGroupInfo {
public:
  ClockGroupInfo();
  ~ClockGroupInfo();
  ClockGroupInfo(const ClockGroupInfo&) = delete;
  ClockGroupInfo& operator=(const ClockGroupInfo&) = delete;

  void Append(std::unique_ptr<R23xxInfo> info);
  unsigned Count() const { return static_cast<unsigned>(modules_.size()); }
  R23xxInfo& At(unsigned index) const { return *modules_[index]; }

  void ResetAll();
  // ReadSetup on every info; the worst state, stopping once it exceeds 1.
  ExState ReadSetupAll(unsigned muxFactor, unsigned steps, bool clockSource, bool receive,
                       SeqFirmware fw, ConditionList& conditions);
  void InitSymbolsAll();
  void FinishSymbolsAll();
  ExState DownloadDiagnosticFile(unsigned module, unsigned connector, std::FILE* file, const Dstring& name,
                                 SeqFirmware fw, ConditionList& conditions);

private:
  std::vector<std::unique_ptr<R23xxInfo>> modules_;
};
