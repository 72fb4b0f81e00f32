// datamoduleinfo.h - sequencing infos of the data modules: connectors, symbols, generators
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dataparcel.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "rigmodel/sequences/symboltable.h"

class DataSequencerGeneration;
struct SeqBlockCheck;

// The common base of the data modules' infos. It mirrors per connector the firmware
// properties the sequence generation depends on, divides the connectors into at most two
// port groups (each with its own sequencer memory, symbol list and generator), files the
// symbols of every block and writes a sequence's module-level results to the firmware.
class R23x8aInfo : public R23xxInfo {
public:
  static constexpr unsigned kNoWaveConnector = 999;
  static constexpr unsigned kMaxPinFields = 4;
  // The connector type of an analyzer input.
  static constexpr unsigned kReceivingType = 1;

  R23x8aInfo(const Dstring& name, unsigned group, unsigned module, unsigned connectors,
             unsigned portGroups, unsigned split, int prbsCapability);
  ~R23x8aInfo() override;

  // The static connector properties, once after construction.
  ExState ReadConnectorSetup(SeqFirmware fw, ConditionList& conditions);
  ExState ReadSetup(unsigned muxFactor, unsigned steps, bool clockSource, bool receive,
                    SeqFirmware fw, ConditionList& conditions) override;
  unsigned GetConnectorMux(unsigned connector) const override;
  // The connector's front-end size, at least 1.
  unsigned GetConnectorGroupSize(unsigned connector) const override;
  void Reset() override;
  void InitSymbols() override;
  void BeginBlock(unsigned words) override;
  void SetConnectorEntry(unsigned connector, int port, int trace, int width, int fill,
                         int attach, const Dstring& name, STSegment* segment,
                         const Dstring& state) override;
  void MarkSmallSegment(unsigned connector, int fill, int flag, unsigned long vectorsUsed,
                        unsigned long repetitions) override;
  // Files the current symbol of every group with the block's symbol kind of that group
  // (1 rotating memory, 2 streamed, 3 no data).
  void FileSymbols(const int (&kinds)[2]) override;
  void FinishSymbols() override;
  ExState ExpandSmallSegments(KESS_DBInterface& database, const Dstring& folder,
                              std::vector<STSegment*>& opened, ConditionList& conditions) override;
  ExState CheckMemory(unsigned muxFactor, ConditionList& conditions) override;
  ExState DownloadProgram(int analyzerSync, unsigned waveConnector, unsigned mode,
                          float berThreshold, float accuracy, SeqFirmware fw,
                          ConditionList& conditions) override;
  ExState PrepareDownload(SeqFirmware fw, ConditionList& conditions) override;
  ExState DownloadData(const Dstring& sequenceName, SeqFirmware fw,
                       ConditionList& conditions) override;
  ExState SetMeasurementParameters(const DataParcel& parameters, SeqFirmware fw,
                                   ConditionList& conditions) override;
  ExState TriggerMeasurement(SeqFirmware fw, ConditionList& conditions) override;
  // The UniBackMeasParams parcel of the measured receivers, numbering the triggers of the
  // port groups that have any; empty for a module without receivers. 2 with a condition when
  // a group has more measured receivers than pin fields.
  ExState BuildMeasurementParameters(const DataParcel& p, DataParcel& value,
                                     ConditionList& conditions);
  // The NPointParams parcel of each measured receiver.
  static DataParcel PointParameters(const DataParcel& p);
  void SetConnectorMeasured(unsigned connector, int flag) override;

  // The generators' programs with the symbol names, and the synchronisation data.
  virtual ExState DownloadCompact(unsigned mode, float berThreshold, float accuracy,
                                  SeqFirmware fw, ConditionList& conditions) = 0;
  virtual ExState CheckGenerators(ConditionList& conditions) = 0;

  // Checks what the current symbol of every port group plays in the block, finds the groups'
  // symbol kinds and activity and, when the block synchronises, which connectors take part
  // and what they synchronise on. 2 with a condition at the first fault.
  ExState CheckBlock(SeqBlockCheck& block, ConditionList& conditions) override;

  virtual void SetConnectorUsed(unsigned connector) { connectors_[connector].used = 1; }
  int UsesRotatingMemory(unsigned connector) const;
  unsigned GetFrontEndIndex(unsigned connector) const;
  // The first connector of the connector's front end.
  unsigned FrontEndStart(unsigned connector) const;
  // For a receiving connector: type 1 for a memory segment; a PRBS or PRWS segment the
  // hardware cannot generate itself with a degree up to 15 gives its period 2^n - 1, or 1
  // once two periods differ.
  // Whether the module's hardware generates the PRBS segment itself: a pure PRBS, and with
  // the narrow capability only of the degrees 7, 10, 11, 15, 23 and 31.
  bool HardwarePrbsPossible(const STSegment& segment) const;
  virtual void CheckPrbsPeriod(unsigned connector, STSegment& segment, int& type,
                               unsigned& period) const;

  unsigned ConnectorCount() const { return static_cast<unsigned>(connectors_.size()); }
  unsigned PortGroupCount() const { return portGroups_; }
  unsigned GroupFirst(unsigned group) const { return first_[group]; }
  unsigned GroupEnd(unsigned group) const { return end_[group]; }
  unsigned MemorySize(unsigned group) const { return groups_[group].memory; }
  unsigned ReservedWords(unsigned group) const { return groups_[group].reserved; }
  const std::vector<SymbolTableEntry>& Symbols(unsigned group) const { return groups_[group].symbols; }
  unsigned CurrentSymbolIndex(unsigned group) const { return groups_[group].currentIndex; }
  const SymbolTableEntry& CurrentSymbol(unsigned group) const { return groups_[group].current; }
  int PrbsCapability() const { return prbsCapability_; }
  unsigned TriggerNumber(unsigned group) const { return groups_[group].trigger; }
  const Dstring& ReceiveMode(unsigned connector) const { return connectors_[connector].receiveMode; }
  unsigned ConnectorType(unsigned connector) const { return connectors_[connector].type; }
  unsigned BiosPin(unsigned connector) const { return connectors_[connector].biosPin; }
  DataParcel& DetectWords(unsigned connector) { return connectors_[connector].detectWords; }
  int AnalyzerInSync(unsigned frontEnd) const { return analyzerInSync_[frontEnd]; }
  void SetAnalyzerInSync(unsigned frontEnd, int flag) { analyzerInSync_[frontEnd] = flag; }
  // The saved entry that the hardware PRBS symbol plays on the connector.
  void SaveHardwarePrbsEntry(unsigned connector, const SeqConnectorEntry& entry);

protected:
  // What the firmware and the sequence give one connector.
  struct Connector {
    unsigned biosPin = 0;
    unsigned mux = 0;
    unsigned maxMux = 0;
    unsigned maxMuxDegraded = 0;
    unsigned type = 0;
    unsigned frontEndSize = 0;
    Dstring receiveMode;
    unsigned format = 0;
    Dstring softwarePrbs;
    Dstring hardwarePrbs;
    Dstring syncSegment;
    Dstring syncState;
    int used = 0;
    DataParcel detectWords;
    unsigned delaySweep = 0;
    std::unique_ptr<SeqConnectorEntry> savedHardwarePrbs;
    int measured = 0;
  };
  struct PortGroup {
    unsigned memory = 0;
    unsigned reserved = 0;
    int clearFiled = 0;
    SymbolTableEntry current;
    std::vector<SymbolTableEntry> symbols;
    unsigned currentIndex = 0;
    int rotating = 0;
    unsigned trigger = 0;
  };

  ExState CheckGroupBlock(unsigned group, SeqBlockCheck& block, ConditionList& conditions);
  // idle is cleared once a receiver of the group plays data or an expected state.
  ExState CheckSegmentEntry(unsigned group, unsigned connector, SeqBlockCheck& block, bool& idle,
                            ConditionList& conditions);
  ExState CheckPrbsEntry(unsigned group, unsigned connector, SeqBlockCheck& block,
                         ConditionList& conditions);
  ExState CheckStateEntry(unsigned group, unsigned connector, SeqBlockCheck& block, bool& idle,
                          ConditionList& conditions);
  ExState CheckGroupSync(unsigned group, SeqBlockCheck& block, ConditionList& conditions);
  unsigned GroupOf(unsigned connector) const { return connector < end_[0] ? 0 : 1; }
  void SetDefaultEntry(unsigned group, unsigned connector, int captureNull);
  void FileSymbol(unsigned group, int kind);
  // Every connector entry of the group's current symbol set to entry.
  void FillCurrent(unsigned group, const SeqConnectorEntry& entry, unsigned length, int streamed,
                   int hardwarePrbs);
  // Appends the SEQUENCE_COMPACT tail of a group: symbol count and eight-byte names; false
  // with a condition when a name outgrows its entry.
  bool AppendSymbolNames(unsigned group, Dstring& image, ConditionList& conditions) const;
  ExState DownloadGroupProgram(unsigned group, DataSequencerGeneration& generator,
                               SeqFirmware fw, ConditionList& conditions) const;

  std::vector<Connector> connectors_;
  PortGroup groups_[2];
  unsigned portGroups_ = 0;
  unsigned first_[2] = {0, 0};
  unsigned end_[2] = {0, 0};
  int prbsCapability_ = 0;
  int analyzerInSync_[4] = {0, 0, 0, 0};
};
