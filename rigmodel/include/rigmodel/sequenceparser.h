// sequenceparser.h - the handler of the sequence, synchronisation and measurement commands
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "basetypes/dstringlist.h"
#include "rigmodel/kessadmtransactionhdlg.h"

class ClockGroupInfo;
class LispList;
class LispListElement;
class PortInfo;
class R23x8aInfo;
class R23xxInfo;
class STSegment;
enum class UnrolledDataKind;
struct UnrollPort;
struct SeqBlockEmission;

// The handler of op codes 10 (sequence), 11 (synchronisation) and 12 (sequencer measurement).
// It keeps the sequence and events texts, checks the sequence text when it is set, keeps the
// synchronisation, rewiring, small-segment and measurement settings, stores all of it in a
// setting and recalls it, and builds the module sets (one ClockGroupInfo per clock group) at
// start-up and reset, programming the clock modules as master and slaves. The rules of the
// compile (blocks, loops, labels, small segments, the demultiplexer tree) live here too.
//   SequenceParser parser;
//   application.SetHandler(KessHandlerGroup::Sequences, &parser);
class SequenceParser : public KessAdmTransActionHdlg {
public:
  SequenceParser();
  ~SequenceParser() override;

  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  ExState StoreToSetting(STSetting* setting, ConditionList& conditions) override;
  ExState RecallFromSetting(const Dstring& handle, STSetting* setting,
                            ConditionList& conditions) override;
  // Back to the start settings; the module sets are built again.
  ExState RegisterScpiStrings(const Dstring& handle, ConditionList& conditions) override;
  // Start-up: the module sets.
  ExState StartUp(const Dstring& handle, ConditionList& conditions) override;
  // VC and RC answer the command's own text.
  ExState AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                        Dstring& text, ConditionList& conditions) override;

  // Before the model starts the system: the special-clock rules of the front ends, the
  // demultiplexer rewiring when it is in use, and the compile of a changed sequence.
  virtual ExState PrepareRun(ConditionList& conditions);
  // The compile of FORCe, run preparation and rewiring: both texts read with every rule,
  // each block checked and registered; the opened segments go back to the database and, on
  // success, the analyzer sync list is rebuilt (a failure leaves it empty).
  virtual ExState Compile(ConditionList& conditions);

  // What other handlers call. The setters replace the text(s), empty the parsed cache and
  // mark the sequence changed.
  virtual ExState SetSequenceText(const Dstring& text, ConditionList& conditions);
  void SetSequenceAndEvents(const Dstring& sequence, const Dstring& events);
  void GetSequenceAndEvents(Dstring& sequence, Dstring& events) const;
  unsigned GetLoopLevel() const { return loopLevel_; }
  // The sequence text follows the data ports: a port appended (the new data-port count), and
  // the port that the queued delete item removes.
  virtual ExState AddPortToSequence(unsigned count, ConditionList& conditions);
  virtual ExState RemovePortFromSequence(TransActionItem* item, ConditionList& conditions);
  // After a change of the system clock: marks the sequence changed when the delay sweep went
  // away or the multiplexer factor changes.
  void RecheckAnalyzerSettings();

  // Set by the demultiplexer's default port setup.
  void SetDemuxMode(bool on) { demuxMode_ = on; }
  bool InDemuxMode() const { return demuxMode_; }
  // The four demultiplexer words (0 to 3): the predefined-setup lock, rewiring check,
  // rewiring mode and rewiring usage.
  enum { kSetupLock = 0, kRewiringCheck = 1, kRewiringMode = 2, kRewiringUsage = 3, kDemuxWords = 4 };
  unsigned GetDemuxWord(int index) const { return settings_.demuxWords[index]; }
  void SetDemuxWord(int index, unsigned value) { settings_.demuxWords[index] = value; }

  // The pieces the data port (index from 0) plays, or expects, in the vectors first to last
  // of the stored sequence text, in the list form UnrollSequenceText gives; the data kind
  // must fit the receive mode of the port's analyzer. Nothing is appended while module
  // set-up found no clock group.
  ExState UnrollPortSequence(unsigned long port, UnrolledDataKind kind, double first,
                             double last, double& total, LispList& pieces,
                             ConditionList& conditions);
  // The length of one pass through the whole sequence for the port (the largest double for
  // a sequence that never ends).
  ExState GetPortSequenceLength(unsigned long port, double& total, ConditionList& conditions);

  // Module sets.
  ExState BuildModuleSets(ConditionList& conditions);
  virtual ExState PrepareCompile(ConditionList& conditions);
  unsigned ModuleSetCount() const { return static_cast<unsigned>(moduleSets_.size()); }
  ClockGroupInfo& ModuleSet(unsigned group) { return *moduleSets_[group]; }
  // A clock group's set appended (the compile's tests build their sets with it).
  ClockGroupInfo& AppendModuleSet();
  // The start sequence: one block in the infinite loop, 80 vectors long when 80 is a multiple
  // of the multiplexer factor, else twice the factor.
  static Dstring DefaultSequence(unsigned loopLevel, unsigned factor);
  ExState QuerySyncValue(DataParcel& output, ConditionList& conditions);
  ExState QueryAnalyzerList(DataParcel& output, ConditionList& conditions);
  ExState ApplyMeasurementParameters(const DataParcel& values, ConditionList& conditions);
  // The end of a compile: the pseudo segments "__NULL__" and "__PCLR__" of the current
  // setting, expanded small segments, symbol data, programs with the synchronisation
  // settings and waiting measurement parameters go to the modules.
  ExState Download(ConditionList& conditions);
  // Each expanded small segment handed out is appended to opened.
  ExState ExpandSegments(std::vector<STSegment*>& opened, ConditionList& conditions);
  // One analyzer connector of the last compiled sequence (all numbers 1-based).
  struct AnalyzerSyncItem {
    unsigned group, module, connector, port, terminal, participating, polarity;
  };
  std::vector<AnalyzerSyncItem>& AnalyzerSyncList() { return analyzerSync_; }

  // Block rules of the compile.
  struct BlockRuleInput;
  ExState ApplyBlockRule(const BlockRuleInput& block, ConditionList& conditions);
  // Every data module checks the block and files its symbols; then every module's generators
  // emit it. The block is refused when it synchronises and no analyzer takes part.
  ExState CheckAndEmitBlock(const BlockRuleInput& block, SeqBlockEmission& emission,
                            ConditionList& conditions);
  // The modules close the loop of the level that ended (count 268435455: infinite).
  ExState EndLoopPass(unsigned level, unsigned count, ConditionList& conditions);

  // Text rules.
  ExState CheckSequenceText(const Dstring& text, ConditionList& conditions);
  ExState CheckBlockSegments(float version, const LispList& list, ConditionList& conditions);
  ExState CheckLabel(const Dstring& label, ConditionList& conditions);
  struct WalkState;
  // What one compile keeps: events, reactions, opened segments, counters.
  struct CompileRun;
  ExState CheckEventsText(ConditionList& conditions);
  ExState ParseBlock(CompileRun& run, const LispList& list, WalkState& walk,
                     ConditionList& conditions);
  ExState ReadEvents(CompileRun& run, ConditionList& conditions);
  // What small-segments mode decides for one block.
  struct SmallSegmentBlock;
  // The segment entries of a block after its head: one per port, each checked, a named
  // segment handed out by the database and noted for small segments.
  // What one port plays in a block: the port record, its connectors and the entry.
  struct PortEntry;
  ExState CheckSegmentEntries(CompileRun& run, const LispList& list, unsigned long head,
                              unsigned block, unsigned modeCode, SmallSegmentBlock& small,
                              std::vector<PortEntry>& ports, ConditionList& conditions);
  // In small-segments mode with a synchronised text and a block-synchronisation block, the
  // analyzer connectors of the port look at the segment: a memory segment in a block shorter
  // than 32 multiplexer units asks for doubling, a software PRBS period joins the block's
  // periods; either marks the block for expansion.
  void NoteSmallSegment(const PortInfo& port, STSegment& segment, unsigned modeCode,
                        SmallSegmentBlock& small);
  // A block marked for expansion: the expansion condition, the hints of the walk, the
  // expanded length and the sequencer counter, in this order.
  ExState CheckSmallSegmentBlock(const WalkState& walk, unsigned modeCode,
                                 SmallSegmentBlock& small, ConditionList& conditions);
  // The expanded length: the least common multiple of the block length and the multiplexer
  // factor, in a synchronised block times every PRBS period and doubled up to 32 factors
  // where a memory segment asks; beyond 4294967295 refused.
  ExState ExpandBlockLength(unsigned modeCode, SmallSegmentBlock& small,
                            ConditionList& conditions) const;
  // The rules after a synchronised block for every entry, and the length of rotating
  // segments played without fill mode.
  ExState CheckEntriesAfterExpansion(const std::vector<PortEntry>& ports, WalkState& walk,
                                     unsigned modeCode, const SmallSegmentBlock& small,
                                     unsigned block, ConditionList& conditions);
  // Every connected terminal of the port must be able to play the SFI-5 segment.
  ExState CheckSfi5Terminals(const PortInfo& port, const Dstring& name, unsigned portNumber,
                             unsigned block, ConditionList& conditions);
  // The module info of a clock group's module (both from 1); null when there is none.
  R23xxInfo* ModuleInfoAt(int group, int module) const;
  // The data module's info of a port's connected terminal t, with the connector index (from
  // 0); null when the terminal leads to no data module's connector.
  R23x8aInfo* DataModuleOfTerminal(const PortInfo& port, unsigned t, unsigned& index) const;
  // Every module begins a block of that many words and gets the connector entries of every
  // port; a data module marks the connectors used and files the periods of the block's
  // segments into the block's small-segments records; an expanded block's memory segments
  // get their used vectors. A PRWS port whose terminals carry different trace counts, or a
  // trace before the module's first connector, refuses the block.
  ExState HandOverBlock(std::vector<PortEntry>& ports, unsigned words, unsigned block,
                        unsigned modeCode, const SmallSegmentBlock& small, BlockRuleInput& rule,
                        ConditionList& conditions);
  // The modules' generators begin a sequence and the data modules their symbols; the clock
  // modules take the events' feedback entries.
  void BeginSequenceOnModules(CompileRun& run);
  // The generators close their programs (the clock modules first: they number the
  // instructions; the data modules take their feedback lines and event sources before), the
  // symbols are finished and every module checks its memory.
  ExState EndSequenceOnModules(CompileRun& run, ConditionList& conditions);
  // The 0-based connector of the wave pin when it lies on the module, else 999.
  unsigned WaveConnectorOf(const R23xxInfo& info) const;
  // Every module closes the block, or records its label with the reaction flag.
  void CloseBlockOnModules();
  void RecordBlockLabelOnModules(const Dstring& label, int reactionFlag);
  // A rotating pattern segment played without fill mode must hold the block: with the
  // connector's multiplexer factor m, its length divided by m at least the block's words (a
  // block to be expanded: its length at least the block's).
  ExState CheckRotatingLength(const PortInfo& port, const STSegment& segment, const Dstring& name,
                              unsigned block, unsigned long length, bool expand,
                              ConditionList& conditions);
  // Undefined goto targets, the receive-mode WAV rules and the block and loop limits.
  ExState CheckWholeText(CompileRun& run, const WalkState& walk, ConditionList& conditions);
  // One item per connected terminal of every analyzer port, in port and terminal order.
  void RebuildAnalyzerSyncList();
  // One record per data port: where its terminals lead and how many traces each carries (one
  // on an analyzer port, else by the connector's CAC mode); each connected terminal marks its
  // connector measured when the terminal is involved in the measurement. A pin or CAC mode read
  // that fails ends the compile with its state.
  ExState BuildPortRecords(CompileRun& run, ConditionList& conditions);
  // The measured flag of a connector (group, module and connector from 1) on its module's
  // info: set when the terminal on it is involved; nothing when no info holds the connector.
  void MarkConnectorMeasured(int group, int module, int connector, unsigned long involved);
  // The error lines of the event table that watch one port make the module's generators that
  // hold that port's connected terminals the lines' event sources.
  void MarkEventSources(const CompileRun& run, R23xxInfo& info);
  // One connector a segment entry plays on: clock group and module (from 1), the module's
  // connector index (from 0), the port (from 1), the trace within the port and the width.
  struct ConnectorAssignment {
    unsigned group, module, connector, port, trace, width;
  };
  // The connector-group size that a module keeps for one of its connectors (group and
  // module from 1, connector index from 0).
  using ConnectorGroupSize = std::function<unsigned(unsigned, unsigned, unsigned)>;
  // The connectors of one port's entry in a block, terminal by terminal (a PRWS segment in
  // passes over the terminals' traces); a PRWS port whose terminals carry different trace
  // counts, or a trace that would fall before the module's first connector, is refused.
  static ExState AssignConnectors(const PortInfo& port, unsigned portNumber, bool prws,
                                  const ConnectorGroupSize& groupSize, unsigned block,
                                  std::vector<ConnectorAssignment>& entries,
                                  ConditionList& conditions);
  ExState CheckSeqItem(const LispList& list, WalkState& walk, ConditionList& conditions);
  ExState CheckLoop(const LispList& list, WalkState& walk, ConditionList& conditions);
  // The walk's dispatch of one item: SEQ and LOOPn here, BLOCK to the block hook.
  ExState CheckItemList(const LispList& list, WalkState& walk, ConditionList& conditions);
  ExState CollectSyncSegments(const LispList& item, DstringList& names, unsigned& blockLength);
  // Walks the sequence text from its name through every item: labels, SEQ items and loops.
  ExState WalkSequence(WalkState& walk, ConditionList& conditions);

  // Small segments.
  // False for a zero operand or a multiple beyond 64 bits.
  static bool LeastCommonMultiple(unsigned long long a, unsigned long long b,
                                  unsigned long long& result);
  // The same for lengths in seconds or periods: 0 for a zero operand.
  static double LeastCommonMultipleReal(double a, double b);
  ExState PublishHints(ConditionList& conditions);
  ExState CheckExpansionCondition(int loopKind, ConditionList& conditions);
  ExState CheckSequencerCounter(unsigned long long expandedLength, ConditionList& conditions);
  struct SegmentTriple;
  ExState CheckAfterSyncBlock(const SegmentTriple& triple, bool& afterSync,
                              ConditionList& conditions);
  // U and R of a connector: used vectors U = block × ratio and repeats R = expanded ÷ block,
  // with ratio = the connector's multiplexing factor ÷ the system's, kept as the two factors.
  struct UsedVectors {
    unsigned long long numerator;    // block length × connector factor
    unsigned long long denominator;  // system factor
    unsigned long long repeats;      // expanded ÷ block
    unsigned connectorFactor;
  };
  ExState ComputeUsedVectors(const R23xxInfo& module, unsigned connector,
                             unsigned long long expanded, unsigned long long block,
                             UsedVectors& used, ConditionList& conditions) const;
  // Whole used vectors, enough of them in a synchronised block; then the module marks the
  // connector's entry as a small segment to expand (0-based connector).
  ExState CheckUsedVectors(unsigned port, unsigned modeCode, bool memorySegment,
                           const UsedVectors& used, R23xxInfo& module, unsigned connector,
                           ConditionList& conditions) const;

  // Synchronisation parameters and the demultiplexer tree.
  unsigned StageCount() const { return settings_.stageCount; }
  unsigned StageOutputs(unsigned stage) const { return settings_.outputs[stage - 1]; }
  // The demultiplexer tree: o(k) outputs per stage, S(k) units in the subtree of a stage-k
  // unit, and the selected output (1-based) of every unit in depth-first order.
  struct Selection {
    std::vector<unsigned> outputs;   // by stage index
    std::vector<unsigned> sizes;     // by stage index
    std::vector<unsigned> selected;  // by unit index
    unsigned long steps = 0;
  };
  // False with REWIRING_TREE_INVALID for a tree whose outputs product is not the terminal
  // count, stages outside 1 to 7, outputs outside 2 to 128, or more than 128 terminals.
  static ExState InitSelection(const unsigned* outputs, unsigned stages, unsigned terminals,
                               Selection& selection, ConditionList& conditions);
  // One odometer step of the selections (the first sets every unit to 1); false once unit 1
  // carried, after every combination was passed once.
  static bool AdvanceSelection(Selection& selection);
  // One terminal through the tree: from unit 0 down the current selections to a last-stage
  // unit, whose index and selected output (1-based) it reaches; then every unit on the way
  // advances its selection. False, with nothing changed, for a selection outside its unit's
  // outputs.
  static bool RouteOneTerminal(const Selection& tree, std::vector<unsigned>& current,
                               unsigned& unit, unsigned& output);
  // The physical position (1-based) of every terminal 1 .. W under the current selections.
  static ExState RouteTerminals(const Selection& selection, unsigned terminals,
                                std::vector<unsigned>& positions, ConditionList& conditions);
  // Runs the system until every participating analyzer synchronised or the run stopped; the
  // sleeps go through the seam, and after the time-out the run is stopped with
  // SEQ_SYNCHRONISATION_TIMEOUT.
  virtual ExState WaitForSynchronisation(const Dstring& handle, ConditionList& conditions);

  // Demultiplexer rewiring: the terminals of every analyzer port of the first SYNC block are
  // put in the order in which the demultiplexer tree delivers the traces, by trace detection,
  // by trying the orders the tree allows (round trip), or the one and then the other. The
  // user's sequence text is put back in every outcome and marked changed.
  ExState Rewire(ConditionList& conditions);
  // One port (from 1) with the first SYNC block's segment names, one per port, and the last
  // SYNC block's length; success tells whether the port's terminals now line up.
  ExState RewireRoundTrip(unsigned port, DstringList& names, unsigned blockLength, bool& success,
                          ConditionList& conditions);
  ExState RewireTraceDetect(unsigned port, DstringList& names, unsigned blockLength,
                            bool& success, ConditionList& conditions);
  // The detect sequence (a SYNC block, then the same block in the endless loop) with one
  // entry per port into the sequence text, compiled.
  ExState BuildDetectSequence(unsigned blockLength, const DstringList& names,
                              ConditionList& conditions);
  bool RewiringInProgress() const { return rewiringRun_; }
  using Sleeper = std::function<void(std::chrono::milliseconds)>;
  void SetSleeper(Sleeper sleeper) { sleep_ = std::move(sleeper); }
  // The first terminal 1 .. n of the data port whose error count reads 0; 0 when none.
  ExState FindFirstErrorFreeTerminal(unsigned port, unsigned& terminal,
                                     ConditionList& conditions);
  // The terminal of an error-count answer (two numbers per terminal) whose first number is
  // the first 0; 0 when none.
  static unsigned FirstErrorFreeTerminal(const Dstring& counts);
  // The row's first 48 bits (repeated) and care mask, most significant bit first.
  static ExState ReadSegmentRow(STSegment& segment, unsigned long row,
                                std::vector<unsigned char>& bits,
                                std::vector<unsigned char>& mask, ConditionList& conditions);
  static ExState CopySegmentRow(STSegment& source, unsigned long sourceRow,
                                STSegment& target, unsigned long targetRow,
                                ConditionList& conditions);

  // The settings a test or another handler reads.
  int SyncAvailable() const { return syncAvailable_; }
  int SyncUsed() const { return syncUsed_; }
  unsigned ModeCode() const { return settings_.modeCode; }
  bool CentralClock() const { return centralClock_ != 0; }
  const Dstring& SyncAnalyzerPin() const { return syncAnalyzerPin_; }
  unsigned MuxFactor() const { return muxFactor_; }
  void SetSmallSegments(bool on) { smallSegments_ = on; }
  void SetSyncUsed(int used) { syncUsed_ = used; }
  void SetMuxFactor(unsigned factor) { muxFactor_ = factor; }
  unsigned BlockNumber() const { return blockNumber_; }
  void SetBlockNumber(unsigned number) { blockNumber_ = number; }
  ConditionList& HintConditions() { return *hints_; }

protected:
  // The clock module's run state at the clock group's system signal.
  virtual ExState ReadRunState(const Dstring& clock, double& state, ConditionList& conditions);
  // The error counts of terminals 1 .. terminals of the data port as the port scheme answers
  // them.
  virtual ExState FetchErrorCounts(unsigned port, const Dstring& channels, Dstring& answer,
                                   ConditionList& conditions);
  // The firmware's module information of the system's first module (its third entry tells
  // an offline system).
  virtual ExState ReadFirstModuleInfo(DstringList& info, ConditionList& conditions);

private:
  // What a store keeps besides the texts, and a reset puts back (the lock excepted).
  struct Settings {
    float berThreshold = 1e-6f;
    unsigned autoPhaseAlign = 1;
    float phaseAccuracy = 0.2f;
    unsigned autoPolaritySelect = 0;
    unsigned modeCode = 3;
    unsigned demuxWords[kDemuxWords] = {0, 0, 2, 0};
    unsigned stageCount = 1;
    unsigned outputs[7] = {16, 0, 0, 0, 0, 0, 0};
  };

  // Commands.
  ExState ExecuteSequenceItem(TransActionItem* item, ConditionList& conditions);
  ExState CheckSequenceItem(TransActionItem* item, ConditionList& conditions);
  ExState ExecuteSyncItem(TransActionItem* item, ConditionList& conditions);
  ExState CheckSyncItem(TransActionItem* item, ConditionList& conditions);
  ExState CheckRewiringItem(int subCode, const DataParcel& input, unsigned long value,
                            ConditionList& conditions);
  ExState QuerySequence(int subCode, DataParcel& input, const DataParcel& values,
                        DataParcel& output, ConditionList& conditions);
  ExState QuerySync(int subCode, DataParcel& output, ConditionList& conditions);
  ExState QueryStageOutputs(const DataParcel& input, DataParcel& output,
                            ConditionList& conditions);
  // The pieces of the sequence one port plays over a range, as expression text (port number
  // from 1, data kind, first and last vector in the values).
  ExState QuerySegmentList(const DataParcel& values, DataParcel& output, ConditionList& conditions);
  // The port (index from 0) as the reader sees it: the scheme's port count and, for an
  // "OUTPUT_PORT" when an analyzer pin is known, the receive mode read on that pin; a port the
  // scheme lacks is refused. clocked: module set-up found a clock group.
  ExState UnrollPortOf(unsigned long port, UnrollPort& unrollPort, bool& clocked,
                       ConditionList& conditions);
  ExState LoadDiagnosticSequence(const TransActionItem& item, ConditionList& conditions);
  // Runs the step on every module in clock-group and module order; within a clock group the
  // loop stops at a result of 2 or more. The worst result.
  ExState ForEachModule(const std::function<ExState(R23xxInfo&)>& step);
  // The same inside one firmware transaction, committed.
  ExState ForEachModuleInTransaction(const std::function<ExState(R23xxInfo&)>& step,
                                     ConditionList& conditions);
  ExState TriggerMeasurement(ConditionList& conditions);
  // Run preparation: the front ends' special-clock rules; the state of the last read.
  ExState CheckSpecialClocks(ExState& lastRead, ConditionList& conditions);
  // Rewiring: one analyzer port by the configured mode.
  ExState RewirePort(unsigned port, DstringList& names, unsigned blockLength,
                     ConditionList& conditions);
  // The stage outputs as a structure check of a port of `terminals` terminals: refused with
  // REWIRING_DEMUX_STRUCTURE_DISSENTS_PORTWIDTH when they do not multiply to it, or for a
  // port wider than the rewiring tables.
  ExState CheckPortStructure(unsigned port, unsigned terminals, ConditionList& conditions) const;
  // The port's terminals put back in pin order, then (order not null) into that order, each
  // in its own firmware transaction.
  ExState ArrangeTerminals(unsigned port, const std::vector<unsigned long>* order,
                           ConditionList& conditions);
  // Store and recall.
  void ResetSynchronisation();
  // Module sets.
  ExState AddModule(unsigned group, unsigned module, ConditionList& conditions);
  ExState FindRecModeConnector(unsigned group, unsigned module, bool sweep,
                               ConditionList& conditions);
  // textFactor: the factor of clock group 1, for the default sequence.
  ExState ProgramModules(unsigned& textFactor, ConditionList& conditions);
  ExState ProgramClockModule(unsigned group, unsigned module, unsigned& textFactor,
                             ConditionList& conditions);
  ExState ProgramDataModule(const R23xxInfo& info, ConditionList& conditions);
  void WriteDefaultTexts(unsigned factor);
  Dstring DefaultEvents() const;
  // Texts.
  // Starts a walk of the parsed sequence: labels, counters and hints emptied.
  void BeginWalk(float version);
  void EmptyParsedLists();
  ExState ParseSequenceIfEmpty(ConditionList& conditions);
  ExState ParseEventsIfEmpty(ConditionList& conditions);

  // Small segments and hints.
  bool smallSegments_ = false;
  std::unique_ptr<ConditionList> hints_;
  DstringList afterSyncNames_;
  unsigned afterSyncLength_ = 0;
  // Measurement.
  bool measurementEnabled_ = false;
  std::unique_ptr<DataParcel> measurementParameters_;
  std::vector<AnalyzerSyncItem> analyzerSync_;
  // Modules.
  int hasDataModules_ = 0;
  int hasR2311Group_ = 0;
  int syncAvailable_ = 0;
  int syncUsed_ = 0;
  // Synchronisation and rewiring settings.
  Settings settings_;
  // Walk.
  unsigned blockNumber_ = 0;
  unsigned level1Loops_ = 0;
  unsigned countedLoops_ = 0;
  std::unique_ptr<LispList> parsedSequence_;
  std::unique_ptr<LispList> parsedEvents_;
  Dstring receiveMode_;
  Dstring wavePin_;
  float version_ = 0;
  unsigned loopLevel_ = 0;
  Dstring sequenceText_;
  Dstring eventsText_;
  unsigned syncUnits_ = 0;
  std::vector<std::unique_ptr<ClockGroupInfo>> moduleSets_;
  Dstring syncAnalyzerPin_;
  Dstring sweepAnalyzerPin_;
  unsigned long delaySweep_ = 0;
  Dstring systemPin_;
  int centralClock_ = 0;
  unsigned muxFactor_ = 1;
  double systemPeriod_ = 100000000.0;
  unsigned stopLatencyBase_ = 22;
  unsigned instructionLength_ = 0;
  unsigned instructionReserve_ = 0;
  DstringList labels_;
  // Rewiring; the terminals it reorders rebuild their command texts under the handle.
  void RememberHandle(const Dstring& handle) {
    if (handle.length() != 0) handle_ = handle;
  }
  Dstring handle_;
  int downloadSwitch_ = 1;
  bool demuxMode_ = false;
  bool rewiringRun_ = false;
  Sleeper sleep_;
};
