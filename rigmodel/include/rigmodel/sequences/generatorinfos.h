// generatorinfos.h - module infos that host sequencer program generators, one class per model
#pragma once

#include <memory>

#include "rigmodel/sequences/datamoduleinfo.h"

class R2350bSequenceGeneration;
class R231xaSequenceGeneration;
class R2396aSequenceGeneration;

// The info of a clock module: a thin wrapper of its generator. kind is 3 for the R2350B and
// 4 for the R2353A and R2357A.
class ClockModuleInfo : public R23xxInfo {
public:
  ClockModuleInfo(int kind, const Dstring& groupName, unsigned group, unsigned module);
  ~ClockModuleInfo() override;

  int GetModuleKind() const override { return kind_; }
  ExState ReadSetup(unsigned muxFactor, unsigned steps, bool clockSource, bool receive,
                    SeqFirmware fw, ConditionList& conditions) override;
  void Reset() override;
  ExState CheckMemory(unsigned muxFactor, ConditionList& conditions) override;
  ExState DownloadProgram(int, unsigned, unsigned, float, float, SeqFirmware,
                          ConditionList&) override {
    return 0;
  }
  ExState DownloadData(const Dstring& sequenceName, SeqFirmware fw,
                       ConditionList& conditions) override;

  void BeginSequence(int eventsFlag) override;
  void CloseBlock() override;
  ExState EmitBlock(const SeqBlockEmission& block, ConditionList& conditions) override;
  void RecordBlockLabel(const Dstring& label, int reaction) override;
  void EndLoop(unsigned level, unsigned count, unsigned loopLevels) override;
  ExState DefineEvent(int event, const Dstring& command, const Dstring& pod,
                      const Dstring& triggerLines, int errorLine, int inverted,
                      ConditionList& conditions) override;
  ExState EndSequence(const SeqSequenceEnd& end, ConditionList& conditions) override;

  R2350bSequenceGeneration& Generator() { return *generator_; }

private:
  int kind_;
  std::unique_ptr<R2350bSequenceGeneration> generator_;
};

// A data module with one generator per port group; the R231x family has one port group per
// connector, the R2396A two port groups split after its first two front ends.
class GeneratorHostingInfo : public R23x8aInfo {
public:
  ~GeneratorHostingInfo() override;

  void Reset() override;
  ExState DownloadCompact(unsigned mode, float berThreshold, float accuracy, SeqFirmware fw,
                          ConditionList& conditions) override;
  ExState CheckGenerators(ConditionList& conditions) override;

  void CloseBlock() override;
  ExState EmitBlock(const SeqBlockEmission& block, ConditionList& conditions) override;
  void MarkInfiniteLoop2() override;
  void RecordBlockLabel(const Dstring& label, int reaction) override;
  void EndLoop(unsigned level, unsigned count, unsigned loopLevels) override;
  void PrepareSequenceEnd(int receive, const SeqEventTable& table) override;
  void SetEventSource(unsigned connector, int event) override;
  ExState EndSequence(const SeqSequenceEnd& end, ConditionList& conditions) override;

  const DataParcel& SyncData() const { return syncData_; }
  // The UniBackSyncParams parcel: its header and the synchronisation data.
  DataParcel SyncParameters(float berThreshold, float accuracy) const;
  DataSequencerGeneration& Generator(unsigned group) { return *generators_[group]; }
  // The timing triple of a synchronising group: block length in words, BER threshold and
  // smallest bit ratio.
  void SyncTiming(unsigned group, unsigned words, double berThreshold, double ratio,
                  double (&timing)[3]) const;

protected:
  GeneratorHostingInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
                       unsigned portGroups, unsigned split, int prbsCapability);
  // The R2318A sends one synchronisation block per synchronising group, the others one for
  // all groups together.
  virtual bool SyncBlockPerGroup() const { return false; }
  // The generator of the group whose sequencer serves the connector.
  virtual unsigned GeneratorOfConnector(unsigned connector) const = 0;
  virtual int AnalyzerFlagOfGroup(unsigned group) const = 0;

  std::unique_ptr<DataSequencerGeneration> generators_[2];
  DataParcel syncData_;
};

// The R231x family: one generator per connector.
class R231xaInfo : public GeneratorHostingInfo {
public:
  // More than two connectors do not fit: refused by the factory before construction.
  static constexpr unsigned kMaxConnectors = 2;

  ExState ReadSetup(unsigned muxFactor, unsigned steps, bool clockSource, bool receive,
                    SeqFirmware fw, ConditionList& conditions) override;
  void BeginSequence(int eventsFlag) override;

protected:
  R231xaInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
             int prbsCapability, int speedClass);
  unsigned GeneratorOfConnector(unsigned connector) const override;
  int AnalyzerFlagOfGroup(unsigned group) const override { return AnalyzerInSync(group); }

private:
  int speedClass_;
};

class R2396aInfo : public GeneratorHostingInfo {
public:
  R2396aInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
             unsigned split);
  int GetModuleKind() const override { return kKindR2396a; }
  void BeginSequence(int eventsFlag) override;
  bool CanFastBitSync(unsigned, unsigned, bool hardwarePrbs) const override { return hardwarePrbs; }
  unsigned GetBitSyncClocks(unsigned mux, unsigned width, bool hardwarePrbs,
                            unsigned degree) const override;

protected:
  unsigned GeneratorOfConnector(unsigned connector) const override { return GroupOf(connector); }
  int AnalyzerFlagOfGroup(unsigned group) const override;
};

// A module without data connectors: nothing to file, check or download.
class R231xNoDataInfo : public R231xaInfo {
public:
  R231xNoDataInfo(const Dstring& name, unsigned group, unsigned module)
      : R231xaInfo(name, group, module, 0, 0, 0) {}
  int GetModuleKind() const override { return kKindNoData; }
  ExState ReadSetup(unsigned, unsigned, bool, bool, SeqFirmware, ConditionList&) override {
    return 0;
  }
  ExState PrepareDownload(SeqFirmware, ConditionList&) override { return 0; }
};

// One R231x model: its kind and the per-model answers of the bit synchronisation.
class R231xModelInfo : public R231xaInfo {
public:
  R231xModelInfo(int kind, const Dstring& name, unsigned group, unsigned module,
                 unsigned connectors);
  int GetModuleKind() const override { return kind_; }
  bool SupportsSfi5(unsigned connector) const override;
  bool CanFastBitSync(unsigned mux, unsigned width, bool hardwarePrbs) const override;
  unsigned GetBitSyncClocks(unsigned mux, unsigned width, bool hardwarePrbs,
                            unsigned degree) const override;
  bool SupportsAutoPolaritySelect() const override;

protected:
  bool SyncBlockPerGroup() const override { return kind_ == kKindR2318a; }

private:
  int kind_;
};

// The info of a module of the given type (the type text of the configuration): clock
// modules, the R2396A and the R231x models; any other type has no data. connectors and
// split come from the configuration and the front ends. Null with a condition when the
// module's connectors do not fit its info.
std::unique_ptr<R23xxInfo> MakeModuleInfo(const Dstring& type, const Dstring& name,
                                          unsigned group, unsigned module, unsigned connectors,
                                          unsigned split, ConditionList& conditions);
// The kind of a module type text; 13 for a type without sequencer data.
int ModuleKindOfType(const Dstring& type);
